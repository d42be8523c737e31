/*
 * Fills the server's record structs from JSON, one Field call for each key. The quoted strings are
 * the wire names, so a struct member may be renamed but its string must stay as the server sends
 * it. Records that hold others, such as the rank list or the two heroes of a fight, name only the
 * outer key, and the nested type's own ReadJson reads the rest.
 */
#include "legacy/online/ConnectRecords.h"

#include "platform/json/Json.h"

void ConnectResponse::ReadJson(Json::Reader& r) { r.Field("rs", rs).Field("msg", msg); }

void UserConnectData::ReadJson(Json::Reader& r) {
    r.Field("uid", uid)
        .Field("username", username)
        .Field("password", password)
        .Field("updateHash", updateHash)
        .Field("iaps", iaps);
}

void UserBattleData::ReadJson(Json::Reader& r) {
    r.Field("name", name)
        .Field("update", update)
        .Field("total", total)
        .Field("win", win)
        .Field("mmr", mmr)
        .Field("rank", rank);
}

void MMRRankAPI::MMREle::ReadJson(Json::Reader& r) { r.Field("uid", uid).Field("name", name).Field("mmr", mmr); }

void MMRRankAPI::ReadJson(Json::Reader& r) { r.Field("datas", datas); }

void MMROpponentData::MMROpponent::ReadJson(Json::Reader& r) {
    r.Field("uid", uid)
        .Field("mmr", mmr)
        .Field("name", name)
        .Field("level", level)
        .Field("win", win)
        .Field("total", total);
}

void MMROpponentData::ReadJson(Json::Reader& r) { r.Field("datas", datas); }

void LostIAPData::Products::ReadJson(Json::Reader& r) { r.Field("package", package); }

void LostIAPData::ReadJson(Json::Reader& r) { r.Field("receipts", receipts); }

void LeaderboardCombatJSON::HeroInfo::ReadJson(Json::Reader& r) {
    r.Field("hname", hname).Field("ilvl", ilvl).Field("inf", inf);
}

// No list length is checked here: a fight with six stat values or nine turn integers still reads,
// and IsComplete has to be asked before a replay.
void LeaderboardCombatJSON::ReadJson(Json::Reader& r) {
    r.Field("atk", atk).Field("def", def).Field("cb", cb).Field("mymmr", mymmr).Field("opmmr", opmmr);
}
