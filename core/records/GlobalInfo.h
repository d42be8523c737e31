#pragma once
// The settings record: ads, music, sound, combat-text and ask-before-ads switches
// and the purchase counts by product id, in the order products were first bought.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/serializers/SerializeUnit.h"

class GlobalInfo : public SerializeUnit {
public:
    static std::unique_ptr<GlobalInfo> Default() { return std::make_unique<GlobalInfo>(); }

    bool ShowAds() const { return showAds; }
    void SetShowAds(bool v) { showAds = v; }
    bool EnableMusic() const { return enableMusic; }
    void SetEnableMusic(bool v) { enableMusic = v; }
    bool EnableSound() const { return enableSound; }
    void SetEnableSound(bool v) { enableSound = v; }
    bool ShowCombatText() const { return showCombatText; }
    void SetShowCombatText(bool v) { showCombatText = v; }
    bool AskBeforeShowAds() const { return askBeforeShowAds; }
    void SetAskBeforeShowAds(bool v) { askBeforeShowAds = v; }
    const std::vector<std::pair<std::string, int>>& PackagesPurchased() const { return packagesPurchased; }

    void AddPurchasedPackage(const std::string& productId);
    // Times the product was bought (0 when never).
    int PurchaseCount(const std::string& productId) const;

    bool showAds = true;
    bool enableMusic = true;
    bool enableSound = true;
    bool showCombatText = true;
    bool askBeforeShowAds = false;
    std::vector<std::pair<std::string, int>> packagesPurchased;
};
