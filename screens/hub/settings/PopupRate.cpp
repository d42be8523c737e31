/*
 * Combines a stored consent flag with a session-time threshold held in memory. Init must load the
 * flags before CheckClose uses them.
 */
#include "screens/hub/settings/PopupRate.h"

#include "core/ui/UISystem.h"
#include "platform/device/Device.h"
#include "platform/store/KeyValueStore.h"

void PopupRate::Init() {
    Popup::Init();
    allowRatePopup = KeyValueStore::GetInt(key_rate, 1) == 1;
    // Read before the 1 is written, so the first run sees false and CheckClose closes the popup.
    isLoginOnce = KeyValueStore::GetInt(key_login_once, 0) == 1;
    KeyValueStore::SetInt(key_login_once, 1);
}

void PopupRate::CheckClose() {
    UISystem* ui = UISystem::Instance();
    const int session = ui ? ui->GetSessionTime() : 0;
    if (session < minSessionTime || !allowRatePopup || !isLoginOnce) UISystem::ClosePopup(this);
}

void PopupRate::Rate() {
    Device::OpenURL(androidRate);
    DisableRate();
    UISystem::ClosePopup(this);
}

void PopupRate::Later() {
    // Not stored, so the longer wait lasts only as long as this object.
    minSessionTime += addedTime;
    UISystem::ClosePopup(this);
}

void PopupRate::Never() {
    DisableRate();
    UISystem::ClosePopup(this);
}

void PopupRate::DisableRate() {
    allowRatePopup = false;
    KeyValueStore::SetInt(key_rate, 0);
    KeyValueStore::Save();
}
