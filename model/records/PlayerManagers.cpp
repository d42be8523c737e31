/*
 * Ties each player manager's type to its id in the manager registry, with no run-once guard, so
 * every call sets both creators again.
 */
#include "model/records/PlayerManagers.h"

#include "core/managers/ManagerId.h"
#include "core/managers/Managers.h"
#include "model/items/InventoryManager.h"
#include "model/records/UserManager.h"

namespace PlayerManagers {

void Register() {
    Managers::SetCreator<UserManager>(ManagerId::USER_MANAGER);
    Managers::SetCreator<InventoryManager>(ManagerId::INVENTORY_MANAGER);
}

}  // namespace PlayerManagers
