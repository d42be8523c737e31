/*
 * Looks a manager up in the registry first and falls back to that class's own Current() when there
 * is no registry or it has no such entry. The records belonging to the user are reached through
 * User() and come back null without one.
 */
#include "screens/hub/HubRecords.h"

#include "core/managers/ManagerId.h"
#include "core/managers/Managers.h"
#include "core/systems/GameSystem.h"
#include "model/items/InventoryManager.h"
#include "model/records/UserManager.h"

namespace HubRecords {

Managers* Registry() { return GameSystem::Manager(); }

UserManager* User() {
    if (Managers* m = Registry())
        if (auto* user = m->Get<UserManager>(ManagerId::USER_MANAGER)) return user;
    return UserManager::Current();
}

InventoryManager* Inventory() {
    if (Managers* m = Registry())
        if (auto* inventory = m->Get<InventoryManager>(ManagerId::INVENTORY_MANAGER)) return inventory;
    return InventoryManager::Current();
}

HeroStats* Stats() { return User() ? User()->Stats() : nullptr; }
HeroWallet* Wallet() { return User() ? User()->Wallet() : nullptr; }
HeroTracking* Tracking() { return User() ? User()->Tracking() : nullptr; }
// This is the HeroInventory of the user record, not the InventoryManager that Inventory() returns.
HeroInventory* Worn() { return User() ? User()->Inventory() : nullptr; }

}  // namespace HubRecords
