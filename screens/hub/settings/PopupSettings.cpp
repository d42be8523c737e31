/*
 * Connects four toggles to the player's GlobalInfo record and the sound system. OnPostInit applies
 * the stored sound state and installs the callbacks; Show copies the record into the toggles. Each
 * callback writes the record at once and marks it changed, and ForceClose then saves it through
 * the managers.
 */
#include "screens/hub/settings/PopupSettings.h"

#include "core/managers/Managers.h"
#include "core/records/GlobalInfo.h"
#include "core/sound/SoundSystem.h"
#include "core/ui/ExtensionClass.h"
#include "model/records/UserManager.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/text/TextFormat.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/main/PanelMain.h"
#include "screens/hub/settings/PopupSettings_Toggle.h"

namespace {

// Looked up on each use and null while no user record is loaded, so every caller checks it.
GlobalInfo* Settings() {
    UserManager* user = HubRecords::User();
    return user ? user->MutableGlobal() : nullptr;
}

// Does nothing when there is no music player; the stored choice is unaffected.
void ApplyMusic(bool on) {
    if (SoundBG* music = SoundSystem::soundBGs()) on ? music->Unmute() : music->Mute();
}

void ApplySfx(bool on) {
    if (SoundEffect* effects = SoundSystem::soundEffects()) on ? effects->Unmute() : effects->Mute();
}

}  // namespace

void PopupSettings::OnPostInit() {
    if (GlobalInfo* settings = Settings()) {
        ApplyMusic(settings->EnableMusic());
        ApplySfx(settings->EnableSound());
    } else {
        Log::Error("Settings: the settings record is not loaded");
    }
    // The sprites are static, shared by all toggles, so they are set here once rather than on each
    // toggle.
    PopupSettings_Toggle::sprite_on = toggle_sprite_on;
    PopupSettings_Toggle::sprite_off = toggle_sprite_off;
    // The callbacks capture this popup, so it must stay alive for as long as a toggle can call
    // them.
    if (toggleMusic) toggleMusic->SetCallback([this](bool on) { ToggleMusic(on); });
    if (toggleSfx) toggleSfx->SetCallback([this](bool on) { ToggleSfx(on); });
    if (toggleCombatText) toggleCombatText->SetCallback([this](bool on) { ToggleCombatText(on); });
    if (toggleAskBeforeShowAds) toggleAskBeforeShowAds->SetCallback([this](bool on) { ToggleAskBeforeShowAds(on); });
}

void PopupSettings::Show() {
    Popup::Show();
    if (GlobalInfo* settings = Settings()) {
        if (toggleMusic) toggleMusic->SetIsOn(settings->EnableMusic());
        if (toggleSfx) toggleSfx->SetIsOn(settings->EnableSound());
        if (toggleCombatText) toggleCombatText->SetIsOn(settings->ShowCombatText());
        if (toggleAskBeforeShowAds) {
            toggleAskBeforeShowAds->SetIsOn(settings->AskBeforeShowAds());
            // The prompt toggle is shown only while the record has ads enabled.
            ExtensionClass::SetActiveSelf(toggleAskBeforeShowAds->gameObject(), settings->ShowAds());
        }
    }
    // Cleared after the toggles are filled, so even a callback run by SetIsOn would not count as a
    // change to save.
    isChanged = false;
}

// The base popup closes first; an unchanged record then skips the save. Only UserManager is
// written, not all managers.
void PopupSettings::ForceClose() {
    Popup::ForceClose();
    if (!isChanged) return;
    if (Managers* managers = HubRecords::Registry()) managers->SaveIndividual<UserManager>();
}

// Stores the choice and applies it straight away. Without a record the sound still changes, but
// the choice is not kept there.
void PopupSettings::ToggleMusic(bool isOn) {
    Log::Info("Toggle Music ? " + Str::ToString(isOn));
    if (GlobalInfo* settings = Settings()) settings->SetEnableMusic(isOn);
    ApplyMusic(isOn);
    isChanged = true;
}

void PopupSettings::ToggleSfx(bool isOn) {
    if (GlobalInfo* settings = Settings()) settings->SetEnableSound(isOn);
    ApplySfx(isOn);
    isChanged = true;
}

// Only the record changes here; unlike the sound toggles, there is nothing to apply at once.
void PopupSettings::ToggleCombatText(bool isOn) {
    if (GlobalInfo* settings = Settings()) settings->SetShowCombatText(isOn);
    isChanged = true;
}

void PopupSettings::ToggleAskBeforeShowAds(bool isOn) {
    if (GlobalInfo* settings = Settings()) settings->SetAskBeforeShowAds(isOn);
    isChanged = true;
}

void PopupSettings::ReportBug() { Device::OpenURL(PanelMain::FeedbackUrl(mail_to, subject, body)); }
void PopupSettings::RateGame() { Device::OpenURL(androidRate); }
