/*
 * Builds the hub screen: the user information at the top, a tips box, a grid of activity buttons
 * and the navigation bar at the bottom. Each part creates its widgets, stores them in component
 * fields and wires clicks to a component's methods. User information, tips and the quest badge are
 * also entered in the hub's element list, while the navigation bar stands alone. The listeners
 * hold raw component pointers, which must stay valid while the buttons exist.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/config/DeveloperOptions.h"
#include "core/ui/UISystem.h"
#include "legacy/screens/PanelMain_Old.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/main/MainSceneStyle.h"
#include "scenes/main/MainScreens.h"
#include "screens/hub/main/PanelMain.h"
#include "screens/hub/main/PanelMain_NotificationBadges.h"
#include "screens/hub/main/PanelMain_Tips.h"
#include "screens/hub/main/PanelMain_UserInformation.h"
#include "screens/hub/main/ShareContent.h"

namespace {

PanelMain_UserInformation* BuildUserInformation(GameObject* panel) {
    GameObject* object = UIFactory::CreateObject("UserInformation", panel, {0, 0, 720, 230});
    UIFactory::CreateImage("Bar", object, {0, 0, 720, 230}, "", MainStyle::kPanel);
    auto* info = object->AddComponent<PanelMain_UserInformation>();

    Button* hero = UIFactory::CreateButton("HeroIcon", object, {20, 20, 130, 130}, "", "", Color::Rgb8(50, 56, 80));
    info->image_heroIcon = UIFactory::CreateImage("Icon", hero->gameObject(), {5, 5, 120, 120});
    info->image_heroIcon->preserveAspect = true;
    hero->onClick.AddListener([info] { info->OnClick_ShowHeroInformation(); });

    info->text_heroName = UIFactory::CreateLabel("HeroName", object, {170, 20, 360, 50}, "", 36, TextAlign::MiddleLeft);
    info->text_heroName->bold = true;
    info->text_level =
        UIFactory::CreateLabel("Level", object, {170, 70, 360, 40}, "", 28, TextAlign::MiddleLeft, MainStyle::kMuted);
    // Backing, bar and text share one rectangle and are created in that order, so that the bar
    // covers the backing and the text stays readable on top.
    UIFactory::CreateImage("ExpBack", object, {170, 115, 360, 34}, "", Color::Rgb8(20, 22, 30));
    info->image_expBar = UIFactory::CreateImage("ExpBar", object, {170, 115, 360, 34}, "", Color::Rgb8(80, 170, 90));
    info->image_expBar->fillMethod = FillMethod::Horizontal;
    // The bar starts empty; a fill amount of 0.5 would show its first 180 of 360 units.
    info->image_expBar->SetFillAmount(0);
    info->text_exp = UIFactory::CreateLabel("Exp", object, {170, 115, 360, 34}, "", 24);

    Button* cloud = UIFactory::CreateButton("Cloud", object, {560, 20, 140, 60}, "Cloud");
    cloud->onClick.AddListener([info] { info->OnClick_ShowCloudInfo(); });
    Button* store = UIFactory::CreateButton("GemStore", object, {560, 90, 140, 60}, "Gems +", "", MainStyle::kAccent);
    store->onClick.AddListener([info] { info->OnClick_ShowIAPPopup(); });

    const std::pair<const char*, const char*> currencies[] = {
        {"Gold", "icon_gold"}, {"Gem", "icon_gem"}, {"Soul", "icon_soul"}};
    // The addresses of the label fields stand in the same order as the currencies, so the loop can
    // fill them. Columns start at 20, 250 and 480; the gold label runs from 76 to 236, clear of
    // the next icon at 250.
    Text** labels[] = {&info->text_gold, &info->text_gem, &info->text_soul};
    for (int i = 0; i < 3; ++i) {
        const float x = 20.0f + 230.0f * static_cast<float>(i);
        UIFactory::CreateImage(std::string(currencies[i].first) + "Icon", object, {x, 165, 48, 48},
                               currencies[i].second);
        *labels[i] =
            UIFactory::CreateLabel(currencies[i].first, object, {x + 56, 165, 160, 48}, "0", 30, TextAlign::MiddleLeft);
        // Large sums shrink to fit before the next currency's icon.
        (*labels[i])->bestFit = true;
        (*labels[i])->minFontSize = 14;
    }
    return info;
}

// Width is a parameter because the box may have to share its line with a button. The text keeps a
// margin of 15 on both sides whatever the width.
PanelMain_Tips* BuildTips(GameObject* panel, float width) {
    GameObject* object = UIFactory::CreateObject("Tips", panel, {20, 245, width, 90});
    UIFactory::CreateImage("Back", object, {0, 0, width, 90}, "", Color::Rgb8(30, 34, 50));
    auto* tips = object->AddComponent<PanelMain_Tips>();
    tips->updateInterval = 8.0f;
    tips->tipText = UIFactory::CreateLabel("TipText", object, {15, 5, width - 30, 80}, "", 24, TextAlign::MiddleLeft,
                                           MainStyle::kMuted);
    return tips;
}

}  // namespace

// Has external linkage, unlike the helpers above, so other screens can put the same bar under
// their own parent. Each call makes a separate bar with its own component.
void BuildShareContent(GameObject* parent) {
    GameObject* object = UIFactory::CreateObject("ShareContent", parent, {0, 1160, 720, 120});
    UIFactory::CreateImage("Bar", object, {0, 0, 720, 120}, "", MainStyle::kPanel);
    auto* bar = object->AddComponent<ShareContent>();
    const std::pair<const char*, std::function<void()>> buttons[] = {
        {"Hub", [bar] { bar->OnClick_MainMenu(); }},
        {"Equipment", [bar] { bar->OnClick_Equipment(); }},
        {"Inventory", [bar] { bar->OnClick_Inventory(); }},
        {"Skills", [bar] { bar->OnClick_Skills(); }},
    };
    // Buttons are 167 wide and start 177.5 apart, at 10, 187.5, 365 and 542.5; the last ends at
    // 709.5, inside the 720 wide bar. The count is fixed, so a new entry needs both the limit and
    // the spacing changed.
    for (int i = 0; i < 4; ++i) {
        Button* b = UIFactory::CreateButton(buttons[i].first, object,
                                            {10.0f + 177.5f * static_cast<float>(i), 10, 167, 100}, buttons[i].first);
        b->onClick.AddListener(buttons[i].second);
    }
}

PanelMain* BuildPanelMain(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelMain", panelRoot);
    auto* hub = object->AddComponent<PanelMain>();
    hub->mail_to = "support@kestrivon.example";
    hub->subject = "Feedback";
    hub->body = "Hello,";
    hub->storePageURL = "https://kestrivon.example/store";
    hub->fanPageURL = "https://kestrivon.example/community";

    hub->elements.push_back(BuildUserInformation(object));
    // With the developer option the first-generation hub is reached from a "Classic"
    // button beside the tips.
    const bool classic = DeveloperOptions::Enabled();
    // At 520 wide the box ends at 540, leaving 10 before the "Classic" button at 550. Without that
    // button it runs on to 700, where the button would have ended.
    hub->elements.push_back(BuildTips(object, classic ? 520.0f : 680.0f));
    if (classic) {
        Button* b = UIFactory::CreateButton("Classic", object, {550, 245, 150, 90}, "Classic");
        b->onClick.AddListener([] { UISystem::OpenPanel<PanelMain_Old>(); });
    }

    // Activities in a grid of three columns, within a thumb's reach above the bar.
    GameObject* grid = UIFactory::CreateObject("Buttons", object, {0, 350, 720, 800});
    // Each text is caption and object name at once, and the list order is the order on screen.
    // Fifteen entries make five rows; the last starts at y = 630 and ends at 770, within the
    // grid's height of 800.
    const std::pair<const char*, std::function<void()>> buttons[] = {
        {"Adventure", [hub] { hub->OnClick_OpenPanelAdventure(); }},
        {"Instances", [hub] { hub->OnClick_OpenPanelInstance(); }},
        {"Arena", [hub] { hub->OnClick_OpenPanelArena(); }},
        {"Shop", [hub] { hub->OnClick_OpenPanelShop(); }},
        {"Alchemy", [hub] { hub->OnClick_OpenPanelAlchemy(); }},
        {"World Chat", [hub] { hub->OnClick_OpenPanelWorldChat(); }},
        {"Quests", [hub] { hub->OnClick_OpenPopupQuest(); }},
        {"Achievements", [hub] { hub->OnClick_OpenPopupAchievement(); }},
        {"Chests", [hub] { hub->OnClick_OpenPopupChest(); }},
        {"Inbox", [hub] { hub->OnClick_OpenPopupInbox(); }},
        {"Settings", [hub] { hub->OnClick_OpenPopupSettings(); }},
        {"About", [hub] { hub->OnClick_OpenPopupAboutUs(); }},
        {"Feedback", [hub] { hub->OnClick_UserFeedback(); }},
        {"Rate Us", [hub] { hub->OnClick_GotoStorePage(); }},
        {"Fan Page", [hub] { hub->OnClick_GotoFanPage(); }},
    };
    int i = 0;
    for (const auto& [name, action] : buttons) {
        // The remainder by three gives the column and the quotient the row: "Alchemy" (i = 4) goes
        // to x = 250, y = 165.
        const float x = 20.0f + 230.0f * static_cast<float>(i % 3);
        const float y = 10.0f + 155.0f * static_cast<float>(i / 3);
        // Only the first entry gets the accent colour, so moving another activity to the front
        // moves the highlight with it.
        const bool main = i == 0;
        Button* b = UIFactory::CreateButton(name, grid, {x, y, 220, 140}, name, "",
                                            main ? MainStyle::kAccent : MainStyle::kButton);
        b->onClick.AddListener(action);
        ++i;
    }
    // The quest board's badge mark, shown while quests wait to be claimed.
    GameObject* quests = grid->Find("Quests");
    GameObject* mark = UIFactory::CreateObject("Badge", quests, {180, 8, 32, 32});
    UIFactory::CreateImage("Dot", mark, {0, 0, 32, 32}, "", Color::Rgb8(220, 50, 50));
    auto* badge = mark->AddComponent<PanelMain_NotificationBadges>();
    badge->badge_key = "quest";
    // The mark starts hidden, and the badge component sits on this same object. It is therefore
    // entered in the hub's list, through which it can be reached while inactive.
    mark->SetActive(false);
    hub->elements.push_back(badge);

    // The bar starts at y = 1160, 10 below the end of the button grid at 1150.
    BuildShareContent(object);
    return hub;
}
