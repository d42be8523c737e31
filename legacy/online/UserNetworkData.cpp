/*
 * Keeps the classic account record in the key-value store and the parsed server replies in memory.
 * A text is first parsed into a fresh local object, which replaces the held one only after a
 * successful read, so a bad reply leaves the earlier state in place. Account changes reach the
 * store through Store, which writes the text of ToStoredJson; the three-argument login update and
 * the lost-purchase calls change memory only and wait for a later Store.
 */
#include "legacy/online/UserNetworkData.h"

#include <nlohmann/json.hpp>

#include "core/records/RecordBackup.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

std::string UserConnectData::ToStoredJson() const {
    nlohmann::json j;
    j["uid"] = uid;
    j["username"] = username;
    j["password"] = "";
    j["updateHash"] = updateHash;
    j["iaps"] = iaps;
    return Json::Dump(j);
}

namespace {

template <class T>
bool ReadInto(const std::string& json, std::unique_ptr<T>& slot, const char* what) {
    auto record = std::make_unique<T>();
    std::string error;
    if (!Json::ReadRecord(std::string_view(json), *record, &error)) {
        Log::Warning(std::string("Unreadable classic server reply (") + what + "): " + error);
        return false;
    }
    // The former record is destroyed here, so a raw pointer taken from the slot before a
    // successful update must not be used afterwards.
    slot = std::move(record);
    return true;
}

}  // namespace

UserNetworkData::UserNetworkData() {
    const std::string text = KeyValueStore::GetString(KEY, "");
    if (text.empty()) return;
    UserConnectData read;
    std::string error;
    if (!Json::ReadRecord(std::string_view(text), read, &error)) {
        // The record may hold a password: only where it failed is told.
        RecordBackup::Keep(KEY, text, "unreadable at " + Json::WhereOnly(error));
        return;
    }
    connectData = std::move(read);
    if (!connectData.password.empty()) {
        // Kept for this run, never again on disk.
        Store();
    }
}

void UserNetworkData::UpdateConnectData(const std::string& username, const std::string& password, int uid) {
    connectData.username = username;
    connectData.password = password;
    connectData.uid = uid;
}

void UserNetworkData::Store() const {
    KeyValueStore::SetString(KEY, connectData.ToStoredJson());
    KeyValueStore::Save();
}

void UserNetworkData::UpdateHashHeroData(const std::string& hash) {
    connectData.updateHash = hash;
    Store();
}

bool UserNetworkData::UpdateConnectData(const std::string& json) {
    UserConnectData read;
    std::string error;
    if (!Json::ReadRecord(std::string_view(json), read, &error)) {
        Log::Warning("Unreadable classic account record at " + Json::WhereOnly(error));
        return false;
    }
    // The parsed record began with default values, so nothing of the former one, the password and
    // hash included, carries over.
    connectData = std::move(read);
    Store();
    return true;
}

bool UserNetworkData::UpdateBattleData(const std::string& json) { return ReadInto(json, battleData, "udata"); }
bool UserNetworkData::UpdateRankData(const std::string& json) { return ReadInto(json, rankData, "top10"); }
bool UserNetworkData::UpdateMMROpponent(const std::string& json) { return ReadInto(json, oppData, "mmr"); }

bool UserNetworkData::UpdateIAPLostData(const std::string& json) {
    std::unique_ptr<LostIAPData> lost;
    if (!ReadInto(json, lost, "iap")) return false;
    // The list is replaced, not extended, so the same reply read twice does not double the
    // packages.
    connectData.iaps.clear();
    for (const auto& p : lost->receipts) connectData.iaps.push_back(p.package);
    return true;
}

void UserNetworkData::RemoveAppIAPLost() { connectData.iaps.clear(); }

void UserNetworkData::Clear() {
    connectData = UserConnectData{};
    battleData.reset();
    rankData.reset();
    oppData.reset();
    // The key is deleted instead of storing the empty record, so the next construction finds no
    // text and returns early.
    KeyValueStore::DeleteKey(KEY);
    KeyValueStore::Save();
}
