/*
 * Saves one live record chosen by type, asking the manager registry first and the live manager
 * itself only when there is no registry.
 */
#include "model/hero/quests/QuestSaves.h"

#include "core/managers/Managers.h"
#include "core/systems/GameSystem.h"
#include "model/items/InventoryManager.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"

namespace QuestSaves {

template <class T>
void Save(const char* what) {
    if (Managers* managers = GameSystem::Manager()) {
        // A failed save is logged and not tried again through the live manager.
        if (!managers->SaveIndividual<T>()) Log::Error(std::string("Could not save the ") + what);
        return;
    }
    if (T* manager = T::Current()) {
        manager->Save();
        return;
    }
    Log::Error(std::string("No live ") + what + " to save");
}

void SaveUser() { Save<UserManager>("user record"); }
void SaveInventory() { Save<InventoryManager>("inventory"); }

}  // namespace QuestSaves
