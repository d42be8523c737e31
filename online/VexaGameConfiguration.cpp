/*
 * Builds the game-server settings in layers: the asset's row first, then the environment override,
 * then a check of the resulting address. Load does this work and returns a usable object even when
 * a layer fails. GetInstance keeps one loaded result until the engine's reset hook drops it, and
 * GetFullURL joins request paths onto its address.
 */
#include "online/VexaGameConfiguration.h"

#include <cstdlib>
#include <memory>

#include "online/ServerRoutes.h"
#include "platform/EngineHooks.h"
#include "platform/http/Http.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace {

std::unique_ptr<VexaGameConfiguration>& Instance() {
    static std::unique_ptr<VexaGameConfiguration> instance;
    return instance;
}

// Read apart from the configuration, so a row that fails halfway leaves none of its fields behind.
// The defaults here stand in for fields the asset omits.
struct ConfigRow {
    int fileMode = 0;
    std::string domainURL;
    std::string pingSubdomain = ServerRoutes::Ping.path;
    std::string gameCode;
    std::string statsRankEnd = VexaGameConfiguration::kDefaultStatsRankEnd;

    void ReadJson(Json::Reader& r) {
        r.Field("fileMode", fileMode)
            .Field("domainURL", domainURL)
            .Field("pingSubdomain", pingSubdomain)
            .Field("gameCode", gameCode)
            .Field("statsRankEnd", statsRankEnd);
    }
};

std::string WithoutTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

}  // namespace

VexaGameConfiguration VexaGameConfiguration::Load() {
    VexaGameConfiguration config;
    auto json = Resources::LoadJson(kAssetName);
    if (!json) {
        Log::Error(std::string("Missing or unreadable configuration asset ") + kAssetName);
    } else {
        ConfigRow row;
        std::string error;
        if (!Json::ReadRecord(*json, row, &error)) {
            Log::Error(std::string("Unreadable configuration asset ") + kAssetName, error);
        } else {
            config.fileMode = row.fileMode;
            config.domainURL = row.domainURL;
            config.pingSubdomain = row.pingSubdomain;
            config.gameCode = row.gameCode;
            config.statsRankEnd = row.statsRankEnd;
        }
    }
    // Applies even when the asset failed to load; a variable set to nothing counts as unset.
    if (const char* url = std::getenv(kServerUrlVariable); url && *url) config.domainURL = url;
    config.domainURL = WithoutTrailingSlash(config.domainURL);

    // A refused address is only logged and stays in the configuration.
    const std::string refused = Http::CheckUrl(config.domainURL + "/");
    if (!refused.empty()) {
        Log::Error("Game-server address " + config.domainURL + " is refused: " + refused);
    }
    return config;
}

const VexaGameConfiguration& VexaGameConfiguration::GetInstance() {
    auto& instance = Instance();
    if (!instance) {
        instance = std::make_unique<VexaGameConfiguration>(Load());
        // The reset destroys the object, so a reference obtained earlier must not be used after
        // it.
        EngineHooks::AddResetHook([] { Instance().reset(); });
    }
    return *instance;
}

std::string VexaGameConfiguration::GetFullURL(const std::string& relationPath) const {
    return domainURL + "/" + relationPath;
}
