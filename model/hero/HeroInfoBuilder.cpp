/*
 * Collects the current player's hero parts and has the stats computed from them. RefreshData
 * borrows pointers to the live parts, then FinalSetup hands the class and distributed points to
 * ComputeStats. GetProperty reads the same pointers, so its sums follow later changes to those
 * parts.
 */
#include "model/hero/HeroInfoBuilder.h"

#include <array>

#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStatsAttribute.h"
#include "model/hero/HeroStatsSkill.h"
#include "model/hero/HeroWallet.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"

void HeroInfoBuilder::RefreshData() {
    UserManager* user = UserManager::Current();
    HeroStats* stats = user ? user->Stats() : nullptr;
    // Leaving here keeps whatever an earlier refresh gathered.
    if (!stats) {
        Log::Error("Hero info: no hero to read");
        return;
    }
    level = stats->HeroLevel();
    heroInv = user->Inventory();
    heroData = stats->GetHeroData();
    heroSkills = &stats->Skills();
    heroAttributes = &stats->Attributes();
    FinalSetup();
}

int HeroInfoBuilder::GetProperty(uint16_t propertyId) const {
    // Summed in 64 bits so that two large int values can't overflow before Saturate narrows the
    // result.
    int64_t sum = 0;
    if (heroInv) sum += heroInv->GetPropertyValue(propertyId);
    if (heroSkills) sum += heroSkills->GetPropertyValue(propertyId);
    return HeroWallet::Saturate(sum);
}

void HeroInfoBuilder::FinalSetup() {
    if (!heroData) Log::Warning("Hero info: no class to compute the stats from");
    // Without attributes, zeros are passed on.
    std::array<int, 5> distributed = {0, 0, 0, 0, 0};
    if (heroAttributes)
        distributed = {heroAttributes->DistributedStrength(), heroAttributes->DistributedAgility(),
                       heroAttributes->DistributedVitality(), heroAttributes->DistributedDexterity(),
                       heroAttributes->DistributedIntelligent()};
    ComputeStats(heroData, distributed, DerivedFrom::AttributesWithBonus);
}
