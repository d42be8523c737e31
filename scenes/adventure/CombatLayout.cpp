/*
 * Builds the fight's objects in code: the result popup, the combat view with two fighter sides and
 * an info panel, the ad countdown and the combat world. BuildAdventurePopups is the entry point
 * and creates the view before the world, because the world's manager is wired to that view. The
 * builders create an object, add its component, create the children and store their pointers in
 * the component's fields, so a field left unset here is a part the component cannot reach. Control
 * comes back through callbacks: buttons call component methods, and the combat manager reaches the
 * view through hooks set in BuildCombatWorld.
 */
#include <string>

#include "combat/CombatManager.h"
#include "combat/CombatParticipant.h"
#include "model/data/HeroData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/adventure/AdventureScreens.h"
#include "scenes/main/MainSceneStyle.h"
#include "scenes/ui/UISceneParts.h"
#include "screens/adventure/CombatText.h"
#include "screens/adventure/CombatTextManager.h"
#include "screens/adventure/PopupAds.h"
#include "screens/adventure/PopupCombat.h"
#include "screens/adventure/PopupCombat_ExternalInfo.h"
#include "screens/adventure/PopupCombat_ParticipantUI.h"
#include "screens/adventure/PopupCombat_ParticipantUI_EffectUI.h"
#include "screens/adventure/PopupCombat_ParticipantUI_SkillUI.h"
#include "screens/adventure/PopupFighting.h"
#include "screens/adventure/PopupFighting_Adventure.h"
#include "screens/adventure/PopupFighting_Instance.h"
#include "screens/adventure/PopupFighting_ItemUI.h"
#include "screens/adventure/PopupSelectEnemy.h"

namespace {
// BuildResult sets the cells four to a row, so eight make two rows of 150 units and use the full
// height of 300 of the Items box.
constexpr int kRewardCells = 8;
// At a pitch of 60 the fourth cell ends at 3 * 60 + 55 = 235 of the row's 340 units. A fifth would
// still fit, a sixth would end at 355 and stick out.
constexpr int kEffectCells = 4;
// Where the floating texts of each fighter start (canvas units, over the pictures).
constexpr float kLeftTextX = 185, kRightTextX = 535, kTextY = 430;

// Addresses of a mode component's four total fields. BuildResult writes the labels it creates
// through them, which lets one function fill the fields of different component classes. None may
// be null, because all four are dereferenced.
struct RewardTexts {
    Text** gold;
    Text** gem;
    Text** soul;
    Text** exp;
};

// One mode part's result: its own sign, the four totals and the item cells.
void BuildResult(GameObject* part, const std::string& heading, RewardTexts texts,
                 std::vector<PopupFighting_ItemUI*>& cells, GameObject*& win, GameObject*& lose) {
    // Both signs occupy the same box, so they start hidden and must not be shown together. They
    // reach the caller's fields through the two reference parameters.
    win = UIFactory::CreateLabel("Won", part, {60, 340, 600, 50}, heading + ": cleared", 28, TextAlign::MiddleCenter,
                                 MainStyle::kMuted)
              ->gameObject();
    lose = UIFactory::CreateLabel("Lost", part, {60, 340, 600, 50}, heading + ": the series is lost", 28,
                                  TextAlign::MiddleCenter, MainStyle::kMuted)
               ->gameObject();
    win->SetActive(false);
    lose->SetActive(false);
    GameObject* rewards = UIFactory::CreateObject("Rewards", part, {60, 400, 600, 170});
    const char* names[] = {"Gold", "Gem", "Soul", "Exp"};
    const char* icons[] = {"icon_gold", "icon_gem", "icon_soul", "icon_exp"};
    // Must keep the order of names and icons, since one index picks from all three arrays.
    Text** slots[] = {texts.gold, texts.gem, texts.soul, texts.exp};
    for (int i = 0; i < 4; ++i) {
        // Two columns and two rows: i = 3 gives x = 300 and y = 80, so the Exp icon lands at (320,
        // 90) and its total at (390, 90) inside Rewards.
        const float x = 300.0f * static_cast<float>(i % 2);
        const float y = 80.0f * static_cast<float>(i / 2);
        UIFactory::CreateImage(std::string(names[i]) + "Icon", rewards, {x + 20, y + 10, 56, 56}, icons[i]);
        *slots[i] =
            UIFactory::CreateLabel(names[i], rewards, {x + 90, y + 10, 200, 56}, "0", 32, TextAlign::MiddleLeft);
        (*slots[i])->bestFit = true;  // large sums shrink to fit the column
        (*slots[i])->minFontSize = 14;
    }
    GameObject* items = UIFactory::CreateObject("Items", part, {60, 590, 600, 300});
    for (int i = 0; i < kRewardCells; ++i) {
        // Remainder gives the column and integer division the row: i = 5 gives x = 150 and y =
        // 150, and the margin of 10 puts the cell at (160, 160).
        const float x = 150.0f * static_cast<float>(i % 4);
        const float y = 150.0f * static_cast<float>(i / 4);
        GameObject* cell = UIFactory::CreateObject("Item" + std::to_string(i + 1), items, {x + 10, y + 10, 130, 130});
        auto* ui = cell->AddComponent<PopupFighting_ItemUI>();
        ui->image_background = UIFactory::CreateImage("Background", cell, {0, 0, 130, 130});
        ui->image_icon = UIFactory::CreateImage("Icon", cell, {10, 10, 110, 110});
        ui->image_border = UIFactory::CreateImage("Border", cell, {0, 0, 130, 130});
        ui->text_property = UIFactory::CreateLabel("Property", cell, {40, 2, 86, 30}, "", 22, TextAlign::MiddleRight);
        ui->text_property->bestFit = true;  // large stacks shrink to fit the cell
        ui->text_property->minFontSize = 12;
        ui->object_lock =
            UIFactory::CreateImage("Lock", cell, {4, 4, 24, 24}, "", Color::Rgb8(230, 190, 60))->gameObject();
        ui->object_lock->SetActive(false);
        // Hidden until filled, so a fight with fewer than eight rewards shows no empty frames.
        cell->SetActive(false);
        // Appends without clearing: the caller's list has to be empty beforehand for index i to
        // mean cell i + 1.
        cells.push_back(ui);
    }
}

// Builds a slot from three layers: a dark square, the icon inset by 4 units on each side, and a
// shade of the icon's size. In an 80-unit slot the inner box is 72 wide. Icon and shade start
// hidden, so a side without that skill shows the bare square. The cooldown flag does not change
// what is built; it is only stored for the component.
PopupCombat_ParticipantUI_SkillUI* BuildSkill(const std::string& name, GameObject* parent, Rect rect, bool cooldown) {
    GameObject* object = UIFactory::CreateObject(name, parent, rect);
    auto* ui = object->AddComponent<PopupCombat_ParticipantUI_SkillUI>();
    UIFactory::CreateImage("Slot", object, {0, 0, rect.width, rect.height}, "", Color::Rgb8(20, 22, 30));
    ui->image_skillIcon = UIFactory::CreateImage("Icon", object, {4, 4, rect.width - 8, rect.height - 8});
    ui->image_cooldown = UIFactory::CreateImage("Cooldown", object, {4, 4, rect.width - 8, rect.height - 8}, "",
                                                Color{0.0f, 0.0f, 0.0f, 0.6f});
    // A radial fill lets the shade cover just a sector of the icon. Turning off its raycast keeps
    // it from catching touches meant for what lies beneath.
    ui->image_cooldown->fillMethod = FillMethod::Radial;
    ui->image_cooldown->raycastTarget = false;
    ui->useImageCooldown = cooldown;
    ui->image_skillIcon->gameObject()->SetActive(false);
    ui->image_cooldown->gameObject()->SetActive(false);
    return ui;
}

// Lays a coloured bar over a dark one in the same rectangle and returns only the coloured one. Its
// horizontal fill can then be cut to a fraction, and the dark back shows through where it ends.
Image* BuildBar(const std::string& name, GameObject* parent, Rect rect, Color color) {
    UIFactory::CreateImage(name + "Back", parent, rect, "", Color::Rgb8(20, 22, 30));
    Image* bar = UIFactory::CreateImage(name, parent, rect, "", color);
    bar->fillMethod = FillMethod::Horizontal;
    return bar;
}

// Builds one fighter's column, 340 by 560 units. Mirroring swaps only the header: normally the
// icon spans 0 to 90 and the level and bars start at 100, while mirrored they span 0 to 240 and
// the icon starts at 250. Picture, skills and effects keep the same places on both sides.
PopupCombat_ParticipantUI* BuildSide(const std::string& name, GameObject* parent, float x, bool mirrored) {
    GameObject* object = UIFactory::CreateObject(name, parent, {x, 110, 340, 560});
    auto* ui = object->AddComponent<PopupCombat_ParticipantUI>();
    ui->image_participantIcon = UIFactory::CreateImage("Icon", object, {mirrored ? 250.0f : 0.0f, 0, 90, 90});
    ui->text_participantLevel = UIFactory::CreateLabel("Level", object, {mirrored ? 0.0f : 100.0f, 0, 240, 40}, "", 26,
                                                       mirrored ? TextAlign::MiddleRight : TextAlign::MiddleLeft);
    ui->image_hpBar = BuildBar("HpBar", object, {mirrored ? 0.0f : 100.0f, 45, 240, 24}, Color::Rgb8(200, 60, 60));
    ui->image_staminaBar =
        BuildBar("StaminaBar", object, {mirrored ? 0.0f : 100.0f, 74, 240, 14}, Color::Rgb8(230, 190, 60));
    ui->sr_participantImage = UIFactory::CreateImage("Picture", object, {20, 110, 300, 300}, "");
    // Pictures that are not square keep their proportions inside the 300 by 300 box instead of
    // being stretched.
    ui->sr_participantImage->preserveAspect = true;
    ui->sr_participantImage->raycastTarget = false;
    GameObject* skills = UIFactory::CreateObject("Skills", object, {0, 420, 340, 80});
    // Slots are 80 wide at a pitch of 86, so the fourth ends at 258 + 80 = 338, just inside the
    // row. Auto cast is the one slot built with the cooldown flag off.
    ui->uiSkill_autoCast = BuildSkill("AutoCast", skills, {0, 0, 80, 80}, false);
    ui->uiSkill_activeLeft = BuildSkill("ActiveLeft", skills, {86, 0, 80, 80}, true);
    ui->uiSkill_activeRight = BuildSkill("ActiveRight", skills, {172, 0, 80, 80}, true);
    ui->uiSkill_trigger = BuildSkill("Trigger", skills, {258, 0, 80, 80}, true);
    GameObject* effects = UIFactory::CreateObject("Effects", object, {0, 505, 340, 55});
    for (int i = 0; i < kEffectCells; ++i) {
        GameObject* cell = UIFactory::CreateObject("Effect" + std::to_string(i + 1), effects,
                                                   {60.0f * static_cast<float>(i), 0, 55, 55});
        auto* e = cell->AddComponent<PopupCombat_ParticipantUI_EffectUI>();
        e->image_effectIcon = UIFactory::CreateImage("Icon", cell, {0, 0, 55, 55});
        e->image_cooldown = UIFactory::CreateImage("Duration", cell, {0, 0, 55, 55}, "", Color{0.0f, 0.0f, 0.0f, 0.5f});
        e->image_cooldown->fillMethod = FillMethod::Radial;
        e->text_stack = UIFactory::CreateLabel("Stack", cell, {25, 25, 30, 30}, "", 20, TextAlign::MiddleRight);
        // The stack number has a switch of its own, so an effect can be shown without a count.
        e->text_stack->gameObject()->SetActive(false);
        cell->SetActive(false);
        ui->uiEffects.push_back(e);
    }
    return ui;
}

// Builds the panel under the two sides, which end at 110 + 560 = 670 while this one starts at 700.
// The left column holds the fighter's stats, the right one a single skill that the arrow buttons
// step through.
PopupCombat_ExternalInfo* BuildExternalInfo(GameObject* parent) {
    GameObject* object = UIFactory::CreateObject("ExternalInfo", parent, {20, 700, 680, 560});
    UIFactory::CreateImage("Back", object, {0, 0, 680, 560}, "", MainStyle::kPanel);
    auto* info = object->AddComponent<PopupCombat_ExternalInfo>();
    info->image_infoIcon = UIFactory::CreateImage("Icon", object, {15, 15, 80, 80});
    info->text_infoName = UIFactory::CreateLabel("Name", object, {110, 15, 400, 45}, "", 30, TextAlign::MiddleLeft);
    info->text_infoLevel =
        UIFactory::CreateLabel("Level", object, {110, 60, 400, 35}, "", 24, TextAlign::MiddleLeft, MainStyle::kMuted);
    info->rect_infoExtra = UIFactory::CreateScrollView("Stats", object, {15, 110, 320, 430});
    // The label hangs under the scroll view's object, not the panel's, so its box is relative to
    // the view and starts at (0, 0).
    info->text_infoExtra = UIFactory::CreateLabel("Text", info->rect_infoExtra->gameObject(), {0, 0, 320, 430}, "", 20,
                                                  TextAlign::UpperLeft);
    // The icon is 12 units smaller than the border and shifted by 6, which leaves an even rim.
    info->image_skillBorder = UIFactory::CreateImage("SkillBorder", object, {350, 110, 90, 90});
    info->image_skillIcon = UIFactory::CreateImage("SkillIcon", object, {356, 116, 78, 78});
    info->text_skillLevel =
        UIFactory::CreateLabel("SkillLevel", object, {450, 110, 80, 40}, "", 26, TextAlign::MiddleLeft);
    Button* previous = UIFactory::CreateButton("PreviousSkill", object, {540, 110, 60, 60}, "<");
    // The lambdas hold a bare pointer to info. It sits on the object that is also the buttons'
    // parent, so it must not be removed while the buttons can still be pressed.
    previous->onClick.AddListener([info] { info->ShowPreviousSkill(); });
    Button* next = UIFactory::CreateButton("NextSkill", object, {605, 110, 60, 60}, ">");
    next->onClick.AddListener([info] { info->ShowNextSkill(); });
    info->rect_skillInfo = UIFactory::CreateScrollView("Skill", object, {350, 210, 315, 330});
    info->text_skillInfo = UIFactory::CreateLabel("Text", info->rect_skillInfo->gameObject(), {0, 0, 315, 330}, "", 20,
                                                  TextAlign::UpperLeft);
    return info;
}

// Builds one floating text from scratch. BuildCombatWorld hands this function itself to the text
// manager as the template, so its signature must stay fixed, and each call creates a new object
// under the given parent.
GameObject* CombatTextTemplate(GameObject* parent) {
    GameObject* object = UIFactory::CreateObject("CombatText", parent);
    RectTransform* rt = RectTransform::Of(object);
    // The object is created without a rectangle, so its box is set here, in the label's size, and
    // skipped if it has no RectTransform.
    if (rt) rt->SetAnchoredBox({0, 0}, {300, 50});
    auto* text = object->AddComponent<CombatText>();
    text->text = UIFactory::CreateLabel("Label", object, {0, 0, 300, 50}, "", 34);
    text->text->bold = true;
    text->flySpeed = 80.0f;
    text->duration = 0.6f;
    text->fadeTime = 0.4f;
    return object;
}
}  // namespace

// The combat view has to exist before BuildCombatWorld, which takes its pointer. The view hangs
// under the popup root, while the world hangs directly under the canvas.
void BuildAdventurePopups(const ScreenRoots& roots) {
    BuildPopupSelectEnemy(roots.popups);
    BuildPopupFighting(roots.popups);
    PopupCombat* view = BuildPopupCombat(roots.popups);
    BuildPopupAds(roots.popups);
    BuildCombatWorld(roots.canvas, view);
}

// Builds the result popup with one part per fight mode in a shared frame. The Adventure part is
// left active and the Instance part hidden, as their results are laid out in the same places.
PopupFighting* BuildPopupFighting(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupFighting", popupRoot);
    UIFactory::CreateImage("Window", object, {40, 160, 640, 960}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupFighting>();
    popup->combat_music = "bg_fight";
    popup->win_music = "fx_win";
    popup->lose_music = "fx_lose";
    popup->normal_bg_music = "bg_main";
    popup->object_Win = UIFactory::CreateLabel("Victory", object, {60, 200, 600, 110}, "VICTORY", 64,
                                               TextAlign::MiddleCenter, Color::Rgb8(240, 200, 80))
                            ->gameObject();
    popup->object_Lose = UIFactory::CreateLabel("Defeat", object, {60, 200, 600, 110}, "DEFEAT", 64,
                                                TextAlign::MiddleCenter, Color::Rgb8(220, 80, 80))
                             ->gameObject();
    // The two headlines share one box, so neither may be visible before the outcome is known.
    popup->object_Win->SetActive(false);
    popup->object_Lose->SetActive(false);

    GameObject* adventure = UIFactory::CreateObject("Adventure", object);
    auto* a = adventure->AddComponent<PopupFighting_Adventure>();
    a->baseSpeed = 1.0f;
    a->speedPerMonster = 0.25f;
    // The braces pass the addresses of the component's own fields, so BuildResult fills them in
    // place. The same call serves the Instance part below with that component's fields.
    BuildResult(adventure, "Adventure", {&a->text_gold, &a->text_gem, &a->text_soul, &a->text_exp}, a->itemUIs,
                a->object_win, a->object_lose);
    popup->adventure = a;

    GameObject* instance = UIFactory::CreateObject("Instance", object);
    auto* in = instance->AddComponent<PopupFighting_Instance>();
    in->combatSpeed = 1.5f;
    BuildResult(instance, "Instance", {&in->text_gold, &in->text_gem, &in->text_soul, &in->text_exp}, in->itemUIs,
                in->object_win, in->object_lose);
    popup->instance = in;
    instance->SetActive(false);
    // Called once the popup holds its other two parts; it gets both the frame and the popup
    // component.
    BuildArenaFightPart(object, popup);

    Button* close = UIFactory::CreateButton("Close", object, {235, 1000, 250, 90}, "Close");
    close->onClick.AddListener([popup] { popup->Close(); });
    // Close hangs on the frame and not on a mode part, so hiding a part does not take it away. The
    // popup gets it through this list instead.
    popup->shareObjects.push_back(close->gameObject());
    return popup;
}

// Builds the view the player watches during a fight. The left side spans 15 to 355 and the right
// one 365 to 705, which leaves a gap of 10 between them.
PopupCombat* BuildPopupCombat(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupCombat", popupRoot);
    // The name matters: BuildCombatWorld looks for an image called Background in this popup to
    // change the scenery. Under another name it would find none, and bg_meadow would stay.
    UIFactory::CreateBackground("Background", object, Color::White(), "bg_meadow");
    auto* popup = object->AddComponent<PopupCombat>();
    popup->text_timer = UIFactory::CreateLabel("Timer", object, {260, 20, 200, 70}, "90", 48);
    popup->text_timer->bold = true;
    // Back and number share a parent, so the counter can be shown or hidden as a unit.
    popup->object_attackTimes = UIFactory::CreateObject("AttackTimes", object, {260, 90, 200, 50});
    UIFactory::CreateImage("Back", popup->object_attackTimes, {0, 0, 200, 50}, "", MainStyle::kDim);
    popup->text_attackTimes = UIFactory::CreateLabel("Text", popup->object_attackTimes, {0, 0, 200, 50}, "", 30);
    popup->leftParticipant = BuildSide("Left", object, 15, false);
    popup->rightParticipant = BuildSide("Right", object, 365, true);
    popup->externalInfo = BuildExternalInfo(object);
    return popup;
}

PopupAds* BuildPopupAds(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupAds", popupRoot);
    UIFactory::CreateImage("Window", object, {110, 480, 500, 320}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupAds>();
    UIFactory::CreateLabel("Caption", object, {130, 500, 460, 60}, "An ad starts in", 30);
    popup->adsText = UIFactory::CreateLabel("Count", object, {130, 570, 460, 90}, "", 60);
    Button* cancel = UIFactory::CreateButton("Cancel", object, {235, 690, 250, 80}, "Cancel");
    cancel->onClick.AddListener([popup] { popup->CancelAds(); });
    popup->cancelButton = cancel->gameObject();
    // The countdown opens without a way to cancel; this button works only after its object has
    // been activated.
    popup->cancelButton->SetActive(false);
    return popup;
}

// Builds the combat manager, the two fighters and the floating texts. The view may be null: the
// manager then gets no hooks and a null popup, but the world is still built and returned.
GameObject* BuildCombatWorld(GameObject* canvas, PopupCombat* view) {
    GameObject* world = UIFactory::CreateObject("Combat", canvas);
    auto* manager = world->AddComponent<CombatManager>();
    GameObject* left = UIFactory::CreateObject("LeftFighter", world);
    GameObject* right = UIFactory::CreateObject("RightFighter", world);
    auto* l = left->AddComponent<CombatParticipant>();
    auto* r = right->AddComponent<CombatParticipant>();
    // Each x is the middle of a picture: 15 + 20 + 150 = 185 on the left and 365 + 20 + 150 = 535
    // on the right, from the side's x, the picture's inset and half its width.
    const CombatTextPosition leftPos{kLeftTextX, kTextY, 0}, rightPos{kRightTextX, kTextY, 0};
    // The pairs are copies, but p is a pointer, so the assignments reach the real participants.
    for (auto [p, pos] : {std::pair{l, leftPos}, std::pair{r, rightPos}}) {
        p->text_spawn_pos_Damage = pos;
        // The kinds of text start at separate heights, 430, 370 and 310, so that damage, notices
        // and effects do not cover each other. Positive and negative effects share the last one.
        p->text_spawn_pos_Notify = {pos.x, pos.y - 60, 0};
        p->text_spawn_pos_PositiveEffect = {pos.x, pos.y - 120, 0};
        p->text_spawn_pos_NegativeEffect = {pos.x, pos.y - 120, 0};
        p->textOffsetPerStack = 30;
    }
    GameObject* texts = UIFactory::CreateObject("Texts", world);
    auto* textManager = world->AddComponent<CombatTextManager>();
    textManager->root = texts;
    // Stores the function, not a result, so no floating text exists yet when the world is
    // returned.
    textManager->obj_combatText = CombatTextTemplate;
    textManager->randomRange = 40;
    textManager->gradient_notify = Color::Rgb8(240, 240, 240);
    textManager->gradient_hp_lost = Color::Rgb8(240, 80, 70);
    textManager->gradient_hp_regen = Color::Rgb8(90, 220, 110);
    textManager->gradient_positive_effect = Color::Rgb8(120, 190, 255);
    textManager->gradient_negative_effect = Color::Rgb8(250, 170, 60);
    manager->textManager = textManager;
    manager->popupCombat = view;
    if (view) {
        // The fight background follows the map; the view's backdrop shows it.
        Image* background = nullptr;
        // Passing true includes inactive objects, which matters because the popup may be closed at
        // this point. The first match is kept.
        for (Image* image : view->gameObject()->GetComponentsInChildren<Image>(true))
            if (!background && image->gameObject()->name() == "Background") background = image;
        // Captures the image found above, so the search runs once and not at each change. If none
        // was found, the hook does nothing.
        manager->onBackgroundChanged = [background](const std::string& bg) {
            if (background) background->SetSprite(bg);
        };
        // The attacker goes to the left side and any other value to the right. A missing side is
        // skipped.
        manager->showSimulatorSide = [view](CombatSide side, const HeroData& heroClass, int level) {
            PopupCombat_ParticipantUI* ui = side == CombatSide::ATTACKER ? view->LeftSide() : view->RightSide();
            if (!ui) return;
            ui->SetIcon(heroClass.Icon());
            ui->SetImage(heroClass.Image());
            ui->SetLevel(level);
        };
        manager->showOpponentInfo = [view](CombatParticipant& opponent) {
            if (PopupCombat_ExternalInfo* info = view->ExternalInfo()) {
                // Init comes before the opponent is set, so the panel is prepared before it
                // receives data.
                info->Init();
                info->SetCombatParcitipantInfo(&opponent);
            }
        };
    }
    // Comes last, when the text manager, the popup and the hooks are in place, so nothing the
    // manager does with the fighters can meet a half-wired world.
    manager->SetParticipants(l, r);
    return world;
}
