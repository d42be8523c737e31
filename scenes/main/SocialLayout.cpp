/*
 * Builds the world chat panel and the popups for the stats ranking, the server rewards and the
 * inbox, each as an object tree with a controller component whose fields point at the parts it
 * updates. The ranking and inbox popups have a fixed set of rows, created hidden and collected in
 * a list in screen order, so the controllers fill existing rows and create none here. Clicks on
 * rows, send, close and back buttons go through listeners that hold plain pointers to those
 * controllers. BuildSocialScreens runs the builders, with the chat under the panel root and the
 * rest under the popup root.
 */
#include <string>
#include <vector>

#include "core/ui/NavigationPage.h"
#include "online/social/PanelWorldChat.h"
#include "online/social/PopupInbox.h"
#include "online/social/PopupServerReward.h"
#include "online/social/PopupStatsRank.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/main/MainSceneStyle.h"
#include "scenes/main/SocialScreens.h"
#include "scenes/ui/UISceneParts.h"

// The social screens on the portrait canvas (720 x 1280).

namespace {

// The row counts are tied to the layout. Ten ranking rows end at 280 + 9 * 76 + 68 = 1032, above
// the close button at 1050; four mail rows end at 200 + 3 * 112 + 100 = 636, above the mail text
// at 660. Raising either count means moving what lies below.
constexpr int kRankRows = 10;
constexpr int kMailRows = 4;
const Color kRow = Color::Rgb8(48, 56, 82);
const Color kHighlight = Color::Rgb8(90, 120, 70);

Text* Heading(GameObject* parent, Rect rect, const std::string& text) {
    Text* heading = UIFactory::CreateLabel("Title", parent, rect, text, 40);
    heading->bold = true;
    return heading;
}

// Lets the label shrink its font to fit its rectangle, but not below the given size. It returns
// the same label, so it can wrap a CreateLabel call in an assignment.
Text* Fitted(Text* label, int minimum) {
    label->bestFit = true;
    label->minFontSize = minimum;
    return label;
}

// The index counts from 1 and is printed as the place once, here, so a row's place never changes;
// the popup has to put the hero of that rank into the matching row. The row starts hidden, so
// places without a hero stay blank.
PopupStatsRank_ElementUI* BuildRankRow(int index, GameObject* parent, float y) {
    Button* button = UIFactory::CreateButton("Rank" + std::to_string(index), parent, {50, y, 620, 68}, "", "", kRow);
    GameObject* object = button->gameObject();
    auto* row = object->AddComponent<PopupStatsRank_ElementUI>();
    UIFactory::CreateLabel("Place", object, {6, 0, 44, 68}, std::to_string(index), 24, TextAlign::MiddleCenter,
                           MainStyle::kMuted);
    row->image_heroIcon = UIFactory::CreateImage("Icon", object, {54, 6, 56, 56});
    row->image_heroIcon->preserveAspect = true;
    row->text_heroName =
        Fitted(UIFactory::CreateLabel("Name", object, {122, 4, 300, 36}, "", 26, TextAlign::MiddleLeft), 14);
    // With wrapping off, a long name has to shrink on its one line and cannot break into a second
    // one over the level label, which begins right below at y 40.
    row->text_heroName->wrap = false;
    row->text_heroLevel =
        UIFactory::CreateLabel("Level", object, {122, 40, 300, 26}, "", 20, TextAlign::MiddleLeft, MainStyle::kMuted);
    row->text_value =
        Fitted(UIFactory::CreateLabel("Value", object, {430, 0, 176, 68}, "", 28, TextAlign::MiddleRight), 14);
    row->text_value->wrap = false;
    button->onClick.AddListener([row] { row->OnClick(); });
    object->SetActive(false);
    return row;
}

// The column captions line up with the labels inside the rows: a row begins at x 50 and its name
// at 122, which gives 172, and its value at 430, which gives 480. Move the captions whenever the
// row layout moves.
void BuildPopupStatsRank(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupStatsRank", popupRoot);
    UIFactory::CreateImage("Window", object, {30, 80, 660, 1120}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupStatsRank>();
    Heading(object, {50, 100, 620, 60}, "Stats Ranking");
    UIFactory::CreateLabel("TimeLeftLabel", object, {50, 170, 300, 50}, "Time left", 26, TextAlign::MiddleLeft,
                           MainStyle::kMuted);
    popup->text_serverTime =
        UIFactory::CreateLabel("ServerTime", object, {350, 170, 320, 50}, "--:--:--", 30, TextAlign::MiddleRight);
    UIFactory::CreateLabel("HeroColumn", object, {172, 232, 300, 40}, "Hero", 22, TextAlign::MiddleLeft,
                           MainStyle::kMuted);
    UIFactory::CreateLabel("ValueColumn", object, {480, 232, 176, 40}, "Value", 22, TextAlign::MiddleRight,
                           MainStyle::kMuted);
    GameObject* rows = UIFactory::CreateObject("Rows", object);
    for (int i = 0; i < kRankRows; ++i)
        popup->rankUIs.push_back(BuildRankRow(i + 1, rows, 280.0f + 76.0f * static_cast<float>(i)));
    Button* close = UIFactory::CreateButton("Close", object, {235, 1050, 250, 90}, "Close");
    close->onClick.AddListener([popup] { popup->Close(); });
}

// One reward page is built and the pager sits below it, so the popup has to refill the same
// RewardUI for each reward instead of switching between page objects.
void BuildPopupServerReward(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupServerReward", popupRoot);
    UIFactory::CreateImage("Window", object, {60, 270, 600, 740}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupServerReward>();
    Heading(object, {80, 290, 560, 60}, "Rewards");

    GameObject* page = UIFactory::CreateObject("Reward", object);
    auto* ui = page->AddComponent<PopupServerReward_RewardUI>();
    ui->text_title = Fitted(UIFactory::CreateLabel("RewardTitle", page, {90, 370, 540, 60}, "", 32), 16);
    ui->text_title->bold = true;
    ui->text_content = Fitted(
        UIFactory::CreateLabel("Content", page, {90, 440, 540, 140}, "", 26, TextAlign::UpperCenter, MainStyle::kMuted),
        14);
    // The three sprite names are handed to the page as data, so it can choose the currency icon
    // without knowing asset names. The icon starts as the gem and the amount as x0, until real
    // values are written.
    ui->sprite_gold = "icon_gold";
    ui->sprite_gem = "icon_gem";
    ui->sprite_soul = "icon_soul";
    ui->object_currency = UIFactory::CreateObject("Currency", page, {170, 600, 380, 140});
    ui->image_currency = UIFactory::CreateImage("Icon", ui->object_currency, {0, 10, 120, 120}, "icon_gem");
    ui->image_currency->preserveAspect = true;
    ui->text_currency = Fitted(
        UIFactory::CreateLabel("Amount", ui->object_currency, {140, 0, 240, 140}, "x0", 48, TextAlign::MiddleLeft), 18);
    ui->text_currency->wrap = false;
    // The item occupies x 290 to 430, inside the currency's 170 to 550 and at the same height, so
    // only one of the two may be visible. The scene starts with the currency shown and the item
    // hidden.
    ui->object_item = UIFactory::CreateObject("Item", page, {290, 600, 140, 140});
    // Creation order gives the layers: background, icon, border, then the property text on top.
    // The icon is inset by 10, and the text ends at 36 + 94 = 130, the icon's right edge.
    ui->image_background = UIFactory::CreateImage("Background", ui->object_item, {0, 0, 140, 140});
    ui->image_icon = UIFactory::CreateImage("Icon", ui->object_item, {10, 10, 120, 120});
    ui->image_border = UIFactory::CreateImage("Border", ui->object_item, {0, 0, 140, 140});
    ui->text_property = Fitted(
        UIFactory::CreateLabel("Property", ui->object_item, {36, 10, 94, 28}, "", 22, TextAlign::MiddleRight), 12);
    ui->object_item->SetActive(false);
    popup->rewardUI = ui;

    popup->navigation = BuildNavigationPage(object, {185, 770, 350, 90});
    Button* close = UIFactory::CreateButton("Close", object, {235, 890, 250, 90}, "Close");
    close->onClick.AddListener([popup] { popup->Close(); });
}

// Each row gets a pointer back to the popup, because a tap on a mail concerns more than its own
// row: the mail's text is shown in the popup's shared content area.
PopupInbox_MailUI* BuildMailRow(int index, PopupInbox* popup, GameObject* parent, float y) {
    Button* button = UIFactory::CreateButton("Mail" + std::to_string(index), parent, {50, y, 620, 100}, "", "", kRow);
    GameObject* object = button->gameObject();
    auto* row = object->AddComponent<PopupInbox_MailUI>();
    row->root = popup;
    // Covers the whole row and is created before the header, so the text stays readable on top of
    // it. The row keeps the highlight's object and not its image, since it is switched on and off
    // as a whole.
    row->object_highlight = UIFactory::CreateImage("Highlight", object, {0, 0, 620, 100}, "", kHighlight)->gameObject();
    row->object_highlight->SetActive(false);
    row->text_header =
        Fitted(UIFactory::CreateLabel("Header", object, {16, 6, 588, 88}, "", 22, TextAlign::UpperLeft), 12);
    button->onClick.AddListener([row] { row->OnClick(); });
    object->SetActive(false);
    return row;
}

// The rows, text area and pager are created first, the mails are filled in next, and the refresh
// comes last. Keep that order: the refresh works with all of them.
void BuildPopupInbox(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupInbox", popupRoot);
    UIFactory::CreateImage("Window", object, {30, 100, 660, 1080}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupInbox>();
    Heading(object, {50, 120, 620, 60}, "Inbox");
    GameObject* rows = UIFactory::CreateObject("Rows", object);
    for (int i = 0; i < kMailRows; ++i)
        popup->mailUIs.push_back(BuildMailRow(i + 1, popup, rows, 200.0f + 112.0f * static_cast<float>(i)));
    UIFactory::CreateImage("ContentBack", object, {50, 660, 620, 300}, "", MainStyle::kScreen);
    popup->rect_mailContent = UIFactory::CreateScrollView("MailContent", object, {60, 670, 600, 280});
    // Inset from the view's edges: the view clips what reaches them.
    popup->text_mailContent = UIFactory::CreateLabel("Text", popup->rect_mailContent->gameObject(), {12, 8, 570, 264},
                                                     "", 24, TextAlign::UpperLeft);
    popup->navigation = BuildNavigationPage(object, {185, 975, 350, 80});
    Button* close = UIFactory::CreateButton("Close", object, {235, 1070, 250, 90}, "Close");
    close->onClick.AddListener([popup] { popup->Close(); });

    popup->mails = {
        {"Kestrivon Team",
         "Welcome to Kestrivon! Log in with the Cloud button of the hub to keep your hero safe, to talk with other "
         "players in the World Chat and to fight them in the arena."},
        {"Kestrivon Team",
         "The stats ranking lists the heroes of the arena by their attack. Open it from the arena's info tab to see "
         "who leads and how long the period lasts."},
        {"Kestrivon Team",
         "Rewards the team sends you arrive when you next open the arena's info tab, and are added to your bag and "
         "purse at once."},
    };
    // The first page is drawn in the scene; the pager draws the others.
    popup->max_item_page = kMailRows;
    // Rounds the number of pages up. Three mails give (3 + 4 - 1) / 4 = 1 page, and five would
    // give 8 / 4 = 2. An empty list would give 3 / 4 = 0 pages. The cast keeps the sum in int.
    popup->navigation->SetMaximumPage((static_cast<int>(popup->mails.size()) + kMailRows - 1) / kMailRows);
    // Needs the mails, the page size and the page count set above, so it has to stay the last
    // step.
    popup->RefreshPage();
}

// Builds the chat as a scroll view over an input line. The limits set here, 50 lines, a refresh
// time of 5 seconds and 200 characters of input, belong to this scene's data, so this is where to
// tune them.
void BuildPanelWorldChat(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelWorldChat", panelRoot);
    auto* panel = object->AddComponent<PanelWorldChat>();
    panel->limitLineChat = 50;
    panel->chatRefreshTime = 5.0f;
    Heading(object, {40, 30, 640, 70}, "World Chat");
    UIFactory::CreateImage("ChatBack", object, {30, 110, 660, 900}, "", MainStyle::kPanel);
    panel->rect_content = UIFactory::CreateScrollView("Chat", object, {40, 120, 640, 880});
    RectTransform* content = panel->rect_content->content.get();
    // The padding is applied only if the content object has a layout group; without one the chat
    // still works, with its text at the edge.
    if (auto* column = content->gameObject()->GetComponent<LayoutGroup>()) column->padding = {12, 0, 16, 0};
    // The label hangs under the scrolling content and not under the view, so it moves with the
    // scroll. LowerLeft keeps short chats at the bottom, next to the input.
    panel->text_content =
        UIFactory::CreateLabel("Text", content->gameObject(), {0, 0, 640, 880}, "", 26, TextAlign::LowerLeft);
    panel->input = UIFactory::CreateInputField("Input", object, {30, 1030, 500, 90}, "Say something...");
    panel->input->characterLimit = 200;
    Button* send = UIFactory::CreateButton("Send", object, {545, 1030, 145, 90}, "Send", "", MainStyle::kAccent);
    send->onClick.AddListener([panel] { panel->SendChat(); });
    Button* back = UIFactory::CreateButton("Back", object, {210, 1150, 300, 90}, "Back");
    back->onClick.AddListener([panel] { panel->OnClick_Back(); });
}

}  // namespace

void BuildSocialScreens(const ScreenRoots& roots) {
    BuildPanelWorldChat(roots.panels);
    BuildPopupStatsRank(roots.popups);
    BuildPopupServerReward(roots.popups);
    BuildPopupInbox(roots.popups);
}
