/*
 * Maps the JSON of arena replies onto their records, one ReadJson per payload type. Each key is
 * spelled exactly like the member it fills, but the two are separate: renaming a member is free,
 * while changing a key breaks the match with the server's reply.
 */
#include "online/messages/NetworkMsg_Arena.h"

#include "platform/json/Json.h"

void NetworkMsg_GetMMRInfo::MMRInfo::ReadJson(Json::Reader& r) {
    r.Field("name", name).Field("win", win).Field("total", total).Field("mmr", mmr).Field("rank", rank);
}

void NetworkMsg_GetTop10::MMRInfo::ReadJson(Json::Reader& r) {
    r.Field("uid", uid)
        .Field("name", name)
        .Field("lvl", lvl)
        .Field("mmr", mmr)
        .Field("last_match", last_match)
        .Field("hclass", hclass);
}

// The entries of the list are MMRInfo records, read by their own ReadJson above.
void NetworkMsg_GetTop10::Top10InfoList::ReadJson(Json::Reader& r) { r.Field("list", list).Field("user_id", user_id); }

void NetworkMsg_GetMMROpponents::MMROpponent::ReadJson(Json::Reader& r) {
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

void NetworkMsg_GetMMROpponents::MMROpponentList::ReadJson(Json::Reader& r) { r.Field("list", list); }

void NetworkMsg_UpdateMatchInfo::Result::ReadJson(Json::Reader& r) {
    r.Field("atk_mmr", atk_mmr).Field("def_mmr", def_mmr);
}

// hdata is kept as unparsed text here; the inspection popup hands it to
// HeroCloudDataUnit::SetFromServer, which can still reject it.
void NetworkMsg_GetHeroInfo::HeroInfo::ReadJson(Json::Reader& r) {
    r.Field("uid", uid).Field("hname", hname).Field("hdata", hdata).Field("hlvl", hlvl).Field("hclass", hclass);
}
