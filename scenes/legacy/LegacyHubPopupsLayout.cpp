// The first-generation hub's popups, each built by the function named after it:
// PopupChestInfo (with its chest cards), PopupSettings_Old, PopupHeroInformation_Old,
// PopupSellAll, PopupConfigFiltering and PopupInventoryItemInfo (with its four item
// views). Its panels are built in LegacyHubLayout.cpp.
#include <string>
#include <utility>
#include <vector>

#include "core/ui/EToggle.h"
#include "legacy/screens/PopupHeroInformation_Old.h"
#include "legacy/screens/PopupSettings_Old.h"
#include "legacy/screens/chest/PopupChestInfo.h"
#include "legacy/screens/items/ItemRewardUI.h"
#include "legacy/screens/items/PopupConfigFiltering.h"
#include "legacy/screens/items/PopupInventoryItemInfo.h"
#include "legacy/screens/items/PopupSellAll.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "scenes/legacy/LegacyCellCaption.h"
#include "scenes/legacy/LegacyHubParts.h"
#include "scenes/legacy/LegacyScreens.h"
#include "scenes/main/MainSceneStyle.h"

namespace {

using LegacyHubParts::Action;
using LegacyHubParts::AddButton;

// Builds one prize cell and returns its component for the caller to store. The cell ends up
// inactive, so no prize shows until something activates it. Child rects are relative to the cell,
// which lets the same code serve the 120 wide grid prizes and the 140 wide single prize.
ItemRewardUI* BuildRewardCell(GameObject* parent, const std::string& name, Rect rect) {
    GameObject* cell = UIFactory::CreateObject(name, parent, rect);
    auto* ui = cell->AddComponent<ItemRewardUI>();
    ui->bg = UIFactory::CreateImage("Background", cell, {0, 0, rect.width, rect.height});
    // Inset by 8 on every side: a 120 cell gets a 104 icon, leaving a margin for the border
    // created after it.
    ui->icon = UIFactory::CreateImage("Icon", cell, {8, 8, rect.width - 16, rect.height - 16});
    ui->fg = UIFactory::CreateImage("Border", cell, {0, 0, rect.width, rect.height});
    ui->desc = LegacyCells::Caption(cell, {rect.width, rect.height}, "Text", 20);
    cell->SetActive(false);
    return ui;
}

// Fills in what the three chest cards share: an offer view, and a result view that starts hidden.
// It must run before anything is parented to preOpenObj, afterOpenObject or afterOpenButtons,
// because those pointers are set here.
void BuildCardCommon(ChestInfoUI* card, GameObject* object, const std::string& sprite) {
    card->preOpenObj = UIFactory::CreateObject("Offer", object, {0, 0, 720, 1280});
    card->afterOpenObject = UIFactory::CreateObject("Result", object, {0, 0, 720, 1280});
    card->afterOpenObject->SetActive(false);
    // Both picture names come from one stem, so "chest_gem" gives "chest_gem_close" and
    // "chest_gem_open".
    card->chestObj_close = sprite + "_close";
    card->chestObj_open = sprite + "_open";
    // Each view gets its own image named "Chest", but only this one, in the result view, is kept
    // in chestObj. The offer's image has no field on the card.
    card->chestObj = UIFactory::CreateImage("Chest", card->afterOpenObject, {235, 200, 250, 250}, card->chestObj_close);
    UIFactory::CreateImage("Chest", card->preOpenObj, {235, 250, 250, 250}, card->chestObj_close);
    card->afterOpenButtons = UIFactory::CreateObject("Buttons", card->afterOpenObject, {0, 1000, 720, 120});
    // Takes the left part of the row, x 60 to 340; the right part, from 380, is left for the Close
    // button that BuildPopupChestInfo adds later. The lambda holds a bare card pointer, so the
    // card has to live as long as this button.
    card->tryAgainButton = AddButton(
        card->afterOpenButtons, "TryAgain", {60, 10, 280, 100}, "Try again", [card] { card->BuyAgain(); },
        MainStyle::kAccent);
}

// Lays three full-size cards over one another and lists them in chestUIs in the order normal, gem,
// soul. Each card is inactive at the end, so one has to be activated before the popup shows an
// offer.
void BuildPopupChestInfo(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupChestInfo", popupRoot);
    UIFactory::CreateImage("Window", object, {20, 120, 680, 1040}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupChestInfo>();

    GameObject* normalObj = UIFactory::CreateObject("Normal", object, {0, 0, 720, 1280});
    auto* normal = normalObj->AddComponent<ChestInfoUINormal>();
    // Comes first because the buy buttons, price labels and prize grid below hang from the views
    // it creates.
    BuildCardCommon(normal, normalObj, "chest_normal");
    normal->buy1 = AddButton(
        normal->preOpenObj, "Buy1", {60, 620, 280, 110}, "Buy 1", [normal] { normal->Buy(1); }, MainStyle::kAccent);
    normal->buy1PriceText = UIFactory::CreateLabel("Price1", normal->preOpenObj, {60, 740, 280, 50}, "", 30);
    normal->buy10 = AddButton(
        normal->preOpenObj, "Buy10", {380, 620, 280, 110}, "Buy 10", [normal] { normal->Buy(10); }, MainStyle::kAccent);
    normal->buy10PriceText = UIFactory::CreateLabel("Price10", normal->preOpenObj, {380, 740, 280, 50}, "", 30);
    GameObject* prizes = UIFactory::CreateObject("Prizes", normal->afterOpenObject, {0, 480, 720, 300});
    // Two rows of five. The integer division and remainder are taken before the casts: i = 7 gives
    // column 2, row 1, so x = 305 and y = 150. A third row would end at 410, past the 300 high
    // parent.
    for (int i = 0; i < 10; ++i)
        normal->itemRewards.push_back(BuildRewardCell(
            prizes, "Prize" + std::to_string(i + 1),
            {45.0f + 130.0f * static_cast<float>(i % 5), 10.0f + 140.0f * static_cast<float>(i / 5), 120, 120}));
    popup->chestUIs.push_back(normal);

    // Completes a card that offers one purchase and shows one prize. The card's component must
    // already be attached, since its object is taken from it. The Buy lambda copies the card
    // pointer, because the parameter itself is gone once this call returns.
    auto single = [&](const std::string& name, ChestInfoUISingle* card, const std::string& sprite) {
        GameObject* o = card->gameObject();
        BuildCardCommon(card, o, sprite);
        card->buyButton = AddButton(
            card->preOpenObj, "Buy", {220, 620, 280, 110}, "Buy", [card] { card->Buy(); }, MainStyle::kAccent);
        card->chestRemaining = UIFactory::CreateLabel("Remaining", card->preOpenObj, {160, 740, 400, 50}, "", 30);
        card->itemReward = BuildRewardCell(card->afterOpenObject, "Prize", {290, 500, 140, 140});
        card->itemName = UIFactory::CreateLabel("ItemName", card->afterOpenObject, {40, 660, 640, 60}, "", 30);
        popup->chestUIs.push_back(card);
        (void)name;
    };
    GameObject* gemObj = UIFactory::CreateObject("Gem", object, {0, 0, 720, 1280});
    // The gem card's exact type is kept in a variable because the extra button needs GetFreeGems.
    // That button is added after the call to single, which is what creates preOpenObj.
    auto* gem = gemObj->AddComponent<ChestInfoUIGem>();
    single("Gem", gem, "chest_gem");
    AddButton(gem->preOpenObj, "FreeGems", {220, 820, 280, 90}, "Free gems", [gem] { gem->GetFreeGems(); });
    GameObject* soulObj = UIFactory::CreateObject("Soul", object, {0, 0, 720, 1280});
    single("Soul", soulObj->AddComponent<ChestInfoUISoul>(), "chest_soul");

    // The close buttons sit on both views; the back key does not close this popup.
    for (ChestInfoUI* card : popup->chestUIs) {
        // This loop has to follow every push into chestUIs: a card added later would miss both
        // Close buttons and would stay active over the others.
        AddButton(card->preOpenObj, "Close", {220, 1040, 280, 90}, "Close", [popup] { popup->Close(); });
        AddButton(card->afterOpenButtons, "Close", {380, 10, 280, 100}, "Close", [popup] { popup->Close(); });
        card->gameObject()->SetActive(false);
    }
}

// Builds the settings window. The toggles pass their new state to the popup, while the remaining
// buttons call it without arguments, so the page and mail details are put on the component here.
void BuildPopupSettingsOld(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupSettings_Old", popupRoot);
    UIFactory::CreateImage("Window", object, {60, 300, 600, 680}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupSettings_Old>();
    popup->fan_pageURL = "https://kestrivon.example/community";
    popup->mail_to = "support@kestrivon.example";
    popup->subject = "Kestrivon classic feedback";
    popup->body = "Hello,";
    UIFactory::CreateLabel("Title", object, {60, 320, 600, 70}, "Settings", 38);
    UIFactory::CreateLabel("MusicCaption", object, {110, 420, 300, 70}, "Music", 32, TextAlign::MiddleLeft);
    popup->toggleMusic = UIFactory::CreateToggle("Music", object, {520, 425, 80, 60}, true);
    // Added after the toggle has received its starting value of true, so building the popup does
    // not itself call ToggleMusic. The sound effects toggle below follows the same order.
    popup->toggleMusic->onValueChanged.AddListener([popup](bool on) { popup->ToggleMusic(on); });
    UIFactory::CreateLabel("SfxCaption", object, {110, 510, 300, 70}, "Sound effects", 32, TextAlign::MiddleLeft);
    popup->toggleSfx = UIFactory::CreateToggle("Sfx", object, {520, 515, 80, 60}, true);
    popup->toggleSfx->onValueChanged.AddListener([popup](bool on) { popup->ToggleSfx(on); });
    AddButton(object, "FanPage", {110, 620, 500, 80}, "Fan page", [popup] { popup->ShowFacebookFanpage(); });
    AddButton(object, "ReportBug", {110, 720, 500, 80}, "Report a bug", [popup] { popup->ReportBug(); });
    AddButton(
        object, "Close", {235, 860, 250, 90}, "Close", [popup] { popup->Close(); }, MainStyle::kAccent);
}

// Builds five empty text fields and a Close button; the popup component holds the text pointers
// through which the hero's details can be filled in.
void BuildPopupHeroInformationOld(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupHeroInformation_Old", popupRoot);
    UIFactory::CreateImage("Window", object, {30, 120, 660, 1060}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupHeroInformation_Old>();
    // Makes a text block that may shrink to size 16 to fit its box, since the length of its
    // content is not known here. The class name below is made without it and so gets neither the
    // shrinking nor the upper-left alignment.
    auto label = [object](const std::string& name, Rect rect, int size) {
        Text* text = UIFactory::CreateLabel(name, object, rect, "", size, TextAlign::UpperLeft);
        text->bestFit = true;
        text->minFontSize = 16;
        return text;
    };
    popup->heroClassText = UIFactory::CreateLabel("Class", object, {60, 140, 600, 70}, "", 38);
    popup->heroClassText->bold = true;
    // The four blocks are stacked with gaps of 15: this one ends at 345 and the next starts at
    // 360, down to the last, which ends at 1050 above the button at 1065. Making one taller means
    // moving all that follows.
    popup->heroBonusText = label("Bonus", {70, 225, 580, 120}, 26);
    popup->heroBasicStatText = label("Attributes", {70, 360, 580, 200}, 28);
    popup->heroOffensiveStatText = label("Offensive", {70, 575, 580, 240}, 26);
    popup->heroDefensiveStatText = label("Defensive", {70, 830, 580, 220}, 26);
    AddButton(
        object, "Close", {235, 1065, 250, 95}, "Close", [popup] { popup->Close(); }, MainStyle::kAccent);
}

// Builds a confirmation with a fixed message. Sell goes to the popup's own Sell, while Cancel does
// no more than close it.
void BuildPopupSellAll(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupSellAll", popupRoot);
    UIFactory::CreateImage("Window", object, {60, 440, 600, 400}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupSellAll>();
    UIFactory::CreateLabel("Message", object, {90, 470, 540, 180}, "Sell every unlocked item this page shows?", 30);
    AddButton(
        object, "Sell", {90, 700, 250, 100}, "Sell", [popup] { popup->Sell(); }, MainStyle::kAccent);
    AddButton(object, "Cancel", {380, 700, 250, 100}, "Cancel", [popup] { popup->Close(); });
}

// Builds three filter sections, a row of head buttons that switch between them, and the Reset and
// Apply buttons. The sections fill the same rectangle, so two active at once would cover each
// other.
void BuildPopupConfigFiltering(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupConfigFiltering", popupRoot);
    UIFactory::CreateImage("Window", object, {30, 160, 660, 960}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupConfigFiltering>();
    GameObject* heads = UIFactory::CreateObject("Sections", object, {30, 180, 660, 90});

    // Ties a filter to the object holding its controls and hides that object, so all three
    // sections start closed. Type and rarity reach it through toggleSection, grade directly.
    auto section = [](const std::string& name, UIFilter* filter, GameObject* content) {
        filter->content = content;
        content->SetActive(false);
        (void)name;
    };
    // Builds a section of on/off buttons from caption and value pairs, with an extra "All" button
    // in front, and returns its filter for the popup to store.
    auto toggleSection = [&](const std::string& name, const std::vector<std::pair<std::string, int>>& values) {
        GameObject* content = UIFactory::CreateObject(name, object, {30, 290, 660, 600});
        auto* filter = content->AddComponent<UIFilterToggle>();
        auto makeToggle = [&](const std::string& label, int value, int index) {
            // Two columns, filled row by row: index 3 lands in column 1, row 1, at x = 340, y =
            // 90. The 600 high content has room for seven rows, so at most 13 values besides
            // "All".
            const float x = 30.0f + 310.0f * static_cast<float>(index % 2);
            const float y = 10.0f + 80.0f * static_cast<float>(index / 2);
            Button* b = UIFactory::CreateButton(label, content, {x, y, 290, 70}, label);
            GameObject* mark = UIFactory::CreateObject("On", b->gameObject(), {240, 15, 40, 40});
            UIFactory::CreateImage("Mark", mark, {0, 0, 40, 40}, "", MainStyle::kAccent);
            // The toggle sits on the button's own object and can only be made after it. That is
            // why the click listener is added later by the caller, and not through AddButton.
            auto* t = b->gameObject()->AddComponent<EToggle>();
            t->toggleObj = mark;
            t->value = value;
            return std::pair{b, t};
        };
        // "All" carries -1, which no listed value uses; 0 would clash with the first rarity. It is
        // kept in allToggle and stays out of toggles, which holds just the real values.
        auto [allButton, all] = makeToggle("All", -1, 0);
        filter->allToggle = all;
        allButton->onClick.AddListener([filter, all] {
            // The toggle flips first, so that the filter is called when the new state is already
            // in place. The single-value buttons below keep the same order.
            all->Toggle();
            filter->ToggleAll();
        });
        // Starts at 1 because "All" already holds cell 0.
        int index = 1;
        for (const auto& [label, value] : values) {
            auto [b, t] = makeToggle(label, value, index++);
            filter->toggles.push_back(t);
            // The captures copy the pointers, so the listener does not depend on this pass's local
            // pair. Capturing t, a structured binding, by name needs C++20.
            b->onClick.AddListener([filter, t] {
                t->Toggle();
                filter->ToggleAny();
            });
        }
        section(name, filter, content);
        return filter;
    };
    // The number is what the toggle carries; the text is only its caption. Types count from 1 and
    // rarities from 0, so the two lists cannot share one numbering.
    popup->typeFilter = toggleSection("Type", {{"Weapon", 1},
                                               {"Off-hand", 2},
                                               {"Helm", 3},
                                               {"Armor", 4},
                                               {"Amulet", 5},
                                               {"Accessory", 6},
                                               {"Charm", 7},
                                               {"Gloves", 8},
                                               {"Boots", 9}});
    popup->rarityFilter = toggleSection(
        "Rarity", {{"Common", 0}, {"Magic", 1}, {"Rare", 2}, {"Epic", 3}, {"Legend", 4}, {"Mythic", 5}, {"Divine", 6}});
    GameObject* grade = UIFactory::CreateObject("Grade", object, {30, 290, 660, 600});
    auto* range = grade->AddComponent<UIFilterRange>();
    UIFactory::CreateLabel("MinCaption", grade, {40, 40, 200, 80}, "Lowest", 30, TextAlign::MiddleLeft);
    AddButton(grade, "MinDown", {260, 40, 90, 80}, "-", [range] { range->DecreaseMin(); });
    // Only the caption "1" is set here, as is "8" for the highest grade below. No numeric bound is
    // handed to the range, so a change to its limits has to be matched in these texts.
    range->minText = UIFactory::CreateLabel("Min", grade, {360, 40, 100, 80}, "1", 32);
    AddButton(grade, "MinUp", {470, 40, 90, 80}, "+", [range] { range->IncreaseMin(); });
    UIFactory::CreateLabel("MaxCaption", grade, {40, 160, 200, 80}, "Highest", 30, TextAlign::MiddleLeft);
    AddButton(grade, "MaxDown", {260, 160, 90, 80}, "-", [range] { range->DecreaseMax(); });
    range->maxText = UIFactory::CreateLabel("Max", grade, {360, 160, 100, 80}, "8", 32);
    AddButton(grade, "MaxUp", {470, 160, 90, 80}, "+", [range] { range->IncreaseMax(); });
    section("Grade", range, grade);
    popup->gradeFilter = range;

    AddButton(heads, "TypeButton", {10, 5, 205, 80}, "Type", [popup] { popup->SwitchTypeFilter(); });
    AddButton(heads, "RarityButton", {227, 5, 205, 80}, "Rarity", [popup] { popup->SwitchRarityFilter(); });
    AddButton(heads, "GradeButton", {444, 5, 205, 80}, "Grade", [popup] { popup->SwitchGradeFilter(); });
    AddButton(object, "Reset", {80, 980, 250, 100}, "Reset", [popup] { popup->ResetFilter(); });
    AddButton(
        object, "Apply", {390, 980, 250, 100}, "Apply", [popup] { popup->ApplyFilter(); }, MainStyle::kAccent);
}

// An item's card: icon with its grade and rarity pictures, name, type, grade, level,
// information and price, from the top of `area`.
UIEquipmentInfo BuildEquipInfo(GameObject* area, float infoHeight) {
    // Only pointers to the created widgets are gathered here, and the struct is returned by value;
    // copying it into a view gives that view the same widgets, not new ones.
    UIEquipmentInfo info;
    info.equipIconGrade = UIFactory::CreateImage("Grade", area, {20, 10, 130, 130});
    info.equipIcon = UIFactory::CreateImage("Icon", area, {28, 18, 114, 114});
    info.equipIconRarity = UIFactory::CreateImage("Rarity", area, {20, 10, 130, 130});
    // The lock is an object with its picture as a child, so switching the one object shows or
    // hides the whole mark.
    info.obj_iconLock = UIFactory::CreateObject("Lock", area, {24, 14, 30, 30});
    UIFactory::CreateImage("Mark", info.obj_iconLock, {0, 0, 30, 30}, "icon_lock");
    // A long name takes two lines, clear of the window's border on every side.
    info.equipName = UIFactory::CreateLabel("Name", area, {165, 22, 440, 74}, "", 28, TextAlign::MiddleLeft);
    info.equipName->bestFit = true;
    info.equipName->minFontSize = 16;
    info.equipType = UIFactory::CreateLabel("Type", area, {165, 98, 440, 28}, "", 22, TextAlign::MiddleLeft);
    info.equipGrade = UIFactory::CreateLabel("GradeText", area, {165, 126, 220, 28}, "", 22, TextAlign::MiddleLeft);
    info.equipLevel = UIFactory::CreateLabel("Level", area, {390, 126, 215, 28}, "", 22, TextAlign::MiddleLeft);
    info.equipInfo = UIFactory::CreateLabel("Info", area, {20, 160, 600, infoHeight}, "", 22, TextAlign::UpperLeft);
    info.equipInfo->bestFit = true;
    info.equipInfo->minFontSize = 14;
    // The price row moves with the information box, which starts at 160. With infoHeight 600 the
    // price runs from 766 to 810 in an 860 high area; with 200 it runs from 366 to 410 in a 430
    // high one.
    UIFactory::CreateImage("GoldIcon", area, {20, 170 + infoHeight, 36, 36}, "icon_gold");
    info.equipPrice =
        UIFactory::CreateLabel("Price", area, {64, 166 + infoHeight, 300, 44}, "", 26, TextAlign::MiddleLeft);
    return info;
}

// Makes the frame of one item view and attaches the component type the caller names. The views
// share one rectangle and start hidden. The object is switched off before the component is added,
// so the view is never attached to an active object.
template <class View>
View* BuildItemView(GameObject* popup, const std::string& name) {
    GameObject* object = UIFactory::CreateObject(name, popup, {40, 140, 640, 1000});
    UIFactory::CreateImage("Window", object, {0, 0, 640, 1000}, "", MainStyle::kPanel);
    object->SetActive(false);
    return object->AddComponent<View>();
}

// The command row at the bottom of a view: (name, label, action) in order.
Button* BuildViewButtons(UIInventoryView* view, const std::vector<std::pair<std::string, Action>>& buttons,
                         PopupInventoryItemInfo* popup) {
    GameObject* row = UIFactory::CreateObject("Buttons", view->gameObject(), {0, 880, 640, 110});
    // One share is added for Close, so the divisor is never zero. Three commands give shares of
    // 150 and buttons 140 wide at x = 20, 170 and 320, with Close at 470; two commands give shares
    // of 200.
    const float width = 600.0f / static_cast<float>(buttons.size() + 1);
    Button* sell = nullptr;
    int i = 0;
    for (const auto& [name, action] : buttons) {
        Button* b = AddButton(row, name, {20 + width * static_cast<float>(i++), 10, width - 10, 90}, name, action);
        // The name serves as object name, caption and key here. Renaming "Lock" or "Sell" in a
        // caller's list would leave the view without its lock text or its sell button.
        if (name == "Lock") view->buttonLockText = MainStyle::LabelOf(b);
        if (name == "Sell") sell = b;
    }
    // After the loop i equals the number of commands, which is the last free share of the row.
    AddButton(row, "Close", {20 + width * static_cast<float>(i), 10, width - 10, 90}, "Close",
              [popup] { popup->Close(); });
    // Stays null when the list has no "Sell", as for the hero view, so users of buttonSell must
    // allow for that.
    view->buttonSell = sell;
    return sell;
}

// Builds four alternative views of an item and hands each to the popup's matching field. Every
// view gets its card or cards first and then its command row, whose lambdas call back into that
// same view.
void BuildPopupInventoryItemInfo(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupInventoryItemInfo", popupRoot);
    auto* popup = object->AddComponent<PopupInventoryItemInfo>();

    auto* bag = BuildItemView<UIInventoryEquipment>(object, "Inventory");
    // The card's area ends at 860, clear of the command row that starts at 880.
    bag->equipInfo = BuildEquipInfo(UIFactory::CreateObject("Item", bag->gameObject(), {0, 0, 640, 860}), 600);
    BuildViewButtons(bag,
                     {{"Equip", [bag] { bag->ActionEquip(); }},
                      {"Sell", [bag] { bag->ActionSell(); }},
                      {"Lock", [bag] { bag->ActionLock(); }}},
                     popup);
    popup->popupInventoryEquipment = bag;

    auto* cmp = BuildItemView<UIInventoryEquipmentComparer>(object, "Comparer");
    // Two cards share this view, so each gets 430 of height and an information box of 200 instead
    // of 600. The second starts at 440 and ends at 870, just above the commands.
    cmp->selectedEquip = BuildEquipInfo(UIFactory::CreateObject("Selected", cmp->gameObject(), {0, 0, 640, 430}), 200);
    cmp->comparedEquip = BuildEquipInfo(UIFactory::CreateObject("Worn", cmp->gameObject(), {0, 440, 640, 430}), 200);
    BuildViewButtons(cmp,
                     {{"Replace", [cmp] { cmp->ActionReplace(); }},
                      {"Sell", [cmp] { cmp->ActionSell(); }},
                      {"Lock", [cmp] { cmp->ActionLock(); }}},
                     popup);
    popup->popupInventoryEquipmentComparer = cmp;

    auto* hero = BuildItemView<UIHeroEquipment>(object, "Hero");
    hero->equipInfo = BuildEquipInfo(UIFactory::CreateObject("Item", hero->gameObject(), {0, 0, 640, 860}), 600);
    BuildViewButtons(hero, {{"UnEquip", [hero] { hero->ActionUnEquip(); }}, {"Lock", [hero] { hero->ActionLock(); }}},
                     popup);
    popup->popupHeroEquipment = hero;

    auto* misc = BuildItemView<UIInventoryMisc>(object, "Misc");
    GameObject* area = UIFactory::CreateObject("Item", misc->gameObject(), {0, 0, 640, 860});
    // Other items reuse the equipment card, and the struct serves only to carry the pointers over
    // to the differently named fields of miscInfo. A widget added to BuildEquipInfo has to be
    // assigned here as well to be reachable from this view.
    UIEquipmentInfo shared = BuildEquipInfo(area, 500);
    misc->miscInfo.miscName = shared.equipName;
    misc->miscInfo.obj_iconLock = shared.obj_iconLock;
    misc->miscInfo.miscIcon = shared.equipIcon;
    misc->miscInfo.miscIconRarity = shared.equipIconRarity;
    misc->miscInfo.miscIconGrade = shared.equipIconGrade;
    misc->miscInfo.miscType = shared.equipType;
    misc->miscInfo.miscGrade = shared.equipGrade;
    // The label placed for the level shows the quantity in this view.
    misc->miscInfo.miscQuantity = shared.equipLevel;
    misc->miscInfo.miscInfo = shared.equipInfo;
    misc->miscInfo.miscPrice = shared.equipPrice;
    BuildViewButtons(misc, {{"Sell", [misc] { misc->ActionSell(); }}, {"Lock", [misc] { misc->ActionLock(); }}}, popup);
    popup->popupInventoryMisc = misc;
}

}  // namespace

// Builds all six popups under the given root. None of the builders uses another's result, so their
// order matters only for the order in which the popups are added to the root.
void BuildLegacyHubPopups(GameObject* popupRoot) {
    BuildPopupChestInfo(popupRoot);
    BuildPopupSettingsOld(popupRoot);
    BuildPopupHeroInformationOld(popupRoot);
    BuildPopupSellAll(popupRoot);
    BuildPopupConfigFiltering(popupRoot);
    BuildPopupInventoryItemInfo(popupRoot);
}
