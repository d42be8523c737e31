/*
 * Lists the game's data tables as templates and loads them through a temporary loader object. Each
 * template is a function that, when called, creates a named object carrying one dictionary
 * component. Load gives the whole list to a DataLoader, runs it and destroys the object that held
 * it.
 */
#include "model/data/GameDataTables.h"

#include "core/data/DataLoader.h"
#include "core/data/TipData.h"
#include "model/data/HeroData.h"
#include "model/data/LevelData.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/data/achievements/AchievementDataDictionary.h"
#include "model/data/chests/SpecialChestDictionary.h"
#include "model/data/chests/TreasureChestData.h"
#include "model/data/forge/ForgeItemDataDictionary.h"
#include "model/data/items/EquipmentType.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/items/ItemRarity.h"
#include "model/data/items/ItemType.h"
#include "model/data/maps/MapDataDictionary.h"
#include "model/data/quests/QuestDataDictionary.h"
#include "model/data/shop/ShopItemDataDictionary.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "model/data/tutorials/TutorialData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace {

// Nothing is created until the returned function is called. For example, the "Levels" template
// then makes an object of that name under the given parent, with a LevelDataDictionary on it. The
// function keeps only the pointer to the name, so the text must outlive it; the string literals
// used below do.
template <class T>
Template TableTemplate(const char* name) {
    return [name](GameObject* parent) {
        GameObject* obj = GameObject::Create(name, parent);
        obj->AddComponent<T>();
        return obj;
    };
}

}  // namespace

namespace GameDataTables {

// Load passes the loader exactly this list, so a new dictionary needs a line here to be loaded by
// it. Each call builds a fresh list.
std::vector<Template> Templates() {
    // Tables other tables' checks read come first only for clarity: every check runs
    // after all tables are registered.
    return {
        TableTemplate<ItemTypeDictionary>("ItemTypes"),
        TableTemplate<EquipmentTypeDictionary>("EquipmentTypes"),
        TableTemplate<ItemGradeDictionary>("Grades"),
        TableTemplate<ItemRarityDictionary>("Rarities"),
        TableTemplate<ItemPropertyDictionary>("ItemProperties"),
        TableTemplate<ItemDataDictionary>("Items"),
        TableTemplate<LevelDataDictionary>("Levels"),
        TableTemplate<HeroDataDictionary>("Heroes"),
        TableTemplate<SkillDataDictionary>("Skills"),
        TableTemplate<MonsterDataDictionary>("Monsters"),
        TableTemplate<TipDataDictionary>("Tips"),
        TableTemplate<MapDataDictionary>("Maps"),
        TableTemplate<QuestDataDictionary>("Quests"),
        TableTemplate<AchievementDataDictionary>("Achievements"),
        TableTemplate<TreasureChestDataDictionary>("Chests"),
        TableTemplate<SpecialChestDictionary>("SpecialChests"),
        TableTemplate<ShopItemDataDictionary>("Shop"),
        TableTemplate<ForgeItemDataDictionary>("Forge"),
        TableTemplate<TutorialDataDictionary>("Tutorials"),
    };
}

bool Load(std::string* error) {
    GameObject* holder = GameObject::Create("Data Loader");
    auto* loader = holder->AddComponent<DataLoader>();
    // The list must be set before LoadData, which works from the loader's own datas.
    loader->datas = Templates();
    bool ok = loader->LoadData(error);
    // The result is held in ok so that the holder is destroyed after a failed load as well as a
    // successful one.
    Destroy(holder);
    return ok;
}

}  // namespace GameDataTables
