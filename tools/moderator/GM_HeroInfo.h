#pragma once
// The hero record a moderator lookup answers: the bare JSON
// {"uid": text, "hname": text, "hdata": text, "hlvl": int, "hclass": int}.
#include <string>

#include "platform/json/JsonFwd.h"

struct GM_HeroInfo {
    std::string uid;    // sent back to the server by the ban
    std::string hname;  // the hero's name
    std::string hdata;  // the hero snapshot text
    int hlvl = 0;
    int hclass = 0;  // the class's id

    void ReadJson(Json::Reader& r);

    // A reply body; false with the reason when it is not such a record.
    static bool Parse(const std::string& body, GM_HeroInfo& out, std::string* error);
};
