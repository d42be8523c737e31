// The balancing editor's scene: the panel with its three views, the two test-hero
// editors side by side (owner left, opponent right), the simulator, the comparison
// and the two inspectors. Paths such as "UI/Panels/GE_PanelMain/Combat/Owner/Level"
// are what the test driver and scripted runs use.
#include <string>

#include "combat/CombatManager.h"
#include "combat/CombatParticipant.h"
#include "core/data/Datas.h"
#include "core/ui/UIInvoker.h"
#include "model/data/HeroData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/main/MainSceneStyle.h"
#include "scenes/ui/UISceneParts.h"
#include "tools/balancing/BalancingScene.h"
#include "tools/balancing/GE_Inspectors.h"
#include "tools/balancing/GE_PanelMain.h"
#include "tools/balancing/GE_PanelMain_Combat_HeroEdit.h"
#include "tools/balancing/GE_PopupFightingInfo.h"
#include "tools/balancing/GE_PopupUnitInfo.h"
#include "tools/balancing/GE_Widgets.h"

namespace {

using MainStyle::LabelOf;

// The popup windows, the frames of skill and item slots, and the small secondary buttons, in that
// order.
const Color kWindow = Color::Rgb8(36, 42, 62);
const Color kSlot = Color::Rgb8(50, 56, 80);
const Color kSmall = Color::Rgb8(60, 74, 110);

// Makes a button whose caption shrinks to fit: size is the largest font used and 12 the smallest,
// so a long caption gets smaller before it is cut. A size below 12 would turn that range upside
// down.
Button* MakeButton(const std::string& name, GameObject* parent, Rect rect, const std::string& label, int size = 24,
                   Color color = MainStyle::kButton) {
    Button* b = UIFactory::CreateButton(name, parent, rect, label, "", color);
    Text* t = LabelOf(b);
    t->fontSize = size;
    t->bestFit = true;
    t->minFontSize = 12;
    return b;
}

// The label counterpart of MakeButton, with the same shrinking down to 12. Text that should keep
// its size and scroll has to go to UIFactory::CreateLabel directly, as the skill description does.
Text* MakeLabel(const std::string& name, GameObject* parent, Rect rect, const std::string& text, int size = 24,
                TextAlign align = TextAlign::MiddleCenter, Color color = Color::White()) {
    Text* t = UIFactory::CreateLabel(name, parent, rect, text, size, align, color);
    t->bestFit = true;
    t->minFontSize = 12;
    return t;
}

// One result row: the key on the left, the value on the right.
Template PropertyRow(float width) {
    // width is captured by value because the pool calls this function long after PropertyRow has
    // returned. At a width of 620 the key runs from 8 to 359.6 and the value from there to 612,
    // which leaves a margin of 8 on both sides.
    return [width](GameObject* parent) {
        GameObject* o = UIFactory::CreateObject("Row", parent, {0, 0, width, 40});
        auto* row = o->AddComponent<GE_UIPropertyInfo>();
        row->text_key = MakeLabel("Key", o, {8, 0, width * 0.58f - 8, 40}, "", 20, TextAlign::MiddleLeft);
        row->text_value =
            MakeLabel("Value", o, {width * 0.58f, 0, width * 0.42f - 8, 40}, "", 20, TextAlign::MiddleRight);
        // The template is handed over inactive, so a row stays unseen until it is switched on.
        o->SetActive(false);
        return o;
    };
}

// Makes a pool that builds its rows from PropertyRow and puts them under rowsRoot. The pool sits
// on an object of its own beside the list, so clearing the children of the list does not take the
// pool with them. The width should be that of the scroll view, or the values will not end at its
// right edge.
GE_UIPropertyInfo_Factory* RowPool(GameObject* parent, GameObject* rowsRoot, float width) {
    auto* pool = UIFactory::CreateObject("RowPool", parent)->AddComponent<GE_UIPropertyInfo_Factory>();
    pool->templateObject = PropertyRow(width);
    pool->root = rowsRoot;
    return pool;
}

// Rows belong under the content object, which is what scrolls; put under the scroll view itself
// they would stay in place.
GameObject* ScrollContent(ScrollRect* scroll) { return scroll->content->gameObject(); }

// One attribute line of a hero editor, 360 wide like the editor itself. The component gets its
// label and its buttons through its fields, and no click handler is attached here. state tells the
// row which attribute it stands for, so it has to match the field the caller stores the row in.
GE_Attribute* AttributeRow(GameObject* parent, const std::string& name, const std::string& caption,
                           GE_Attribute_Add state, float y) {
    GameObject* o = UIFactory::CreateObject(name, parent, {0, y, 360, 46});
    auto* row = o->AddComponent<GE_Attribute>();
    row->state = state;
    MakeLabel("Caption", o, {10, 0, 70, 46}, caption, 22, TextAlign::MiddleLeft, MainStyle::kMuted);
    row->text_attribute = MakeLabel("Value", o, {80, 0, 80, 46}, "0", 24);
    // The object is named Add1 but reads "All": this press stands for all free points, not for
    // one. The name is part of the path that scripts use, so it is not free to follow the caption.
    row->btn_addx1 = MakeButton("Add1", o, {165, 3, 58, 40}, "All", 20, kSmall);
    row->btn_addx5 = MakeButton("Add5", o, {228, 3, 58, 40}, "+5", 20, kSmall);
    row->btn_addx10 = MakeButton("Add10", o, {291, 3, 62, 40}, "+10", 20, kSmall);
    return row;
}

// Builds one skill slot: the icon to press for the inspector, the level below it and two buttons
// that step through the skills. The handlers keep a plain pointer to the slot; that holds because
// the buttons are children of the object the slot lives on.
GE_SkillIcon* SkillSlot(GameObject* parent, const std::string& name, GE_Skill state, float x, float y) {
    GameObject* o = UIFactory::CreateObject(name, parent, {x, y, 84, 122});
    auto* slot = o->AddComponent<GE_SkillIcon>();
    slot->state = state;
    Button* inspect = UIFactory::CreateButton("Inspect", o, {12, 0, 60, 60}, "", "", kSlot);
    // The button shows a picture only, so its empty caption is switched off.
    LabelOf(inspect)->gameObject()->SetActive(false);
    // The border is the button's own image and not a child, so whatever the slot shows as border
    // is also the surface that is pressed.
    slot->image_skillBorder = inspect->gameObject()->GetComponent<Image>();
    slot->image_skillIcon = UIFactory::CreateImage("Icon", inspect->gameObject(), {6, 6, 48, 48});
    slot->text_skillLevel = MakeLabel("Level", o, {0, 60, 84, 24}, "0", 20);
    inspect->onClick.AddListener([slot] { slot->OnClick(); });
    Button* prev = MakeButton("Previous", o, {0, 86, 40, 36}, "<", 22, kSmall);
    prev->onClick.AddListener([slot] { slot->ChangePreviousSkill(); });
    Button* next = MakeButton("Next", o, {44, 86, 40, 36}, ">", 22, kSmall);
    next->onClick.AddListener([slot] { slot->ChangeNextSkill(); });
    return slot;
}

// Builds one equipment slot out of two layers: a frame that is always there and takes the press,
// and a cell inside it with everything that belongs to an item. Showing or hiding the cell is
// enough to switch between a filled and an empty slot.
GE_ItemIcon* ItemSlot(GameObject* parent, const std::string& name, GE_Item state, float x, float y) {
    GameObject* o = UIFactory::CreateObject(name, parent, {x, y, 112, 116});
    auto* slot = o->AddComponent<GE_ItemIcon>();
    slot->state = state;
    // The frame stays when the cell (the border's parent) is hidden, so an empty slot
    // can still be pressed to make an item.
    Button* frame = UIFactory::CreateButton("Slot", o, {16, 0, 80, 80}, "", "", kSlot);
    LabelOf(frame)->gameObject()->SetActive(false);
    frame->onClick.AddListener([slot] { slot->OnClick(); });
    GameObject* cell = UIFactory::CreateObject("Cell", frame->gameObject());
    slot->image_background = UIFactory::CreateImage("Background", cell, {0, 0, 80, 80});
    slot->image_border = UIFactory::CreateImage("Border", cell, {0, 0, 80, 80});
    slot->image_icon = UIFactory::CreateImage("Icon", cell, {8, 8, 64, 64});
    slot->text_property = MakeLabel("Property", cell, {0, 56, 76, 24}, "", 18, TextAlign::MiddleRight);
    // A slot starts empty. The cell is hidden as a whole, which takes background, border, icon and
    // property text with it.
    cell->SetActive(false);
    // Pairs an object name and a caption with the method to run, so the four small buttons can
    // share one loop.
    struct Command {
        const char* name;
        const char* label;
        void (GE_ItemIcon::*run)();
    };
    // LevelDown and LevelUp are names of objects only: the methods behind them lower and raise the
    // rarity. The names end up in the paths used by the test driver.
    static constexpr Command kCommands[] = {{"LevelDown", "-", &GE_ItemIcon::DecreaseRarity},
                                            {"LevelUp", "+", &GE_ItemIcon::IncreaseRarity},
                                            {"Rarity", "R", &GE_ItemIcon::RefreshRarity},
                                            {"Remove", "x", &GE_ItemIcon::RemoveItem}};
    // Buttons 26 wide at steps of 28 start at 0, 28, 56 and 84, so the last ends at 110 in a slot
    // of 112. A fifth command would need narrower buttons as well as a higher loop limit.
    for (int i = 0; i < 4; ++i) {
        Button* b =
            MakeButton(kCommands[i].name, o, {static_cast<float>(i * 28), 84, 26, 32}, kCommands[i].label, 20, kSmall);
        // Copied out so that the handler holds the method itself and does not depend on the loop
        // variable, which is gone by the time of a press.
        auto run = kCommands[i].run;
        b->onClick.AddListener([slot, run] { (slot->*run)(); });
    }
    return slot;
}

// Steps an editor to the next class in the order of the data and wraps at the end: with three
// classes, the one at index 2 leads to (2 + 1) % 3 = 0. A class that is not in the data leads to
// the first one.
void NextClass(GE_PanelMain_Combat_HeroEdit& editor) {
    const auto* classes = Datas::TryGetDict<HeroDataDictionary>();
    // Without classes the editor keeps what it has; going on would ask an empty dictionary for its
    // entry 0.
    if (!classes || classes->Count() == 0) return;
    int index = 0;
    for (int i = 0; i < classes->Count(); ++i)
        if (classes->At(i)->CodeId() == editor.hero_class) index = (i + 1) % classes->Count();
    editor.hero_class = classes->At(index)->CodeId();
    // Comes after the new class is set, so the hero is started afresh as that class and does not
    // keep the old one's level, skills or items.
    editor.ResetAll();
}

// Builds one complete test-hero editor and fills in the fields its component works with.
// Everything is placed relative to the editor's own object, so the same code serves both sides and
// only x differs. It is 360 wide, half of the 720 that the two take together.
GE_PanelMain_Combat_HeroEdit* HeroEditor(GameObject* parent, const std::string& name, const std::string& heroClass,
                                         float x) {
    GameObject* o = UIFactory::CreateObject(name, parent, {x, 0, 360, 1180});
    auto* e = o->AddComponent<GE_PanelMain_Combat_HeroEdit>();
    e->hero_class = heroClass;
    e->text_name = MakeLabel("Name", o, {10, 10, 255, 40}, "", 28);
    // The editor's class is scene data; this button steps it through the classes of the
    // data, starting the hero afresh.
    Button* classButton = MakeButton("Class", o, {270, 10, 80, 40}, "Class", 22, kSmall);
    classButton->onClick.AddListener([e] { NextClass(*e); });
    e->input_levelSet = UIFactory::CreateInputField("Level", o, {10, 58, 150, 50}, "Level");
    Button* setLevel = MakeButton("SetLevel", o, {170, 58, 180, 50}, "Set level");
    setLevel->onClick.AddListener([e] { e->SetLevel(); });
    Button* quality = MakeButton("Quality", o, {10, 118, 160, 50}, "");
    // The quality button has no caption of its own: its label is the text the editor writes the
    // current quality into.
    e->text_quality = LabelOf(quality);
    quality->onClick.AddListener([e] { e->ChangeRdItemQuality(); });
    Button* items = MakeButton("RandomItems", o, {180, 118, 170, 50}, "Random items");
    items->onClick.AddListener([e] { e->RandomItem(); });
    Button* skills = MakeButton("AutoSkill", o, {10, 178, 160, 50}, "Auto skills");
    skills->onClick.AddListener([e] { e->AutoSkill(); });
    MakeLabel("FreeCaption", o, {180, 178, 90, 50}, "Free", 22, TextAlign::MiddleLeft, MainStyle::kMuted);
    e->text_pointLeft = MakeLabel("PointLeft", o, {270, 178, 80, 50}, "0", 26);

    // Rows are 46 high at steps of 48, from 238 to 476, which ends just above the skill slots at
    // 490. A sixth row would run into them.
    e->att_strength = AttributeRow(o, "Strength", "STR", GE_Attribute_Add::Strength, 238);
    e->att_agility = AttributeRow(o, "Agility", "AGI", GE_Attribute_Add::Agility, 286);
    e->att_vitality = AttributeRow(o, "Vitality", "VIT", GE_Attribute_Add::Vitality, 334);
    e->att_dexterity = AttributeRow(o, "Dexterity", "DEX", GE_Attribute_Add::Dexterity, 382);
    e->att_intelligent = AttributeRow(o, "Intelligent", "INT", GE_Attribute_Add::Intelligent, 430);

    // Four slots of 84 at steps of 88, the last ending at 352 of 360.
    e->sk_ac = SkillSlot(o, "Autocast", GE_Skill::Autocast, 4, 490);
    e->sk_at_1 = SkillSlot(o, "ActiveLeft", GE_Skill::ActiveLeft, 92, 490);
    e->sk_at_2 = SkillSlot(o, "ActiveRight", GE_Skill::ActiveRight, 180, 490);
    e->sk_tg = SkillSlot(o, "Trigger", GE_Skill::Trigger, 268, 490);

    // field is a pointer to a member, which lets the loop below store each slot in the right field
    // of the editor without nine separate statements.
    struct SlotPlace {
        const char* name;
        GE_Item item;
        Ref<GE_ItemIcon> GE_PanelMain_Combat_HeroEdit::*field;
    };
    // The order here is the order on the screen, row by row. The array has GE_ITEM_COUNT entries:
    // should that count grow without a new line here, the last entries would have a null name and
    // a null field, and the loop would write through them.
    const SlotPlace places[GE_ITEM_COUNT] = {
        {"Helm", GE_Item::HELM, &GE_PanelMain_Combat_HeroEdit::eq_helm},
        {"Armor", GE_Item::ARMOR, &GE_PanelMain_Combat_HeroEdit::eq_armor},
        {"Gloves", GE_Item::GLOVES, &GE_PanelMain_Combat_HeroEdit::eq_gloves},
        {"Boots", GE_Item::BOOTS, &GE_PanelMain_Combat_HeroEdit::eq_boots},
        {"Amulet", GE_Item::AMULET, &GE_PanelMain_Combat_HeroEdit::eq_amulet},
        {"Accessory", GE_Item::ACCESSORY, &GE_PanelMain_Combat_HeroEdit::eq_accessory},
        {"Charm", GE_Item::CHARM, &GE_PanelMain_Combat_HeroEdit::eq_charm},
        {"SecondaryWeapon", GE_Item::SECONDARY_WEAPON, &GE_PanelMain_Combat_HeroEdit::eq_secondaryWp},
        {"PrimaryWeapon", GE_Item::PRIMARY_WEAPON, &GE_PanelMain_Combat_HeroEdit::eq_primaryWp},
    };
    for (int i = 0; i < GE_ITEM_COUNT; ++i) {
        const float sx = 4.0f + static_cast<float>(i % 3) * 118.0f;
        // i / 3 has to be divided as whole numbers before the cast, as it is the row number.
        // SecondaryWeapon, at index 7, gets column 1 and row 2, so x is 122 and y is 878.
        const float sy = 630.0f + static_cast<float>(i / 3) * 124.0f;
        e->*places[i].field = ItemSlot(o, places[i].name, places[i].item, sx, sy);
    }
    return e;
}

// The popup that runs a batch of fights and lists its totals. It is given the scene's one
// CombatManager, so that object must exist before this is called and has to outlive the popup.
GE_PopupFightingInfo* BuildSimulator(GameObject* popups, CombatManager* manager) {
    GameObject* o = MainStyle::PopupFrame("GE_PopupFightingInfo", popups);
    auto* popup = o->AddComponent<GE_PopupFightingInfo>();
    UIFactory::CreateImage("Window", o, {30, 120, 660, 1040}, "", kWindow);
    MakeLabel("Title", o, {50, 140, 620, 60}, "Fight simulator", 34);
    MakeLabel("FightsCaption", o, {50, 220, 170, 60}, "Fights", 26, TextAlign::MiddleLeft, MainStyle::kMuted);
    popup->input = UIFactory::CreateInputField("Fights", o, {220, 220, 220, 60}, "5");
    Button* run = MakeButton("Run", o, {460, 220, 210, 60}, "Run", 28, MainStyle::kAccent);
    run->onClick.AddListener([popup] { popup->SimulateCombat(); });
    popup->text_progress =
        MakeLabel("Progress", o, {50, 290, 620, 50}, "", 24, TextAlign::MiddleLeft, MainStyle::kMuted);
    ScrollRect* rows = UIFactory::CreateScrollView("Rows", o, {50, 350, 620, 690});
    // The popup and its pool are given the same list; if they differed, rows would be made in one
    // place and looked for in another.
    popup->rowRoot = ScrollContent(rows);
    popup->factory = RowPool(o, ScrollContent(rows), 620);
    popup->cb = manager;
    Button* close = MakeButton("Close", o, {260, 1070, 200, 70}, "Close", 28);
    close->onClick.AddListener([popup] { popup->Close(); });
    return popup;
}

GE_PopupUnitInfo* BuildComparison(GameObject* popups) {
    GameObject* o = MainStyle::PopupFrame("GE_PopupUnitInfo", popups);
    auto* popup = o->AddComponent<GE_PopupUnitInfo>();
    UIFactory::CreateImage("Window", o, {10, 100, 700, 1080}, "", kWindow);
    MakeLabel("Title", o, {30, 115, 660, 50}, "Compare", 34);
    ScrollRect* owner = UIFactory::CreateScrollView("Owner", o, {20, 170, 336, 900});
    ScrollRect* opponent = UIFactory::CreateScrollView("Opponent", o, {364, 170, 336, 900});
    popup->root_owner = ScrollContent(owner);
    popup->root_opponent = ScrollContent(opponent);
    // There are two lists but a single pool. Its root starts as the owner's list, and the popup
    // holds both roots to tell the sides apart. Both views are 336 wide, so one row template fits
    // either of them.
    popup->factory = RowPool(o, ScrollContent(owner), 336);
    Button* close = MakeButton("Close", o, {260, 1090, 200, 70}, "Close", 28);
    close->onClick.AddListener([popup] { popup->Close(); });
    return popup;
}

// Shows one item in detail. The cell repeats the layers of an item slot at a larger scale, with
// the icon set in by 12 on each side (12 + 96 + 12 = 120).
GE_PopupItemInspect* BuildItemInspector(GameObject* popups) {
    GameObject* o = MainStyle::PopupFrame("GE_PopupItemInspect", popups);
    auto* popup = o->AddComponent<GE_PopupItemInspect>();
    UIFactory::CreateImage("Window", o, {60, 240, 600, 800}, "", kWindow);
    GameObject* cell = UIFactory::CreateObject("Cell", o, {80, 260, 120, 120});
    popup->image_background = UIFactory::CreateImage("Background", cell, {0, 0, 120, 120});
    popup->image_border = UIFactory::CreateImage("Border", cell, {0, 0, 120, 120});
    popup->image_icon = UIFactory::CreateImage("Icon", cell, {12, 12, 96, 96});
    popup->text_property = MakeLabel("Property", cell, {0, 88, 114, 30}, "", 22, TextAlign::MiddleRight);
    // The field takes the object and not the image, so the lock can be shown or hidden as a whole.
    popup->object_lock = UIFactory::CreateImage("Lock", cell, {4, 4, 28, 28}, "", kSlot)->gameObject();
    popup->text_name = MakeLabel("Name", o, {215, 260, 425, 60}, "", 28, TextAlign::MiddleLeft);
    popup->text_basicInfo = MakeLabel("BasicInfo", o, {215, 320, 425, 60}, "", 22, TextAlign::MiddleLeft);
    popup->text_itemProperties = MakeLabel("Properties", o, {80, 400, 560, 460}, "", 24, TextAlign::UpperLeft);
    popup->text_goldPrice = MakeLabel("Price", o, {80, 870, 560, 50}, "", 24, TextAlign::MiddleLeft);
    Button* close = MakeButton("Close", o, {260, 950, 200, 70}, "Close", 28);
    close->onClick.AddListener([popup] { popup->Close(); });
    return popup;
}

GE_PopupSkillInspect* BuildSkillInspector(GameObject* popups) {
    GameObject* o = MainStyle::PopupFrame("GE_PopupSkillInspect", popups);
    auto* popup = o->AddComponent<GE_PopupSkillInspect>();
    UIFactory::CreateImage("Window", o, {60, 180, 600, 920}, "", kWindow);
    popup->image_skillBG = UIFactory::CreateImage("Background", o, {80, 200, 120, 120}, "", kSlot);
    // A child of the background, so its position counts from there: 12,12 centres 96 in 120,
    // wherever the background is moved.
    popup->image_skillIcon = UIFactory::CreateImage("Icon", popup->image_skillBG->gameObject(), {12, 12, 96, 96});
    popup->text_skillName = MakeLabel("Name", o, {215, 200, 425, 60}, "", 30, TextAlign::MiddleLeft);
    popup->text_skillLevel = MakeLabel("Level", o, {215, 260, 425, 50}, "", 26, TextAlign::MiddleLeft);
    popup->text_skillInfo = MakeLabel("Info", o, {80, 330, 560, 150}, "", 22, TextAlign::UpperLeft);
    ScrollRect* scroll = UIFactory::CreateScrollView("Description", o, {80, 490, 560, 400});
    popup->rect_description = scroll;
    // Made without MakeLabel on purpose of layout: best fit would squeeze a long text into the 400
    // of the view, where it is meant to be scrolled.
    Text* description =
        UIFactory::CreateLabel("Text", ScrollContent(scroll), {0, 0, 560, 400}, "", 22, TextAlign::UpperLeft);
    popup->text_skillDescription = description;
    popup->text_toolTips = MakeLabel("ToolTips", o, {80, 900, 560, 10}, "", 12);
    MakeLabel("CostCaption", o, {80, 910, 300, 50}, "Upgrade cost", 24, TextAlign::MiddleLeft, MainStyle::kMuted);
    popup->text_upgradeCost = MakeLabel("Cost", o, {380, 910, 260, 50}, "", 26, TextAlign::MiddleRight);
    Button* close = MakeButton("Close", o, {260, 1000, 200, 70}, "Close", 28);
    close->onClick.AddListener([popup] { popup->Close(); });
    return popup;
}

void BuildPanel(GameObject* panels) {
    GameObject* o = MainStyle::ScreenFrame("GE_PanelMain", panels);
    auto* panel = o->AddComponent<GE_PanelMain>();
    // Marks this panel as the one to open first; it is the only panel this scene builds.
    panel->isDefault = true;

    GameObject* menu = UIFactory::CreateObject("Main", o);
    MakeLabel("Title", menu, {60, 300, 600, 100}, "Balancing editor", 48);
    MakeLabel("Hint", menu, {60, 400, 600, 60}, "Build two test heroes and let them fight", 24, TextAlign::MiddleCenter,
              MainStyle::kMuted);
    Button* toCombat = MakeButton("Combat", menu, {160, 520, 400, 100}, "Heroes and fights", 32);
    // The views are never switched by the buttons themselves. Each handler goes through the panel,
    // which is given all three views through its fields main, combat and progress.
    toCombat->onClick.AddListener([panel] { panel->OpenCombat(); });
    Button* toProgress = MakeButton("Progress", menu, {160, 660, 400, 100}, "Progress", 32);
    toProgress->onClick.AddListener([panel] { panel->OpenProgress(); });
    panel->main = menu;

    GameObject* combatObject = UIFactory::CreateObject("Combat", o);
    auto* combat = combatObject->AddComponent<GE_PanelMain_Combat>();
    // The class names are code ids from the hero data and only the starting choice, as the Class
    // button moves on from them. The editors end at 1180, just above the row of buttons at 1190.
    combat->ownerHero = HeroEditor(combatObject, "Owner", "warrior", 0);
    combat->opponentHero = HeroEditor(combatObject, "Opponent", "ranger", 360);
    Button* back = MakeButton("Back", combatObject, {20, 1190, 200, 70}, "Back", 28);
    back->onClick.AddListener([panel, combat] {
        // The combat view gets its own Back command first, while it is still the open view; only
        // then does the panel return to the default one.
        combat->Command_Back();
        panel->OpenDefault();
    });
    Button* compare = MakeButton("Compare", combatObject, {260, 1190, 200, 70}, "Compare", 28);
    compare->onClick.AddListener([combat] { combat->Command_ShowInfo(); });
    Button* fight = MakeButton("Fight", combatObject, {500, 1190, 200, 70}, "Fight", 28, MainStyle::kAccent);
    fight->onClick.AddListener([combat] { combat->Command_Fight(); });
    panel->combat = combat;

    GameObject* progressObject = UIFactory::CreateObject("Progress", o);
    panel->progress = progressObject->AddComponent<GE_PanelMain_Progress>();
    MakeLabel("Title", progressObject, {60, 300, 600, 100}, "Progress", 48);
    Button* progressBack = MakeButton("Back", progressObject, {260, 1190, 200, 70}, "Back", 28);
    progressBack->onClick.AddListener([panel] { panel->OpenDefault(); });
}

}  // namespace

// Builds the whole editor scene. The combat world comes first because the simulator popup stores a
// pointer to its manager, and the manager needs both participants before it can run a fight. The
// panel and the popups then go under the shared screen roots.
void BuildBalancingEditor() {
    GameObject* world = GameObject::Create("CombatWorld");
    auto* manager = world->AddComponent<CombatManager>();
    auto* left = GameObject::Create("Left", world)->AddComponent<CombatParticipant>();
    auto* right = GameObject::Create("Right", world)->AddComponent<CombatParticipant>();
    // Left is the owner's side and right the opponent's, the same as the places of the two
    // editors.
    manager->SetParticipants(left, right);

    ScreenRoots roots = BuildScreenRoots();
    BuildPanel(roots.panels);
    BuildSimulator(roots.popups, manager);
    BuildComparison(roots.popups);
    BuildItemInspector(roots.popups);
    BuildSkillInspector(roots.popups);
    // The general dialog and loading popups of the game's interface are added next to the editor's
    // own.
    BuildPopupDialog(roots.popups);
    BuildPopupLoading(roots.popups);
    // Called last, when the panel and all popups already hang under the roots it is given.
    AddUIInvoker(roots);
}
