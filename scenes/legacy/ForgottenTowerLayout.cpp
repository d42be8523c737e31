/*
 * Puts together the Forgotten Tower screen and two popups, one for the arena match text and one
 * for the news. The builders create the widgets by fixed rectangles, store pointers to them in the
 * fields of a component on the page, and hook the buttons to that component's methods, so the
 * components find their widgets through those fields. The screen's three pages share one area and
 * start hidden; a header button passes its index to the panel, which makes the order of headers,
 * header images and pages one common order. Click handlers hold plain component pointers, so a
 * component has to live as long as the buttons below it.
 */
#include <string>

#include "core/config/DeveloperOptions.h"
#include "legacy/online/MMRBattleUnitUI.h"
#include "legacy/online/PanelForgottenTower.h"
#include "legacy/online/PopupCombatLeaderboard.h"
#include "legacy/online/PopupNews.h"
#include "legacy/online/TabForgottenTowerLeaderboard.h"
#include "legacy/online/TabForgottenTowerLogin.h"
#include "legacy/online/TabForgottenTowerMMRBattle.h"
#include "legacy/screens/ShareContent_Old.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/legacy/LegacyOnlineScreens.h"
#include "scenes/main/MainSceneStyle.h"
#include "scenes/ui/UISceneParts.h"

// The Forgotten Tower on the portrait canvas: the title bar, three page headers, the
// page between y 230 and 1180, the back button at the bottom.

namespace {

// The common column of the 720 wide canvas: 60 + 600 = 660 leaves a margin of 60 on both sides.
// Pairs of buttons split it in two halves of 290, the first from 60 to 350 and the second from 370
// to 660, with 20 between them.
constexpr float kLeft = 60;
constexpr float kWidth = 600;

// Makes the empty object a page is built on. Its children count their coordinates from its corner,
// so y 20 on a page is y 250 on the screen. Pages occupy the same rectangle and would cover one
// another, which is why a page starts inactive and waits for its tab to be opened.
GameObject* Page(const std::string& name, GameObject* panel) {
    GameObject* page = UIFactory::CreateObject(name, panel, {0, 230, 720, 960});
    page->SetActive(false);
    return page;
}

// Stacks a caption and its input field, and takes 42 + 72 = 114 in height from y on. The user name
// at y 90 therefore ends at 204 and the password at 220 ends at 334, above the buttons at 380. A
// caller that adds a field has to leave that much room.
InputField* Field(GameObject* parent, const std::string& name, const std::string& caption, float y,
                  bool password = false) {
    UIFactory::CreateLabel(name + "Label", parent, {kLeft, y, kWidth, 40}, caption, 26, TextAlign::MiddleLeft,
                           MainStyle::kMuted);
    InputField* field = UIFactory::CreateInputField(name, parent, {kLeft, y + 42, kWidth, 72});
    // Without the flag the field keeps its default content type, as the user name does.
    if (password) field->contentType = InputContentType::Password;
    return field;
}

// Builds two views on one page, the login form and the account data, in the same area. The form
// starts active and the data inactive; the tab gets both objects so that it can swap them, and
// they are meant to be shown one at a time.
TabForgottenTowerLogin* BuildAccountPage(GameObject* panel) {
    GameObject* page = Page("Account", panel);
    auto* tab = page->AddComponent<TabForgottenTowerLogin>();

    GameObject* login = UIFactory::CreateObject("Login", page);
    tab->loginObj = login;
    // Empty until the tab has something to report; the space above the two fields is kept for it.
    tab->logText = UIFactory::CreateLabel("Status", login, {kLeft, 20, kWidth, 50}, "", 28);
    tab->idField = Field(login, "Username", "User name", 90);
    tab->pwField = Field(login, "Password", "Password", 220, true);
    tab->loginButton = UIFactory::CreateButton("Login", login, {kLeft, 380, 290, 90}, "Login", "", MainStyle::kAccent);
    // The handler copies the pointer, not the component. That holds because the button lies below
    // the page object that carries the tab; moving the button to a parent that outlives the page
    // would leave the pointer dangling.
    tab->loginButton->onClick.AddListener([tab] { tab->Login(); });
    tab->registerButton = UIFactory::CreateButton("Register", login, {370, 380, 290, 90}, "Register");
    tab->registerButton->onClick.AddListener([tab] { tab->Register(); });
    Button* refresh = UIFactory::CreateButton("Refresh", login, {210, 500, 300, 80}, "Try again");
    refresh->onClick.AddListener([tab] { tab->CheckServer(); });
    // The tab stores the object rather than the Button, since what changes here is whether it can
    // be seen. It starts hidden, and the form shows just Login and Register until the tab
    // activates it.
    tab->refreshButton = refresh->gameObject();
    refresh->gameObject()->SetActive(false);
    UIFactory::CreateLabel("Hint", login, {kLeft, 610, kWidth, 80},
                           "5-15 letters or digits; the user name starts with a letter", 22, TextAlign::MiddleCenter,
                           MainStyle::kMuted);

    // Second view of the page. It reuses the coordinates of the login form from y 20 down, so both
    // must not be active together.
    GameObject* user = UIFactory::CreateObject("User", page);
    user->SetActive(false);
    tab->userDataObj = user;
    tab->heroNameText = UIFactory::CreateLabel("Name", user, {kLeft, 20, kWidth, 60}, "", 36);
    tab->heroNameText->bold = true;
    // The two statistics blocks stand side by side, 60 to 350 and 370 to 660, and grow downwards
    // from their upper left corner. They have 250 in height, ending at y 340, before the Upload
    // button at 370.
    tab->battleStatText =
        UIFactory::CreateLabel("BattleStats", user, {kLeft, 90, 290, 250}, "", 28, TextAlign::UpperLeft);
    tab->mmrStatText = UIFactory::CreateLabel("MmrStats", user, {370, 90, 290, 250}, "", 28, TextAlign::UpperLeft);
    Button* upload =
        UIFactory::CreateButton("Upload", user, {kLeft, 370, kWidth, 90}, "Upload hero", "", MainStyle::kAccent);
    upload->onClick.AddListener([tab] { tab->UploadData(); });
    Button* reclaim = UIFactory::CreateButton("Reclaim", user, {kLeft, 480, kWidth, 90}, "Restore purchases");
    reclaim->onClick.AddListener([tab] { tab->ReclaimIAP(); });
    // Handed over as an object and hidden, like the "Try again" button: the tab decides when it
    // appears. The gap it leaves from y 480 to 570 is not closed by the buttons below, whose
    // places are fixed.
    tab->reclaimIAPButton = reclaim->gameObject();
    reclaim->gameObject()->SetActive(false);
    Button* board = UIFactory::CreateButton("Leaderboard", user, {kLeft, 600, 290, 90}, "Leaderboard");
    board->onClick.AddListener([tab] { tab->GotoLeaderboard(); });
    Button* fight = UIFactory::CreateButton("Opponents", user, {370, 600, 290, 90}, "Opponents");
    fight->onClick.AddListener([tab] { tab->GotoMMRBattle(); });
    return tab;
}

// Builds the ranking page around one large button whose own label shows the names. The points are
// a second text laid over the same button, so the tab has to write both texts with the same number
// of lines in the same order.
TabForgottenTowerLeaderboard* BuildLeaderboardPage(GameObject* panel) {
    GameObject* page = Page("Leaderboard", panel);
    auto* tab = page->AddComponent<TabForgottenTowerLeaderboard>();
    tab->minUpdateTime = 60.0f;
    // The list itself is the refresh control.
    Button* list = UIFactory::CreateButton("List", page, {kLeft - 20, 20, kWidth + 40, 700}, "", "", MainStyle::kPanel);
    list->onClick.AddListener([tab] { tab->RefreshLeaderboard(); });
    // Places and names on the left, the points in a right-aligned column of their own;
    // both labels share one font, so their lines stay side by side.
    tab->lbText = MainStyle::LabelOf(list);
    // The label belongs to a button and would otherwise keep the button's caption style; a list
    // needs to start at the upper left.
    tab->lbText->alignment = TextAlign::UpperLeft;
    tab->lbText->fontSize = 26;
    // Insets from the edges of the 640 wide button. The 150 on the right keep the names away from
    // the points, whose column is 640 - 470 - 20 = 150 wide. The 14 at top and bottom is the same
    // for both texts, so their first lines start at one height.
    RectTransform::Of(tab->lbText->gameObject())->Stretch(20, 14, 150, 14);
    GameObject* points = UIFactory::CreateObject("Points", list->gameObject());
    RectTransform::Of(points)->Stretch(470, 14, 20, 14);
    tab->pointsText = points->AddComponent<Text>();
    tab->pointsText->fontSize = 26;
    tab->pointsText->alignment = TextAlign::UpperRight;
    // A wrapped number would take two lines and push the points below it one line down from their
    // names.
    tab->pointsText->wrap = false;
    Button* mine = UIFactory::CreateButton("MyInfo", page, {kLeft, 760, 290, 90}, "My account");
    mine->onClick.AddListener([tab] { tab->GoToMyInfo(); });
    Button* fight = UIFactory::CreateButton("Opponents", page, {370, 760, 290, 90}, "Opponents");
    fight->onClick.AddListener([tab] { tab->GoToMMRBattle(); });
    return tab;
}

// Builds one opponent card. The index counts from 0 and sets the place, while the object's name
// counts from 1: index 2 is "Card3" at x = 20 + 2 * 134 = 288. Five cards fill the row, the last
// from 556 to 680; a sixth would start at 690 and leave the canvas.
MMRBattleUnitUI* BuildCard(GameObject* row, int index) {
    const float width = 124, gap = 10;
    Button* button = UIFactory::CreateButton("Card" + std::to_string(index + 1), row,
                                             {20 + index * (width + gap), 0, width, 220}, "", "", MainStyle::kPanel);
    GameObject* object = button->gameObject();
    auto* card = object->AddComponent<MMRBattleUnitUI>();
    // The card gets names for its different looks here, and the icon image below starts without a
    // picture, so the look is chosen when the card is filled.
    card->sprite_heroDelete = "Legacy/hero_delete";
    card->sprite_heroQuestionMark = "Legacy/hero_unknown";
    card->sprite_heroNormal = "Legacy/hero_normal";
    card->sprite_selectOn = "Legacy/select_on";
    card->sprite_selectOff = "Legacy/select_off";
    card->heroIcon = UIFactory::CreateImage("Icon", object, {12, 10, 100, 100}, "", MainStyle::kButton);
    // A strip 10 high along the bottom edge, 210 to 220, clear of the level text that ends at 206.
    // It starts hidden because a new card is not selected.
    card->selectIcon = UIFactory::CreateImage("Selected", object, {0, 210, width, 10}, "", MainStyle::kAccent);
    card->selectIcon->gameObject()->SetActive(false);
    card->heroNameText = UIFactory::CreateLabel("Name", object, {4, 120, width - 8, 44}, "", 22);
    // A long name shrinks from 22 down to 12 to fit the 116 wide label, so that it does not run
    // into the neighbouring card.
    card->heroNameText->bestFit = true;
    card->heroNameText->minFontSize = 12;
    card->heroLevelText = UIFactory::CreateLabel("Level", object, {4, 166, width - 8, 40}, "", 20,
                                                 TextAlign::MiddleCenter, MainStyle::kMuted);
    button->onClick.AddListener([card] { card->ToggleClick(); });
    return card;
}

// Builds the page with the five opponents, the box about the chosen one and the actions. The cards
// and the box are components of their own; the tab reaches them through units and unitInfo.
TabForgottenTowerMMRBattle* BuildBattlePage(GameObject* panel) {
    GameObject* page = Page("Battle", panel);
    auto* tab = page->AddComponent<TabForgottenTowerMMRBattle>();
    tab->refreshTime = 10.0f;
    GameObject* row = UIFactory::CreateObject("Cards", page, {0, 20, 720, 220});
    // Pushed from left to right, so units[0] is the leftmost card, "Card1".
    for (int i = 0; i < 5; ++i) tab->units.push_back(BuildCard(row, i));

    Button* box = UIFactory::CreateButton("Info", page, {kLeft, 270, kWidth, 300}, "", "", MainStyle::kPanel);
    // The component sits on the button itself and writes into the button's label, so the box has
    // one object for both the text and the tap.
    auto* info = box->gameObject()->AddComponent<MMRUnitAdditionInfo>();
    info->content = MainStyle::LabelOf(box);
    info->content->fontSize = 28;
    box->onClick.AddListener([info] { info->OnClick(); });
    tab->unitInfo = info;

    Button* refresh = UIFactory::CreateButton("Refresh", page, {kLeft, 600, 290, 90}, "Refresh");
    refresh->onClick.AddListener([tab] { tab->RefreshEnemy(false); });
    // The price in the caption is fixed text and is not read from any setting here. If the cost of
    // unlocking changes, this caption has to be changed with it.
    Button* unlock = UIFactory::CreateButton("Unlock", page, {370, 600, 290, 90}, "Unlock (5 gems)");
    unlock->onClick.AddListener([tab] { tab->UnlockCurrentHeroUI(); });
    Button* battle =
        UIFactory::CreateButton("Fight", page, {kLeft, 710, kWidth, 100}, "Battle", "", MainStyle::kAccent);
    battle->onClick.AddListener([tab] { tab->Battle(); });
    // Hidden at first: a fight needs an opponent, and none is chosen when the page is built.
    tab->battleButton = battle->gameObject();
    battle->gameObject()->SetActive(false);
    Button* back = UIFactory::CreateButton("ToLeaderboard", page, {210, 830, 300, 80}, "Leaderboard");
    back->onClick.AddListener([tab] { tab->BackToInfo(); });
    return tab;
}

}  // namespace

// Builds the frame of the screen from top to bottom: title bar to y 110, headers from 120 to 210,
// pages from 230, Back from 1180 to 1260. The returned panel already has its bar, header images
// and pages set.
PanelForgottenTower* BuildPanelForgottenTower(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelForgottenTower", panelRoot);
    auto* panel = object->AddComponent<PanelForgottenTower>();

    GameObject* bar = UIFactory::CreateObject("ShareContent_Old", object, {0, 0, 720, 110});
    UIFactory::CreateImage("Background", bar, {0, 0, 720, 110}, "", MainStyle::kPanel);
    // This screen gives the shared bar component just a title. Its level, experience, gold and gem
    // fields are not set here, unlike in the hub's bar, so code that works on the component must
    // expect them to be unset.
    auto* top = bar->AddComponent<ShareContent_Old>();
    top->title = UIFactory::CreateLabel("Title", bar, {20, 20, 680, 70}, "", 40);
    top->title->bold = true;
    panel->shareContent = top;

    // The position in this list is the tab number. It has to match the order of panel->tabs below,
    // or a header would open another page than its caption says.
    const char* headers[] = {"Account", "Leaderboard", "Opponents"};
    GameObject* headerRow = UIFactory::CreateObject("Tabs", object, {0, 120, 720, 90});
    for (int i = 0; i < 3; ++i) {
        Button* header = UIFactory::CreateButton(headers[i], headerRow, {20.0f + i * 230.0f, 0, 220, 90}, headers[i]);
        // The index is captured by value; a reference to the loop variable would be dead by the
        // time of the click.
        header->onClick.AddListener([panel, i] { panel->OpenTab(i); });
        // The header's own image, stored under the same index as its page, so the panel can mark
        // the header of the open tab.
        panel->tabSelects.push_back(header->GetComponent<Image>());
    }
    // A braced list is evaluated from left to right, so the pages are also created in tab order: 0
    // account, 1 leaderboard, 2 opponents.
    panel->tabs = {BuildAccountPage(object), BuildLeaderboardPage(object), BuildBattlePage(object)};

    Button* back = UIFactory::CreateButton("Back", object, {210, 1180, 300, 80}, "Back");
    back->onClick.AddListener([panel] { panel->Back(); });
    return panel;
}

// Builds a window with a title, one block of text and a Close button. The text area runs from y
// 290 to 950, and the button starts at 970.
PopupCombatLeaderboard* BuildPopupCombatLeaderboard(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupCombatLeaderboard", popupRoot);
    UIFactory::CreateImage("Window", object, {40, 190, 640, 900}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupCombatLeaderboard>();
    Text* title = UIFactory::CreateLabel("Title", object, {60, 210, 600, 60}, "Arena match", 40);
    title->bold = true;
    // This text neither scrolls nor shrinks, so what is written into it has to fit 580 by 660 at
    // size 28.
    popup->text_replay = UIFactory::CreateLabel("Replay", object, {70, 290, 580, 660}, "", 28, TextAlign::UpperCenter);
    Button* close = UIFactory::CreateButton("Close", object, {210, 970, 300, 90}, "Close");
    close->onClick.AddListener([popup] { popup->Close(); });
    return popup;
}

// Builds the news window. The frame for the text ends at y 340 + 560 = 900, and Close starts at
// 920.
PopupNews* BuildPopupNews(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupNews", popupRoot);
    UIFactory::CreateImage("Window", object, {60, 240, 600, 800}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupNews>();
    Text* title = UIFactory::CreateLabel("Title", object, {80, 260, 560, 60}, "News", 40);
    title->bold = true;
    // A long text scrolls inside the frame, above the Close button.
    popup->scroll_news = UIFactory::CreateScrollView("Scroll", object, {90, 340, 540, 560});
    // The label is a child of the scroll view's content, not of the window, since only the content
    // moves when scrolling. The text given here stays visible until the popup replaces it.
    popup->text_news = UIFactory::CreateLabel("Text", popup->scroll_news->content->gameObject(), {0, 0, 540, 560},
                                              "No news yet.", 26, TextAlign::UpperLeft);
    Button* close = UIFactory::CreateButton("Close", object, {210, 920, 300, 90}, "Close");
    close->onClick.AddListener([popup] { popup->Close(); });
    return popup;
}

// Entry point for the scene: panels and popups go below different roots. The returned pointers are
// dropped, as the objects are held by the roots they were attached to.
void BuildLegacyOnlineScreens(const ScreenRoots& roots) {
    BuildPanelForgottenTower(roots.panels);
    BuildPopupCombatLeaderboard(roots.popups);
    BuildPopupVexaGames(roots.popups);
    // The news popup fetches its text when the scene starts; only the classic screens
    // (a developer option) show it, so a player's start sends nothing.
    if (DeveloperOptions::Enabled()) BuildPopupNews(roots.popups);
}
