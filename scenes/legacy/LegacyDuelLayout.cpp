/*
 * Builds the duel popup and the popup that shows its result. The duel popup stacks a background,
 * two fighters, an information layer and a layer for flying texts, and the parts are tied together
 * by pointers stored in the popup. The result popup holds three alternative bodies in one place,
 * for a win, a loss and an arena report, all hidden until one is chosen. Cells and flying texts
 * are given to their managers as functions that create a new hidden object per call. The animation
 * lengths used for the figures are also returned by LegacyDuelPace, so the timing of a duel and
 * its pictures come from the same numbers.
 */
#include <string>

#include "core/ui/PanelTab.h"
#include "legacy/combat/PopupCombat_Old.h"
#include "legacy/screens/CombatHP.h"
#include "legacy/screens/CombatItemUI.h"
#include "legacy/screens/CombatTextManager_Old.h"
#include "legacy/screens/CombatText_Old.h"
#include "legacy/screens/CombatUILoader.h"
#include "legacy/screens/PopupCombatResult.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/legacy/LegacyCellCaption.h"
#include "scenes/legacy/LegacyScreens.h"
#include "scenes/main/MainSceneStyle.h"
#include "scenes/ui/UISceneParts.h"
#include "screens/hub/items/ItemEquipmentUI.h"

namespace {
// Number of drop cells made in advance. The last starts at 120 + 66 * 4 = 384 and ends at 440 in a
// row 640 wide, so up to three more would fit.
constexpr int kDropCells = 5;
// Shared by both fighters, so they stand at the same height: from y 330 to 610.
constexpr float kFigureY = 330, kFigureSize = 280;
// The figures' animation lengths, in seconds.
constexpr float kAttackSeconds = 0.4f, kHitSeconds = 0.3f, kEvadeSeconds = 0.3f;

// A fighter's figure with its three states; the picture swings as each plays.
void BuildFighter(UnitCombatElement& unit, GameObject*& figure, GameObject* parent, const std::string& name, float x,
                  float direction, const std::vector<std::string>& sounds) {
    // The figure is an output: the parameter is a reference to the popup's own pointer, which is
    // set here. The figure itself stays where it is; only the picture inside it is moved by the
    // animations.
    figure = UIFactory::CreateObject(name, parent, {x, kFigureY, kFigureSize, kFigureSize});
    unit.unitSr = UIFactory::CreateImage("Picture", figure, {0, 0, kFigureSize, kFigureSize});
    unit.unitSr->preserveAspect = true;
    // The picture is decoration and must not catch taps meant for something else.
    unit.unitSr->raycastTarget = false;
    auto* animator = figure->AddComponent<Animator>();
    RectTransform* rt = RectTransform::Of(unit.unitSr->gameObject());
    // The animator keeps the functions below for later, so they hold a Ref and ask for the object
    // at each step. If the picture is gone, the step does nothing.
    Ref<GameObject> picture(unit.unitSr->gameObject());
    // Sets the offset instead of adding to it, so a state that is cut short leaves no error that
    // builds up. Direction mirrors the movement: with 1 a positive amount goes right, towards the
    // monster, and with -1 it goes left, towards the hero.
    auto lunge = [picture, direction](float amount) {
        if (GameObject* p = picture.get())
            if (RectTransform* r = RectTransform::Of(p)) r->anchoredPosition.x = direction * amount;
    };
    // Out and back over t from 0 to 1: at 0.25 the offset is 30, at 0.5 the full 60, at 0.75 again
    // 30 and at 1 zero. Ending at zero matters, as no other step puts the picture back.
    animator->AddState("attack", kAttackSeconds, [lunge](float t) { lunge(60.0f * (t < 0.5f ? t * 2 : (1 - t) * 2)); });
    // Negative amounts move away from the opponent: a short recoil of 12 for a hit, and a wider
    // step of 40 for an evade below.
    animator->AddState("hit", kHitSeconds, [lunge](float t) { lunge(-12.0f * (t < 0.5f ? t * 2 : (1 - t) * 2)); });
    animator->AddState("evade", kEvadeSeconds, [lunge](float t) { lunge(-40.0f * (t < 0.5f ? t * 2 : (1 - t) * 2)); });
    (void)rt;
    unit.animator = animator;
    unit.sfxAttacks = sounds;
    // The bar is attached to the parent and not to the figure, so it does not depend on the
    // figure's own state. It lies 40 above the figure, from y 290 to 314, and is 20 narrower on
    // both sides.
    GameObject* bar = UIFactory::CreateObject(name + "Hp", parent, {x + 20, kFigureY - 40, kFigureSize - 40, 24});
    auto* hp = bar->AddComponent<CombatHP>();
    UIFactory::CreateImage("Back", bar, {0, 0, kFigureSize - 40, 24}, "", Color::Rgb8(20, 22, 30));
    hp->bar = UIFactory::CreateImage("Fill", bar, {0, 0, kFigureSize - 40, 24}, "", Color::Rgb8(200, 60, 60));
    // Health is shown by the filled part of the image, so its rectangle keeps its full size and
    // the dark image behind it shows what is lost.
    hp->bar->fillMethod = FillMethod::Horizontal;
    unit.hpBar = hp;
}

// Makes one flying text. It is handed to the text manager as a function, so a call returns a fresh
// object with its own label and component, and changes here affect all texts created afterwards.
GameObject* CombatTextTemplate(GameObject* parent) {
    GameObject* object = UIFactory::CreateObject("CombatText", parent);
    if (RectTransform* rt = RectTransform::Of(object)) rt->SetAnchoredBox({0, 0}, {260, 50});
    auto* text = object->AddComponent<CombatText_Old>();
    text->text = UIFactory::CreateLabel("Label", object, {0, 0, 260, 50}, "", 34);
    text->text->bold = true;
    text->flyTime = 0.9f;
    text->flySpeed = 70.0f;
    // Left inactive so that an empty text is not seen before it has been given its words and
    // place.
    object->SetActive(false);
    return object;
}

// One style for the lines of the monster's data; the text is empty until the loader fills it.
Text* InfoLabel(const std::string& name, GameObject* parent, Rect rect, int size = 24) {
    return UIFactory::CreateLabel(name, parent, rect, "", size, TextAlign::MiddleLeft);
}

// Adds the loader to the given object and builds two areas below it: the strip at the top with
// both fighters, turn and raid, and the box with the monster's data at the bottom, from y 760 to
// 1090. The figures stand in the free space between them.
CombatUILoader* BuildInfo(GameObject* object) {
    auto* ui = object->AddComponent<CombatUILoader>();
    GameObject* top = UIFactory::CreateObject("Top", object, {0, 0, 720, 150});
    UIFactory::CreateImage("Back", top, {0, 0, 720, 150}, "", MainStyle::kPanel);
    ui->heroIcon = UIFactory::CreateImage("HeroIcon", top, {20, 20, 100, 100});
    ui->heroIconLevelText = UIFactory::CreateLabel("HeroLevel", top, {20, 118, 100, 30}, "", 22);
    ui->monsterIcon = UIFactory::CreateImage("MonsterIcon", top, {600, 20, 100, 100});
    ui->monsterIconLevelText = UIFactory::CreateLabel("MonsterLevel", top, {600, 118, 100, 30}, "", 22);
    UIFactory::CreateLabel("TurnCaption", top, {240, 10, 240, 40}, "Turn", 24, TextAlign::MiddleCenter,
                           MainStyle::kMuted);
    ui->currentTurnInfo = UIFactory::CreateLabel("Turn", top, {240, 45, 240, 55}, "1", 44);
    ui->currentRaidInfo = UIFactory::CreateLabel("Raid", top, {240, 100, 240, 40}, "", 28);

    GameObject* info = UIFactory::CreateObject("MonsterInfo", object, {20, 760, 680, 330});
    UIFactory::CreateImage("Back", info, {0, 0, 680, 330}, "", MainStyle::kPanel);
    ui->monsterImg = UIFactory::CreateImage("Image", info, {15, 15, 110, 110});
    ui->monsterName = UIFactory::CreateLabel("Name", info, {140, 15, 520, 45}, "", 32, TextAlign::MiddleLeft);
    ui->monsterName->bold = true;
    ui->monsterLevel = InfoLabel("Level", info, {140, 65, 520, 40});
    // Six values in two columns and three rows. The columns run from 20 to 340 and from 350 to 670
    // in a box 680 wide; the rows are 40 apart and end at y 256, just above the drops at 262.
    ui->monsterAtkInfoText = InfoLabel("Atk", info, {20, 140, 320, 36});
    ui->monsterDefInfoText = InfoLabel("Def", info, {350, 140, 320, 36});
    ui->monsterHpInfoText = InfoLabel("Hp", info, {20, 180, 320, 36});
    ui->monsterARInfoText = InfoLabel("AR", info, {350, 180, 320, 36});
    ui->monsterASPDInfoText = InfoLabel("ASPD", info, {20, 220, 320, 36});
    ui->monsterCRITInfoText = InfoLabel("CRIT", info, {350, 220, 320, 36});
    // Shares its rectangle with the estimate built further below, so the two must not be visible
    // together. The drops are the ones active at the start.
    ui->itemObject = UIFactory::CreateObject("Drops", info, {20, 262, 640, 60});
    UIFactory::CreateLabel("Caption", ui->itemObject, {0, 0, 110, 60}, "Drops", 22, TextAlign::MiddleLeft,
                           MainStyle::kMuted);
    for (int i = 0; i < kDropCells; ++i) {
        GameObject* cell = UIFactory::CreateObject("Drop" + std::to_string(i + 1), ui->itemObject,
                                                   {120.0f + 66.0f * static_cast<float>(i), 2, 56, 56});
        auto* item = cell->AddComponent<CombatItemUI>();
        item->bg = UIFactory::CreateImage("Bg", cell, {0, 0, 56, 56}, "", Color::Rgb8(20, 22, 30));
        item->icon = UIFactory::CreateImage("Icon", cell, {4, 4, 48, 48});
        // Drawn over the icon, so it starts with alpha 0: an opaque white square without a picture
        // would hide the item.
        item->fg = UIFactory::CreateImage("Fg", cell, {0, 0, 56, 56}, "", Color{1, 1, 1, 0});
        // All five exist from the start and are hidden; a monster with fewer drops simply leaves
        // the rest hidden.
        cell->SetActive(false);
        ui->itemUIs.push_back(item);
    }
    // Takes the place of the drops, for a fight that has an estimate to show instead. Hidden until
    // then.
    ui->estimateMMR = UIFactory::CreateObject("Estimate", info, {20, 262, 640, 60});
    ui->estimateMMRText =
        UIFactory::CreateLabel("Text", ui->estimateMMR, {0, 0, 640, 60}, "", 22, TextAlign::MiddleLeft);
    ui->estimateMMR->SetActive(false);
    return ui;
}

// Later children are drawn over earlier ones, so the order here is the order of depth: background,
// fighters, information, flying texts. Creating the texts earlier would put them behind the
// information boxes.
PopupCombat_Old* BuildDuel(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupCombat_Old", popupRoot);
    auto* popup = object->AddComponent<PopupCombat_Old>();
    popup->environment = UIFactory::CreateImage("Environment", object, {0, 0, 720, 1280}, "", MainStyle::kScreen);
    // The background covers the whole canvas and would otherwise take part in every tap on it.
    popup->environment->raycastTarget = false;
    popup->combatContent = UIFactory::CreateObject("CombatContent", object, {0, 0, 720, 1280});
    // The figures are placed symmetrically: the hero from 50 to 330, the monster from 390 to 670,
    // which leaves 50 at both edges and 60 between them. The opposite signs of direction make them
    // lunge at each other.
    BuildFighter(popup->hero, popup->heroFigure, popup->combatContent, "Hero", 50, 1.0f,
                 {"sfx_duel_hit_1", "sfx_duel_hit_2"});
    BuildFighter(popup->monster, popup->monsterFigure, popup->combatContent, "Monster", 390, -1.0f, {"sfx_duel_claw"});
    popup->sfx_misses = {"sfx_duel_miss"};
    popup->sfx_criticals = {"sfx_duel_critical"};
    popup->mmrOpp = "Legacy/Duel/arena_opponent";
    popup->mmrMy = "Legacy/Duel/arena_me";
    popup->mmrIcon = "Legacy/Duel/arena_opponent_icon";
    popup->curTime = 1;
    popup->maxTime = 1;
    // The information layer gets a full-size object, so the coordinates in BuildInfo are those of
    // the screen.
    popup->uiLoader = BuildInfo(UIFactory::CreateObject("Info", object, {0, 0, 720, 1280}));
    GameObject* texts = UIFactory::CreateObject("Texts", object, {0, 0, 720, 1280});
    auto* manager = texts->AddComponent<CombatTextManager_Old>();
    manager->root = texts;
    // The function itself is stored, not its result, so the manager can create texts when it needs
    // them.
    manager->textTemplate = CombatTextTemplate;
    // The x values are the centres of the figures: 50 + 140 = 190 and 390 + 140 = 530. Moving a
    // fighter means moving its point as well, since nothing ties them together.
    manager->heroSpawnPos = {{190, 420}, 40};
    manager->monsterSpawnPos = {{530, 420}, 40};
    popup->textManager = manager;
    return popup;
}

// Makes one reward cell, again as a function for a factory. The layers are created from the bottom
// up: background, icon, border, then caption and lock, so the count stays readable over the
// border.
GameObject* ItemCellTemplate(GameObject* parent) {
    GameObject* cell = UIFactory::CreateObject("Item", parent, {0, 0, 120, 120});
    auto* ui = cell->AddComponent<ItemEquipmentUI>();
    ui->backgroundImg = UIFactory::CreateImage("Background", cell, {0, 0, 120, 120});
    ui->itemImg = UIFactory::CreateImage("Icon", cell, {10, 10, 100, 100});
    // Transparent until a border is set, for the same reason as the drop cells' top image.
    ui->borderImg = UIFactory::CreateImage("Border", cell, {0, 0, 120, 120}, "", Color{1, 1, 1, 0});
    ui->descriptionText = LegacyCells::Caption(cell, {120, 120}, "Text", 20);
    ui->lockIcon = UIFactory::CreateImage("Lock", cell, {4, 4, 24, 24}, "", Color::Rgb8(230, 190, 60))->gameObject();
    ui->lockIcon->SetActive(false);
    cell->SetActive(false);
    return cell;
}

// Builds one line of the reward list: icon, caption and value. The name serves as the object's
// name and also as the visible caption, so renaming the object changes what the player reads. Only
// the value label is returned, as the rest does not change.
Text* RewardLine(GameObject* parent, const std::string& name, const std::string& icon, float y) {
    UIFactory::CreateImage(name + "Icon", parent, {60, y, 60, 60}, icon);
    UIFactory::CreateLabel(name + "Caption", parent, {135, y, 160, 60}, name, 28, TextAlign::MiddleLeft,
                           MainStyle::kMuted);
    Text* value = UIFactory::CreateLabel(name, parent, {300, y, 280, 60}, "0", 30, TextAlign::MiddleLeft);
    value->bestFit = true;
    value->minFontSize = 14;
    return value;
}

// Builds the result window. The parts common to all results, the logo, header and buttons, lie
// directly on the popup, and the three bodies fill the same space between them, from y 390 to 950.
PopupCombatResult* BuildResult(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupCombatResult", popupRoot);
    auto* popup = object->AddComponent<PopupCombatResult>();
    UIFactory::CreateImage("Window", object, {40, 160, 640, 1060}, "", MainStyle::kPanel);
    popup->logo = UIFactory::CreateImage("Logo", object, {260, 180, 200, 120});
    popup->logoWin = "Legacy/Duel/logo_win";
    popup->logoLose = "Legacy/Duel/logo_lose";
    popup->headerText = UIFactory::CreateLabel("Header", object, {60, 310, 600, 70}, "", 44);
    popup->headerText->bold = true;
    popup->adsTimeCooldown = 180;

    popup->winObj = UIFactory::CreateObject("Win", object, {40, 390, 640, 560});
    // The lines are 60 high and 70 apart. The fourth ends at 270, and the item grid begins at 290.
    popup->goldText = RewardLine(popup->winObj, "Gold", "icon_gold", 0);
    popup->gemText = RewardLine(popup->winObj, "Gem", "icon_gem", 70);
    popup->expText = RewardLine(popup->winObj, "Exp", "icon_exp", 140);
    popup->expText->fontSize = 24;
    popup->soulText = RewardLine(popup->winObj, "Soul", "icon_soul", 210);
    // With cells of 120 and gaps of 16, four fit in a line: 4 * 120 + 3 * 16 = 528 of 560, while
    // five would need 664. Two lines take 256 of the 260 in height, so eight items fit the area.
    popup->root = UIFactory::CreateObject("Items", popup->winObj, {40, 290, 560, 260});
    auto* layout = popup->root->AddComponent<LayoutGroup>();
    layout->kind = LayoutKind::Grid;
    layout->cellSize = {120, 120};
    layout->spacing = 16;
    layout->lineSpacing = 16;
    // The factory creates its cells below the object that carries the grid layout, so the layout
    // places them and the template's own position does not matter.
    popup->factory = popup->root->AddComponent<ItemEquipmentUIFactory>();
    popup->factory->templateObject = ItemCellTemplate;
    popup->factory->root = Ref<GameObject>(popup->root);

    popup->loseObj = UIFactory::CreateObject("Lose", object, {40, 390, 640, 560});
    UIFactory::CreateLabel("Message", popup->loseObj, {20, 150, 600, 120}, "The series is lost.\nIts rewards are gone.",
                           32, TextAlign::MiddleCenter, MainStyle::kMuted);

    popup->mmrObj = UIFactory::CreateObject("Report", object, {40, 390, 640, 560});
    popup->myMMR = UIFactory::CreateLabel("MyPoint", popup->mmrObj, {20, 20, 600, 50}, "", 30);
    popup->opMMR = UIFactory::CreateLabel("OppPoint", popup->mmrObj, {20, 80, 600, 50}, "", 30);
    UIFactory::CreateLabel("MyDamageCaption", popup->mmrObj, {20, 170, 600, 40}, "Your damage", 24,
                           TextAlign::MiddleLeft, MainStyle::kMuted);
    // The dark image has the same rectangle as the coloured one after it and serves as its track;
    // the horizontal fill then shows the damage as a part of the full length. The opponent's bar
    // below works the same way.
    UIFactory::CreateImage("MyDamageBack", popup->mmrObj, {20, 215, 480, 30}, "", Color::Rgb8(20, 22, 30));
    popup->myDamageImg =
        UIFactory::CreateImage("MyDamageBar", popup->mmrObj, {20, 215, 480, 30}, "", MainStyle::kAccent);
    popup->myDamageImg->fillMethod = FillMethod::Horizontal;
    popup->myDamageText = UIFactory::CreateLabel("MyDamage", popup->mmrObj, {510, 210, 110, 40}, "", 26);
    UIFactory::CreateLabel("OpDamageCaption", popup->mmrObj, {20, 270, 600, 40}, "Opponent's damage", 24,
                           TextAlign::MiddleLeft, MainStyle::kMuted);
    UIFactory::CreateImage("OpDamageBack", popup->mmrObj, {20, 315, 480, 30}, "", Color::Rgb8(20, 22, 30));
    popup->opDamageImg =
        UIFactory::CreateImage("OpDamageBar", popup->mmrObj, {20, 315, 480, 30}, "", Color::Rgb8(200, 60, 60));
    popup->opDamageImg->fillMethod = FillMethod::Horizontal;
    popup->opDamageText = UIFactory::CreateLabel("OpDamage", popup->mmrObj, {510, 310, 110, 40}, "", 26);
    // All three are hidden once they are built, because they overlap. The popup has to activate
    // the one that fits the result.
    popup->winObj->SetActive(false);
    popup->loseObj->SetActive(false);
    popup->mmrObj->SetActive(false);

    // Holds the buttons in one object, so they can be shown or hidden together. It starts where
    // the bodies end, at y 950, and stays inside the window, which ends at 1220.
    popup->tapToSkip = UIFactory::CreateObject("Buttons", object, {40, 950, 640, 250});
    Button* cont = UIFactory::CreateButton("Continue", popup->tapToSkip, {20, 10, 290, 100}, "Continue");
    cont->onClick.AddListener([popup] { popup->CloseAll(); });
    Button* menu = UIFactory::CreateButton("MainMenu", popup->tapToSkip, {330, 10, 290, 100}, "Main menu");
    menu->onClick.AddListener([popup] { popup->ReturnMainMenu(); });
    // The second row has three buttons of 190 with gaps of 15: 20 to 210, 225 to 415 and 430 to
    // 620, in line with the edges of the two above.
    Button* equipment = UIFactory::CreateButton("Equipment", popup->tapToSkip, {20, 130, 190, 100}, "Equipment");
    equipment->onClick.AddListener([popup] { popup->ReturnEquipment(); });
    Button* alchemy = UIFactory::CreateButton("Alchemy", popup->tapToSkip, {225, 130, 190, 100}, "Alchemy");
    alchemy->onClick.AddListener([popup] { popup->ReturnAlchemy(); });
    Button* shop = UIFactory::CreateButton("Shop", popup->tapToSkip, {430, 130, 190, 100}, "Shop");
    shop->onClick.AddListener([popup] { popup->ReturnShop(); });
    return popup;
}
}  // namespace

// Gives the duel the lengths the animators were built with. Because both use the same constants, a
// longer attack picture also lengthens the attack step; numbers written here directly could drift
// apart from the pictures. Fields not set here keep the defaults of DuelPace.
DuelPace LegacyDuelPace() {
    DuelPace pace;
    pace.attack = kAttackSeconds;
    pace.hit = kHitSeconds;
    pace.evade = kEvadeSeconds;
    pace.frame = 1.0f / 30.0f;
    return pace;
}

// The result is built after the duel, so as a later child of the same root it lies over the duel.
void BuildLegacyPopups(const ScreenRoots& roots) {
    BuildDuel(roots.popups);
    BuildResult(roots.popups);
}
