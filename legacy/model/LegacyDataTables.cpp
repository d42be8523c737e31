/*
 * Wraps each first-generation table in a template that builds an object carrying it, and loads
 * these together with the current tables through one temporary loader object.
 */
#include "legacy/model/LegacyDataTables.h"

#include "core/data/DataLoader.h"
#include "legacy/model/DuelMonsterDatabase.h"
#include "legacy/model/ItemDatabase.h"
#include "legacy/model/MapDatabase.h"
#include "legacy/model/RewardDatabase.h"
#include "legacy/model/UnitDatabases.h"
#include "model/data/GameDataTables.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace {

template <class T>
Template TableTemplate(const char* name) {
    // Only the pointer is captured, so the name must outlive the template; the string literals
    // passed below do.
    return [name](GameObject* parent) {
        GameObject* obj = GameObject::Create(name, parent);
        obj->AddComponent<T>();
        return obj;
    };
}

}  // namespace

namespace LegacyDataTables {

std::vector<Template> Templates() {
    return {
        TableTemplate<ItemDatabase>("Legacy Items"),
        TableTemplate<HeroDatabase>("Legacy Heroes"),
        TableTemplate<MonsterDatabase>("Legacy Monsters"),
        TableTemplate<MapDatabase>("Legacy Maps"),
        TableTemplate<RewardDatabase>("Legacy Rewards"),
        TableTemplate<InformationDatabase>("Legacy Information"),
        TableTemplate<DuelMonsterDatabase>("Legacy Duel Monsters"),
    };
}

bool Load(std::string* error) {
    GameObject* holder = GameObject::Create("Data Loader");
    auto* loader = holder->AddComponent<DataLoader>();
    // The current tables go first in the list and the first-generation ones are appended behind
    // them.
    loader->datas = GameDataTables::Templates();
    for (Template& t : Templates()) loader->datas.push_back(std::move(t));
    const bool ok = loader->LoadData(error);
    // Runs after success and failure alike, which is why the result is kept in ok first.
    Destroy(holder);
    return ok;
}

}  // namespace LegacyDataTables
