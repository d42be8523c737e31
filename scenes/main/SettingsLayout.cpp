/*
 * Builds the settings, rating, quit and about popups and the news screen. Each popup builder makes
 * a dimmed frame, draws a titled window on it, adds the popup's component, fills in its settings
 * and ties the buttons to its methods. The builders hand nothing back: the screens are reached
 * through their root and stay inactive until shown. Mail and store targets come from two constants
 * shared by several popups.
 */
#include <string>

#include "legacy/screens/PanelWhatNew.h"
#include "legacy/screens/ShareContent_Old.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/main/HeroScreens.h"
#include "scenes/main/MainSceneStyle.h"
#include "screens/hub/settings/PopupAboutUs.h"
#include "screens/hub/settings/PopupQuit.h"
#include "screens/hub/settings/PopupRate.h"
#include "screens/hub/settings/PopupSettings.h"
#include "screens/hub/settings/PopupSettings_Toggle.h"

namespace {

// Used by both the settings and the about popup, so their reports go to the same mailbox.
const char* const kMail = "support@kestrivon.example";
// Fills the Android and the iOS field alike in the settings, rating and about popups. Giving one
// platform its own page means changing all three builders.
const char* const kStore = "https://kestrivon.example/store";

// Call it before adding other widgets, or the window image covers them. The image and the heading
// become children of the popup object, so later widgets still use the popup's coordinates: for a
// window at 60, 250 the heading starts at 80, 270, and a button meant for the window's corner must
// add the same offset itself. The returned object is the one passed in.
GameObject* Window(GameObject* object, Rect rect, const std::string& title) {
    UIFactory::CreateImage("Window", object, rect, "", MainStyle::kPanel);
    Text* heading = UIFactory::CreateLabel("Title", object, {rect.x + 20, rect.y + 20, rect.width - 40, 60}, title, 40);
    heading->bold = true;
    return object;
}

// The row owns the toggle component, and the caller has to store the returned pointer in the
// matching popup field, since nothing else links the popup to the row.
PopupSettings_Toggle* BuildToggleRow(GameObject* parent, const std::string& name, const std::string& caption, float y) {
    GameObject* row = UIFactory::CreateObject(name, parent, {80, y, 560, 90});
    UIFactory::CreateImage("Back", row, {0, 0, 560, 90}, "", Color::Rgb8(44, 50, 72));
    UIFactory::CreateLabel("Label", row, {24, 0, 360, 90}, caption, 30, TextAlign::MiddleLeft);
    auto* toggle = row->AddComponent<PopupSettings_Toggle>();
    Button* button = UIFactory::CreateButton("Toggle", row, {410, 15, 120, 60}, "", "toggle_off", Color::White());
    // This is the button's own image, so changing its sprite changes the switch the player taps.
    // It starts with the off sprite whatever the saved setting is.
    toggle->image_toggle = button->gameObject()->GetComponent<Image>();
    button->onClick.AddListener([toggle] { toggle->Toggle(); });
    return toggle;
}

void BuildPopupSettings(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupSettings", popupRoot);
    Window(object, {60, 250, 600, 800}, "Settings");
    auto* popup = object->AddComponent<PopupSettings>();
    // The sprite names are kept on the popup, not on the rows, so the four toggles share one pair.
    // The off name must agree with the one BuildToggleRow starts with.
    popup->toggle_sprite_on = "toggle_on";
    popup->toggle_sprite_off = "toggle_off";
    popup->mail_to = kMail;
    popup->subject = "Kestrivon feedback";
    popup->body = "Hello, I would like to report:";
    popup->androidRate = kStore;
    popup->iOSRate = kStore;
    // Rows are 90 high and 110 apart, from 360 to 690, and the last ends at 780. A fifth row at
    // 800 would end at 890 and cover the buttons at 810, so those would have to move down, and the
    // window grow with them.
    popup->toggleMusic = BuildToggleRow(object, "Music", "Music", 360);
    popup->toggleSfx = BuildToggleRow(object, "Sound", "Sound effects", 470);
    popup->toggleCombatText = BuildToggleRow(object, "CombatText", "Combat text", 580);
    popup->toggleAskBeforeShowAds = BuildToggleRow(object, "AskBeforeAds", "Ask before ads", 690);
    Button* bug = UIFactory::CreateButton("ReportBug", object, {80, 810, 270, 90}, "Report a bug");
    bug->onClick.AddListener([popup] { popup->ReportBug(); });
    Button* rate = UIFactory::CreateButton("RateGame", object, {370, 810, 270, 90}, "Rate the game");
    rate->onClick.AddListener([popup] { popup->RateGame(); });
    Button* close = UIFactory::CreateButton("Close", object, {235, 930, 250, 90}, "Close", "", MainStyle::kAccent);
    close->onClick.AddListener([popup] { popup->Close(); });
}

// The player leaves this popup through one of three answers, each with its own method; there is no
// Close button, so closing is up to Rate, Later and Never.
void BuildPopupRate(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupRate", popupRoot);
    Window(object, {60, 400, 600, 480}, "Enjoying the game?");
    auto* popup = object->AddComponent<PopupRate>();
    popup->minSessionTime = 600;
    popup->addedTime = 300;
    popup->androidRate = kStore;
    popup->iosRate = kStore;
    UIFactory::CreateLabel("Message", object, {90, 500, 540, 150},
                           "A rating helps other players find us. Would you rate the game now?", 28,
                           TextAlign::MiddleCenter, MainStyle::kMuted);
    Button* rate = UIFactory::CreateButton("Rate", object, {90, 680, 540, 80}, "Rate now", "", MainStyle::kAccent);
    rate->onClick.AddListener([popup] { popup->Rate(); });
    Button* later = UIFactory::CreateButton("Later", object, {90, 780, 260, 80}, "Later");
    later->onClick.AddListener([popup] { popup->Later(); });
    Button* never = UIFactory::CreateButton("Never", object, {370, 780, 260, 80}, "Never");
    never->onClick.AddListener([popup] { popup->Never(); });
}

void BuildPopupQuit(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupQuit", popupRoot);
    Window(object, {60, 440, 600, 400}, "Leave the game?");
    auto* popup = object->AddComponent<PopupQuit>();
    // This text is a promise to the player, so it must stay in step with what Quit does.
    UIFactory::CreateLabel("Message", object, {90, 540, 540, 100}, "Your progress is saved before the game closes.", 28,
                           TextAlign::MiddleCenter, MainStyle::kMuted);
    Button* quit = UIFactory::CreateButton("Quit", object, {90, 700, 260, 90}, "Quit", "", Color::Rgb8(160, 60, 60));
    quit->onClick.AddListener([popup] { popup->Quit(); });
    Button* stay = UIFactory::CreateButton("Stay", object, {370, 700, 260, 90}, "Stay", "", MainStyle::kAccent);
    // Staying needs no method of its own: it just closes the popup.
    stay->onClick.AddListener([popup] { popup->Close(); });
}

// Offers the same mail and rating actions as the settings popup, but through its own component, so
// a change to the fields there has to be repeated here. The four buttons end at 975, inside the
// window's end at 1000.
void BuildPopupAboutUs(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupAboutUs", popupRoot);
    Window(object, {60, 300, 600, 700}, "About");
    auto* popup = object->AddComponent<PopupAboutUs>();
    popup->mail_to = kMail;
    popup->subject = "Kestrivon feedback";
    popup->body = "Hello,";
    popup->androidRate = kStore;
    popup->iOSRate = kStore;
    popup->facebookPageURL = "https://kestrivon.example/community";
    UIFactory::CreateLabel("Message", object, {90, 400, 540, 160},
                           "Kestrivon: a hero, two paths and a world of monsters.\nMade with care by a small team.", 26,
                           TextAlign::MiddleCenter, MainStyle::kMuted);
    Button* bug = UIFactory::CreateButton("ReportBug", object, {110, 590, 500, 80}, "Send feedback");
    bug->onClick.AddListener([popup] { popup->ReportBug(); });
    Button* rate = UIFactory::CreateButton("RateGame", object, {110, 690, 500, 80}, "Rate the game");
    rate->onClick.AddListener([popup] { popup->RateGame(); });
    Button* fan = UIFactory::CreateButton("FanPage", object, {110, 790, 500, 80}, "Fan page");
    fan->onClick.AddListener([popup] { popup->GoToFanPage(); });
    Button* close = UIFactory::CreateButton("Close", object, {235, 895, 250, 80}, "Close", "", MainStyle::kAccent);
    close->onClick.AddListener([popup] { popup->Close(); });
}

}  // namespace

// The four share one root, so the later ones draw over the earlier: the quit popup, for example,
// covers the settings when both are open.
void BuildSettingsPopups(GameObject* popupRoot) {
    BuildPopupSettings(popupRoot);
    BuildPopupRate(popupRoot);
    BuildPopupQuit(popupRoot);
    BuildPopupAboutUs(popupRoot);
}

// The news screen is a panel, so it takes the opaque frame instead of the dimmed one. Its top bar
// has a component of its own, linked to the panel through shareContent.
void BuildNewsPanels(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelWhatNew", panelRoot);
    auto* panel = object->AddComponent<PanelWhatNew>();
    GameObject* bar = UIFactory::CreateObject("ShareContent_Old", object, {0, 0, 720, 110});
    UIFactory::CreateImage("Bar", bar, {0, 0, 720, 110}, "", MainStyle::kPanel);
    auto* top = bar->AddComponent<ShareContent_Old>();
    panel->shareContent = top;
    // Left empty here; the title is reached through the bar's component, not through the panel
    // directly.
    top->title = UIFactory::CreateLabel("Title", bar, {20, 0, 680, 110}, "", 40);
    top->title->bold = true;
    // The news is fixed text and no field keeps its label, so new notes are written here. The box
    // is 700 high from 150, which leaves 200 free above the menu button at 1050.
    UIFactory::CreateLabel("News", object, {40, 150, 640, 700},
                           "New in this version:\n\n- The hero sheet and the skill screens\n- Settings and tutorials\n"
                           "- Faster fights",
                           30, TextAlign::UpperLeft);
    Button* menu =
        UIFactory::CreateButton("MainMenu", object, {160, 1050, 400, 110}, "Main menu", "", MainStyle::kAccent);
    menu->onClick.AddListener([panel] { panel->OpenMainmenu(); });
}
