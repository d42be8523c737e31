/*
 * Reads the item table rows from data and does the small calculations that belong to a single row.
 * Each Read maps data keys to members and leaves limits and links between rows to the checks in
 * ItemDatabase. The calculations turn a grade, level or point total into an icon, cost or stat
 * amount, and differ in how they treat input out of range: icons and stat amounts are clamped,
 * while an unknown upgrade grade gives null.
 */
#include "legacy/model/ItemDefinitions.h"

#include "core/data/DataReader.h"
#include "legacy/model/LegacyMath.h"
#include "platform/random/Random.h"
#include "platform/text/TextFormat.h"

// Both bounds are worked out for the given level. Each call draws anew, so a caller that needs the
// same value later must store it.
int TemplateStat::GetRandomValue(int level) const { return Random::Range(GetMin(level), GetMax(level)); }

void TemplateStat::Read(DataReader& r) {
    r.Field("statId", statId);
    r.Field("min", min);
    r.Field("max", max);
    r.Field("minPerLevel", minPerLevel);
    r.Field("maxPerLevel", maxPerLevel);
}

// With 3 icons, grades 0 and 1 give the first, grade 2 the second and grade 5 the third.
std::string ItemTemplate::GetItemIconAtGrade(int grade) const {
    if (gradeIcons.empty()) return {};
    const int i =
        grade - 1 < 0
            ? 0
            : (grade - 1 >= static_cast<int>(gradeIcons.size()) ? static_cast<int>(gradeIcons.size()) - 1 : grade - 1);
    return gradeIcons[static_cast<std::size_t>(i)];
}

void ItemTemplate::Read(DataReader& r) {
    r.Field("baseName", baseName);
    r.Field("templateId", templateId);
    r.Field("gradeIcons", gradeIcons);
    r.Field("canBeEnhanced", canBeEnhanced);
    r.Field("canBeUpgraded", canBeUpgraded);
    r.Field("canBeEnchanted", canBeEnchanted);
    r.Field("maxLevel", maxLevel);
    r.Field("maxQuantity", maxQuantity);
    r.Field("description", description);
    r.Field("basePrice", basePrice);
    r.Field("goldPerLevel", goldPerLevel);
    r.Field("baseRarity", baseRarity);
    r.Field("gemPrice", gemPrice);
    r.Field("baseStats", baseStats);
    r.Field("typeId", typeId);
}

void ItemType_Old::Read(DataReader& r) {
    r.Field("name", name);
    r.Field("typeId", typeId);
    r.Field("stackable", stackable);
}

void ItemStatValueAffix::Read(DataReader& r) {
    r.Field("affix", affix);
    r.Field("min", min);
    r.Field("max", max);
}

// With statPoint 2.5 and limits 1 to 10, 17 points give 6.8, cut to 6, and amountUse is 15,
// leaving 2 points over. A single point gives 0, which is raised to 1 with amountUse 2, so the
// cost can exceed the points offered. Without brackets both limits are 1 and the amount is always
// 1. statPoint must not be 0.
int ItemStatInfo::GetStatAmountByValue(int value, int& amountUse) const {
    int a = LegacyMath::Truncate(static_cast<float>(value) / statPoint);
    if (a < minValue()) a = minValue();
    if (a > maxValue()) a = maxValue();
    amountUse = LegacyMath::Truncate(static_cast<float>(a) * statPoint);
    return a;
}

std::string ItemStatInfo::GetAffixes(int value) const {
    if (statValues.empty()) return {};
    for (const auto& bracket : statValues)
        if (bracket.min <= value && bracket.max >= 0) return bracket.affix;
    return statValues.back().affix;
}

std::string ItemStatInfo::GetPropertyDescription(int value) const {
    // A stored 125 is shown as 12.5; dividing by a float keeps the tenth that integer division
    // would drop.
    if (isPercentValue) return Str::Format(statFormat, static_cast<float>(value) / 10.0f);
    return Str::Format(statFormat, value);
}

void ItemStatInfo::Read(DataReader& r) {
    r.Field("statName", statName);
    r.Field("id", id);
    r.Field("isPrefix", isPrefix);
    r.Field("statFormat", statFormat);
    r.Field("isPercentValue", isPercentValue);
    r.Field("statValues", statValues);
    r.Field("statPoint", statPoint);
}

void ItemStatForgeValue::Read(DataReader& r) {
    r.Field("itemStatId", itemStatId);
    r.Field("minILevelUnlock", minILevelUnlock);
}

void ItemRarityInfo::Read(DataReader& r) {
    r.Field("optionCount", optionCount);
    r.Field("rarityName", rarityName);
    r.Field("rarityHexColor", rarityHexColor);
    r.Field("border", border);
}

// Levels below 1 count as level 1. The cut is made on the sum, so fractions build up over levels:
// base 2 with 0.5 per level needs 2 at levels 1 and 2, and 3 at level 3.
int ItemEnhanceRequirement::Requirement::GetRequireStack(int level) const {
    const float steps = static_cast<float>(level > 0 ? level - 1 : 0);
    return LegacyMath::Truncate(baseStack + steps * stackPerlevel);
}

void ItemEnhanceRequirement::Requirement::Read(DataReader& r) {
    r.Field("stackableId", stackableId);
    r.Field("baseStack", baseStack);
    r.Field("stackPerlevel", stackPerlevel);
}

void ItemEnhanceRequirement::Read(DataReader& r) {
    r.Field("typeId", typeId);
    r.Field("baseGold", baseGold);
    r.Field("goldPerLevel", goldPerLevel);
    r.Field("requirements", requirements);
}

void ItemUpgradeRequirement::Requirement::ItemInfo::Read(DataReader& r) {
    r.Field("id", id);
    r.Field("stack", stack);
}

void ItemUpgradeRequirement::Requirement::Read(DataReader& r) {
    r.Field("goldCost", goldCost);
    // The key cannot serve as the member's name, since requires is a keyword from C++20 on.
    r.Field("requires", requireItems);
}

const ItemUpgradeRequirement::Requirement* ItemUpgradeRequirement::GetRequirement(int grade) const {
    // Tested before the cast, because grade 0 would otherwise turn into a huge unsigned index.
    if (grade < 1 || grade > static_cast<int>(requirements.size())) return nullptr;
    return &requirements[static_cast<std::size_t>(grade - 1)];
}

void ItemUpgradeRequirement::Read(DataReader& r) {
    r.Field("name", name);
    r.Field("typeId", typeId);
    r.Field("requirements", requirements);
}

void SellableItemInfo::Read(DataReader& r) {
    r.Field("itemId", itemId);
    r.Field("quantity", quantity);
    r.Field("discountRate", discountRate);
    r.Field("sellGem", sellGem);
}
