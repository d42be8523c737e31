// The first-generation hub's panels, each built by the function named after it:
// PanelMain_Old, PanelShop_Old (with its item card), PanelAlchemy_Old, PanelEquipment_Old,
// PanelInventory_Old (with its tabs) and PanelChest; above them the top bar they share
// (BuildBar) and the item cell (BuildItemCell). Its popups are built in
// LegacyHubPopupsLayout.cpp.
#include <cmath>
#include <string>
#include <utility>

#include "core/config/DeveloperOptions.h"
#include "core/config/GlobalConfiguration.h"
#include "legacy/screens/PanelMain_Old.h"
#include "legacy/screens/PanelsOld.h"
#include "legacy/screens/ShareContent_Old.h"
#include "legacy/screens/alchemy/UITabAlchemyForgeItem.h"
#include "legacy/screens/chest/PanelChest.h"
#include "legacy/screens/items/ItemSellableUI.h"
#include "legacy/screens/items/PopupInventoryItemInfo.h"
#include "legacy/screens/items/UIInventoryTabs.h"
#include "legacy/screens/shop/ItemIAPUI.h"
#include "legacy/screens/shop/PanelShopTabItemInfo.h"
#include "legacy/screens/shop/UIShopTabs.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/legacy/LegacyCellCaption.h"
#include "scenes/legacy/LegacyHubParts.h"
#include "scenes/legacy/LegacyScreens.h"
#include "scenes/main/MainSceneStyle.h"
#include "screens/adventure/services/InappPurchase.h"
#include "screens/hub/items/ItemEquipmentUI.h"

namespace {

using LegacyHubParts::Action;
using LegacyHubParts::AddButton;

// The heads-up bar at the top (values and title) with its tab row at the bottom.
ShareContent_Old* BuildBar(GameObject* panel) {
    // The panels of this hub do not share one bar object: the builders below call this function
    // with their own screen, and the widgets are created again for it. A change here therefore
    // shows on all six panels. Page content has to start below y 170.
    GameObject* bar = UIFactory::CreateObject("ShareContent_Old", panel, {0, 0, 720, 170});
    UIFactory::CreateImage("Bar", bar, {0, 0, 720, 170}, "", MainStyle::kPanel);
    auto* top = bar->AddComponent<ShareContent_Old>();
    top->title = UIFactory::CreateLabel("Title", bar, {20, 5, 440, 60}, "", 38, TextAlign::MiddleLeft);
    top->title->bold = true;
    UIFactory::CreateLabel("LevelCaption", bar, {470, 5, 90, 60}, "Lv.", 26, TextAlign::MiddleRight, MainStyle::kMuted);
    top->levelText = UIFactory::CreateLabel("Level", bar, {565, 5, 135, 60}, "", 30, TextAlign::MiddleLeft);
    UIFactory::CreateImage("ExpBack", bar, {20, 70, 680, 30}, "", Color::Rgb8(20, 22, 30));
    top->expBar = UIFactory::CreateImage("ExpBar", bar, {20, 70, 680, 30}, "", Color::Rgb8(80, 170, 90));
    // The green image fills the same rectangle as the dark one behind it. It is set to 0 at once,
    // or the bar would look full before the hero's experience is known. The text comes after both
    // and so lies on top.
    top->expBar->fillMethod = FillMethod::Horizontal;
    top->expBar->SetFillAmount(0);
    top->expText = UIFactory::CreateLabel("Exp", bar, {20, 70, 680, 30}, "", 22);
    UIFactory::CreateImage("GoldIcon", bar, {20, 112, 44, 44}, "icon_gold");
    top->goldText = UIFactory::CreateLabel("Gold", bar, {70, 110, 200, 48}, "0", 28, TextAlign::MiddleLeft);
    UIFactory::CreateImage("GemIcon", bar, {280, 112, 44, 44}, "icon_gem");
    top->gemText = UIFactory::CreateLabel("Gem", bar, {330, 110, 160, 48}, "0", 28, TextAlign::MiddleLeft);
    // Large sums shrink to fit before the gem icon and the "Free gems" button.
    for (Text* sum : {top->goldText, top->gemText}) {
        sum->bestFit = true;
        sum->minFontSize = 14;
    }
    // Lies right of the gem sum, which ends at 490, so the sum's width cannot grow without moving
    // this button.
    AddButton(
        bar, "FreeGems", {500, 110, 200, 52}, "Free gems", [top] { top->GetFreeGems(); }, MainStyle::kAccent);

    // Attached to the panel and not to the bar, since it sits at the other end of the screen, from
    // y 1160 to 1280. Page content has to end above it.
    GameObject* tabs = UIFactory::CreateObject("Tabs", panel, {0, 1160, 720, 120});
    UIFactory::CreateImage("Bar", tabs, {0, 0, 720, 120}, "", MainStyle::kPanel);
    // The order here is the order on the screen, from left to right. The name is used for the
    // object and for the caption.
    const std::pair<const char*, Action> buttons[] = {
        {"Menu", [top] { top->ButtonTabMenu(); }},           {"Equipment", [top] { top->ButtonTabEquipment(); }},
        {"Inventory", [top] { top->ButtonTabInventory(); }}, {"Skills", [top] { top->ButtonTabSkill(); }},
        {"Shop", [top] { top->ButtonTabShop(); }},
    };
    int i = 0;
    for (const auto& [name, action] : buttons) {
        // The index is raised inside the expression, once per button. Five buttons of 136 at steps
        // of 142 run from 8 to 712 and leave 8 at both edges; a sixth needs a new width and step.
        Button* b = AddButton(tabs, name, {8.0f + 142.0f * static_cast<float>(i++), 10, 136, 100}, name, action);
        // "Equipment" and "Inventory" shrink to fit their button.
        if (Text* label = MainStyle::LabelOf(b)) {
            label->bestFit = true;
            label->minFontSize = 16;
        }
    }
    // The row is not a child of the bar, so switching the bar's object alone would not affect it.
    // The list tells the component what else belongs to it.
    top->activeContents.push_back(tabs);

    // A forced save and free gems, for developers only.
    if (DeveloperOptions::Enabled()) {
        // Takes the strip from y 1090 to 1150, just above the tab row. Pages that keep their
        // content above 1090 look the same with and without it, and the layouts below are measured
        // for that.
        GameObject* test = UIFactory::CreateObject("TestButtons", panel, {0, 1090, 720, 60});
        AddButton(test, "TestSave", {20, 0, 200, 60}, "Save", [top] { top->TestSaveGame(); });
        Button* gems = AddButton(test, "TestGems", {240, 0, 260, 60}, "+100000 gems", [top] { top->TestGetGem(); });
        if (Text* label = MainStyle::LabelOf(gems)) {
            label->bestFit = true;
            label->minFontSize = 16;
        }
        // Joins the list for the same reason as the tab row, but only when the row exists.
        top->activeContents.push_back(test);
    }
    return top;
}

// Builds one item cell of any size; the images and the caption are derived from the rectangle
// passed in. It is used for the worn equipment and for the inventory grid. The cell starts hidden
// and empty, and the returned component is what the panels fill.
ItemEquipmentUI* BuildItemCell(GameObject* parent, const std::string& name, Rect rect) {
    GameObject* cell = UIFactory::CreateObject(name, parent, rect);
    auto* ui = cell->AddComponent<ItemEquipmentUI>();
    ui->backgroundImg = UIFactory::CreateImage("Background", cell, {0, 0, rect.width, rect.height});
    // Inset by 8 on all sides, hence 16 less in width and height: in a 124 wide cell the icon is
    // 108.
    ui->itemImg = UIFactory::CreateImage("Icon", cell, {8, 8, rect.width - 16, rect.height - 16});
    ui->borderImg = UIFactory::CreateImage("Border", cell, {0, 0, rect.width, rect.height});
    ui->descriptionText = LegacyCells::Caption(cell, {rect.width, rect.height}, "Text", 22);
    GameObject* lock = UIFactory::CreateObject("Lock", cell, {4, 4, 30, 30});
    UIFactory::CreateImage("Mark", lock, {0, 0, 30, 30}, "icon_lock");
    // The lock is an object with the picture inside, so that the component can switch it as a
    // whole. It starts off, as an empty cell has nothing locked.
    lock->SetActive(false);
    ui->lockIcon = lock;
    // An invisible button over the whole cell. It is created last so that it lies above the
    // pictures and takes the tap wherever the cell is touched.
    Button* tap = UIFactory::CreateButton("Tap", cell, {0, 0, rect.width, rect.height}, "", "", Color{0, 0, 0, 0});
    // Reads the cell's data at the moment of the tap. Cells are filled again for other items, for
    // example on a page change, so data copied here would open the wrong item.
    tap->onClick.AddListener([ui] { PopupInventoryItemInfo::OpenFor(ui->data); });
    cell->SetActive(false);
    return ui;
}

// Builds the start page: eight buttons in two columns that lead to the other panels and popups.
// The panel's methods do the opening; the layout only connects them.
void BuildPanelMainOld(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelMain_Old", panelRoot);
    auto* panel = object->AddComponent<PanelMain_Old>();
    panel->shareContent = BuildBar(object);
    GameObject* grid = UIFactory::CreateObject("Buttons", object, {0, 200, 720, 880});
    // The position in the list decides the place in the grid, filled line by line, and the first
    // entry is also drawn in the accent colour.
    const std::pair<const char*, Action> buttons[] = {
        {"Adventure", [panel] { panel->OpenAdventure(); }}, {"Instance", [panel] { panel->OpenInstanceMap(); }},
        {"Shop", [panel] { panel->OpenShop(); }},           {"Alchemy", [panel] { panel->OpenAlchemy(); }},
        {"Chest", [panel] { panel->OpenChest(); }},         {"Arena", [panel] { panel->OpenForgottenTower(); }},
        {"Settings", [panel] { panel->ShowSettings(); }},   {"News", [panel] { panel->ShowNews(); }},
    };
    int i = 0;
    for (const auto& [name, action] : buttons) {
        // The remainder gives the column and the whole-number division the line: entry 5, "Arena",
        // has 5 % 2 = 1 and 5 / 2 = 2, so x 370 and y 420. The division must stay in integers; as
        // a float it would give 2.5 and shift the right column down.
        const float x = 40.0f + 330.0f * static_cast<float>(i % 2);
        const float y = 20.0f + 200.0f * static_cast<float>(i / 2);
        AddButton(grid, name, {x, y, 310, 170}, name, action, i == 0 ? MainStyle::kAccent : MainStyle::kButton);
        // Raised at the end, as the index is needed for both coordinates and for the colour.
        ++i;
    }
}

// Builds the card that shows one shop item before it is bought. There is one card for the whole
// shop; the goods and the offers of the gem tab all point to it, so it shows what it was last
// given.
PanelShopTabItemInfo* BuildShopItemInfo(GameObject* parent) {
    // Covers the full screen, including bar and tab row, and the first image dims all of it behind
    // the window.
    GameObject* object = UIFactory::CreateObject("ItemInfo", parent, {0, 0, 720, 1280});
    UIFactory::CreateImage("Dim", object, {0, 0, 720, 1280}, "", MainStyle::kDim);
    UIFactory::CreateImage("Window", object, {60, 330, 600, 620}, "", MainStyle::kPanel);
    auto* info = object->AddComponent<PanelShopTabItemInfo>();
    // The border image takes the grade background and the background image the rarity
    // border, so the first lies under the icon and the second over it.
    info->borderImg = UIFactory::CreateImage("Border", object, {90, 360, 160, 160});
    info->itemImg = UIFactory::CreateImage("Icon", object, {100, 370, 140, 140});
    info->backgroundImg = UIFactory::CreateImage("Background", object, {90, 360, 160, 160});
    // An empty object of the picture's size. The caption is placed relative to its parent, and
    // directly on the full-screen card it would land in the corner of the screen.
    GameObject* cell = UIFactory::CreateObject("Cell", object, {90, 360, 160, 160});
    // For 160 the side margin is 22.5 rounded up to 23, so the label is 114 wide.
    info->itemQuantityText = LegacyCells::Caption(cell, {160, 160}, "Quantity", 24);
    info->itemNameText = UIFactory::CreateLabel("Name", object, {270, 360, 370, 60}, "", 32, TextAlign::MiddleLeft);
    info->itemNameText->bestFit = true;
    info->itemNameText->minFontSize = 18;
    info->descriptionText = UIFactory::CreateLabel("Description", object, {90, 540, 540, 220}, "", 26,
                                                   TextAlign::UpperLeft, MainStyle::kMuted);
    // The three marks of gold, gems and cash share one place left of the price, so only the one
    // that fits the item's currency should be active while the card is shown.
    info->goldObj = UIFactory::CreateObject("Gold", object, {270, 430, 60, 60});
    UIFactory::CreateImage("Icon", info->goldObj, {0, 0, 60, 60}, "icon_gold");
    info->gemObj = UIFactory::CreateObject("Gem", object, {270, 430, 60, 60});
    UIFactory::CreateImage("Icon", info->gemObj, {0, 0, 60, 60}, "icon_gem");
    info->cashObj = UIFactory::CreateObject("Cash", object, {270, 430, 60, 60});
    UIFactory::CreateLabel("Icon", info->cashObj, {0, 0, 60, 60}, "$", 40);
    info->priceText = UIFactory::CreateLabel("Price", object, {340, 430, 300, 60}, "", 32, TextAlign::MiddleLeft);
    // The button is kept in the card's fields, while Close is not, as only the first is needed
    // again after building.
    info->buyButton = AddButton(
        object, "Buy", {100, 830, 250, 100}, "Buy", [info] { info->Buy(); }, MainStyle::kAccent);
    AddButton(object, "Close", {370, 830, 250, 100}, "Close", [info] { info->Close(); });
    object->SetActive(false);
    return info;
}

// Builds the shop with its three tabs and, at the end, the item card they share. The tabs are
// pushed in the order of their header buttons: goods, gems, discount.
void BuildPanelShopOld(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelShop_Old", panelRoot);
    auto* panel = object->AddComponent<PanelShop_Old>();
    panel->shareContent = BuildBar(object);
    // Fills the space between bar and tab row, from y 180 to 1160; the tabs count their
    // coordinates from here.
    GameObject* body = UIFactory::CreateObject("Body", object, {0, 180, 720, 980});
    GameObject* heads = UIFactory::CreateObject("TabButtons", body, {0, 0, 720, 80});
    // The index in this list is the number given to OpenTab, so it has to follow the order in
    // which panel->tabs is filled below.
    const char* names[] = {"Goods", "Gems", "Discount"};
    for (int i = 0; i < 3; ++i)
        AddButton(heads, names[i], {20.0f + 230.0f * static_cast<float>(i), 5, 220, 70}, names[i],
                  [panel, i] { panel->OpenTab(i); });

    GameObject* goodsObj = UIFactory::CreateObject("GoodsTab", body, {0, 90, 720, 880});
    auto* goods = goodsObj->AddComponent<UITabGoods>();
    goods->root = UIFactory::CreateObject("Items", goodsObj, {0, 0, 720, 880});
    for (int i = 0; i < 20; ++i) {
        const float x = 30.0f + 134.0f * static_cast<float>(i % 5);
        const float y = 10.0f + 150.0f * static_cast<float>(i / 5);
        GameObject* cellObj = UIFactory::CreateObject("Item" + std::to_string(i + 1), goods->root, {x, y, 124, 124});
        auto* cell = cellObj->AddComponent<ItemSellableUI>();
        cell->backgroundImg = UIFactory::CreateImage("Background", cellObj, {0, 0, 124, 124});
        cell->itemImg = UIFactory::CreateImage("Icon", cellObj, {8, 8, 108, 108});
        cell->borderImg = UIFactory::CreateImage("Border", cellObj, {0, 0, 124, 124});
        cell->itemQuantityText = LegacyCells::Caption(cellObj, {124, 124}, "Quantity", 22);
        Button* tap = UIFactory::CreateButton("Tap", cellObj, {0, 0, 124, 124}, "", "", Color{0, 0, 0, 0});
        tap->onClick.AddListener([cell] { cell->OpenUIItem(); });
        // Hidden until there is an item to sell in it; the tab gets the cell in any case, through
        // the list.
        cellObj->SetActive(false);
        goods->cells.push_back(cell);
    }
    panel->tabs.push_back(goods);

    GameObject* gemsObj = UIFactory::CreateObject("GemsTab", body, {0, 90, 720, 880});
    auto* gems = gemsObj->AddComponent<UITabGems>();
    // Groups the three texts of an offer for the list below; they are plain pointers to constant
    // strings and are copied into the offer.
    struct Offer {
        const char* name;
        const char* product;
        const char* icon;
    };
    // The first entry has to stay the removal of ads: the loop treats index 0 differently in name,
    // gems, description and target field. The others are gem packs.
    const Offer offers[] = {
        {"Remove ads", InappPurchase::iap_noAds, "iap_noads"},
        {"Tiny gem pack", InappPurchase::iap_tinygempack, "icon_gem"},
        {"Small gem pack", InappPurchase::iap_smallgempack, "icon_gem"},
        {"Medium gem pack", InappPurchase::iap_mediumgempack, "icon_gem"},
        {"Big gem pack", InappPurchase::iap_biggempack, "icon_gem"},
        {"Special gem pack", InappPurchase::iap_specialgempack, "icon_gem"},
    };
    // The count is written by hand and has to match the list above. The last row ends at 10 + 132
    // * 5 + 118 = 788; with the body at 180 and the tab at 90 that is y 1058 on the screen, above
    // the test buttons at 1090.
    for (int i = 0; i < 6; ++i) {
        const std::string name = i == 0 ? "NoAds" : "Pack" + std::to_string(i);
        // Six rows that end above the developer build's test buttons.
        GameObject* row = UIFactory::CreateObject(name, gemsObj, {30, 10.0f + 132.0f * i, 660, 118});
        UIFactory::CreateImage("Back", row, {0, 0, 660, 118}, "", Color::Rgb8(30, 34, 50));
        auto* offer = row->AddComponent<ItemIAPUI>();
        offer->icon = UIFactory::CreateImage("Icon", row, {15, 9, 100, 100}, offers[i].icon);
        offer->iap.name = offers[i].name;
        offer->iap.productname = offers[i].product;
        offer->iap.icon = offers[i].icon;
        // The number of gems comes from the configuration, looked up by product. It is read once
        // while building, so the configuration has to be ready before this panel is built. The
        // removal of ads gives none.
        offer->iap.gem = i == 0 ? 0 : GlobalConfiguration::IAP().GetGemFromIAPPackGem(offers[i].product);
        // Uses the gem count set just before, so the two assignments cannot change places.
        offer->iap.desc =
            i == 0 ? "No more ads between fights." : Str::Format("{0} gems for your adventures.", offer->iap.gem);
        offer->nameText =
            UIFactory::CreateLabel("Name", row, {130, 8, 330, 102}, offers[i].name, 28, TextAlign::MiddleLeft);
        // Created without a caption because its label becomes priceText below: the price is shown
        // on the button itself.
        offer->button = AddButton(
            row, "Buy", {470, 17, 170, 84}, "", [offer] { offer->OnClick(); }, MainStyle::kAccent);
        offer->priceText = MainStyle::LabelOf(offer->button);
        if (i == 0)
            gems->noAdsIAP = offer;
        else
            gems->itemIAPs.push_back(offer);
    }
    panel->tabs.push_back(gems);

    // Has a component like the other tabs, so that the third header has a page to open, though the
    // page shows just a text.
    GameObject* discountObj = UIFactory::CreateObject("DiscountTab", body, {0, 90, 720, 880});
    discountObj->AddComponent<UITabDiscount>();
    UIFactory::CreateLabel("Empty", discountObj, {40, 300, 640, 80}, "No discounts today", 30, TextAlign::MiddleCenter,
                           MainStyle::kMuted);
    panel->tabs.push_back(discountObj->GetComponent<UITabDiscount>());

    // Built after the tabs and attached to the panel instead of the body, so that it lies above
    // all of them and also over the bar.
    auto* info = BuildShopItemInfo(object);
    goods->tabItemInfo = info;
    // Runs after the loop that filled the list; offers added later would have no card to open. The
    // removal of ads is held in a field of its own and has to be linked separately.
    for (ItemIAPUI* offer : gems->itemIAPs) offer->itemInfo = info;
    gems->noAdsIAP->itemInfo = info;
}

// Builds the forge: a grid of items at the top and, below it, the details of the chosen one with
// its cost and action. The panel has this single tab, and its index is 0.
void BuildPanelAlchemyOld(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelAlchemy_Old", panelRoot);
    auto* panel = object->AddComponent<PanelAlchemy_Old>();
    panel->shareContent = BuildBar(object);
    GameObject* page = UIFactory::CreateObject("Forge", object, {0, 180, 720, 980});
    auto* tab = page->AddComponent<UITabAlchemyForgeItem>();
    GameObject* grid = UIFactory::CreateObject("Items", page, {0, 0, 720, 400});
    for (int i = 0; i < 24; ++i) {
        const float x = 20.0f + 114.0f * static_cast<float>(i % 6);
        const float y = 5.0f + 100.0f * static_cast<float>(i / 6);
        GameObject* cellObj = UIFactory::CreateObject("Item" + std::to_string(i + 1), grid, {x, y, 92, 92});
        auto* cell = cellObj->AddComponent<ItemAlchemyIconUI>();
        cell->itemBg = UIFactory::CreateImage("Background", cellObj, {0, 0, 92, 92});
        cell->itemIcon = UIFactory::CreateImage("Icon", cellObj, {6, 6, 80, 80});
        cell->itemFg = UIFactory::CreateImage("Border", cellObj, {0, 0, 92, 92});
        cell->addition = LegacyCells::Caption(cellObj, {92, 92}, "Text", 20);
        // Selection, lock and worn mark are separate objects, so they can be switched
        // independently; an item may be worn, locked and selected at once. They lie at the top of
        // the cell, away from the caption at the bottom.
        cell->selection = UIFactory::CreateObject("Selection", cellObj, {0, 0, 92, 8});
        UIFactory::CreateImage("Bar", cell->selection, {0, 0, 92, 8}, "", Color::Rgb8(250, 210, 90));
        cell->lockObj = UIFactory::CreateObject("Lock", cellObj, {4, 4, 26, 26});
        UIFactory::CreateImage("Mark", cell->lockObj, {0, 0, 26, 26}, "icon_lock");
        cell->equipObj = UIFactory::CreateObject("Worn", cellObj, {62, 4, 26, 26});
        UIFactory::CreateImage("Mark", cell->equipObj, {0, 0, 26, 26}, "", MainStyle::kAccent);
        // The last child again, so that the marks do not get in the way of the tap.
        Button* tap = UIFactory::CreateButton("Tap", cellObj, {0, 0, 92, 92}, "", "", Color{0, 0, 0, 0});
        tap->onClick.AddListener([cell] { cell->OnClick(); });
        cellObj->SetActive(false);
        tab->cells.push_back(cell);
    }
    // Starts 10 below the grid and ends at y 970 of the page's 980.
    tab->infoObj = UIFactory::CreateObject("Info", page, {20, 410, 680, 560});
    UIFactory::CreateImage("Back", tab->infoObj, {0, 0, 680, 560}, "", Color::Rgb8(30, 34, 50));
    tab->itemInfoText = UIFactory::CreateLabel("Text", tab->infoObj, {20, 10, 640, 330}, "", 24, TextAlign::UpperLeft);
    // The text can be long, so it shrinks from 24 to 14 before it would reach the requirements at
    // y 350.
    tab->itemInfoText->bestFit = true;
    tab->itemInfoText->minFontSize = 14;
    // Room for three required items at x 20, 170 and 320. The last ends at 460, and the gold cost
    // begins at 480, so a fourth would need another arrangement.
    for (int i = 0; i < 3; ++i) {
        GameObject* req = UIFactory::CreateObject("Require" + std::to_string(i + 1), tab->infoObj,
                                                  {20.0f + 150.0f * static_cast<float>(i), 350, 140, 110});
        auto* icon = req->AddComponent<ItemRequirementIconUI>();
        icon->icon = UIFactory::CreateImage("Icon", req, {35, 0, 70, 70});
        icon->require = UIFactory::CreateLabel("Count", req, {0, 72, 140, 36}, "", 22);
        // Hidden one by one, so a recipe with fewer requirements leaves no empty icons.
        req->SetActive(false);
        tab->itemRequirementUIs.push_back(icon);
    }
    UIFactory::CreateImage("GoldIcon", tab->infoObj, {480, 370, 44, 44}, "icon_gold");
    tab->alchemyCost =
        UIFactory::CreateLabel("Cost", tab->infoObj, {530, 365, 140, 54}, "0", 28, TextAlign::MiddleLeft);
    // Enhance and Upgrade have the same rectangle. Only one of them should be active at a time, as
    // the one created later would cover the other.
    tab->enhanceButton = AddButton(
        tab->infoObj, "Enhance", {200, 470, 280, 80}, "Enhance", [tab] { tab->ButtonEnhance(); }, MainStyle::kAccent);
    tab->upgradeButton = AddButton(
        tab->infoObj, "Upgrade", {200, 470, 280, 80}, "Upgrade", [tab] { tab->ButtonUpgrade(); }, MainStyle::kAccent);
    // Nothing is chosen at the start, so there are no details to show.
    tab->infoObj->SetActive(false);
    panel->tabs.push_back(tab);
}

// Builds the hero's nine slots as a grid of three by three, using the common item cell, and a
// button for the hero's data.
void BuildPanelEquipmentOld(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelEquipment_Old", panelRoot);
    auto* panel = object->AddComponent<PanelEquipment_Old>();
    panel->shareContent = BuildBar(object);
    GameObject* slots = UIFactory::CreateObject("Slots", object, {0, 200, 720, 700});
    // Holds the addresses of the panel's own pointers, so the loop can set the fields by index.
    // The order has to match the names below; a swap would put, for example, the boots under the
    // caption of the gloves.
    ItemEquipmentUI** cells[] = {&panel->helm,  &panel->armor,         &panel->gloves,
                                 &panel->boots, &panel->amulet,        &panel->accessory,
                                 &panel->charm, &panel->primaryWeapon, &panel->secondaryWeapon};
    const char* names[] = {"Helm",      "Armor", "Gloves",        "Boots",          "Amulet",
                           "Accessory", "Charm", "PrimaryWeapon", "SecondaryWeapon"};
    // The slots run line by line: index 4, "Amulet", gets x 275 and y 240, the centre of the grid.
    // The last column ends at 645 and leaves 75 on the right, the same as on the left.
    for (int i = 0; i < 9; ++i) {
        const float x = 75.0f + 200.0f * static_cast<float>(i % 3);
        const float y = 20.0f + 220.0f * static_cast<float>(i / 3);
        // The caption is 20 wider than the cell on both sides, which keeps it centred below the
        // cell and gives long names such as "SecondaryWeapon" more room. It remains visible when
        // the slot is empty, because it belongs to the grid and not to the hidden cell.
        UIFactory::CreateLabel(std::string(names[i]) + "Caption", slots, {x - 20, y + 170, 210, 36}, names[i], 22,
                               TextAlign::MiddleCenter, MainStyle::kMuted);
        *cells[i] = BuildItemCell(slots, names[i], {x, y, 170, 170});
    }
    AddButton(object, "HeroInformation", {160, 940, 400, 110}, "Hero information",
              [panel] { panel->OpenHeroInformationPopup(); });
}

// Builds one page of the inventory for any tab type that has itemEquipments, pageCountText and the
// four paging methods. A type without one of them fails to compile here. The concrete type is
// returned, so the caller can still use what only that tab offers.
template <class TabT>
TabT* BuildInventoryTab(GameObject* parent, const std::string& name) {
    // The height is the grid's 546 plus 100 for the page row. It starts right below the 80 high
    // header buttons.
    GameObject* page = UIFactory::CreateObject(name, parent, {0, 80, 720, 646});
    auto* tab = page->AddComponent<TabT>();
    GameObject* grid = UIFactory::CreateObject("Items", page, {0, 0, 720, 546});
    for (int i = 0; i < 20; ++i) {
        // Five cells to a line, 134 apart both ways. The fourth line starts at 412 and ends at
        // 536, inside the grid. These 20 cells are one page of items; the tab fills them again
        // when the page changes.
        const float x = 30.0f + 134.0f * static_cast<float>(i % 5);
        const float y = 10.0f + 134.0f * static_cast<float>(i / 5);
        tab->itemEquipments.push_back(BuildItemCell(grid, "Item" + std::to_string(i + 1), {x, y, 124, 124}));
    }
    // The page row sits right under the four rows of cells, so that the actions below
    // stay clear of the developer build's test buttons above the tab row.
    GameObject* nav = UIFactory::CreateObject("Pages", page, {0, 546, 720, 100});
    AddButton(nav, "First", {20, 10, 110, 80}, "<<", [tab] { tab->FirstPage(); });
    AddButton(nav, "Previous", {140, 10, 110, 80}, "<", [tab] { tab->PreviousPage(); });
    // A new tab counts as one page, so the text is valid before the first items arrive.
    tab->pageCountText = UIFactory::CreateLabel("PageCount", nav, {260, 10, 200, 80}, "1/1", 30);
    AddButton(nav, "Next", {470, 10, 110, 80}, ">", [tab] { tab->NextPage(); });
    AddButton(nav, "Last", {590, 10, 110, 80}, ">>", [tab] { tab->LastPage(); });
    return tab;
}

// Builds the inventory: three tabs made from the same template and one row of actions below them,
// which belongs to the panel and not to a tab.
void BuildPanelInventoryOld(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelInventory_Old", panelRoot);
    auto* panel = object->AddComponent<PanelInventory_Old>();
    panel->shareContent = BuildBar(object);
    GameObject* body = UIFactory::CreateObject("Body", object, {0, 180, 720, 980});
    // Same order as the pushes to panel->tabs below: 0 equipment, 1 stone, 2 prop.
    const char* names[] = {"Equipment", "Stone", "Prop"};
    GameObject* heads = UIFactory::CreateObject("TabButtons", body, {0, 0, 720, 80});
    for (int i = 0; i < 3; ++i)
        AddButton(heads, names[i], {20.0f + 230.0f * static_cast<float>(i), 5, 220, 70}, names[i],
                  [panel, i] { panel->OpenTab(i); });
    // Kept in a variable with its own type, because the filter below calls a method of the
    // equipment tab.
    auto* equipment = BuildInventoryTab<UIInventoryTabEquipment>(body, "EquipmentTab");
    panel->tabs.push_back(equipment);
    panel->tabs.push_back(BuildInventoryTab<UIInventoryTabStone>(body, "StoneTab"));
    panel->tabs.push_back(BuildInventoryTab<UIInventoryTabProp>(body, "PropTab"));
    // The tabs end at 80 + 646 = 726, and the actions follow at 736. On the screen they end at y
    // 996, clear of the test buttons.
    GameObject* actions = UIFactory::CreateObject("Actions", body, {0, 736, 720, 80});
    AddButton(
        actions, "SellAll", {400, 0, 300, 76}, "Sell all", [panel] { panel->OpenSellPopup(); }, MainStyle::kAccent);
    GameObject* filter = UIFactory::CreateObject("Filter", actions, {20, 0, 300, 76});
    AddButton(filter, "Button", {0, 0, 300, 76}, "Filter", [equipment] { equipment->OpenFilterSetting(); });
    // The filter works on equipment alone, so it starts hidden and is handed to that tab, which
    // can show it when it is open. It lies in the shared row, so it would not disappear along with
    // the tab by itself.
    filter->SetActive(false);
    equipment->filterObj = filter;
}

// Builds three cards, one per kind of chest, from a small table, then adds an extra line to the
// gem and soul cards.
void BuildPanelChest(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelChest", panelRoot);
    auto* panel = object->AddComponent<PanelChest>();
    panel->shareContent = BuildBar(object);
    // The last member points to a field of the panel, so the loop can store the label it creates
    // in the right field without a case for each chest.
    struct Row {
        const char* name;
        const char* caption;
        const char* sprite;
        Text** label;
    };
    // The position is the number passed to OpenChest: 0 normal, 1 gem, 2 soul. Reordering the
    // cards would also change which chest their buttons open.
    const Row rows[] = {
        {"Normal", "Normal chest", "chest_normal_close", &panel->normalChestRequire},
        {"Gem", "Gem chest", "chest_gem_close", &panel->gemChestRequire},
        {"Soul", "Soul chest", "chest_soul_close", &panel->soulChestCurrentCount},
    };
    // Cards of 280 at steps of 300. The third runs from y 800 to 1080 and so ends 10 above the
    // test buttons; a fourth would not fit.
    for (int i = 0; i < 3; ++i) {
        GameObject* card = UIFactory::CreateObject(rows[i].name, object, {30, 200.0f + 300.0f * i, 660, 280});
        UIFactory::CreateImage("Back", card, {0, 0, 660, 280}, "", Color::Rgb8(30, 34, 50));
        UIFactory::CreateImage("Chest", card, {20, 40, 200, 200}, rows[i].sprite);
        UIFactory::CreateLabel("Caption", card, {240, 20, 400, 60}, rows[i].caption, 34, TextAlign::MiddleLeft);
        *rows[i].label = UIFactory::CreateLabel("Price", card, {240, 90, 400, 50}, "", 30, TextAlign::MiddleLeft);
        AddButton(
            card, "Open", {400, 180, 240, 80}, "Open", [panel, i] { panel->OpenChest(i); }, MainStyle::kAccent);
    }
    // The card is found by the object name from the table, so renaming "Gem" there has to be
    // repeated here, and the line can only be added once the loop has made the cards. It fits
    // between the price, which ends at 140, and the button at 180.
    panel->gemChestTimeRequire = UIFactory::CreateLabel("Time", object->Find("Gem"), {240, 140, 400, 40}, "", 24,
                                                        TextAlign::MiddleLeft, MainStyle::kMuted);
    // The same place on the soul card, found by the name "Soul".
    panel->soulChestCurrentMonster = UIFactory::CreateLabel("Progress", object->Find("Soul"), {240, 140, 400, 40}, "",
                                                            24, TextAlign::MiddleLeft, MainStyle::kMuted);
}

}  // namespace

// Entry point for the hub's panels. No builder uses what another one built, so they do not depend
// on each other's order; it only sets the order of the screens below the root.
void BuildLegacyHubPanels(GameObject* panelRoot) {
    BuildPanelMainOld(panelRoot);
    BuildPanelShopOld(panelRoot);
    BuildPanelAlchemyOld(panelRoot);
    BuildPanelEquipmentOld(panelRoot);
    BuildPanelInventoryOld(panelRoot);
    BuildPanelChest(panelRoot);
}
