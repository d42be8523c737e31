#pragma once
// The arena family ("ksv/..."): the player's record, the rankings, opponents,
// matches and the inspected hero. Payloads are JSON records read by field name; a
// field missing from the reply keeps its default.
#include <string>
#include <vector>

#include "online/NetworkMsg.h"
#include "platform/json/Json.h"

// "ksv/create_id": the account uid as text.
struct NetworkMsg_CreateID : NetworkMsg {
    std::string msg;
};

// "ksv/get_mmr_info"
struct NetworkMsg_GetMMRInfo : NetworkMsg {
    struct MMRInfo {
        std::string name;
        int win = 0;
        int total = 0;
        int mmr = 0;
        int rank = 0;
        void ReadJson(Json::Reader& r) {
            r.Field("name", name).Field("win", win).Field("total", total).Field("mmr", mmr).Field("rank", rank);
        }
    };
    MMRInfo info;
};

// "ksv/get_top_10": best first, and the asking player's own uid.
struct NetworkMsg_GetTop10 : NetworkMsg {
    struct MMRInfo {
        std::string uid;
        std::string name;
        int lvl = 0;
        int mmr = 0;
        std::string last_match;
        int hclass = 0;
        void ReadJson(Json::Reader& r) {
            r.Field("uid", uid)
                .Field("name", name)
                .Field("lvl", lvl)
                .Field("mmr", mmr)
                .Field("last_match", last_match)
                .Field("hclass", hclass);
        }
    };
    struct Top10InfoList {
        std::vector<MMRInfo> list;
        std::string user_id;
        void ReadJson(Json::Reader& r) { r.Field("list", list).Field("user_id", user_id); }
    };
    Top10InfoList top10;
};

// "ksv/get_mmr_opponents"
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
        void ReadJson(Json::Reader& r) {
            r.Field("uid", uid)
                .Field("mmr", mmr)
                .Field("name", name)
                .Field("level", level)
                .Field("win", win)
                .Field("total", total)
                .Field("diffLvl", diffLvl)
                .Field("absmmr", absmmr)
                .Field("data", data)
                .Field("hclass", hclass);
        }
    };
    struct MMROpponentList {
        std::vector<MMROpponent> list;
        void ReadJson(Json::Reader& r) { r.Field("list", list); }
    };
    MMROpponentList opponents;
};

// "ksv/update_mmr_info": no payload.
struct NetworkMsg_UpdateMMRInfo : NetworkMsg {};

// "ksv/update_match_info": the sizes of both rating changes; the caller adds the signs.
struct NetworkMsg_UpdateMatchInfo : NetworkMsg {
    struct Result {
        int atk_mmr = 0;
        int def_mmr = 0;
        void ReadJson(Json::Reader& r) { r.Field("atk_mmr", atk_mmr).Field("def_mmr", def_mmr); }
    };
    Result result;
};

// "ksv/get_hero_info"
struct NetworkMsg_GetHeroInfo : NetworkMsg {
    struct HeroInfo {
        std::string uid;
        std::string hname;
        std::string hdata;  // the hero snapshot text
        int hlvl = 0;
        int hclass = 0;
        void ReadJson(Json::Reader& r) {
            r.Field("uid", uid).Field("hname", hname).Field("hdata", hdata).Field("hlvl", hlvl).Field("hclass", hclass);
        }
    };
    HeroInfo info;
};

// "ksv/combat": a text about a fight run on the server.
struct NetworkMsg_Combat : NetworkMsg {
    std::string combat;
};
