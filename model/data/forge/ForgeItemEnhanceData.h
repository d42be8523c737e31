#pragma once
// The older alchemy tab's cost records. No table holds them; that tab fills them.
#include <string>
#include <vector>

class ForgeItemEnhanceData {
public:
    class Requirement {
    public:
        std::string stoneCodeId;
        float baseStack = 0;
        float stackPerlevel = 0;
        // baseStack + (level - 1) x stackPerlevel (level - 1 taken as 0 for level <= 0),
        // truncated toward zero.
        int GetRequireStack(int level) const;
    };

    // baseGold + goldPerLevel x (level - 1), level - 1 taken as 0 for level <= 0.
    int GetRequireGold(int level) const;

    std::string equipmentTypeCodeId;
    int baseGold = 0;
    int goldPerLevel = 0;
    std::vector<Requirement> requirements;
};

class ForgeItemUpgradeData {
public:
    class Requirement {
    public:
        struct ItemInfo {
            std::string stoneCodeId;
            int stack = 0;
        };
        int goldCost = 0;
        std::vector<ItemInfo> requires_;  // "requires" is a keyword here
    };

    // requirements[grade - 1]; null when there is no such row.
    const Requirement* GetRequirement(int grade) const;

    std::string equipmentTypeId;
    std::vector<Requirement> requirements;
};

// Kept for the editor; nothing uses it.
struct MinMaxGrade {
    float min = 0;
    float max = 0;
};
