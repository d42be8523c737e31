#pragma once
// The records of the first-generation server: the reply envelope, the stored account
// record ("__UserNetworkData__") and the payloads of the data, match and purchase calls.
// Each reads strictly (a wrong type is an error, missing members keep their defaults).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/JsonFwd.h"

// {"rs": code, "msg": text}. A reply without rs reads as 0, which no caller treats as
// success.
struct ConnectResponse {
    int rs = 0;
    std::string msg;
    void ReadJson(Json::Reader& r);
};

struct UserConnectData {
    int uid = 0;
    std::string username;
    // Held in memory only; a stored record always carries it empty.
    std::string password;
    std::string updateHash;
    std::vector<std::string> iaps;

    void ReadJson(Json::Reader& r);
    // The stored form: the password left out (written empty).
    std::string ToStoredJson() const;

    bool CompareHash(const std::string& text) const { return updateHash == text; }
    bool CanConnect() const { return !username.empty() && !password.empty(); }
};

struct UserBattleData {
    std::string name;
    int64_t update = 0;
    int total = 0;
    int win = 0;
    int mmr = 0;
    int rank = 0;
    void ReadJson(Json::Reader& r);
};

struct MMRRankAPI {
    struct MMREle {
        int uid = 0;
        std::string name;
        int mmr = 0;
        void ReadJson(Json::Reader& r);
    };
    std::vector<MMREle> datas;
    void ReadJson(Json::Reader& r);
};

struct MMROpponentData {
    struct MMROpponent {
        int uid = 0;
        int mmr = 0;
        std::string name;
        int level = 0;
        int win = 0;
        int total = 0;
        void ReadJson(Json::Reader& r);
    };
    std::vector<MMROpponent> datas;
    void ReadJson(Json::Reader& r);
};

struct LostIAPData {
    struct Products {
        std::string package;
        void ReadJson(Json::Reader& r);
    };
    std::vector<Products> receipts;
    void ReadJson(Json::Reader& r);
};

struct LeaderboardCombatJSON {
    struct HeroInfo {
        std::string hname;
        int ilvl = 0;
        // min damage, max damage, defense, hit points, attack rating, attack speed,
        // critical chance.
        std::vector<int> inf;
        void ReadJson(Json::Reader& r);
    };
    HeroInfo atk;
    HeroInfo def;
    std::vector<int> cb;  // ten integers a turn
    int mymmr = 0;
    int opmmr = 0;
    void ReadJson(Json::Reader& r);
    // Whole enough to replay: seven stat values on both sides and at least one whole turn.
    bool IsComplete() const { return atk.inf.size() >= 7 && def.inf.size() >= 7 && cb.size() >= 10; }
};

// Result codes of the first-generation server (and the two the client sets itself).
struct ConnectCode {
    static constexpr int CONNECTION_ERROR = -1;
    static constexpr int CONNECT_DB_FAILED = 1001;
    static constexpr int REGISTER_USER_EXIST = 1002;
    static constexpr int REGISTER_SUCCESS = 1003;
    static constexpr int REGISTER_FAILED = 1004;
    static constexpr int LOGIN_SUCCESS = 1005;
    static constexpr int LOGIN_FAIL = 1006;
    static constexpr int EXECUTE_SUCCESS = 1007;
    static constexpr int EXECUTE_FAIL = 1008;
    static constexpr int REFUSE_ACTION = 1009;
};
