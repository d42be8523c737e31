/*
 * Copies the settings record into the music and effect toggles on opening, passes each change back
 * to the record and saves it on closing; without a record the popup still opens and closes but
 * reads and writes nothing.
 */
#include "legacy/screens/PopupSettings_Old.h"

#include "core/records/GlobalSettings.h"
#include "core/systems/GameSystem.h"
#include "platform/device/Device.h"
#include "platform/ui/Toggle.h"
#include "screens/hub/main/PanelMain.h"

void PopupSettings_Old::Show() {
    Popup::Show();
    GlobalSettings* settings = GameSystem::Settings();
    if (!settings) return;
    // Set without notifying, so that opening the popup does not fire the toggle's change listeners
    // as if the player had pressed it.
    if (toggleMusic) toggleMusic->SetIsOnWithoutNotify(settings->IsMusicOn());
    if (toggleSfx) toggleSfx->SetIsOnWithoutNotify(settings->IsSfxOn());
}

void PopupSettings_Old::ForceClose() {
    Popup::ForceClose();
    if (GlobalSettings* settings = GameSystem::Settings()) settings->Save();
}

void PopupSettings_Old::ToggleMusic(bool isOn) {
    if (GlobalSettings* settings = GameSystem::Settings()) settings->SetIsMusicOn(isOn);
}

void PopupSettings_Old::ToggleSfx(bool isOn) {
    if (GlobalSettings* settings = GameSystem::Settings()) settings->SetIsSfxOn(isOn);
}

void PopupSettings_Old::ShowFacebookFanpage() { Device::OpenURL(fan_pageURL); }

// The mail parts are percent-encoded, as the current hub's feedback link is.
void PopupSettings_Old::ReportBug() { Device::OpenURL(PanelMain::FeedbackUrl(mail_to, subject, body)); }
