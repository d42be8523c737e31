/*
 * Builds the adventure panel, the instance panel and the enemy selection popup from fixed rects. A
 * builder makes the frame, adds the screen's component, then creates a set number of cards,
 * storing their widgets in a UI component that joins the screen's list. Buttons are linked to
 * handlers on those components. Cards start inactive with empty texts, so they stay hidden until
 * they are activated. Rects are relative to the direct parent, so a card's position is counted
 * from its container and not from the screen.
 */
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/adventure/AdventureScreens.h"
#include "scenes/main/MainSceneStyle.h"
#include "scenes/ui/UISceneParts.h"
#include "screens/adventure/PanelAdventure.h"
#include "screens/adventure/PanelInstance.h"
#include "screens/adventure/PopupSelectEnemy.h"

namespace {
// Four cards with a step of 210 use up the 840 height of the Maps area: the last one runs from 630
// to 825. A fifth would start at 840, just below the area, so count and step must be changed
// together.
constexpr int kMapCards = 4;
// Three cards with a step of 275 end at 2 * 275 + 260 = 810, inside the same height of 840.
constexpr int kInstanceCards = 3;
// Six cells make two rows of three, 600 high like the Monsters area. A seventh would start a third
// row at y = 600, outside it.
constexpr int kMonsterCells = 6;
}  // namespace

void BuildAdventurePanels(GameObject* panelRoot) {
    BuildPanelAdventure(panelRoot);
    BuildPanelInstance(panelRoot);
}

PanelAdventure* BuildPanelAdventure(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelAdventure", panelRoot);
    auto* panel = object->AddComponent<PanelAdventure>();
    Text* title = UIFactory::CreateLabel("Title", object, {40, 40, 640, 80}, "Adventure", 48);
    title->bold = true;
    GameObject* maps = UIFactory::CreateObject("Maps", object, {40, 140, 640, 840});
    for (int i = 0; i < kMapCards; ++i) {
        const std::string name = "Map" + std::to_string(i + 1);
        // For i = 2 the card is named "Map3" and starts at y = 420; its height of 195 leaves a gap
        // of 15 before the next. The button's own label stays empty because the card's texts are
        // separate children.
        Button* button = UIFactory::CreateButton(name, maps, {0, 210.0f * static_cast<float>(i), 640, 195}, "", "",
                                                 MainStyle::kPanel);
        GameObject* card = button->gameObject();
        auto* ui = card->AddComponent<PanelAdventure_MapUI>();
        ui->image_mapImage = UIFactory::CreateImage("Image", card, {10, 10, 240, 175});
        ui->text_mapName = UIFactory::CreateLabel("Name", card, {270, 30, 360, 60}, "", 34, TextAlign::MiddleLeft);
        ui->text_mapName->bold = true;
        ui->text_requireLevel = UIFactory::CreateLabel("RequireLevel", card, {270, 100, 360, 50}, "", 26,
                                                       TextAlign::MiddleLeft, MainStyle::kMuted);
        // The lambda copies the pointer, so each button keeps the card of its own loop pass. The
        // component sits on the button's own object, so the two share a lifetime.
        button->onClick.AddListener([ui] { ui->OnClick_OpenMapData(); });
        card->SetActive(false);
        // Cards are added from top to bottom, so index 0 in the list is "Map1".
        panel->mapUIs.push_back(ui);
    }
    // The card area ends at 140 + 840 = 980, so the page control at 1000 and the back button at
    // 1120 stay clear of it.
    panel->navigation = BuildNavigationPage(object, {210, 1000, 300, 80});
    Button* back = UIFactory::CreateButton("Back", object, {40, 1120, 200, 90}, "Back");
    back->onClick.AddListener([panel] { panel->OnClick_Back(); });
    return panel;
}

// Follows the same steps as the adventure panel, with taller cards that also hold a row for the
// required item and a row for the gem reward. The position of the page control and the back button
// is the same in both panels.
PanelInstance* BuildPanelInstance(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelInstance", panelRoot);
    auto* panel = object->AddComponent<PanelInstance>();
    Text* title = UIFactory::CreateLabel("Title", object, {40, 40, 640, 80}, "Instances", 48);
    title->bold = true;
    GameObject* maps = UIFactory::CreateObject("Maps", object, {40, 140, 640, 840});
    for (int i = 0; i < kInstanceCards; ++i) {
        const std::string name = "Instance" + std::to_string(i + 1);
        Button* button = UIFactory::CreateButton(name, maps, {0, 275.0f * static_cast<float>(i), 640, 260}, "", "",
                                                 MainStyle::kPanel);
        GameObject* card = button->gameObject();
        auto* ui = card->AddComponent<PanelInstance_MapUI>();
        ui->image_mapBG = UIFactory::CreateImage("Image", card, {10, 10, 200, 240});
        ui->text_mapName = UIFactory::CreateLabel("Name", card, {225, 10, 405, 50}, "", 32, TextAlign::MiddleLeft);
        ui->text_mapName->bold = true;
        ui->text_levelRequirement = UIFactory::CreateLabel("RequireLevel", card, {225, 60, 405, 40}, "", 24,
                                                           TextAlign::MiddleLeft, MainStyle::kMuted);
        // The item row is split into icon, name and amount: 225 to 285, 295 to 545 and 550 to 630.
        // The amount is right-aligned and ends 10 short of the card's edge at 640.
        ui->image_itemRequireIcon = UIFactory::CreateImage("KeyIcon", card, {225, 110, 60, 60});
        ui->text_itemRequireName =
            UIFactory::CreateLabel("KeyName", card, {295, 110, 250, 60}, "", 24, TextAlign::MiddleLeft);
        ui->text_itemRequireAmount =
            UIFactory::CreateLabel("KeyAmount", card, {550, 110, 80, 60}, "", 26, TextAlign::MiddleRight);
        // This icon has a fixed sprite, so no pointer to it is kept. The item icon above has no
        // sprite yet and is stored so that it can be set later.
        UIFactory::CreateImage("GemIcon", card, {225, 185, 56, 56}, "icon_gem");
        ui->text_gemReward =
            UIFactory::CreateLabel("GemReward", card, {290, 185, 200, 56}, "", 28, TextAlign::MiddleLeft);
        button->onClick.AddListener([ui] { ui->OnClick(); });
        card->SetActive(false);
        panel->mapUIs.push_back(ui);
    }
    panel->navigation = BuildNavigationPage(object, {210, 1000, 300, 80});
    Button* back = UIFactory::CreateButton("Back", object, {40, 1120, 200, 90}, "Back");
    back->onClick.AddListener([panel] { panel->OnClick_Back(); });
    return panel;
}

PopupSelectEnemy* BuildPopupSelectEnemy(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupSelectEnemy", popupRoot);
    // Created before the other widgets so that it is drawn behind them. They are its siblings, not
    // its children, so moving the window does not move them.
    UIFactory::CreateImage("Window", object, {40, 160, 640, 960}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupSelectEnemy>();
    popup->minAllowedAttack = 1;
    popup->maxAllowedAttack = 10;
    popup->text_title = UIFactory::CreateLabel("Title", object, {60, 180, 600, 70}, "", 40);
    popup->text_title->bold = true;
    GameObject* monsters = UIFactory::CreateObject("Monsters", object, {60, 270, 600, 600});
    for (int i = 0; i < kMonsterCells; ++i) {
        // The remainder gives the column and the quotient the row: i = 4 gives column 1 and row 1,
        // so x = 200 and y = 300. The button is then inset by 5 and 190 wide, which leaves 10
        // between neighbours.
        const float x = 200.0f * static_cast<float>(i % 3);
        const float y = 300.0f * static_cast<float>(i / 3);
        Button* button = UIFactory::CreateButton("Monster" + std::to_string(i + 1), monsters, {x + 5, y, 190, 290}, "",
                                                 "", Color::Rgb8(30, 34, 50));
        GameObject* cell = button->gameObject();
        auto* ui = cell->AddComponent<PopupSelectEnemy_MonsterUI>();
        ui->text_enemyIcon = UIFactory::CreateImage("Icon", cell, {15, 10, 160, 160});
        ui->text_enemyIcon->preserveAspect = true;
        ui->text_enemyName = UIFactory::CreateLabel("Name", cell, {5, 180, 180, 50}, "", 24);
        ui->text_enemyLevel = UIFactory::CreateLabel("Level", cell, {5, 230, 180, 40}, "", 22, TextAlign::MiddleCenter,
                                                     MainStyle::kMuted);
        button->onClick.AddListener([ui] { ui->OnClick(); });
        cell->SetActive(false);
        popup->monsterUIs.push_back(ui);
    }
    UIFactory::CreateLabel("CountCaption", object, {60, 900, 600, 40}, "Fights in a row", 26, TextAlign::MiddleCenter,
                           MainStyle::kMuted);
    Button* less = UIFactory::CreateButton("Decrease", object, {160, 950, 100, 80}, "-");
    // The two buttons hold no number themselves; they call the popup, which has been given the
    // limits and receives the count label. The row is symmetric around x = 360, the middle of the
    // window.
    less->onClick.AddListener([popup] { popup->DecreaseAttackTime(); });
    popup->text_attackCount = UIFactory::CreateLabel("AttackCount", object, {270, 950, 180, 80}, "", 36);
    Button* more = UIFactory::CreateButton("Increase", object, {460, 950, 100, 80}, "+");
    more->onClick.AddListener([popup] { popup->IncreaseAttackTime(); });
    Button* close = UIFactory::CreateButton("Close", object, {235, 1045, 250, 60}, "Close");
    close->onClick.AddListener([popup] { popup->Close(); });
    return popup;
}
