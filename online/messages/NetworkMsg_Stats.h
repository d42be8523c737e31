/*
 * Gives the ranking replies their types: a submission adds nothing to NetworkMsg, a query adds a
 * list of rows.
 */
#pragma once
// Reply records of the stats ranking.
#include <string>
#include <vector>

#include "online/NetworkMsg.h"
#include "platform/json/JsonFwd.h"

struct NetworkMsg_SubmitStatsRank : NetworkMsg {};

struct NetworkMsg_GetStatsRank : NetworkMsg {
    struct Rank {
        std::string uid;
        int hlvl = 0;
        std::string hname;
        int hclass = 0;
        int val = 0;  // the ranked value
        void ReadJson(Json::Reader& r);
    };
    struct RankList {
        std::vector<Rank> ranks;  // best first
        void ReadJson(Json::Reader& r);
    };
    RankList rankList;
    // A pointer to member, so that code knowing only the message type can find the record to fill.
    static constexpr auto payload = &NetworkMsg_GetStatsRank::rankList;
};
