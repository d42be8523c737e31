#include "screens/hub/settings/PopupQuit.h"

#include "core/managers/Managers.h"
#include "platform/device/Device.h"
#include "screens/hub/HubRecords.h"

void PopupQuit::Quit() {
    // Saving must come before the quit call; without managers the game just quits.
    if (Managers* managers = HubRecords::Registry()) managers->SaveData();
    Device::Quit();
}
