#pragma once
// The first screen of the main scene: music, a fade from black, the logo fading in and
// four timed loading texts (nothing loads behind them), then "Tap to continue..." with
// input back on; a tap opens the hub. Input stays off until the invitation shows.
#include <string>

#include "core/ui/Panel.h"
#include "platform/routine/Routine.h"

class Image;
class Text;

class PanelIntro : public sDefaultPanel {
public:
    Image* blackScreen = nullptr;
    Text* loadingText = nullptr;
    Text* text_version = nullptr;
    Image* logo = nullptr;
    bool forceLoading = true;
    std::string bg_music;

    // Bound to the intro's tap area.
    void OpenMainMenu();

    // The intro is the default panel through its scene flag, not by registering itself.
    void OnPostInit() override {}
    void OnPostOpen() override;

private:
    Routine IntroRoutine();
    Routine FlashText();
};
