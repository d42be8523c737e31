#pragma once
// Reply records of the arena: the player's record, the rankings, opponents, matches
// and the inspected hero. JSON payloads are read by field name; a field missing from
// the reply keeps its default.
#include <string>
#include <vector>

#include "online/NetworkMsg.h"
#include "platform/json/JsonFwd.h"

// The account uid as text.
struct NetworkMsg_CreateID : NetworkMsg {
    std::string msg;
    static constexpr auto payload = &NetworkMsg_CreateID::msg;
};

struct NetworkMsg_GetMMRInfo : NetworkMsg {
    struct MMRInfo {
        std::string name;
        int win = 0;
        int total = 0;
        int mmr = 0;
        int rank = 0;
        void ReadJson(Json::Reader& r);
    };
    MMRInfo info;
    static constexpr auto payload = &NetworkMsg_GetMMRInfo::info;
};

// Best first, and the asking player's own uid.
struct NetworkMsg_GetTop10 : NetworkMsg {
    struct MMRInfo {
        std::string uid;
        std::string name;
        int lvl = 0;
        int mmr = 0;
        std::string last_match;
        int hclass = 0;
        void ReadJson(Json::Reader& r);
    };
    struct Top10InfoList {
        std::vector<MMRInfo> list;
        std::string user_id;
        void ReadJson(Json::Reader& r);
    };
    Top10InfoList top10;
    static constexpr auto payload = &NetworkMsg_GetTop10::top10;
};

struct NetworkMsg_GetMMROpponents : NetworkMsg {
    struct MMROpponent {
        std::string uid;
        int mmr = 0;
        std::string name;
        int level = 0;
        int win = 0;
        int total = 0;
        int diffLvl = 0;
        int absmmr = 0;
        std::string data;  // the hero snapshot text
        int hclass = 0;
        void ReadJson(Json::Reader& r);
    };
    struct MMROpponentList {
        std::vector<MMROpponent> list;
        void ReadJson(Json::Reader& r);
    };
    MMROpponentList opponents;
    static constexpr auto payload = &NetworkMsg_GetMMROpponents::opponents;
};

struct NetworkMsg_UpdateMMRInfo : NetworkMsg {};

// The sizes of both rating changes; the caller adds the signs.
struct NetworkMsg_UpdateMatchInfo : NetworkMsg {
    struct Result {
        int atk_mmr = 0;
        int def_mmr = 0;
        void ReadJson(Json::Reader& r);
    };
    Result result;
    static constexpr auto payload = &NetworkMsg_UpdateMatchInfo::result;
};

struct NetworkMsg_GetHeroInfo : NetworkMsg {
    struct HeroInfo {
        std::string uid;
        std::string hname;
        std::string hdata;  // the hero snapshot text
        int hlvl = 0;
        int hclass = 0;
        void ReadJson(Json::Reader& r);
    };
    HeroInfo info;
    static constexpr auto payload = &NetworkMsg_GetHeroInfo::info;
};

// A text about a fight run on the server.
struct NetworkMsg_Combat : NetworkMsg {
    std::string combat;
    static constexpr auto payload = &NetworkMsg_Combat::combat;
};
