/*
 * Binds the JSON keys of a ranking reply to the list and to each of its rows.
 */
#include "online/messages/NetworkMsg_Stats.h"

#include "platform/json/Json.h"

void NetworkMsg_GetStatsRank::Rank::ReadJson(Json::Reader& r) {
    r.Field("uid", uid).Field("hlvl", hlvl).Field("hname", hname).Field("hclass", hclass).Field("val", val);
}

void NetworkMsg_GetStatsRank::RankList::ReadJson(Json::Reader& r) { r.Field("ranks", ranks); }
