/*
 * Raises equipment in place: an enhance adds one level, an upgrade moves to the next grade and
 * starts again at level 1. Both attempts check their cap, then roll against a chance computed from
 * the item's current grade or level, and change nothing when they answer false. Base values grow
 * by the definition's ranges, extras by their own property's generator or pool values.
 * UpgradeEquipment borrows ItemGenerator for pool amounts and for choosing a new extra, so both
 * classes share the same value scale.
 */
#include "model/items/ItemForging.h"

#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemMath.h"
#include "model/data/items/ItemRarity.h"
#include "model/items/Equipment.h"
#include "model/items/ItemGenerator.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace {
// A missing grade counts as 0, which gives the same enhance and upgrade chances as grade 1,
// because those loops start at 1 and stop below the grade.
int GradeOf(const Equipment& e) { return e.Grade() ? e.Grade()->GradeValue() : 0; }
// A property value plus a forging step, saturating: a saved value may sit at the top.
int Plus(int value, double step) { return ItemMath::Saturate(static_cast<double>(value) + step); }
}  // namespace

void ItemForging::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    UtilsCenter::SetCreator<ItemForging>(UtilsId::ITEM_FORGING);
}

ItemForging* ItemForging::Get() {
    Register();
    return UtilsCenter::Get<ItemForging>(UtilsId::ITEM_FORGING);
}

// Charges ten levels for each grade already passed, at a step that grows by 0.12 per grade, then
// the current levels. Grade 3 at level 12: 100 - 2.5 - 3.7 = 93.8, nine levels at 0.49 leave
// 89.39, and levels 10 to 12 at 2 each leave 83.39.
float ItemForging::GetItemEnhanceChance(const Equipment& item) {
    float chance = 100.0f;
    float step = 0.25f;
    const int grade = GradeOf(item);
    for (int g = 1; g < grade; ++g) {
        for (int i = 0; i < 10; ++i) chance -= step;
        step += 0.12f;
    }
    for (int j = 1; j <= item.Level(); ++j) chance -= j >= 10 ? 2.0f : step;
    return chance;
}

// Level 11 gives 30, level 13 gives 60 and level 15 gives 90; beyond that the raise is certain.
float ItemForging::GetEquipmentExtraChance(int nextLevel) {
    if (nextLevel < 11) return 0.0f;
    if (nextLevel > 15) return 100.0f;
    return 30.0f + 15.0f * static_cast<float>(nextLevel - 11);
}

// Each passed grade costs 1.5 more than the one before: grade 3 gives 100 - 2.5 - 4 = 93.5.
float ItemForging::getItemUpgradeChance(const Equipment& item) {
    float chance = 100.0f;
    const int grade = GradeOf(item);
    for (int g = 1; g < grade; ++g) chance -= 2.5f + 1.5f * static_cast<float>(g - 1);
    return chance;
}

// Two extras at grade 3 give 100 - 52 + 16.5 = 64.5. The result is not clamped, so it can pass 100
// or fall below 0; callers compare it with a roll from 0 to 100.
float ItemForging::getChanceToGetNewProperty(const Equipment& item) {
    return 100.0f - 26.0f * static_cast<float>(item.ExtraOptionsCount()) + 5.5f * static_cast<float>(GradeOf(item));
}

// With a global maximum of 15, rarity 1 stops at 10 and rarity 4 at 13. Other ids, including the 0
// used for a missing rarity, get the full maximum.
int ItemForging::GetEquipmentMaximumEnhanceLevel(int rarityId) {
    const int top = GlobalConfiguration::Alchemy().MAX_ENHANCE_LEVEL();
    switch (rarityId) {
        case 1: return top - 5;
        case 2: return top - 4;
        case 3: return top - 3;
        case 4: return top - 2;
        default: return top;
    }
}

bool ItemForging::IsEquipmentMaxLevel(const Equipment& equip) {
    const int rarity = equip.Rarity() ? equip.Rarity()->Id() : 0;
    return GetEquipmentMaximumEnhanceLevel(rarity) < equip.Level() + 2;
}

// Only the global maximum is checked here; the lower caps by rarity are answered by
// IsEquipmentMaxLevel.
bool ItemForging::EnhanceEquipment(Equipment& equipment) {
    if (equipment.Level() >= GlobalConfiguration::Alchemy().MAX_ENHANCE_LEVEL()) return false;
    if (Random::Range(0.0f, 100.0f) >= GetItemEnhanceChance(equipment)) return false;
    const int grade = GradeOf(equipment);
    const EquipmentData* def = equipment.Data();
    auto& base = equipment.BaseProperties();
    for (std::size_t i = 0; i < base.size(); ++i) {
        // Base values pair with the definition's ranges by index, so the loop ends with the
        // shorter list.
        if (!def || i >= def->BaseProperties().size()) break;
        base[i].SetValue(Plus(base[i].Value(), def->BaseProperties()[i].GetRandomValuePerGrade(grade)));
    }
    auto& extras = equipment.ExtraProperties();
    if (!extras.empty()) {
        // The level is raised only at the end, so the level being reached is Level() + 1 here.
        const float c = GetEquipmentExtraChance(equipment.Level() + 1);
        if (Random::Range(0.0f, 100.0f) < c) {
            Log::Info("Success");
            const float factor = static_cast<float>(extras.size() - 1) * 0.1f + 1.0f;
            for (ItemPropertyValue& extra : extras) {
                if (!extra.Property()) continue;
                const float add = extra.Property()->GetItemPropertyGen().GetRandomValueAdditionWithGrade(grade);
                // Rounding down comes before doubling, so the step is even: three extras give
                // factor 1.2, and an addition of 4 becomes 4.8, then 4, then 8.
                extra.SetValue(Plus(extra.Value(), 2.0 * ItemMath::FloorToInt(factor * add)));
            }
        }
    }
    equipment.SetLevel(equipment.Level() + 1);
    return true;
}

bool ItemForging::EnhanceEquipment1(Equipment& equipment) {
    if (equipment.Level() >= GlobalConfiguration::Alchemy().MAX_ENHANCE_LEVEL()) return false;
    if (Random::Range(0.0f, 100.0f) >= GetItemEnhanceChance(equipment)) return false;
    const EquipmentData* def = equipment.Data();
    auto& base = equipment.BaseProperties();
    for (std::size_t i = 0; i < base.size(); ++i) {
        if (!def || i >= def->BaseProperties().size()) break;
        const ItemPropertyValueGen& gen = def->BaseProperties()[i];
        base[i].SetValue(Plus(base[i].Value(), Random::Range(gen.minPerLevel, gen.maxPerLevel + 1)));
    }
    equipment.SetLevel(equipment.Level() + 1);
    Log::Info(std::to_string(equipment.Level()));
    return true;
}

bool ItemForging::UpgradeEquipment(Equipment& equipment) {
    if (GradeOf(equipment) >= GlobalConfiguration::Alchemy().MAX_GRADE()) return false;
    if (!(Random::Range(0.0f, 100.0f) < getItemUpgradeChance(equipment))) return false;
    auto* grades = Datas::GetDict<ItemGradeDictionary>();
    // The last refusal; it must stay above the first SetValue so that a false answer leaves the
    // item untouched.
    if (!grades || !equipment.Grade()) return false;

    const EquipmentData* def = equipment.Data();
    auto& base = equipment.BaseProperties();
    for (std::size_t i = 0; i < base.size(); ++i) {
        if (!def || i >= def->BaseProperties().size()) break;
        const ItemPropertyValueGen& gen = def->BaseProperties()[i];
        base[i].SetValue(Plus(base[i].Value(), Random::Range(gen.minPerLevel, gen.maxPerLevel + 1)));
    }
    equipment.SetGrade(grades->GetNextGrade(*equipment.Grade()));
    equipment.SetLevel(1);
    // Read after the new grade and level are set, so the pool limits below follow the upgraded
    // item.
    const int L = equipment.GetILevel();

    auto& extras = equipment.ExtraProperties();
    const int n = static_cast<int>(extras.size());
    for (ItemPropertyValue& extra : extras) {
        if (!extra.Property()) continue;
        extra.SetValue(
            Plus(extra.Value(), extra.Property()->GetStatAmountByPoolValue(ItemGenerator::RandomizePoolAmount(10, n))));
    }

    // The grade is already the new one here, which adds 5.5 to the chance compared with the item
    // before the upgrade.
    if (n < GlobalConfiguration::Alchemy().MAX_OPTION_COUNT() &&
        Random::Range(0.0f, 100.0f) < getChanceToGetNewProperty(equipment)) {
        ItemGenerator* generator = ItemGenerator::Get();
        ItemProperty* p = generator ? generator->GetExtraPropertyForThisItem(equipment, L) : nullptr;
        if (p) {
            // The new extra is rolled for n + 1 options, the count the item has once it is added;
            // the rarity below uses the same count.
            const int value = p->GetStatAmountByPoolValue(ItemGenerator::RandomizePoolAmount(L, n + 1));
            caching.assign(extras.begin(), extras.end());
            caching.emplace_back(p, value);
            extras = caching;
            caching.clear();
            if (auto* rarities = Datas::GetDict<ItemRarityDictionary>())
                equipment.SetRarity(rarities->GetRarityWithOptionCount(n + 1));
            return true;
        }
        // The data always offer a property; should they not, the item keeps its extras
        // and the last one is re-rolled below.
        Log::Warning("Forge: no property left to add at item level " + std::to_string(L));
    }

    // Reached when the option limit is met, the roll fails or no property is left. Without extras
    // the upgrade still succeeds on its grade and base values.
    if (n > 0) {
        // The last extra whose pool value is not saturated; the first as the fallback.
        ItemPropertyValue* chosen = &extras.front();
        for (int i = n - 1; i >= 0; --i) {
            const ItemProperty* p = extras[static_cast<std::size_t>(i)].Property();
            if (p && p->GetPoolValueWithAmount(extras[static_cast<std::size_t>(i)].Value()) != 2147483647) {
                chosen = &extras[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (const ItemProperty* p = chosen->Property()) {
            // The current value, converted to pool points, is the lower bound, so the new roll
            // starts from what the extra already has.
            const int low = p->GetPoolValueWithAmount(chosen->Value());
            const int high = ItemGenerator::GetMaxPoolValueWithLevel(L, n);
            // An inverted range gives its lower bound (the value stays as it was).
            chosen->SetValue(p->GetStatAmountByPoolValue(Random::Range(low, high)));
        }
    }
    return true;
}
