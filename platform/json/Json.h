#pragma once
// JSON on nlohmann-json, read strictly and without exceptions.
//
// Records are read field by field: a missing (or null) member keeps the default, an
// unknown member is ignored, a wrong type or a number out of the target's range is
// an error (300 into uint8_t, 1.5 into int, -1 into unsigned), never a silent wrap.
// Records are written with plain nlohmann (obj["field"] = value; obj.dump()).
//
// A record type takes part in nested reading by a member
//     void ReadJson(Json::Reader& r) { r.Field("hp", hp).Field("name", name); }
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace Json {

// Arrays and objects nested deeper than this are refused before parsing, so that a
// hostile text can neither take long to parse nor exhaust the stack of whoever walks it.
constexpr int kMaxDepth = 128;

// Never throws; on failure no value and a short message ("parse error at line 1,
// column 5: syntax error ..."). No message of this file quotes the text it read.
std::optional<nlohmann::json> Parse(std::string_view text, std::string* error = nullptr);
// Where an error of this file happened, without what: "line 1, column 5", the field's
// path ("heroInventory.armor.isLocked"), or "the top level". For records that hold a
// password or a token.
std::string WhereOnly(const std::string& error);
// The text with every \u escape of a lone surrogate (a text cut inside an emoji, which
// the parser refuses) replaced by \ufffd; *replaced counts them.
std::string MendLoneSurrogates(std::string_view text, int* replaced = nullptr);
// Dump that never throws (invalid UTF-8 is replaced).
std::string Dump(const nlohmann::json& value, int indent = -1);

const char* TypeName(const nlohmann::json& value);

class Reader;

template <class T>
concept JsonRecord = requires(T& t, Reader& r) {
    t.ReadJson(r);
};

// Converts one JSON value into out. On error leaves out unchanged and sets *error.
template <class T>
bool Convert(const nlohmann::json& value, T& out, std::string* error);

// Collects the first error, with the path of the field ("hero.skills[2].level: ...").
class Reader {
public:
    explicit Reader(const nlohmann::json& value, std::string path = {}) : value_(&value), path_(std::move(path)) {
        if (!value.is_object()) Fail("expected an object, got " + std::string(TypeName(value)));
    }

    // Missing or null keeps out as it is.
    template <class T>
    Reader& Field(std::string_view name, T& out) {
        if (!ok_ || !value_->is_object()) return *this;
        auto it = value_->find(name);
        if (it == value_->end() || it->is_null()) return *this;
        ReadValue(*it, name, out);
        return *this;
    }
    // Missing or null is an error.
    template <class T>
    Reader& Required(std::string_view name, T& out) {
        if (!ok_ || !value_->is_object()) return *this;
        auto it = value_->find(name);
        if (it == value_->end() || it->is_null()) {
            Fail(Join(name) + ": missing");
            return *this;
        }
        ReadValue(*it, name, out);
        return *this;
    }
    bool Has(std::string_view name) const {
        if (!value_->is_object()) return false;
        auto it = value_->find(name);
        return it != value_->end() && !it->is_null();
    }

    bool Ok() const { return ok_; }
    const std::string& Error() const { return error_; }
    const std::string& Path() const { return path_; }
    const nlohmann::json& Value() const { return *value_; }
    void Fail(const std::string& message) {
        if (!ok_) return;
        ok_ = false;
        error_ = path_.empty() ? message : (message.rfind(path_, 0) == 0 ? message : path_ + ": " + message);
    }

private:
    std::string Join(std::string_view name) const {
        return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
    }
    template <class T>
    void ReadValue(const nlohmann::json& v, std::string_view name, T& out);

    const nlohmann::json* value_;
    std::string path_;
    bool ok_ = true;
    std::string error_;

    template <class T>
    friend bool ConvertAt(const nlohmann::json& value, T& out, const std::string& path, std::string* error);
};

// Reads one member of an object. Missing or null keeps out; false on a wrong type.
template <class T>
bool Read(const nlohmann::json& obj, std::string_view field, T& out, std::string* error = nullptr) {
    Reader r(obj);
    r.Field(field, out);
    if (!r.Ok() && error) *error = r.Error();
    return r.Ok();
}

// Reads a whole record from a JSON value (or from text).
template <JsonRecord T>
bool ReadRecord(const nlohmann::json& value, T& out, std::string* error = nullptr) {
    return Convert(value, out, error);
}
template <JsonRecord T>
bool ReadRecord(std::string_view text, T& out, std::string* error = nullptr) {
    auto parsed = Parse(text, error);
    return parsed && Convert(*parsed, out, error);
}

// ---- implementation ----

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
const char* IntegerName() {
    constexpr bool u = std::is_unsigned_v<T>;
    switch (sizeof(T)) {
        case 1: return u ? "an unsigned 8-bit integer" : "an 8-bit integer";
        case 2: return u ? "an unsigned 16-bit integer" : "a 16-bit integer";
        case 4: return u ? "an unsigned 32-bit integer" : "a 32-bit integer";
        default: return u ? "an unsigned 64-bit integer" : "a 64-bit integer";
    }
}

std::string TypeError(const std::string& path, const char* expected, const nlohmann::json& got);
std::string RangeError(const std::string& path, const nlohmann::json& got, const char* target);

template <class T>
bool ConvertAt(const nlohmann::json& value, T& out, const std::string& path, std::string* error) {
    auto fail = [&](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    if constexpr (std::is_same_v<T, nlohmann::json>) {
        out = value;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) return fail(TypeError(path, "a boolean", value));
        out = value.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ConvertAt(value, raw, path, error)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (value.is_number_unsigned()) {
            uint64_t u = value.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                return fail(RangeError(path, value, IntegerName<T>()));
            out = static_cast<T>(u);
            return true;
        }
        if (value.is_number_integer()) {
            int64_t i = value.get<int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (i < 0 || static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                    return fail(RangeError(path, value, IntegerName<T>()));
            } else {
                if (i < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                    i > static_cast<int64_t>(std::numeric_limits<T>::max()))
                    return fail(RangeError(path, value, IntegerName<T>()));
            }
            out = static_cast<T>(i);
            return true;
        }
        if (value.is_number_float()) {
            // A float is accepted only when it is a whole number in range (2.0, not 1.5).
            double d = value.get<double>();
            if (!std::isfinite(d) || d != std::floor(d)) return fail(TypeError(path, "a whole number", value));
            if (d < static_cast<double>(std::numeric_limits<T>::min()) ||
                d >= std::ldexp(1.0, std::numeric_limits<T>::digits))
                return fail(RangeError(path, value, IntegerName<T>()));
            out = static_cast<T>(d);
            return true;
        }
        return fail(TypeError(path, "a number", value));
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) return fail(TypeError(path, "a number", value));
        double d = value.get<double>();
        if constexpr (sizeof(T) < sizeof(double)) {
            if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
                return fail(RangeError(path, value, "float"));
        }
        out = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) return fail(TypeError(path, "a text", value));
        out = value.get<std::string>();
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type inner{};
        if (!ConvertAt(value, inner, path, error)) return false;
        out = std::move(inner);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array()) return fail(TypeError(path, "an array", value));
        T result;
        result.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            typename T::value_type item{};
            if (!ConvertAt(value[i], item, path + "[" + std::to_string(i) + "]", error)) return false;
            result.push_back(std::move(item));
        }
        out = std::move(result);
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        if (!value.is_object()) return fail(TypeError(path, "an object", value));
        T result;
        for (auto it = value.begin(); it != value.end(); ++it) {
            typename T::mapped_type item{};
            if (!ConvertAt(it.value(), item, path.empty() ? it.key() : path + "." + it.key(), error)) return false;
            result.emplace(it.key(), std::move(item));
        }
        out = std::move(result);
        return true;
    } else if constexpr (JsonRecord<T>) {
        Reader r(value, path);
        T result = out;
        result.ReadJson(r);
        if (!r.Ok()) return fail(r.Error());
        out = std::move(result);
        return true;
    } else {
        static_assert(sizeof(T) == 0, "Json::Convert: unsupported type");
    }
}

template <class T>
bool Convert(const nlohmann::json& value, T& out, std::string* error) {
    return ConvertAt(value, out, std::string(), error);
}

template <class T>
void Reader::ReadValue(const nlohmann::json& v, std::string_view name, T& out) {
    std::string err;
    if (!ConvertAt(v, out, Join(name), &err)) Fail(err);
}

}  // namespace Json
