#pragma once
// The two collect kinds: their progress is the inventory count of one stone or prop,
// and the claim takes the target count of it from the inventory.
#include <string>
#include <vector>

#include "model/data/quests/QuestData.h"

class ItemData;

// Shared rules of the collect kinds (value_1 holds the item definition's Id).
class QuestCollectBase : public QuestData {
public:
    // str_format with {0} = the target and {1} = the coloured item name.
    std::string QuestName(const Quest& quest) const override;
    // Stones or props held of that definition; 0 for any other item or none.
    int GetCurrentValue(const Quest& quest) const override;
    // Takes the target count of the item and saves the inventory.
    void OnCompleteQuest(Quest& quest) override;

    // "<color=HEX>Base name</color>"; the stone's or prop's rarity colour, else the
    // default rarity's.
    static std::string ColoredItemName(const ItemData* item);
};

class Quest_CollectMiscItem : public QuestCollectBase {
public:
    struct CollectableItem {
        int level = 0;
        std::string id;  // item code id
        void Read(DataReader& r);
    };

    void Read(DataReader& reader) override;
    // Picks uniformly among the collectables whose level lies from
    // max(1, heroLevel + lowestItemLevel) to heroLevel; with none there, the one
    // nearest that window (the first on a tie).
    void CreateQuest(Quest& quest, int heroLevel) override;

    const std::vector<CollectableItem>& Collectables() const { return collectables; }
    int LowestItemLevel() const { return lowestItemLevel; }

    std::vector<CollectableItem> collectables;
    int lowestItemLevel = 0;
};

class Quest_CollectShopItem : public QuestCollectBase {
public:
    struct CollectableItem {
        int level = 0;   // not read
        std::string id;  // item code id
        void Read(DataReader& r);
    };

    void Read(DataReader& reader) override;
    void CreateQuest(Quest& quest, int heroLevel) override;

    // The code id of the item the shop may offer for this quest.
    const std::string& GetItemId() const { return collectable.id; }
    // Percent chance (0 to 100) that a renewal of the normal shop offers it.
    float ChanceToSpawnAtShop() const { return chanceToSpawnAtShop; }

    CollectableItem collectable;
    float chanceToSpawnAtShop = 0;
};
