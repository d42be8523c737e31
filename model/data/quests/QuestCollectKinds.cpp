/*
 * Runs the quests that ask the hero to hold a number of one item. CreateQuest stores the chosen
 * item's Id in value_1 and lets QuestData set the target and rewards; the name, the progress and
 * the claim each find the item again from value_1. Progress is counted in the inventory, not taken
 * from the quest's stored value.
 */
#include "model/data/quests/QuestCollectKinds.h"

#include <algorithm>
#include <cstdlib>

#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "core/data/Datas.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemRarity.h"
#include "model/hero/quests/Quest.h"
#include "model/hero/quests/QuestSaves.h"
#include "model/items/InventoryManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/text/TextFormat.h"

namespace {

const ItemDataDictionary* Items() { return Datas::GetDict<ItemDataDictionary>(); }

// The Id of the item definition of that code id; 0 (logged) when none.
int ItemIdOf(const std::string& codeId) {
    const ItemDataDictionary* items = Items();
    if (const ItemData* item = items ? items->GetItemData(codeId) : nullptr) return item->Id();
    Log::Error("Quests: no item has code id " + codeId);
    return 0;
}

}  // namespace

// Only stones and props use their own rarity; any other item, other stackables included, gets the
// default one. A null item gives an empty string, and a missing rarity an empty colour.
std::string QuestCollectBase::ColoredItemName(const ItemData* item) {
    if (!item) return {};
    const ItemRarity* rarity = nullptr;
    if (const auto* stackable = dynamic_cast<const StackableData*>(item);
        stackable && (dynamic_cast<const StoneData*>(item) || dynamic_cast<const PropData*>(item)))
        rarity = stackable->Rarity();
    else if (const auto* rarities = Datas::GetDict<ItemRarityDictionary>())
        rarity = rarities->DefaultRarity();
    return Str::Format("<color={0}>{1}</color>", rarity ? rarity->HexColor() : std::string(), item->BaseName());
}

std::string QuestCollectBase::QuestName(const Quest& quest) const {
    const ItemDataDictionary* items = Items();
    const ItemData* item = items ? items->GetItemData(quest.Value_1()) : nullptr;
    return Str::Format(str_format, quest.MaximumValue(), ColoredItemName(item));
}

// Counts afresh on each call, so progress falls when items are spent and may pass the target: 12
// held for a target of 10 gives 12.
int QuestCollectBase::GetCurrentValue(const Quest& quest) const {
    const ItemDataDictionary* items = Datas::TryGetDict<ItemDataDictionary>();
    const ItemData* item = items ? items->GetItemData(quest.Value_1()) : nullptr;
    const InventoryManager* inventory = InventoryManager::Current();
    if (!item || !inventory) return 0;
    if (dynamic_cast<const StoneData*>(item)) return inventory->CountStoneWithId(item->CodeId());
    if (dynamic_cast<const PropData*>(item)) return inventory->CountPropWithId(item->CodeId());
    return 0;
}

// Without an item or inventory nothing is taken or saved. Past that point the save runs whether or
// not the removal succeeded, and a failure shows only in the log.
void QuestCollectBase::OnCompleteQuest(Quest& quest) {
    const ItemDataDictionary* items = Items();
    const ItemData* item = items ? items->GetItemData(quest.Value_1()) : nullptr;
    InventoryManager* inventory = InventoryManager::Current();
    if (!item || !inventory) {
        Log::Error("Quests: no item or inventory to take a collect quest's items from");
        return;
    }
    bool taken = false;
    if (dynamic_cast<const StoneData*>(item))
        taken = inventory->RemoveStone(item->CodeId(), quest.MaximumValue());
    else if (dynamic_cast<const PropData*>(item))
        taken = inventory->RemoveProp(item->CodeId(), quest.MaximumValue());
    if (!taken) Log::Error("Quests: could not take " + std::to_string(quest.MaximumValue()) + " of " + item->CodeId());
    QuestSaves::SaveInventory();
}

void Quest_CollectMiscItem::CollectableItem::Read(DataReader& r) {
    r.Field("level", level, DataRanges::LEVEL);
    r.Field("id", id);
}

void Quest_CollectMiscItem::Read(DataReader& r) {
    QuestData::Read(r);
    r.Field("collectables", collectables);
    r.Field("lowestItemLevel", lowestItemLevel, DataRanges::LEVEL_OFFSET);
}

void Quest_CollectMiscItem::CreateQuest(Quest& quest, int heroLevel) {
    // The offset is added to the hero level: with -5, level 20 gives a window of 15 to 20, and
    // level 3 one of 1 to 3, as low is held at 1.
    const int low = std::max(1, heroLevel + lowestItemLevel);
    std::vector<const CollectableItem*> window;
    for (const auto& c : collectables)
        if (c.level >= low && c.level <= heroLevel) window.push_back(&c);
    const CollectableItem* pick = nullptr;
    if (!window.empty()) {
        pick = window[static_cast<std::size_t>(Random::Range(0, static_cast<int>(window.size())))];
    } else {
        // Nothing in the window: the nearest collectable keeps the quest possible.
        int best = 0;
        for (const auto& c : collectables) {
            // Measures to the nearer edge of the window. For 15 to 20, levels 12 and 24 are 3 and
            // 4 away, so 12 is picked.
            const int distance = c.level < low ? low - c.level : c.level - heroLevel;
            // The null test lets the first collectable set best; the strict comparison keeps the
            // earlier one on a tie.
            if (!pick || distance < best) {
                pick = &c;
                best = distance;
            }
        }
    }
    // An empty collectables list stores 0 and logs an error, yet the base call still sets the
    // target and rewards.
    quest.value_1 = pick ? ItemIdOf(pick->id) : 0;
    if (!pick) Log::Error("Quests: " + CodeId() + " has no collectable");
    QuestData::CreateQuest(quest, heroLevel);
}

void Quest_CollectShopItem::CollectableItem::Read(DataReader& r) {
    r.Field("level", level, DataRanges::LEVEL);
    r.Field("id", id);
}

void Quest_CollectShopItem::Read(DataReader& r) {
    QuestData::Read(r);
    r.Field("collectable", collectable);
    r.Field("chanceToSpawnAtShop", chanceToSpawnAtShop, DataRanges::CHANCE);
}

// The item is fixed by the row; the hero level shapes only the target and rewards.
void Quest_CollectShopItem::CreateQuest(Quest& quest, int heroLevel) {
    quest.value_1 = ItemIdOf(collectable.id);
    QuestData::CreateQuest(quest, heroLevel);
}
