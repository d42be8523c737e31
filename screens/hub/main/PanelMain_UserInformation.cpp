/*
 * Mirrors the hero's and wallet's values into labels. InitElement subscribes to the static events
 * and then calls the same handlers by hand for the first draw, so later changes and the opening
 * state share one path. Unsubscribe undoes the subscriptions from every exit. Records are looked
 * up through HubRecords at each use and may be null.
 */
#include "screens/hub/main/PanelMain_UserInformation.h"

#include <string>

#include "core/PlugIns.h"
#include "core/config/GlobalConfiguration.h"
#include "core/systems/ThirdPartySystem.h"
#include "core/ui/UISystem.h"
#include "model/data/HeroData.h"
#include "model/data/LevelData.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroWallet.h"
#include "platform/log/Log.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/adventure/services/Analytics.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/hero/PopupHeroInformation.h"

// Without a class this returns before subscribing, so the element stays undrawn until InitElement
// runs again after the choice.
void PanelMain_UserInformation::InitElement() {
    HeroStats* stats = HubRecords::Stats();
    if (!stats || !stats->IsSelectClass()) return;
    // Dropping the old ids first keeps a second run from leaving handlers that nothing could
    // remove any more.
    Unsubscribe();
    expId_ = HeroStats::onExpChanged.Add([this](int64_t v) { OnExpChanged(v); });
    levelId_ = HeroStats::onHeroLevelChanged.Add([this](int v) { OnLevelChanged(v); });
    levelUpId_ = HeroStats::onHeroLevelUp.Add([this] { OnLevelUp(); });
    gemId_ = HeroWallet::onGemChanged.Add([this](int v) { OnGemChanged(v); });
    goldId_ = HeroWallet::onGoldChanged.Add([this](int v) { OnGoldChanged(v); });
    soulId_ = HeroWallet::onSoulChanged.Add([this](int v) { OnSoulChanged(v); });

    // The events report only changes, so the current values are pushed through the handlers once.
    OnExpChanged(stats->Exp());
    if (HeroWallet* wallet = HubRecords::Wallet()) {
        OnGemChanged(wallet->Gem());
        OnGoldChanged(wallet->Gold());
        OnSoulChanged(wallet->Soul());
    }
    OnLevelChanged(stats->HeroLevel());
    if (HeroData* hero = stats->GetHeroData()) {
        if (image_heroIcon) image_heroIcon->SetSprite(hero->Icon());
        SetLabel(text_heroName, hero->Name());
    }
}

// An id of 0 means not subscribed. Zeroing the ids at the end lets DestroyElement and OnDestroy
// both call this without removing anything twice.
void PanelMain_UserInformation::Unsubscribe() {
    if (expId_) HeroStats::onExpChanged.Remove(expId_);
    if (levelId_) HeroStats::onHeroLevelChanged.Remove(levelId_);
    if (levelUpId_) HeroStats::onHeroLevelUp.Remove(levelUpId_);
    if (gemId_) HeroWallet::onGemChanged.Remove(gemId_);
    if (goldId_) HeroWallet::onGoldChanged.Remove(goldId_);
    if (soulId_) HeroWallet::onSoulChanged.Remove(soulId_);
    expId_ = levelId_ = levelUpId_ = gemId_ = goldId_ = soulId_ = 0;
}

void PanelMain_UserInformation::DestroyElement() { Unsubscribe(); }

// The events hold this element; they must never outlive it, however it goes.
void PanelMain_UserInformation::OnDestroy() { Unsubscribe(); }

// Draws progress towards the next level, taking the level from the hero's records because the
// event carries only the experience. At MAX_LEVEL or above the bar is full and the level table is
// not consulted.
void PanelMain_UserInformation::OnExpChanged(int64_t exp) {
    HeroStats* stats = HubRecords::Stats();
    const int level = stats ? stats->HeroLevel() : 0;
    if (level >= GlobalConfiguration::Hero().MAX_LEVEL()) {
        SetLabel(text_exp, "MAX");
        if (image_expBar) image_expBar->SetFillAmount(1.0f);
        return;
    }
    HeroData* hero = stats ? stats->GetHeroData() : nullptr;
    LevelData* table = hero ? hero->GetLevelData() : nullptr;
    // A missing hero or table leaves the threshold at 0, which draws an empty bar. With 250
    // experience and a threshold of 1000 the label reads 25.00% and the bar fills to 0.25.
    const int64_t next = table ? table->GetNextLevelExp(level) : 0;
    // A zero threshold (broken table) shows 0 instead of dividing by it.
    const float percent = next > 0 ? static_cast<float>(exp) * 100.0f / static_cast<float>(next) : 0.0f;
    const float fill = next > 0 ? static_cast<float>(exp) / static_cast<float>(next) : 0.0f;
    SetLabel(text_exp, Str::Format("{0:F2}%", percent));
    if (image_expBar) image_expBar->SetFillAmount(fill);
}

void PanelMain_UserInformation::OnGoldChanged(int gold) { SetLabel(text_gold, std::to_string(gold)); }
void PanelMain_UserInformation::OnGemChanged(int gem) { SetLabel(text_gem, std::to_string(gem)); }
void PanelMain_UserInformation::OnSoulChanged(int soul) { SetLabel(text_soul, std::to_string(soul)); }
void PanelMain_UserInformation::OnLevelChanged(int level) { SetLabel(text_level, Str::Format("LEVEL {0}", level)); }

// Only reports the level to analytics, if that service is present; the level label follows
// onHeroLevelChanged instead.
void PanelMain_UserInformation::OnLevelUp() {
    HeroStats* stats = HubRecords::Stats();
    if (auto* analytics = ThirdPartySystem::Get<Analytics>())
        analytics->LogEvent("Leveling", "Level Up", "Level Up to " + std::to_string(stats ? stats->HeroLevel() : 0), 1);
}

void PanelMain_UserInformation::OnClick_ShowHeroInformation() { UISystem::ShowPopup<PopupHeroInformation>(); }
void PanelMain_UserInformation::OnClick_ShowIAPPopup() { Routes::Open<Routes::GemStore>(); }
void PanelMain_UserInformation::OnClick_ShowCloudInfo() { Routes::Open<Routes::Cloud>(); }
