#pragma once
// The game-server address: the configuration asset "vexa-configuration-release"
// (data/vexa-configuration-release.json), read at first use and kept for the
// process. KESTRIVON_SERVER_URL, when set, replaces domainURL (tests point it at a
// loopback server). The address must be https; plain http only to a loopback host.
#include <string>

class VexaGameConfiguration {
public:
    static constexpr const char* kAssetName = "vexa-configuration-release";
    static constexpr const char* kServerUrlVariable = "KESTRIVON_SERVER_URL";

    int fileMode = 0;       // not read by the game
    std::string domainURL;  // base address, without a trailing "/"
    // The ping path, relative to domainURL; the asset may leave it out for the route
    // table's (ServerRoutes::Ping).
    std::string pingSubdomain;
    std::string gameCode;  // sent with every login as "code"
    // The end of the stats-ranking period, "yyyy-MM-dd HH:mm:ss" in the server's
    // clock; the asset may leave it out.
    std::string statsRankEnd = kDefaultStatsRankEnd;
    static constexpr const char* kDefaultStatsRankEnd = "2017-06-28 23:59:59";

    // The cached asset. A missing or unreadable asset, or a refused address, is
    // logged at error level; the fields then stay empty or as read, and every
    // request fails with the usual "Failed to contact with server".
    static const VexaGameConfiguration& GetInstance();

    // "{domainURL}/{relationPath}"
    std::string GetFullURL(const std::string& relationPath) const;
    std::string PingURL() const { return GetFullURL(pingSubdomain); }

    // Reads the asset and the override; exposed for tests of the reading rules.
    static VexaGameConfiguration Load();
};
