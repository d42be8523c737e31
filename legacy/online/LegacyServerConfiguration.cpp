/*
 * Resolves the two base addresses in three steps: the asset's row, then an environment variable
 * over each, then clean-up and a URL check. Load does this afresh at each call, while GetInstance
 * keeps one result in Slot until the reset hook empties it. Failures are logged and never stop the
 * load.
 */
#include "legacy/online/LegacyServerConfiguration.h"

#include <cstdlib>
#include <memory>

#include "platform/EngineHooks.h"
#include "platform/http/Http.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace {

std::unique_ptr<LegacyServerConfiguration>& Slot() {
    static std::unique_ptr<LegacyServerConfiguration> instance;
    return instance;
}

struct Row {
    std::string serverURL;
    std::string newsURL;
    void ReadJson(Json::Reader& r) { r.Field("serverURL", serverURL).Field("newsURL", newsURL); }
};

std::string Address(std::string url, const char* variable, const char* what) {
    // A variable that is set but empty counts as unset, so the asset's address stays.
    if (const char* value = std::getenv(variable); value && *value) url = value;
    while (!url.empty() && url.back() == '/') url.pop_back();
    // The check gets one slash back after all trailing ones were cut. A refusal is only logged;
    // the address is still returned.
    const std::string refused = Http::CheckUrl(url + "/");
    if (!refused.empty()) Log::Error(std::string(what) + " address " + url + " is refused: " + refused);
    return url;
}

}  // namespace

LegacyServerConfiguration LegacyServerConfiguration::Load() {
    Row row;
    auto json = Resources::LoadJson(kAssetName);
    std::string error;
    if (!json) {
        Log::Error(std::string("Missing or unreadable configuration asset ") + kAssetName);
    } else if (!Json::ReadRecord(*json, row, &error)) {
        Log::Error(std::string("Unreadable configuration asset ") + kAssetName, error);
        // A failed read may have filled one member already, so the row goes back to empty.
        row = Row{};
    }
    LegacyServerConfiguration config;
    config.serverURL = Address(row.serverURL, kServerUrlVariable, "Classic server");
    config.newsURL = Address(row.newsURL, kNewsUrlVariable, "News");
    return config;
}

const LegacyServerConfiguration& LegacyServerConfiguration::GetInstance() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<LegacyServerConfiguration>(Load());
        // After a reset the next call loads again, and references handed out earlier are no longer
        // valid.
        EngineHooks::AddResetHook([] { Slot().reset(); });
    }
    return *slot;
}
