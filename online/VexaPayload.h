#pragma once
// Readers of a success reply's payload (the envelope's msg), one per payload form.
// None throws; false means the payload does not read and the reply is a failure.
#include <string>
#include <type_traits>

#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/text/TextFormat.h"

namespace VexaPayload {

inline bool Text(const std::string& msg, std::string& out) {
    out = msg;
    return true;
}

// A decimal integer; blanks around it are allowed.
inline bool Integer(const std::string& msg, int& out) { return Str::TryParseInt(Str::Trim(msg), out); }

// A JSON document sent as a string, read into a record by field name (missing
// fields keep their defaults; wrong types and numbers out of range fail, with the
// field named in a log line).
template <Json::JsonRecord T>
bool Record(const std::string& msg, T& out) {
    std::string why;
    if (Json::ReadRecord(std::string_view(msg), out, &why)) return true;
    Log::Warning("Server payload does not read: " + why);
    return false;
}

// The payload of reply record T, read into the field its `payload` names, in the form
// of that field: a text, a decimal integer or a JSON record. A record without payload
// reads any msg.
template <class T>
bool Read(const std::string& msg, T& record) {
    if constexpr (requires { T::payload; }) {
        auto& field = record.*T::payload;
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, std::string>)
            return Text(msg, field);
        else if constexpr (std::is_same_v<Field, int>)
            return Integer(msg, field);
        else
            return Record(msg, field);
    } else {
        return true;
    }
}

}  // namespace VexaPayload
