/*
 * Reads the path and content type of a request and shapes the answer when it is turned away. The
 * refusal depends on the host of the matched route, so each kind of client gets an error in the
 * form it can read.
 */
#include "Transport.h"

#include <algorithm>
#include <cctype>

#include "Form.h"

namespace Transport {

// Form decoding would turn "+" into a space, so it is escaped first: "a+b%20c" becomes "a%2Bb%20c"
// and decodes to "a+b c".
std::string DecodePath(const std::string& path) {
    std::string plusKept;
    plusKept.reserve(path.size());
    for (char ch : path) {
        if (ch == '+')
            plusKept += "%2B";
        else
            plusKept += ch;
    }
    return Form::Decode(plusKept);
}

bool IsFormType(const std::string& contentType) {
    // Parameters are cut off: "Application/X-WWW-Form-Urlencoded; charset=UTF-8" is compared as
    // the bare lower-case type.
    std::string type = contentType.substr(0, contentType.find(';'));
    type.erase(std::remove_if(type.begin(), type.end(), [](unsigned char c) { return std::isspace(c); }), type.end());
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    return type.empty() || type == "application/x-www-form-urlencoded";
}

Reply Refusal(const ServerRoutes::Row* row, const std::string& text, int httpStatus) {
    switch (row ? row->host : ServerRoutes::Host::Game) {
        case ServerRoutes::Host::Game: return Reply::Refuse(text);
        case ServerRoutes::Host::Classic: return Reply{200, Reply::Dump({{"rs", 1009}, {"msg", text}})};
        case ServerRoutes::Host::News:
        case ServerRoutes::Host::Moderator: break;
    }
    // Only here does httpStatus count.
    return Reply::Text(text, httpStatus);
}

}  // namespace Transport
