/*
 * Keeps the state of the special chests: prices, stored souls and the gem chest's countdown.
 * Settings::Read fills the data part and Apply copies it into the live component. Opening the gem
 * chest sets currentTime and enables the component; Update then counts down, calls the refresh
 * handlers and disables it again.
 */
#include "legacy/model/SpecialChestDatabase.h"

#include <algorithm>
#include <cmath>

#include "core/data/DataReader.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroWallet.h"
#include "model/records/UserManager.h"
#include "platform/text/TextFormat.h"
#include "platform/time/Time.h"

void SpecialChestDatabase::Settings::Read(DataReader& r) {
    r.Field("normalChestPrice", normalChestPrice);
    r.Field("normalChestData", normalChestData);
    r.Field("maxSoulPerChest", maxSoulPerChest);
    r.Field("currentSoul", currentSoul);
    r.Field("maxSoulChest", maxSoulChest);
    r.Field("minimumMonsterToAddSoul", minimumMonsterToAddSoul);
    r.Field("soulChestData", soulChestData);
    r.Field("gemChestPrice", gemChestPrice);
    r.Field("gemChestCooldownTime", gemChestCooldownTime);
    r.Field("currentTime", currentTime);
    r.Field("gemChestData", gemChestData);
}

// Overwrites the running state, currentSoul and currentTime, along with the configuration. Whether
// the component is enabled is left as it was.
void SpecialChestDatabase::Apply(const Settings& s) {
    normalChestPrice = s.normalChestPrice;
    normalChestData = s.normalChestData;
    maxSoulPerChest = s.maxSoulPerChest;
    currentSoul = s.currentSoul;
    maxSoulChest = s.maxSoulChest;
    minimumMonsterToAddSoul = s.minimumMonsterToAddSoul;
    soulChestData = s.soulChestData;
    gemChestPrice = s.gemChestPrice;
    gemChestCooldownTime = s.gemChestCooldownTime;
    currentTime = s.currentTime;
    gemChestData = s.gemChestData;
}

// False without a current user or wallet. Gold equal to the price is enough, and nothing is
// deducted here.
bool SpecialChestDatabase::CanBuyNormalChest() const {
    UserManager* user = UserManager::Current();
    return user && user->Wallet() && user->Wallet()->Gold() >= normalChestPrice;
}

bool SpecialChestDatabase::CanBuyGemChest() const {
    UserManager* user = UserManager::Current();
    return user && user->Wallet() && user->Wallet()->Gem() >= gemChestPrice;
}

const TreasureItemChance* SpecialChestDatabase::GetItemFromGemChest() {
    // The countdown starts before the draw, so it runs even when the draw gives null.
    currentTime = static_cast<float>(gemChestCooldownTime);
    SetEnabled(true);
    return gemChestData.GetRandomItem();
}

void SpecialChestDatabase::AddSoulToChest(int amount) {
    // The product and the sum are taken in 64 bits so that they cannot overflow before the cap
    // applies. With 100 souls per chest and 5 chests, 480 + 50 is stored as 500.
    const long long cap = static_cast<long long>(maxSoulPerChest) * maxSoulChest;
    currentSoul = static_cast<int>(std::min<long long>(static_cast<long long>(currentSoul) + amount, cap));
}

bool SpecialChestDatabase::AddSoul(int monsterLevel) const {
    UserManager* user = UserManager::Current();
    // Without a user or stats the hero counts as level 1. With a minimum of 3, a level 10 hero
    // passes for a level 7 monster but not for level 8.
    const int heroLevel = user && user->Stats() ? user->Stats()->HeroLevel() : 1;
    return heroLevel - monsterLevel >= minimumMonsterToAddSoul;
}

std::string SpecialChestDatabase::currentSoulChestCountString() const {
    return Str::Format("{0}/{1}", currentSoulChestCount(), maxSoulChest);
}

std::string SpecialChestDatabase::currentSoulCountString() const {
    // At the cap the remainder would be 0 and read as an empty chest, hence the word. Below it,
    // 230 souls at 100 per chest give "30/100".
    if (static_cast<long long>(currentSoul) >= static_cast<long long>(maxSoulPerChest) * maxSoulChest) return "Max";
    const int inChest = maxSoulPerChest > 0 ? currentSoul % maxSoulPerChest : 0;
    return Str::Format("{0}/{1}", inChest, maxSoulPerChest);
}

int SpecialChestDatabase::gemChestCurrentSecond() const {
    // Rounded up, so 0.2 seconds left still shows as 1.
    return static_cast<int>(std::ceil(static_cast<double>(currentTime)));
}

int SpecialChestDatabase::AddOnGemRefreshed(std::function<void()> handler) {
    onGemRefreshed_.emplace_back(nextHandler_, std::move(handler));
    return nextHandler_++;
}

void SpecialChestDatabase::RemoveOnGemRefreshed(int id) {
    std::erase_if(onGemRefreshed_, [id](const auto& h) { return h.first == id; });
}

void SpecialChestDatabase::Update() {
    // The step that reaches zero or below returns as well, so the handlers run on the next Update.
    if (currentTime > 0) {
        currentTime -= Time::deltaTime();
        return;
    }
    // Iterates over a copy, so a handler may add or remove handlers without breaking the loop. One
    // removed during the round is still called in it.
    const auto handlers = onGemRefreshed_;
    for (const auto& [id, handler] : handlers)
        if (handler) handler();
    SetEnabled(false);
}
