#pragma once
// The first-generation server's and the news host's base addresses: the asset
// "legacy-server-configuration" (data/legacy-server-configuration.json), read at first
// use and kept for the process. KESTRIVON_LEGACY_SERVER_URL and KESTRIVON_NEWS_URL,
// when set, replace them (tests point them at a loopback server). https only; plain
// http only to a loopback host.
#include <string>

class LegacyServerConfiguration {
public:
    static constexpr const char* kAssetName = "legacy-server-configuration";
    static constexpr const char* kServerUrlVariable = "KESTRIVON_LEGACY_SERVER_URL";
    static constexpr const char* kNewsUrlVariable = "KESTRIVON_NEWS_URL";

    std::string serverURL;  // without a trailing "/"
    std::string newsURL;

    static const LegacyServerConfiguration& GetInstance();
    static LegacyServerConfiguration Load();
};
