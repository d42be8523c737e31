/*
 * Turns a lookup reply's JSON body into a hero record and refuses one whose uid is empty.
 */
#include "tools/moderator/GM_HeroInfo.h"

#include <string_view>
#include <utility>

#include "platform/json/Json.h"

void GM_HeroInfo::ReadJson(Json::Reader& r) {
    r.Required("uid", uid).Field("hname", hname).Field("hdata", hdata).Field("hlvl", hlvl).Field("hclass", hclass);
    if (r.Ok() && uid.empty()) r.Fail("uid: empty");
}

bool GM_HeroInfo::Parse(const std::string& body, GM_HeroInfo& out, std::string* error) {
    // Parsed into a local first, so a failed parse leaves `out` as it was.
    GM_HeroInfo info;
    if (!Json::ReadRecord(std::string_view(body), info, error)) return false;
    out = std::move(info);
    return true;
}
