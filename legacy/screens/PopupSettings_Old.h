#pragma once
// The first-generation settings popup over the older settings record: music and effect
// switches act at once and the record is written when the popup closes.
#include <string>

#include "core/ui/Popup.h"

class Toggle;

class PopupSettings_Old : public Popup {
public:
    Toggle* toggleMusic = nullptr;
    Toggle* toggleSfx = nullptr;
    Toggle* toggleUITransistion = nullptr;
    std::string fan_pageURL;
    std::string mail_to;
    std::string subject;
    std::string body;

    void Show() override;
    void ForceClose() override;
    void ToggleMusic(bool isOn);
    void ToggleSfx(bool isOn);
    void ToggleUITransistion(bool) {}
    void SaveCloud() {}
    void UploadCloud() {}
    void ShowFacebookFanpage();
    void ReportBug();
};
