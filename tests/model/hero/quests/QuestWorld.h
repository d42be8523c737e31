/*
 * Builds a set of static game data in memory, registers it with Datas and then creates the user
 * record and the inventory on top of it. The fixture owns the dictionaries, and a test extends
 * them through AddQuest and AddMap or fills the bag through GiveStones and GiveProps. Saving is
 * observed by looking for keys in the key-value store. A derived fixture that overrides SetUp has
 * to call this one before it touches user or inventory, which are null until then.
 */
#pragma once
// A small world for quest tests: monsters of levels 1 to 9 (ids 1..9, "M<level>"), two
// adventure maps, an instance, a stone and a prop with coloured rarities, and a live
// user record and inventory. Definitions are added per test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "core/data/Datas.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemRarity.h"
#include "model/data/maps/MapDataDictionary.h"
#include "model/data/quests/QuestDataDictionary.h"
#include "model/items/InventoryManager.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"
#include "model/records/UserManager.h"
#include "platform/store/KeyValueStore.h"

class QuestWorld : public ::testing::Test {
protected:
    void SetUp() override {
        for (int level = 1; level <= 9; ++level) {
            auto* m = monsters.Emplace();
            m->id = level;
            m->codeId = "M" + std::to_string(level);
            m->name = "Monster " + std::to_string(level);
            m->level = level;
        }
        // The two level ranges, 1 to 4 and 5 to 9, meet without overlapping, so each monster level
        // belongs to exactly one adventure map. The texts are the code ids given to the monsters
        // above.
        AddMap(1, "Meadow", 1, 4, {"M1", "M2", "M3", "M4"});
        AddMap(2, "Forest", 5, 9, {"M5", "M6", "M7", "M8", "M9"});
        auto ins = std::make_unique<InstanceNormalMapData>();
        ins->id = 101;
        ins->codeId = "INS";
        // M9 is in the Forest map as well, so one monster can be met both in an adventure map and
        // in the instance.
        ins->monsters = {"M9"};
        maps.instanceNormalMaps.push_back(std::move(ins));

        for (int i = 0; i < 3; ++i) {
            // Ids start at 1 while i starts at 0: for i = 1 the row is R2, with one option and the
            // colour #00FF00.
            auto* r = rarities.Emplace();
            r->id = i + 1;
            r->codeId = "R" + std::to_string(i + 1);
            r->optionCount = i;
            r->hexColor = i == 0 ? "#FFFFFF" : (i == 1 ? "#00FF00" : "#0000FF");
        }
        auto stone = std::make_unique<StoneData>();
        stone->id = 2001;
        stone->codeId = "STONE";
        stone->baseName = "Stone";
        stone->rarity = 2;
        stone->maxQuantity = 99;
        items.stoneDatas.push_back(std::move(stone));
        auto prop = std::make_unique<PropData>();
        prop->id = 4001;
        prop->codeId = "HERB";
        prop->baseName = "Herb";
        prop->rarity = 3;
        prop->maxQuantity = 99;
        items.propDatas.push_back(std::move(prop));
        auto equipment = std::make_unique<EquipmentData>();
        equipment->id = 1001;
        equipment->codeId = "SWORD";
        equipment->baseName = "Sword";
        items.equipmentDatas.push_back(std::move(equipment));

        Datas::AddDict(&monsters);
        Datas::AddDict(&maps);
        Datas::AddDict(&rarities);
        Datas::AddDict(&items);
        // The quest dictionary is still empty at this point; AddQuest fills the same object later,
        // inside the tests.
        Datas::AddDict(&quests);
        user = std::make_unique<UserManager>();
        inventory = std::make_unique<InventoryManager>();
    }

    void AddMap(int id, const std::string& name, int minLevel, int maxLevel, std::vector<std::string> list) {
        auto map = std::make_unique<AdventureMapData>();
        map->id = id;
        map->codeId = "MAP_" + std::to_string(id);
        map->name = name;
        map->minLevelRequire = minLevel;
        map->maxLevelRequire = maxLevel;
        map->monsters = std::move(list);
        maps.adventureMaps.push_back(std::move(map));
    }

    // A definition of kind T with plain numbers: target base + level x perLevel, one
    // gold and one experience per unit, no level factor.
    template <class T>
    T* AddQuest(int id, int maxAllowed = 1, int chance = 10) {
        auto q = std::make_unique<T>();
        q->id = id;
        q->codeId = "Q" + std::to_string(id);
        q->base_value = 3;
        q->gold_per_value = 1;
        q->exp_per_value = 1;
        q->multiply_per_5_level = 1;
        q->maximum_allowed = maxAllowed;
        q->chance = chance;
        q->str_format = "{0}|{1}";
        // Taken before the move empties q. It stays valid when the vector grows, since only the
        // owning pointers are moved then, not the definitions.
        T* raw = q.get();
        quests.quests.push_back(std::move(q));
        return raw;
    }

    // ASSERT_TRUE needs a function that returns void. When it fails it leaves this helper only,
    // and the calling test goes on.
    void GiveStones(int count) {
        auto s = std::make_unique<Stone>();
        s->SetData(items.GetStoneData(std::string("STONE")));
        s->SetQuantity(count);
        ASSERT_TRUE(inventory->AddItem(s));
    }
    void GiveProps(int count) {
        auto p = std::make_unique<Prop>();
        p->SetData(items.GetPropData(std::string("HERB")));
        p->SetQuantity(count);
        ASSERT_TRUE(inventory->AddItem(p));
    }

    // Tells only that the key exists, not what was written or how often, so it stays true after
    // one save until the key is deleted.
    static bool UserSaved() { return KeyValueStore::HasKey(UserManager::KEY_USER); }
    static bool InventorySaved() { return KeyValueStore::HasKey(InventoryManager::KEY_PROP); }
    // Empties the whole store, so the traces of user and inventory saves go together.
    static void ForgetSaves() { KeyValueStore::DeleteAll(); }

    // The declaration order matters: members are destroyed in reverse, so the inventory and the
    // user go before the dictionaries whose definitions their items and quests point to.
    MonsterDataDictionary monsters;
    MapDataDictionary maps;
    ItemRarityDictionary rarities;
    ItemDataDictionary items;
    QuestDataDictionary quests;
    std::unique_ptr<UserManager> user;
    std::unique_ptr<InventoryManager> inventory;
};
