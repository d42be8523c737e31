#pragma once
// The hero record a moderator lookup answers: the bare JSON
// {"uid": text, "hname": text, "hdata": text, "hlvl": int, "hclass": int}.
#include <string>

#include "platform/json/Json.h"

struct GM_HeroInfo {
    std::string uid;    // sent back to the server by the ban
    std::string hname;  // the hero's name
    std::string hdata;  // the hero snapshot text
    int hlvl = 0;
    int hclass = 0;  // the class's id

    void ReadJson(Json::Reader& r) {
        r.Required("uid", uid).Field("hname", hname).Field("hdata", hdata).Field("hlvl", hlvl).Field("hclass", hclass);
        if (r.Ok() && uid.empty()) r.Fail("uid: empty");
    }

    // A reply body; false with the reason when it is not such a record.
    static bool Parse(const std::string& body, GM_HeroInfo& out, std::string* error) {
        GM_HeroInfo info;
        if (!Json::ReadRecord(std::string_view(body), info, error)) return false;
        out = std::move(info);
        return true;
    }
};
