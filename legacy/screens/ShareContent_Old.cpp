/*
 * Keeps the bar's labels in step with the hero by listening to the static change events of
 * HeroStats and HeroWallet. Start subscribes and draws once, OnEnable asks for the main music and
 * redraws, and OnDestroy removes the listeners. The values are drawn through the Data_ handlers
 * whether an event or Redraw supplies them. The experience bar also depends on the level, so the
 * level handler draws it again. The tab buttons only open panels.
 */
#include "legacy/screens/ShareContent_Old.h"

#include "core/config/DeveloperOptions.h"
#include "core/config/GlobalConfiguration.h"
#include "core/managers/Managers.h"
#include "core/sound/SoundBG.h"
#include "core/sound/SoundSystem.h"
#include "core/systems/ThirdPartySystem.h"
#include "core/ui/UISystem.h"
#include "legacy/online/PopupVexaGames.h"
#include "legacy/screens/PanelMain_Old.h"
#include "legacy/screens/PanelsOld.h"
#include "model/data/HeroData.h"
#include "model/data/LevelData.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroWallet.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/adventure/gemstore/PopupFreeGems.h"
#include "screens/adventure/services/Analytics.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/skills/PanelSkill.h"

void ShareContent_Old::SetTitle(const std::string& text) { SetLabel(title, text); }

// Hiding the bar does not unsubscribe it: its labels keep following the events, but Data_onLevelUp
// stays silent while the object is inactive. Null entries in activeContents are skipped.
void ShareContent_Old::SetActive(bool active) {
    gameObject()->SetActive(active);
    for (GameObject* o : activeContents)
        if (o) o->SetActive(active);
}

void ShareContent_Old::Start() {
    // Old listeners are dropped first, so a second Start cannot leave two for one event. Each
    // lambda captures this, so the ids must be kept until Unsubscribe has used them.
    Unsubscribe();
    expId_ = HeroStats::onExpChanged.Add([this](int64_t v) { Data_onExpChanged(v); });
    levelId_ = HeroStats::onHeroLevelChanged.Add([this](int v) { Data_onLevelChanged(v); });
    levelUpId_ = HeroStats::onHeroLevelUp.Add([this] { Data_onLevelUp(); });
    gemId_ = HeroWallet::onGemChanged.Add([this](int v) { Data_onGemChanged(v); });
    goldId_ = HeroWallet::onGoldChanged.Add([this](int v) { Data_onGoldChanged(v); });
    Redraw();
}

// A missing record leaves its labels as they are.
void ShareContent_Old::Redraw() {
    if (HeroStats* stats = HubRecords::Stats()) {
        Data_onLevelChanged(stats->HeroLevel());
        Data_onExpChanged(stats->Exp());
    }
    if (HeroWallet* wallet = HubRecords::Wallet()) {
        Data_onGemChanged(wallet->Gem());
        Data_onGoldChanged(wallet->Gold());
    }
}

// Before Start has subscribed, expId_ is 0 and the redraw is skipped; Start then draws the values
// itself.
void ShareContent_Old::OnEnable() {
    if (SoundBG* music = SoundSystem::soundBGs()) music->PlayBackgroundSound("bg_main", 0.6f);
    // Values changed while the bar was hidden (its events still ran) are current; a
    // redraw covers a bar that is shown before its first start.
    if (expId_) Redraw();
}

// An id of 0 means not subscribed, so this can be called repeatedly and before Start.
void ShareContent_Old::Unsubscribe() {
    if (expId_) HeroStats::onExpChanged.Remove(expId_);
    if (levelId_) HeroStats::onHeroLevelChanged.Remove(levelId_);
    if (levelUpId_) HeroStats::onHeroLevelUp.Remove(levelUpId_);
    if (gemId_) HeroWallet::onGemChanged.Remove(gemId_);
    if (goldId_) HeroWallet::onGoldChanged.Remove(goldId_);
    expId_ = levelId_ = levelUpId_ = gemId_ = goldId_ = 0;
}

void ShareContent_Old::OnDestroy() { Unsubscribe(); }

// With a threshold of 1000, a value of 250 shows "25.00%" and fills the bar to 0.25. The level
// comes from the current record, not from the event, and at the maximum level the value is
// ignored.
void ShareContent_Old::Data_onExpChanged(int64_t value) {
    HeroStats* stats = HubRecords::Stats();
    const int level = stats ? stats->HeroLevel() : 0;
    if (level >= GlobalConfiguration::Hero().MAX_LEVEL()) {
        SetLabel(expText, "MAX");
        if (expBar) expBar->SetFillAmount(1.0f);
        return;
    }
    // Without stats, hero data or a level table the threshold falls back to 0 and the text reads
    // "0.00%".
    HeroData* hero = stats ? stats->GetHeroData() : nullptr;
    LevelData* table = hero ? hero->GetLevelData() : nullptr;
    const int64_t next = table ? table->GetNextLevelExp(level) : 0;
    // A zero threshold shows 0 rather than dividing by it.
    const float percent = next > 0 ? static_cast<float>(value) * 100.0f / static_cast<float>(next) : 0.0f;
    const float fill = next > 0 ? static_cast<float>(value) / static_cast<float>(next) : 0.0f;
    SetLabel(expText, Str::Format("{0:F2}%", percent));
    if (expBar) expBar->SetFillAmount(fill);
}

void ShareContent_Old::Data_onGemChanged(int value) { SetLabel(gemText, std::to_string(value)); }
void ShareContent_Old::Data_onGoldChanged(int value) { SetLabel(goldText, std::to_string(value)); }
void ShareContent_Old::Data_onLevelChanged(int value) {
    SetLabel(levelText, std::to_string(value));
    // The threshold depends on the level: the bar follows a level change at once.
    if (HeroStats* stats = HubRecords::Stats()) Data_onExpChanged(stats->Exp());
}

void ShareContent_Old::Data_onLevelUp() {
    // Every first-generation panel carries a bar; only the one on show reports, so a
    // level-up is logged once.
    if (!gameObject()->activeInHierarchy()) return;
    // The event carries no level, so it is read from the record at this moment.
    HeroStats* stats = HubRecords::Stats();
    if (auto* analytics = ThirdPartySystem::Get<Analytics>())
        analytics->LogEvent("Leveling", "Level Up", "Level Up to " + std::to_string(stats ? stats->HeroLevel() : 0), 1);
}

void ShareContent_Old::ButtonTabMenu() { UISystem::OpenPanel<PanelMain_Old>(); }
void ShareContent_Old::ButtonTabEquipment() { UISystem::OpenPanel<PanelEquipment_Old>(); }
void ShareContent_Old::ButtonTabInventory() { UISystem::OpenPanel<PanelInventory_Old>(); }
void ShareContent_Old::ButtonTabSkill() { UISystem::OpenPanel<PanelSkill>(); }
void ShareContent_Old::ButtonTabShop() { UISystem::OpenPanel<PanelShop_Old>(); }
void ShareContent_Old::GetFreeGems() { UISystem::ShowPopup<PopupFreeGems>(); }
void ShareContent_Old::OpenCloudPage() { UISystem::ShowPopup<PopupVexaGames>(); }

void ShareContent_Old::TestSaveGame() {
    // The option is tested in the call itself, so with it off the method does nothing however it
    // is reached.
    if (!DeveloperOptions::Enabled()) return;
    if (Managers* registry = HubRecords::Registry()) registry->SaveData();
}

void ShareContent_Old::TestGetGem() {
    if (!DeveloperOptions::Enabled()) return;
    if (HeroWallet* wallet = HubRecords::Wallet()) wallet->AddGem(100000);
}
