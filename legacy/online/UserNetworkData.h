#pragma once
// The first-generation account record and the last successful replies of the data
// calls. The account record lives in the store under "__UserNetworkData__", always
// with an empty password; the replies are kept in memory only.
#include <memory>
#include <string>

#include "legacy/online/ConnectRecords.h"

class UserNetworkData {
public:
    static constexpr const char* KEY = "__UserNetworkData__";

    // Reads the stored record. A record that cannot be read is kept under its backup
    // key (".bak", a later different copy under ".bak-2" and on) and replaced by an
    // empty one; the log says only where it failed, never what it holds. A record that still holds a password (written
    // by an earlier version) keeps it in memory and is rewritten at once without it.
    UserNetworkData();

    // In memory only.
    void UpdateConnectData(const std::string& username, const std::string& password, int uid);
    // Sets the hash, stores the record and flushes the store.
    void UpdateHashHeroData(const std::string& hash);
    // Replaces the record by the text's and stores it; false (nothing changes) when the
    // text does not read.
    bool UpdateConnectData(const std::string& json);
    // Each replaces its record by the text's; false, and the old record stays, when the
    // text is not the expected JSON.
    bool UpdateBattleData(const std::string& json);
    bool UpdateRankData(const std::string& json);
    bool UpdateMMROpponent(const std::string& json);
    bool UpdateIAPLostData(const std::string& json);
    void RemoveAppIAPLost();
    // The log-out: the record back to an empty one and its key deleted.
    void Clear();

    void Store() const;

    UserConnectData connectData;
    std::unique_ptr<UserBattleData> battleData;
    std::unique_ptr<MMRRankAPI> rankData;
    std::unique_ptr<MMROpponentData> oppData;
};
