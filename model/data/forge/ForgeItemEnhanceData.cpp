/*
 * Computes costs that grow in a straight line with the level, and finds upgrade costs by grade.
 */
#include "model/data/forge/ForgeItemEnhanceData.h"

#include "model/data/items/ItemMath.h"

int ForgeItemEnhanceData::Requirement::GetRequireStack(int level) const {
    const int steps = level <= 0 ? 0 : level - 1;
    // With baseStack 2 and stackPerlevel 0.5, level 4 gives 2 + 3 x 0.5 = 3.5, returned as 3.
    const float v = baseStack + static_cast<float>(steps) * stackPerlevel;
    return ItemMath::Saturate(static_cast<double>(v));
}

int ForgeItemEnhanceData::GetRequireGold(int level) const {
    const int steps = level <= 0 ? 0 : level - 1;
    return baseGold + goldPerLevel * steps;
}

const ForgeItemUpgradeData::Requirement* ForgeItemUpgradeData::GetRequirement(int grade) const {
    if (grade < 1 || grade > static_cast<int>(requirements.size())) return nullptr;
    return &requirements[static_cast<std::size_t>(grade - 1)];
}
