#pragma once
// Reads one JSON object into a data row by member name.
//
// A missing (or null) member keeps the field's default; a member of the wrong type or
// out of range is an error naming the file, the row and the field. Unknown members are
// ignored. The first error is kept and later reads do nothing. Nothing here throws.
//
// Supported fields: bool, integers of every width (range-checked), float, double,
// std::string, enums (by their number), std::vector of any of these, and any class
// with a `void Read(DataReader&)` member (read from a nested object).
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/data/DataError.h"
#include "core/data/DataRange.h"
#include "core/data/TypeFactory.h"

namespace data_read {
// What the templates below ask of a JSON value, out of line so that this header (read by
// every data row) needs only the declaration of the JSON type.
bool IsArray(const nlohmann::json& j);
bool IsObject(const nlohmann::json& j);
std::size_t Size(const nlohmann::json& j);
const nlohmann::json& At(const nlohmann::json& j, std::size_t index);

// Scalar conversions; false with the reason when the value does not fit the field.
bool Scalar(const nlohmann::json& j, bool& out, std::string& why);
bool Scalar(const nlohmann::json& j, std::string& out, std::string& why);
bool Scalar(const nlohmann::json& j, float& out, std::string& why);
bool Scalar(const nlohmann::json& j, double& out, std::string& why);
// Every integer width goes through the 64-bit range check.
bool Integer(const nlohmann::json& j, long long min, unsigned long long max, long long& outSigned,
             unsigned long long& outUnsigned, bool wantUnsigned, std::string& why);

// A number as the message shows it (a float by its shortest form).
std::string Show(long long v);
std::string Show(unsigned long long v);
std::string Show(double v);
std::string Show(float v);
template <class T>
std::string ShowNumber(T v) {
    if constexpr (std::is_floating_point_v<T>)
        return Show(v);
    else if constexpr (std::is_unsigned_v<T>)
        return Show(static_cast<unsigned long long>(v));
    else
        return Show(static_cast<long long>(v));
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
}  // namespace data_read

class DataReader {
public:
    // `error` receives the first failure; `path` prefixes field names in messages.
    DataReader(const nlohmann::json& object, std::string file, std::string row, DataError& error, std::string path = {})
        : json_(object), file_(std::move(file)), row_(std::move(row)), error_(error), path_(std::move(path)) {}

    template <class V>
    void Field(const char* name, V& out) {
        if (Failed()) return;
        if (const nlohmann::json* m = Member(name)) ReadInto(*m, out, Join(name));
    }

    // Tests put the whole data at the ends of its ranges at once: while on, every number
    // read with a range (and found in the row) is replaced by the top or bottom of that
    // range, or by either end chosen per field from the seed. The numbers named in `keep`
    // (those whose own rules refuse an end) keep their values: "<file>, field <path>" in
    // every row of the file, "<file>, <row>, field " every number of one row, "<file>*"
    // every number of the files named so. Off in the game.
    enum class AtLimits { Off, Top, Bottom, Mixed };
    static void SetAtLimitsForTests(AtLimits mode, unsigned seed = 0, std::vector<std::string> keep = {}) {
        atLimits_ = mode;
        atLimitsSeed_ = seed;
        atLimitsKeep_ = std::move(keep);
    }

    // A number (or a list of numbers) that must lie within `range`.
    template <class V>
    void Field(const char* name, V& out, const DataRange& range) {
        if (Failed()) return;
        const nlohmann::json* m = Member(name);
        if (!m) return;
        V value = out;
        const std::string path = Join(name);
        ReadInto(*m, value, path);
        if (Failed()) return;
        if constexpr (data_read::IsVector<V>::value) {
            static_assert(std::is_arithmetic_v<typename V::value_type> && !std::is_same_v<typename V::value_type, bool>,
                          "a range applies to numbers");
            for (std::size_t i = 0; i < value.size(); ++i)
                if (!CheckRange(static_cast<double>(value[i]), data_read::ShowNumber(value[i]), range,
                                path + "[" + std::to_string(i) + "]"))
                    return;
        } else {
            static_assert(std::is_arithmetic_v<V> && !std::is_same_v<V, bool>, "a range applies to numbers");
            if (!CheckRange(static_cast<double>(value), data_read::ShowNumber(value), range, path)) return;
        }
        if (atLimits_ != AtLimits::Off && !KeptForTests(path)) {
            if constexpr (data_read::IsVector<V>::value) {
                for (std::size_t i = 0; i < value.size(); ++i)
                    value[i] = LimitOf<typename V::value_type>(range, path + "[" + std::to_string(i) + "]");
            } else {
                value = LimitOf<V>(range, path);
            }
        }
        out = std::move(value);
    }

    // A list of polymorphic rows, each created by `factory` from its "type" member.
    template <class Base>
    void Field(const char* name, std::vector<std::unique_ptr<Base>>& out, const TypeFactory<Base>& factory) {
        if (Failed()) return;
        const nlohmann::json* m = Member(name);
        if (!m) return;
        ReadPolymorphicList(*m, out, factory, Join(name));
    }

    bool Has(const char* name) const { return Member(name) != nullptr; }
    const nlohmann::json& Json() const { return json_; }
    const std::string& File() const { return file_; }
    const std::string& Row() const { return row_; }

    bool Failed() const { return error_.HasError(); }
    // Records a rule broken by this row; `field` is relative to this reader's object.
    void Fail(const std::string& field, const std::string& rule) {
        FailAt(field.empty() ? path_ : Join(field.c_str()), rule);
    }

    template <class Base>
    void ReadPolymorphicList(const nlohmann::json& j, std::vector<std::unique_ptr<Base>>& out,
                             const TypeFactory<Base>& factory, const std::string& path) {
        if (!data_read::IsArray(j)) return FailAt(path, "must be a list");
        std::vector<std::unique_ptr<Base>> rows;
        for (std::size_t i = 0; i < data_read::Size(j); ++i) {
            std::string at = path + "[" + std::to_string(i) + "]";
            auto row = CreateTyped(data_read::At(j, i), factory, at);
            if (!row) return;
            DataReader child(data_read::At(j, i), file_, row_, error_, at);
            row->Read(child);
            if (Failed()) return;
            rows.push_back(std::move(row));
        }
        out = std::move(rows);
    }

    // Creates the row named by the object's "type" member; null (and an error) when
    // it is not an object, has no text "type" or names an unregistered class.
    template <class Base>
    std::unique_ptr<Base> CreateTyped(const nlohmann::json& j, const TypeFactory<Base>& factory,
                                      const std::string& path) {
        std::string type;
        if (!TypeName(j, type, path)) return nullptr;
        auto row = factory.Create(type);
        if (!row) FailAt(path.empty() ? "type" : path + ".type", "unknown type \"" + type + "\"");
        return row;
    }

private:
    // The end of `range` the test mode picks for the field at `path`, within V.
    bool TopForTests(const std::string& path) const;
    bool KeptForTests(const std::string& path) const;
    template <class V>
    V LimitOf(const DataRange& range, const std::string& path) const {
        const double end = TopForTests(path) ? range.max : range.min;
        if (end <= static_cast<double>(std::numeric_limits<V>::lowest())) return std::numeric_limits<V>::lowest();
        if (end >= static_cast<double>(std::numeric_limits<V>::max())) return std::numeric_limits<V>::max();
        return static_cast<V>(end);
    }
    static inline AtLimits atLimits_ = AtLimits::Off;
    static inline unsigned atLimitsSeed_ = 0;
    static inline std::vector<std::string> atLimitsKeep_;

    bool CheckRange(double value, const std::string& shown, const DataRange& range, const std::string& path);
    const nlohmann::json* Member(const char* name) const;
    std::string Join(const char* name) const { return path_.empty() ? std::string(name) : path_ + "." + name; }
    void FailAt(const std::string& field, const std::string& rule);
    bool TypeName(const nlohmann::json& j, std::string& type, const std::string& path);

    template <class V>
    void ReadInto(const nlohmann::json& j, V& out, const std::string& path) {
        std::string why;
        if constexpr (data_read::IsVector<V>::value) {
            if (!data_read::IsArray(j)) return FailAt(path, "must be a list");
            V list;
            list.reserve(data_read::Size(j));
            for (std::size_t i = 0; i < data_read::Size(j); ++i) {
                typename V::value_type v{};
                ReadInto(data_read::At(j, i), v, path + "[" + std::to_string(i) + "]");
                if (Failed()) return;
                list.push_back(std::move(v));
            }
            out = std::move(list);
        } else if constexpr (requires(V & v, DataReader & r) { v.Read(r); }) {
            if (!data_read::IsObject(j)) return FailAt(path, "must be an object");
            DataReader child(j, file_, row_, error_, path);
            out.Read(child);
        } else if constexpr (std::is_enum_v<V>) {
            std::underlying_type_t<V> raw{};
            ReadInto(j, raw, path);
            if (!Failed()) out = static_cast<V>(raw);
        } else if constexpr (std::is_same_v<V, bool> || std::is_floating_point_v<V> || std::is_same_v<V, std::string>) {
            if (!data_read::Scalar(j, out, why)) FailAt(path, why);
        } else if constexpr (std::is_integral_v<V>) {
            long long s = 0;
            unsigned long long u = 0;
            if (!data_read::Integer(j, static_cast<long long>(std::numeric_limits<V>::min()),
                                    static_cast<unsigned long long>(std::numeric_limits<V>::max()), s, u,
                                    std::is_unsigned_v<V>, why))
                return FailAt(path, why);
            out = std::is_unsigned_v<V> ? static_cast<V>(u) : static_cast<V>(s);
        } else {
            static_assert(sizeof(V) == 0, "DataReader cannot read this field type");
        }
    }

    const nlohmann::json& json_;
    std::string file_;
    std::string row_;
    DataError& error_;
    std::string path_;
};

// Reads a data file that is a JSON list of rows of one class, in list order.
// False, with `error` naming the file, row and field, on the first bad row. The rows'
// labels take their id from the member `idKey` (the first-generation tables name it
// after the row, "templateId", "treasureId", ...).
template <class T>
bool ReadDataRows(const nlohmann::json& doc, const std::string& file, std::vector<std::unique_ptr<T>>& rows,
                  DataError& error, const char* idKey = "id");
// The same for polymorphic rows created from their "type" member.
template <class T>
bool ReadDataRows(const nlohmann::json& doc, const std::string& file, std::vector<std::unique_ptr<T>>& rows,
                  const TypeFactory<T>& factory, DataError& error);

// The "row N (id, code)" label of the n-th element of a row list (peeked from the JSON).
std::string DataRowLabelOf(const nlohmann::json& row, std::size_t index, const char* idKey = "id");

namespace data_read {
// The one walk over a file's list of rows: `make(element, reader)` creates the row (or
// returns null with the error set), which then reads itself. The rows replace `rows`
// only when every one has read.
template <class T, class Make>
bool ReadRowList(const nlohmann::json& doc, const std::string& file, std::vector<std::unique_ptr<T>>& rows,
                 DataError& error, const char* idKey, Make make) {
    if (!IsArray(doc)) {
        error = DataError::Make(file, {}, {}, "must be a list of rows");
        return false;
    }
    std::vector<std::unique_ptr<T>> read;
    for (std::size_t i = 0; i < Size(doc); ++i) {
        DataReader reader(At(doc, i), file, DataRowLabelOf(At(doc, i), i, idKey), error);
        std::unique_ptr<T> row = make(At(doc, i), reader);
        if (!row) return false;
        row->Read(reader);
        if (error.HasError()) return false;
        read.push_back(std::move(row));
    }
    rows = std::move(read);
    return true;
}
}  // namespace data_read

template <class T>
bool ReadDataRows(const nlohmann::json& doc, const std::string& file, std::vector<std::unique_ptr<T>>& rows,
                  DataError& error, const char* idKey) {
    return data_read::ReadRowList(doc, file, rows, error, idKey, [&](const nlohmann::json& j, DataReader& reader) {
        if (!data_read::IsObject(j)) {
            error = DataError::Make(file, reader.Row(), {}, "must be an object");
            return std::unique_ptr<T>();
        }
        return std::make_unique<T>();
    });
}

template <class T>
bool ReadDataRows(const nlohmann::json& doc, const std::string& file, std::vector<std::unique_ptr<T>>& rows,
                  const TypeFactory<T>& factory, DataError& error) {
    return data_read::ReadRowList(doc, file, rows, error, "id", [&](const nlohmann::json& j, DataReader& reader) {
        return reader.CreateTyped(j, factory, {});
    });
}
