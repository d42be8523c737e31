/*
 * Works out the current player's hero attributes and derived combat values, each split into a base
 * and a bonus part. A derived value asks for attribute totals, which combine hero data,
 * distributed points, skills and items; the value's own item bonuses are added afterwards. Nothing
 * is cached, so each call reads the user's present state. Attribute ids and property ids are
 * separate numberings: 1 is strength in one and minimum physical damage in the other.
 */
#include "legacy/model/UnitPropertyDrawer.h"

#include <cmath>

#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "legacy/model/LegacyMath.h"
#include "model/data/HeroData.h"
#include "model/data/items/ItemPropertyEnum.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStats.h"
#include "model/records/UserManager.h"

namespace {

using namespace ItemPropertyEnum;

// The attribute coefficients of the stat sheet.
constexpr float kMinPhysicalPerStrength = 0.8f;
// Keep each maximum coefficient at or above its minimum, or the shown range turns over. Strength
// 10 gives 8 to 45.
constexpr float kMaxPhysicalPerStrength = 4.5f;
constexpr float kMinMagicalPerIntelligent = 0.9f;
constexpr float kMaxMagicalPerIntelligent = 3.2f;
constexpr float kPhysicalDefensePerVitality = 1.6f;
constexpr float kMagicalDefensePerVitality = 0.4f;
constexpr float kMagicalDefensePerIntelligent = 1.0f;

// One attribute's inputs, gathered so that a single formula serves all five. The property member
// is the key used to query both skills and items.
struct Attribute {
    int property;
    float base;
    float perLevel;
    int distributed;
};

// Returns false for an unknown id and leaves out untouched. Without hero data, base and growth
// count as 0, so only the distributed points remain.
bool AttributeOf(int id, const HeroStats& stats, Attribute& out) {
    const HeroData* data = stats.GetHeroData();
    const auto& a = stats.Attributes();
    switch (id) {
        case 1:
            out = {ATTRIBUTE_STRENGTH, data ? data->BaseStrength() : 0, data ? data->StrengthPerLevel() : 0,
                   a.DistributedStrength()};
            return true;
        case 2:
            out = {ATTRIBUTE_AGILITY, data ? data->BaseAgility() : 0, data ? data->AgilityPerLevel() : 0,
                   a.DistributedAgility()};
            return true;
        case 3:
            out = {ATTRIBUTE_VITALITY, data ? data->BaseVitality() : 0, data ? data->VitalityPerLevel() : 0,
                   a.DistributedVitality()};
            return true;
        case 4:
            out = {ATTRIBUTE_DEXTERITY, data ? data->BaseDexterity() : 0, data ? data->DexterityPerLevel() : 0,
                   a.DistributedDexterity()};
            return true;
        case 5:
            out = {ATTRIBUTE_INTELLIGENT, data ? data->BaseIntelligent() : 0, data ? data->IntelligentPerLevel() : 0,
                   a.DistributedIntelligent()};
            return true;
        default: return false;
    }
}

}  // namespace

// The static flag makes repeat calls harmless, which lets Get() call this each time without
// callers registering first.
void UnitPropertyDrawer::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    UtilsCenter::SetCreator<UnitPropertyDrawer>(UtilsId::UNIT_PROPERTY_DRAWER);
}

UnitPropertyDrawer* UnitPropertyDrawer::Get() {
    Register();
    return UtilsCenter::Get<UnitPropertyDrawer>(UtilsId::UNIT_PROPERTY_DRAWER);
}

// Skill bonuses go into the base part and item bonuses into the bonus part. Both outputs are
// zeroed first, so a missing user, missing stats or unknown id leaves 0 and 0.
void UnitPropertyDrawer::FetchHeroAttributeStatus(int attributeId, int& baseValue, int& bonusValue) const {
    baseValue = 0;
    bonusValue = 0;
    UserManager* user = UserManager::Current();
    const HeroStats* stats = user ? user->Stats() : nullptr;
    Attribute a{};
    if (!stats || !AttributeOf(attributeId, *stats, a)) return;
    // Growth starts at level 2. With 5 distributed, base 10.5 and 1.2 per level, level 4 gives 5 +
    // 10.5 + 3.6 = 19.1.
    const float sum =
        static_cast<float>(a.distributed) + a.base + static_cast<float>(stats->HeroLevel() - 1) * a.perLevel;
    // Floored before the whole-number skill bonuses are added, so 19.1 counts as 19, and skills
    // worth 2 and 1 make it 22.
    baseValue = LegacyMath::FloorToInt(sum);
    baseValue += stats->Skills().GetPropertyValue(a.property) + stats->Skills().GetPropertyValue(ATTRIBUTE_ALL);
    if (const HeroInventory* inventory = user->Inventory())
        bonusValue =
            inventory->GetPropertyValue(static_cast<uint16_t>(a.property)) + inventory->GetPropertyValue(ATTRIBUTE_ALL);
}

int UnitPropertyDrawer::GetTotalAttribute(int attributeId) const {
    int base = 0, bonus = 0;
    FetchHeroAttributeStatus(attributeId, base, bonus);
    return base + bonus;
}

// Item bonuses to attributes land in baseValue here, because the formulas use attribute totals.
// Only the items' direct bonuses to the property itself go to bonusValue.
void UnitPropertyDrawer::FetchHeroPropertyStatus(int propertyId, int& baseValue, int& bonusValue) const {
    baseValue = 0;
    bonusValue = 0;
    auto T = [this](int attribute) { return static_cast<float>(GetTotalAttribute(attribute)); };
    int flat = 0, perMille = 0;
    switch (propertyId) {
        case 1:
            // A strength total of 26 gives 20.8, floored to 20. The case also selects the two item
            // properties that the shared code below looks up.
            baseValue = LegacyMath::FloorToInt(T(1) * kMinPhysicalPerStrength);
            flat = MIN_PHYSICAL_DAMAGE_POINT;
            perMille = ENHANCED_PHYSICAL_DAMAGE_PERCENT;
            break;
        case 2:
            baseValue = LegacyMath::FloorToInt(T(1) * kMaxPhysicalPerStrength);
            flat = MAX_PHYSICAL_DAMAGE_POINT;
            perMille = ENHANCED_PHYSICAL_DAMAGE_PERCENT;
            break;
        case 3:
            baseValue = LegacyMath::FloorToInt(T(5) * kMinMagicalPerIntelligent);
            flat = MIN_MAGICAL_DAMAGE_POINT;
            perMille = ENHANCED_MAGICAL_DAMAGE_PERCENT;
            break;
        case 4:
            baseValue = LegacyMath::FloorToInt(T(5) * kMaxMagicalPerIntelligent);
            flat = MAX_MAGICAL_DAMAGE_POINT;
            perMille = ENHANCED_MAGICAL_DAMAGE_PERCENT;
            break;
        case 5:
            baseValue = LegacyMath::FloorToInt(T(3) * kPhysicalDefensePerVitality);
            flat = DEFENSE_PHYSICAL_POINT;
            perMille = DEFENSE_PHYSICAL_PERCENT;
            break;
        case 6:
            // The only value fed by two attributes. Vitality 11 and intelligent 7 give 4.4 + 7 =
            // 11.4, floored to 11.
            baseValue =
                LegacyMath::FloorToInt(T(3) * kMagicalDefensePerVitality + T(5) * kMagicalDefensePerIntelligent);
            flat = DEFENSE_MAGICAL_POINT;
            perMille = DEFENSE_MAGICAL_PERCENT;
            break;
        default: return;
    }
    UserManager* user = UserManager::Current();
    const HeroInventory* inventory = user ? user->Inventory() : nullptr;
    // Without an inventory the base value already computed stands and the bonus stays 0.
    if (!inventory) return;
    // Widened before multiplying because the product can exceed int: 2,000,000 x 2,000 is already
    // 4,000,000,000.
    const long long product =
        static_cast<long long>(inventory->GetPropertyValue(static_cast<uint16_t>(perMille))) * baseValue;
    // The rate is in thousandths and applies to the base only, not to the flat bonus. Base 21 at
    // 150 gives 3.15, floored to 3; with a flat 5 the bonus is 8.
    bonusValue = inventory->GetPropertyValue(static_cast<uint16_t>(flat)) +
                 LegacyMath::FloorToInt(static_cast<float>(product) * 0.001f);
}
