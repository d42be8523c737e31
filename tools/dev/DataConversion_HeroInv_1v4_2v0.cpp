#include "tools/dev/DataConversion_HeroInv_1v4_2v0.h"

#include <memory>

#include "core/managers/ManagerId.h"
#include "core/managers/Managers.h"
#include "core/systems/GameSystem.h"
#include "legacy/migration/DataConversion1v4_2v0.h"
#include "legacy/profile/InventorySerializer.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroWallet.h"
#include "model/items/Equipment.h"
#include "model/items/InventoryManager.h"
#include "model/items/ItemCreator.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"

namespace {

bool Refuse(const std::string& message, std::string* error) {
    Log::Error("Inventory conversion: " + message);
    if (error) *error = message;
    return false;
}

UserManager* UserRecords() {
    if (Managers* m = GameSystem::Manager())
        if (auto* user = m->Get<UserManager>(ManagerId::USER_MANAGER)) return user;
    return UserManager::Current();
}

InventoryManager* InventoryRecords() {
    if (Managers* m = GameSystem::Manager())
        if (auto* inventory = m->Get<InventoryManager>(ManagerId::INVENTORY_MANAGER)) return inventory;
    return InventoryManager::Current();
}

}  // namespace

bool DataConversion_HeroInv_1v4_2v0::DoWork(std::string* error, Result* result) {
    // A wallet never holds less than nothing; the next save would keep it.
    if (gold < 0) return Refuse("gold must be 0 or more, got " + std::to_string(gold), error);
    if (gem < 0) return Refuse("gems must be 0 or more, got " + std::to_string(gem), error);
    GameInventory old;
    InventorySerializer serializer;
    if (!serializer.DeserializeInventory(str_input, old))
        return Refuse("the text is not a first-generation inventory text (eight item texts joined by \"|\")", error);

    UserManager* user = UserRecords();
    InventoryManager* inventory = InventoryRecords();
    ItemCreator* creator = ItemCreator::Get();
    if (!user || !user->Stats() || !user->Wallet() || !inventory)
        return Refuse("the player's records are not loaded", error);
    if (!creator) return Refuse("no item creator is registered", error);

    // The level setter ignores a level above the cap; a level below 1 (the field left
    // untyped) would give a hero without a level, so it is ignored as well.
    if (level >= 1)
        user->Stats()->SetHeroLevel(level);
    else
        Log::Warning("Inventory conversion: level " + std::to_string(level) + " is below 1; the hero level stays");
    user->Wallet()->SetGold(gold);
    user->Wallet()->SetGem(gem);
    user->Stats()->SetIsSelectClass(false);

    Result counts;
    DataConversion1v4_2v0 conversion;
    for (const auto* slot :
         {&old.amulet, &old.leftRing, &old.rightRing, &old.head, &old.armor, &old.shield, &old.weapon, &old.charm}) {
        if (ItemEquipmentData::isNull(*slot)) continue;
        auto equipment = creator->GetItem<Equipment>();
        // As in the save conversion, an item whose template the current data does not
        // know is not carried over: nothing could show or use it.
        if (!conversion.ConvertEquipment(**slot, *equipment)) {
            creator->AddItemToPool(std::unique_ptr<Item>(equipment.release()));
            ++counts.unknown;
            continue;
        }
        Equipment* raw = equipment.get();
        if (!inventory->AddItem(equipment)) {
            Log::Warning("Inventory conversion: the inventory refused a converted item");
            if (equipment) creator->AddItemToPool(std::unique_ptr<Item>(equipment.release()));
            ++counts.refused;
            continue;
        }
        raw->SetIsLocked(true);
        ++counts.added;
    }
    if (result) *result = counts;
    return true;
}
