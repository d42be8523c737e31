/*
 * Reads a reply body in stages, JSON syntax, then object shape, then fields, and stops at the
 * first failure with its reason.
 */
#include "online/EMessageWrapper.h"

#include "platform/json/Json.h"

std::optional<EMessageWrapper> EMessageWrapper::Parse(std::string_view body, std::string* error) {
    auto json = Json::Parse(body);
    if (!json) {
        if (error) *error = "not JSON";
        return std::nullopt;
    }
    if (!json->is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    EMessageWrapper wrapper;
    Json::Reader reader(*json);
    // Without "msg" the text stays empty; without "state" the read fails.
    reader.Required("state", wrapper.state).Field("msg", wrapper.msg);
    if (!reader.Ok()) {
        if (error) *error = reader.Error();
        return std::nullopt;
    }
    return wrapper;
}
