#include "Transport.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "Form.h"

namespace Transport {

bool TakesGet(const std::string& path) {
    static const std::set<std::string> reads = {"vexa/get_server_time", "ksv/get_game_version_numb", "vexa/ping",
                                                "kestrivonre/services/api/ping.php", "index.php/news"};
    return reads.count(path) > 0;
}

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
    std::string type = contentType.substr(0, contentType.find(';'));
    type.erase(std::remove_if(type.begin(), type.end(), [](unsigned char c) { return std::isspace(c); }), type.end());
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    return type.empty() || type == "application/x-www-form-urlencoded";
}

Reply Refusal(const std::string& path, const std::string& text, int httpStatus) {
    if (path.rfind("ksv/", 0) == 0 || path.rfind("vexa/", 0) == 0 || path.rfind("__test/", 0) == 0)
        return Reply::Refuse(text);
    if (path.rfind("kestrivonre/", 0) == 0) return Reply{200, Reply::Dump({{"rs", 1009}, {"msg", text}})};
    return Reply::Text(text, httpStatus);
}

}  // namespace Transport
