#pragma once
// About the game: the feedback mail, the rating link and the fan page.
#include <string>

#include "core/ui/Popup.h"

class PopupAboutUs : public Popup {
public:
    std::string mail_to;
    std::string subject;
    std::string body;
    std::string androidRate;
    std::string iOSRate;  // kept for the scene data; the store link above serves all
    std::string facebookPageURL;

    void ReportBug();
    void RateGame();
    void GoToFanPage();
};
