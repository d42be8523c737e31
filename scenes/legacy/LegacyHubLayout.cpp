#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/config/DeveloperOptions.h"
#include "core/ui/EToggle.h"
#include "legacy/screens/PanelMain_Old.h"
#include "legacy/screens/alchemy/UITabAlchemyForgeItem.h"
#include "legacy/screens/PanelsOld.h"
#include "legacy/screens/PopupHeroInformation_Old.h"
#include "legacy/screens/PopupSettings_Old.h"
#include "legacy/screens/ShareContent_Old.h"
#include "legacy/screens/chest/PanelChest.h"
#include "legacy/screens/chest/PopupChestInfo.h"
#include "legacy/screens/items/ItemRewardUI.h"
#include "legacy/screens/items/PopupConfigFiltering.h"
#include "legacy/screens/items/PopupSellAll.h"
#include "legacy/screens/items/PopupInventoryItemInfo.h"
#include "legacy/screens/items/UIInventoryTabs.h"
#include "legacy/screens/items/ItemSellableUI.h"
#include "legacy/screens/shop/ItemIAPUI.h"
#include "legacy/screens/shop/PanelShopTabItemInfo.h"
#include "legacy/screens/shop/UIShopTabs.h"
#include "scenes/legacy/LegacyCellCaption.h"
#include "core/config/GlobalConfiguration.h"
#include "platform/text/TextFormat.h"
#include "screens/adventure/services/InappPurchase.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "scenes/legacy/LegacyScreens.h"
#include "scenes/main/MainSceneStyle.h"
#include "screens/hub/items/ItemEquipmentUI.h"

namespace {

using Action = std::function<void()>;

Button* AddButton(GameObject* parent, const std::string& name, Rect rect, const std::string& label, Action action,
                  Color color = MainStyle::kButton) {
    Button* b = UIFactory::CreateButton(name, parent, rect, label, "", color);
    b->onClick.AddListener(std::move(action));
    return b;
}

// The heads-up bar at the top (values and title) with its tab row at the bottom.
ShareContent_Old* BuildBar(GameObject* panel) {
    GameObject* bar = UIFactory::CreateObject("ShareContent_Old", panel, {0, 0, 720, 170});
    UIFactory::CreateImage("Bar", bar, {0, 0, 720, 170}, "", MainStyle::kPanel);
    auto* top = bar->AddComponent<ShareContent_Old>();
    top->title = UIFactory::CreateLabel("Title", bar, {20, 5, 440, 60}, "", 38, TextAlign::MiddleLeft);
    top->title->bold = true;
    UIFactory::CreateLabel("LevelCaption", bar, {470, 5, 90, 60}, "Lv.", 26, TextAlign::MiddleRight, MainStyle::kMuted);
    top->levelText = UIFactory::CreateLabel("Level", bar, {565, 5, 135, 60}, "", 30, TextAlign::MiddleLeft);
    UIFactory::CreateImage("ExpBack", bar, {20, 70, 680, 30}, "", Color::Rgb8(20, 22, 30));
    top->expBar = UIFactory::CreateImage("ExpBar", bar, {20, 70, 680, 30}, "", Color::Rgb8(80, 170, 90));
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
    AddButton(bar, "FreeGems", {500, 110, 200, 52}, "Free gems", [top] { top->GetFreeGems(); }, MainStyle::kAccent);

    GameObject* tabs = UIFactory::CreateObject("Tabs", panel, {0, 1160, 720, 120});
    UIFactory::CreateImage("Bar", tabs, {0, 0, 720, 120}, "", MainStyle::kPanel);
    const std::pair<const char*, Action> buttons[] = {
        {"Menu", [top] { top->ButtonTabMenu(); }},           {"Equipment", [top] { top->ButtonTabEquipment(); }},
        {"Inventory", [top] { top->ButtonTabInventory(); }}, {"Skills", [top] { top->ButtonTabSkill(); }},
        {"Shop", [top] { top->ButtonTabShop(); }},
    };
    int i = 0;
    for (const auto& [name, action] : buttons) {
        Button* b = AddButton(tabs, name, {8.0f + 142.0f * static_cast<float>(i++), 10, 136, 100}, name, action);
        // "Equipment" and "Inventory" shrink to fit their button.
        if (Text* label = MainStyle::LabelOf(b)) {
            label->bestFit = true;
            label->minFontSize = 16;
        }
    }
    top->activeContents.push_back(tabs);

    // A forced save and free gems, for developers only.
    if (DeveloperOptions::Enabled()) {
        GameObject* test = UIFactory::CreateObject("TestButtons", panel, {0, 1090, 720, 60});
        AddButton(test, "TestSave", {20, 0, 200, 60}, "Save", [top] { top->TestSaveGame(); });
        Button* gems = AddButton(test, "TestGems", {240, 0, 260, 60}, "+100000 gems", [top] { top->TestGetGem(); });
        if (Text* label = MainStyle::LabelOf(gems)) {
            label->bestFit = true;
            label->minFontSize = 16;
        }
        top->activeContents.push_back(test);
    }
    return top;
}

ItemEquipmentUI* BuildItemCell(GameObject* parent, const std::string& name, Rect rect) {
    GameObject* cell = UIFactory::CreateObject(name, parent, rect);
    auto* ui = cell->AddComponent<ItemEquipmentUI>();
    ui->backgroundImg = UIFactory::CreateImage("Background", cell, {0, 0, rect.width, rect.height});
    ui->itemImg = UIFactory::CreateImage("Icon", cell, {8, 8, rect.width - 16, rect.height - 16});
    ui->borderImg = UIFactory::CreateImage("Border", cell, {0, 0, rect.width, rect.height});
    ui->descriptionText = LegacyCells::Caption(cell, {rect.width, rect.height}, "Text", 22);
    GameObject* lock = UIFactory::CreateObject("Lock", cell, {4, 4, 30, 30});
    UIFactory::CreateImage("Mark", lock, {0, 0, 30, 30}, "icon_lock");
    lock->SetActive(false);
    ui->lockIcon = lock;
    Button* tap = UIFactory::CreateButton("Tap", cell, {0, 0, rect.width, rect.height}, "", "", Color{0, 0, 0, 0});
    tap->onClick.AddListener([ui] { PopupInventoryItemInfo::OpenFor(ui->data); });
    cell->SetActive(false);
    return ui;
}

void BuildPanelMainOld(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelMain_Old", panelRoot);
    auto* panel = object->AddComponent<PanelMain_Old>();
    panel->shareContent = BuildBar(object);
    GameObject* grid = UIFactory::CreateObject("Buttons", object, {0, 200, 720, 880});
    const std::pair<const char*, Action> buttons[] = {
        {"Adventure", [panel] { panel->OpenAdventure(); }},   {"Instance", [panel] { panel->OpenInstanceMap(); }},
        {"Shop", [panel] { panel->OpenShop(); }},             {"Alchemy", [panel] { panel->OpenAlchemy(); }},
        {"Chest", [panel] { panel->OpenChest(); }},           {"Arena", [panel] { panel->OpenForgottenTower(); }},
        {"Settings", [panel] { panel->ShowSettings(); }},     {"News", [panel] { panel->ShowNews(); }},
    };
    int i = 0;
    for (const auto& [name, action] : buttons) {
        const float x = 40.0f + 330.0f * static_cast<float>(i % 2);
        const float y = 20.0f + 200.0f * static_cast<float>(i / 2);
        AddButton(grid, name, {x, y, 310, 170}, name, action, i == 0 ? MainStyle::kAccent : MainStyle::kButton);
        ++i;
    }
}

PanelShopTabItemInfo* BuildShopItemInfo(GameObject* parent) {
    GameObject* object = UIFactory::CreateObject("ItemInfo", parent, {0, 0, 720, 1280});
    UIFactory::CreateImage("Dim", object, {0, 0, 720, 1280}, "", MainStyle::kDim);
    UIFactory::CreateImage("Window", object, {60, 330, 600, 620}, "", MainStyle::kPanel);
    auto* info = object->AddComponent<PanelShopTabItemInfo>();
    // The border image takes the grade background and the background image the rarity
    // border, so the first lies under the icon and the second over it.
    info->borderImg = UIFactory::CreateImage("Border", object, {90, 360, 160, 160});
    info->itemImg = UIFactory::CreateImage("Icon", object, {100, 370, 140, 140});
    info->backgroundImg = UIFactory::CreateImage("Background", object, {90, 360, 160, 160});
    GameObject* cell = UIFactory::CreateObject("Cell", object, {90, 360, 160, 160});
    info->itemQuantityText = LegacyCells::Caption(cell, {160, 160}, "Quantity", 24);
    info->itemNameText = UIFactory::CreateLabel("Name", object, {270, 360, 370, 60}, "", 32, TextAlign::MiddleLeft);
    info->itemNameText->bestFit = true;
    info->itemNameText->minFontSize = 18;
    info->descriptionText = UIFactory::CreateLabel("Description", object, {90, 540, 540, 220}, "", 26, TextAlign::UpperLeft,
                                                   MainStyle::kMuted);
    info->goldObj = UIFactory::CreateObject("Gold", object, {270, 430, 60, 60});
    UIFactory::CreateImage("Icon", info->goldObj, {0, 0, 60, 60}, "icon_gold");
    info->gemObj = UIFactory::CreateObject("Gem", object, {270, 430, 60, 60});
    UIFactory::CreateImage("Icon", info->gemObj, {0, 0, 60, 60}, "icon_gem");
    info->cashObj = UIFactory::CreateObject("Cash", object, {270, 430, 60, 60});
    UIFactory::CreateLabel("Icon", info->cashObj, {0, 0, 60, 60}, "$", 40);
    info->priceText = UIFactory::CreateLabel("Price", object, {340, 430, 300, 60}, "", 32, TextAlign::MiddleLeft);
    info->buyButton = AddButton(object, "Buy", {100, 830, 250, 100}, "Buy", [info] { info->Buy(); }, MainStyle::kAccent);
    AddButton(object, "Close", {370, 830, 250, 100}, "Close", [info] { info->Close(); });
    object->SetActive(false);
    return info;
}

void BuildPanelShopOld(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelShop_Old", panelRoot);
    auto* panel = object->AddComponent<PanelShop_Old>();
    panel->shareContent = BuildBar(object);
    GameObject* body = UIFactory::CreateObject("Body", object, {0, 180, 720, 980});
    GameObject* heads = UIFactory::CreateObject("TabButtons", body, {0, 0, 720, 80});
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
        cellObj->SetActive(false);
        goods->cells.push_back(cell);
    }
    panel->tabs.push_back(goods);

    GameObject* gemsObj = UIFactory::CreateObject("GemsTab", body, {0, 90, 720, 880});
    auto* gems = gemsObj->AddComponent<UITabGems>();
    struct Offer {
        const char* name;
        const char* product;
        const char* icon;
    };
    const Offer offers[] = {
        {"Remove ads", InappPurchase::iap_noAds, "iap_noads"},
        {"Tiny gem pack", InappPurchase::iap_tinygempack, "icon_gem"},
        {"Small gem pack", InappPurchase::iap_smallgempack, "icon_gem"},
        {"Medium gem pack", InappPurchase::iap_mediumgempack, "icon_gem"},
        {"Big gem pack", InappPurchase::iap_biggempack, "icon_gem"},
        {"Special gem pack", InappPurchase::iap_specialgempack, "icon_gem"},
    };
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
        offer->iap.gem = i == 0 ? 0 : GlobalConfiguration::IAP().GetGemFromIAPPackGem(offers[i].product);
        offer->iap.desc = i == 0 ? "No more ads between fights." : Str::Format("{0} gems for your adventures.", offer->iap.gem);
        offer->nameText = UIFactory::CreateLabel("Name", row, {130, 8, 330, 102}, offers[i].name, 28, TextAlign::MiddleLeft);
        offer->button = AddButton(row, "Buy", {470, 17, 170, 84}, "", [offer] { offer->OnClick(); }, MainStyle::kAccent);
        offer->priceText = MainStyle::LabelOf(offer->button);
        if (i == 0)
            gems->noAdsIAP = offer;
        else
            gems->itemIAPs.push_back(offer);
    }
    panel->tabs.push_back(gems);

    GameObject* discountObj = UIFactory::CreateObject("DiscountTab", body, {0, 90, 720, 880});
    discountObj->AddComponent<UITabDiscount>();
    UIFactory::CreateLabel("Empty", discountObj, {40, 300, 640, 80}, "No discounts today", 30, TextAlign::MiddleCenter,
                           MainStyle::kMuted);
    panel->tabs.push_back(discountObj->GetComponent<UITabDiscount>());

    auto* info = BuildShopItemInfo(object);
    goods->tabItemInfo = info;
    for (ItemIAPUI* offer : gems->itemIAPs) offer->itemInfo = info;
    gems->noAdsIAP->itemInfo = info;
}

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
        cell->selection = UIFactory::CreateObject("Selection", cellObj, {0, 0, 92, 8});
        UIFactory::CreateImage("Bar", cell->selection, {0, 0, 92, 8}, "", Color::Rgb8(250, 210, 90));
        cell->lockObj = UIFactory::CreateObject("Lock", cellObj, {4, 4, 26, 26});
        UIFactory::CreateImage("Mark", cell->lockObj, {0, 0, 26, 26}, "icon_lock");
        cell->equipObj = UIFactory::CreateObject("Worn", cellObj, {62, 4, 26, 26});
        UIFactory::CreateImage("Mark", cell->equipObj, {0, 0, 26, 26}, "", MainStyle::kAccent);
        Button* tap = UIFactory::CreateButton("Tap", cellObj, {0, 0, 92, 92}, "", "", Color{0, 0, 0, 0});
        tap->onClick.AddListener([cell] { cell->OnClick(); });
        cellObj->SetActive(false);
        tab->cells.push_back(cell);
    }
    tab->infoObj = UIFactory::CreateObject("Info", page, {20, 410, 680, 560});
    UIFactory::CreateImage("Back", tab->infoObj, {0, 0, 680, 560}, "", Color::Rgb8(30, 34, 50));
    tab->itemInfoText = UIFactory::CreateLabel("Text", tab->infoObj, {20, 10, 640, 330}, "", 24, TextAlign::UpperLeft);
    tab->itemInfoText->bestFit = true;
    tab->itemInfoText->minFontSize = 14;
    for (int i = 0; i < 3; ++i) {
        GameObject* req = UIFactory::CreateObject("Require" + std::to_string(i + 1), tab->infoObj,
                                                  {20.0f + 150.0f * static_cast<float>(i), 350, 140, 110});
        auto* icon = req->AddComponent<ItemRequirementIconUI>();
        icon->icon = UIFactory::CreateImage("Icon", req, {35, 0, 70, 70});
        icon->require = UIFactory::CreateLabel("Count", req, {0, 72, 140, 36}, "", 22);
        req->SetActive(false);
        tab->itemRequirementUIs.push_back(icon);
    }
    UIFactory::CreateImage("GoldIcon", tab->infoObj, {480, 370, 44, 44}, "icon_gold");
    tab->alchemyCost = UIFactory::CreateLabel("Cost", tab->infoObj, {530, 365, 140, 54}, "0", 28, TextAlign::MiddleLeft);
    tab->enhanceButton = AddButton(tab->infoObj, "Enhance", {200, 470, 280, 80}, "Enhance",
                                   [tab] { tab->ButtonEnhance(); }, MainStyle::kAccent);
    tab->upgradeButton = AddButton(tab->infoObj, "Upgrade", {200, 470, 280, 80}, "Upgrade",
                                   [tab] { tab->ButtonUpgrade(); }, MainStyle::kAccent);
    tab->infoObj->SetActive(false);
    panel->tabs.push_back(tab);
}

void BuildPanelEquipmentOld(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelEquipment_Old", panelRoot);
    auto* panel = object->AddComponent<PanelEquipment_Old>();
    panel->shareContent = BuildBar(object);
    GameObject* slots = UIFactory::CreateObject("Slots", object, {0, 200, 720, 700});
    ItemEquipmentUI** cells[] = {&panel->helm,   &panel->armor, &panel->gloves,        &panel->boots,
                                 &panel->amulet, &panel->accessory, &panel->charm, &panel->primaryWeapon,
                                 &panel->secondaryWeapon};
    const char* names[] = {"Helm",      "Armor", "Gloves",        "Boots",          "Amulet",
                           "Accessory", "Charm", "PrimaryWeapon", "SecondaryWeapon"};
    for (int i = 0; i < 9; ++i) {
        const float x = 75.0f + 200.0f * static_cast<float>(i % 3);
        const float y = 20.0f + 220.0f * static_cast<float>(i / 3);
        UIFactory::CreateLabel(std::string(names[i]) + "Caption", slots, {x - 20, y + 170, 210, 36}, names[i], 22,
                               TextAlign::MiddleCenter, MainStyle::kMuted);
        *cells[i] = BuildItemCell(slots, names[i], {x, y, 170, 170});
    }
    AddButton(object, "HeroInformation", {160, 940, 400, 110}, "Hero information",
              [panel] { panel->OpenHeroInformationPopup(); });
}

template <class TabT>
TabT* BuildInventoryTab(GameObject* parent, const std::string& name) {
    GameObject* page = UIFactory::CreateObject(name, parent, {0, 80, 720, 646});
    auto* tab = page->AddComponent<TabT>();
    GameObject* grid = UIFactory::CreateObject("Items", page, {0, 0, 720, 546});
    for (int i = 0; i < 20; ++i) {
        const float x = 30.0f + 134.0f * static_cast<float>(i % 5);
        const float y = 10.0f + 134.0f * static_cast<float>(i / 5);
        tab->itemEquipments.push_back(BuildItemCell(grid, "Item" + std::to_string(i + 1), {x, y, 124, 124}));
    }
    // The page row sits right under the four rows of cells, so that the actions below
    // stay clear of the developer build's test buttons above the tab row.
    GameObject* nav = UIFactory::CreateObject("Pages", page, {0, 546, 720, 100});
    AddButton(nav, "First", {20, 10, 110, 80}, "<<", [tab] { tab->FirstPage(); });
    AddButton(nav, "Previous", {140, 10, 110, 80}, "<", [tab] { tab->PreviousPage(); });
    tab->pageCountText = UIFactory::CreateLabel("PageCount", nav, {260, 10, 200, 80}, "1/1", 30);
    AddButton(nav, "Next", {470, 10, 110, 80}, ">", [tab] { tab->NextPage(); });
    AddButton(nav, "Last", {590, 10, 110, 80}, ">>", [tab] { tab->LastPage(); });
    return tab;
}

void BuildPanelInventoryOld(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelInventory_Old", panelRoot);
    auto* panel = object->AddComponent<PanelInventory_Old>();
    panel->shareContent = BuildBar(object);
    GameObject* body = UIFactory::CreateObject("Body", object, {0, 180, 720, 980});
    const char* names[] = {"Equipment", "Stone", "Prop"};
    GameObject* heads = UIFactory::CreateObject("TabButtons", body, {0, 0, 720, 80});
    for (int i = 0; i < 3; ++i)
        AddButton(heads, names[i], {20.0f + 230.0f * static_cast<float>(i), 5, 220, 70}, names[i],
                  [panel, i] { panel->OpenTab(i); });
    auto* equipment = BuildInventoryTab<UIInventoryTabEquipment>(body, "EquipmentTab");
    panel->tabs.push_back(equipment);
    panel->tabs.push_back(BuildInventoryTab<UIInventoryTabStone>(body, "StoneTab"));
    panel->tabs.push_back(BuildInventoryTab<UIInventoryTabProp>(body, "PropTab"));
    GameObject* actions = UIFactory::CreateObject("Actions", body, {0, 736, 720, 80});
    AddButton(actions, "SellAll", {400, 0, 300, 76}, "Sell all", [panel] { panel->OpenSellPopup(); },
              MainStyle::kAccent);
    GameObject* filter = UIFactory::CreateObject("Filter", actions, {20, 0, 300, 76});
    AddButton(filter, "Button", {0, 0, 300, 76}, "Filter", [equipment] { equipment->OpenFilterSetting(); });
    filter->SetActive(false);
    equipment->filterObj = filter;
}

ItemRewardUI* BuildRewardCell(GameObject* parent, const std::string& name, Rect rect) {
    GameObject* cell = UIFactory::CreateObject(name, parent, rect);
    auto* ui = cell->AddComponent<ItemRewardUI>();
    ui->bg = UIFactory::CreateImage("Background", cell, {0, 0, rect.width, rect.height});
    ui->icon = UIFactory::CreateImage("Icon", cell, {8, 8, rect.width - 16, rect.height - 16});
    ui->fg = UIFactory::CreateImage("Border", cell, {0, 0, rect.width, rect.height});
    ui->desc = LegacyCells::Caption(cell, {rect.width, rect.height}, "Text", 20);
    cell->SetActive(false);
    return ui;
}

void BuildPanelChest(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelChest", panelRoot);
    auto* panel = object->AddComponent<PanelChest>();
    panel->shareContent = BuildBar(object);
    struct Row {
        const char* name;
        const char* caption;
        const char* sprite;
        Text** label;
    };
    const Row rows[] = {
        {"Normal", "Normal chest", "chest_normal_close", &panel->normalChestRequire},
        {"Gem", "Gem chest", "chest_gem_close", &panel->gemChestRequire},
        {"Soul", "Soul chest", "chest_soul_close", &panel->soulChestCurrentCount},
    };
    for (int i = 0; i < 3; ++i) {
        GameObject* card = UIFactory::CreateObject(rows[i].name, object, {30, 200.0f + 300.0f * i, 660, 280});
        UIFactory::CreateImage("Back", card, {0, 0, 660, 280}, "", Color::Rgb8(30, 34, 50));
        UIFactory::CreateImage("Chest", card, {20, 40, 200, 200}, rows[i].sprite);
        UIFactory::CreateLabel("Caption", card, {240, 20, 400, 60}, rows[i].caption, 34, TextAlign::MiddleLeft);
        *rows[i].label = UIFactory::CreateLabel("Price", card, {240, 90, 400, 50}, "", 30, TextAlign::MiddleLeft);
        AddButton(card, "Open", {400, 180, 240, 80}, "Open", [panel, i] { panel->OpenChest(i); }, MainStyle::kAccent);
    }
    panel->gemChestTimeRequire = UIFactory::CreateLabel("Time", object->Find("Gem"), {240, 140, 400, 40}, "", 24,
                                                        TextAlign::MiddleLeft, MainStyle::kMuted);
    panel->soulChestCurrentMonster = UIFactory::CreateLabel("Progress", object->Find("Soul"), {240, 140, 400, 40}, "",
                                                            24, TextAlign::MiddleLeft, MainStyle::kMuted);
}

void BuildCardCommon(ChestInfoUI* card, GameObject* object, const std::string& sprite) {
    card->preOpenObj = UIFactory::CreateObject("Offer", object, {0, 0, 720, 1280});
    card->afterOpenObject = UIFactory::CreateObject("Result", object, {0, 0, 720, 1280});
    card->afterOpenObject->SetActive(false);
    card->chestObj_close = sprite + "_close";
    card->chestObj_open = sprite + "_open";
    card->chestObj = UIFactory::CreateImage("Chest", card->afterOpenObject, {235, 200, 250, 250}, card->chestObj_close);
    UIFactory::CreateImage("Chest", card->preOpenObj, {235, 250, 250, 250}, card->chestObj_close);
    card->afterOpenButtons = UIFactory::CreateObject("Buttons", card->afterOpenObject, {0, 1000, 720, 120});
    card->tryAgainButton =
        AddButton(card->afterOpenButtons, "TryAgain", {60, 10, 280, 100}, "Try again", [card] { card->BuyAgain(); },
                  MainStyle::kAccent);
}

void BuildPopupChestInfo(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupChestInfo", popupRoot);
    UIFactory::CreateImage("Window", object, {20, 120, 680, 1040}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupChestInfo>();

    GameObject* normalObj = UIFactory::CreateObject("Normal", object, {0, 0, 720, 1280});
    auto* normal = normalObj->AddComponent<ChestInfoUINormal>();
    BuildCardCommon(normal, normalObj, "chest_normal");
    normal->buy1 = AddButton(normal->preOpenObj, "Buy1", {60, 620, 280, 110}, "Buy 1", [normal] { normal->Buy(1); },
                             MainStyle::kAccent);
    normal->buy1PriceText = UIFactory::CreateLabel("Price1", normal->preOpenObj, {60, 740, 280, 50}, "", 30);
    normal->buy10 = AddButton(normal->preOpenObj, "Buy10", {380, 620, 280, 110}, "Buy 10", [normal] { normal->Buy(10); },
                              MainStyle::kAccent);
    normal->buy10PriceText = UIFactory::CreateLabel("Price10", normal->preOpenObj, {380, 740, 280, 50}, "", 30);
    GameObject* prizes = UIFactory::CreateObject("Prizes", normal->afterOpenObject, {0, 480, 720, 300});
    for (int i = 0; i < 10; ++i)
        normal->itemRewards.push_back(BuildRewardCell(
            prizes, "Prize" + std::to_string(i + 1),
            {45.0f + 130.0f * static_cast<float>(i % 5), 10.0f + 140.0f * static_cast<float>(i / 5), 120, 120}));
    popup->chestUIs.push_back(normal);

    auto single = [&](const std::string& name, ChestInfoUISingle* card, const std::string& sprite) {
        GameObject* o = card->gameObject();
        BuildCardCommon(card, o, sprite);
        card->buyButton =
            AddButton(card->preOpenObj, "Buy", {220, 620, 280, 110}, "Buy", [card] { card->Buy(); }, MainStyle::kAccent);
        card->chestRemaining = UIFactory::CreateLabel("Remaining", card->preOpenObj, {160, 740, 400, 50}, "", 30);
        card->itemReward = BuildRewardCell(card->afterOpenObject, "Prize", {290, 500, 140, 140});
        card->itemName = UIFactory::CreateLabel("ItemName", card->afterOpenObject, {40, 660, 640, 60}, "", 30);
        popup->chestUIs.push_back(card);
        (void)name;
    };
    GameObject* gemObj = UIFactory::CreateObject("Gem", object, {0, 0, 720, 1280});
    auto* gem = gemObj->AddComponent<ChestInfoUIGem>();
    single("Gem", gem, "chest_gem");
    AddButton(gem->preOpenObj, "FreeGems", {220, 820, 280, 90}, "Free gems", [gem] { gem->GetFreeGems(); });
    GameObject* soulObj = UIFactory::CreateObject("Soul", object, {0, 0, 720, 1280});
    single("Soul", soulObj->AddComponent<ChestInfoUISoul>(), "chest_soul");

    // The close buttons sit on both views; the back key does not close this popup.
    for (ChestInfoUI* card : popup->chestUIs) {
        AddButton(card->preOpenObj, "Close", {220, 1040, 280, 90}, "Close", [popup] { popup->Close(); });
        AddButton(card->afterOpenButtons, "Close", {380, 10, 280, 100}, "Close", [popup] { popup->Close(); });
        card->gameObject()->SetActive(false);
    }
}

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
    popup->toggleMusic->onValueChanged.AddListener([popup](bool on) { popup->ToggleMusic(on); });
    UIFactory::CreateLabel("SfxCaption", object, {110, 510, 300, 70}, "Sound effects", 32, TextAlign::MiddleLeft);
    popup->toggleSfx = UIFactory::CreateToggle("Sfx", object, {520, 515, 80, 60}, true);
    popup->toggleSfx->onValueChanged.AddListener([popup](bool on) { popup->ToggleSfx(on); });
    AddButton(object, "FanPage", {110, 620, 500, 80}, "Fan page", [popup] { popup->ShowFacebookFanpage(); });
    AddButton(object, "ReportBug", {110, 720, 500, 80}, "Report a bug", [popup] { popup->ReportBug(); });
    AddButton(object, "Close", {235, 860, 250, 90}, "Close", [popup] { popup->Close(); }, MainStyle::kAccent);
}

void BuildPopupHeroInformationOld(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupHeroInformation_Old", popupRoot);
    UIFactory::CreateImage("Window", object, {30, 120, 660, 1060}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupHeroInformation_Old>();
    auto label = [object](const std::string& name, Rect rect, int size) {
        Text* text = UIFactory::CreateLabel(name, object, rect, "", size, TextAlign::UpperLeft);
        text->bestFit = true;
        text->minFontSize = 16;
        return text;
    };
    popup->heroClassText = UIFactory::CreateLabel("Class", object, {60, 140, 600, 70}, "", 38);
    popup->heroClassText->bold = true;
    popup->heroBonusText = label("Bonus", {70, 225, 580, 120}, 26);
    popup->heroBasicStatText = label("Attributes", {70, 360, 580, 200}, 28);
    popup->heroOffensiveStatText = label("Offensive", {70, 575, 580, 240}, 26);
    popup->heroDefensiveStatText = label("Defensive", {70, 830, 580, 220}, 26);
    AddButton(object, "Close", {235, 1065, 250, 95}, "Close", [popup] { popup->Close(); }, MainStyle::kAccent);
}

void BuildPopupSellAll(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupSellAll", popupRoot);
    UIFactory::CreateImage("Window", object, {60, 440, 600, 400}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupSellAll>();
    UIFactory::CreateLabel("Message", object, {90, 470, 540, 180},
                           "Sell every unlocked item this page shows?", 30);
    AddButton(object, "Sell", {90, 700, 250, 100}, "Sell", [popup] { popup->Sell(); }, MainStyle::kAccent);
    AddButton(object, "Cancel", {380, 700, 250, 100}, "Cancel", [popup] { popup->Close(); });
}

void BuildPopupConfigFiltering(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupConfigFiltering", popupRoot);
    UIFactory::CreateImage("Window", object, {30, 160, 660, 960}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupConfigFiltering>();
    GameObject* heads = UIFactory::CreateObject("Sections", object, {30, 180, 660, 90});

    auto section = [](const std::string& name, UIFilter* filter, GameObject* content) {
        filter->content = content;
        content->SetActive(false);
        (void)name;
    };
    auto toggleSection = [&](const std::string& name, const std::vector<std::pair<std::string, int>>& values) {
        GameObject* content = UIFactory::CreateObject(name, object, {30, 290, 660, 600});
        auto* filter = content->AddComponent<UIFilterToggle>();
        auto makeToggle = [&](const std::string& label, int value, int index) {
            const float x = 30.0f + 310.0f * static_cast<float>(index % 2);
            const float y = 10.0f + 80.0f * static_cast<float>(index / 2);
            Button* b = UIFactory::CreateButton(label, content, {x, y, 290, 70}, label);
            GameObject* mark = UIFactory::CreateObject("On", b->gameObject(), {240, 15, 40, 40});
            UIFactory::CreateImage("Mark", mark, {0, 0, 40, 40}, "", MainStyle::kAccent);
            auto* t = b->gameObject()->AddComponent<EToggle>();
            t->toggleObj = mark;
            t->value = value;
            return std::pair{b, t};
        };
        auto [allButton, all] = makeToggle("All", -1, 0);
        filter->allToggle = all;
        allButton->onClick.AddListener([filter, all] {
            all->Toggle();
            filter->ToggleAll();
        });
        int index = 1;
        for (const auto& [label, value] : values) {
            auto [b, t] = makeToggle(label, value, index++);
            filter->toggles.push_back(t);
            b->onClick.AddListener([filter, t] {
                t->Toggle();
                filter->ToggleAny();
            });
        }
        section(name, filter, content);
        return filter;
    };
    popup->typeFilter = toggleSection("Type", {{"Weapon", 1}, {"Off-hand", 2}, {"Helm", 3}, {"Armor", 4},
                                                {"Amulet", 5}, {"Accessory", 6}, {"Charm", 7},
                                                {"Gloves", 8}, {"Boots", 9}});
    popup->rarityFilter = toggleSection("Rarity", {{"Common", 0}, {"Magic", 1}, {"Rare", 2}, {"Epic", 3},
                                                    {"Legend", 4}, {"Mythic", 5}, {"Divine", 6}});
    GameObject* grade = UIFactory::CreateObject("Grade", object, {30, 290, 660, 600});
    auto* range = grade->AddComponent<UIFilterRange>();
    UIFactory::CreateLabel("MinCaption", grade, {40, 40, 200, 80}, "Lowest", 30, TextAlign::MiddleLeft);
    AddButton(grade, "MinDown", {260, 40, 90, 80}, "-", [range] { range->DecreaseMin(); });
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
    AddButton(object, "Apply", {390, 980, 250, 100}, "Apply", [popup] { popup->ApplyFilter(); }, MainStyle::kAccent);
}

// An item's card: icon with its grade and rarity pictures, name, type, grade, level,
// information and price, from the top of `area`.
UIEquipmentInfo BuildEquipInfo(GameObject* area, float infoHeight) {
    UIEquipmentInfo info;
    info.equipIconGrade = UIFactory::CreateImage("Grade", area, {20, 10, 130, 130});
    info.equipIcon = UIFactory::CreateImage("Icon", area, {28, 18, 114, 114});
    info.equipIconRarity = UIFactory::CreateImage("Rarity", area, {20, 10, 130, 130});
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
    UIFactory::CreateImage("GoldIcon", area, {20, 170 + infoHeight, 36, 36}, "icon_gold");
    info.equipPrice = UIFactory::CreateLabel("Price", area, {64, 166 + infoHeight, 300, 44}, "", 26, TextAlign::MiddleLeft);
    return info;
}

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
    const float width = 600.0f / static_cast<float>(buttons.size() + 1);
    Button* sell = nullptr;
    int i = 0;
    for (const auto& [name, action] : buttons) {
        Button* b = AddButton(row, name, {20 + width * static_cast<float>(i++), 10, width - 10, 90}, name, action);
        if (name == "Lock") view->buttonLockText = MainStyle::LabelOf(b);
        if (name == "Sell") sell = b;
    }
    AddButton(row, "Close", {20 + width * static_cast<float>(i), 10, width - 10, 90}, "Close",
              [popup] { popup->Close(); });
    view->buttonSell = sell;
    return sell;
}

void BuildPopupInventoryItemInfo(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupInventoryItemInfo", popupRoot);
    auto* popup = object->AddComponent<PopupInventoryItemInfo>();

    auto* bag = BuildItemView<UIInventoryEquipment>(object, "Inventory");
    bag->equipInfo = BuildEquipInfo(UIFactory::CreateObject("Item", bag->gameObject(), {0, 0, 640, 860}), 600);
    BuildViewButtons(bag, {{"Equip", [bag] { bag->ActionEquip(); }}, {"Sell", [bag] { bag->ActionSell(); }},
                           {"Lock", [bag] { bag->ActionLock(); }}}, popup);
    popup->popupInventoryEquipment = bag;

    auto* cmp = BuildItemView<UIInventoryEquipmentComparer>(object, "Comparer");
    cmp->selectedEquip = BuildEquipInfo(UIFactory::CreateObject("Selected", cmp->gameObject(), {0, 0, 640, 430}), 200);
    cmp->comparedEquip = BuildEquipInfo(UIFactory::CreateObject("Worn", cmp->gameObject(), {0, 440, 640, 430}), 200);
    BuildViewButtons(cmp, {{"Replace", [cmp] { cmp->ActionReplace(); }}, {"Sell", [cmp] { cmp->ActionSell(); }},
                           {"Lock", [cmp] { cmp->ActionLock(); }}}, popup);
    popup->popupInventoryEquipmentComparer = cmp;

    auto* hero = BuildItemView<UIHeroEquipment>(object, "Hero");
    hero->equipInfo = BuildEquipInfo(UIFactory::CreateObject("Item", hero->gameObject(), {0, 0, 640, 860}), 600);
    BuildViewButtons(hero, {{"UnEquip", [hero] { hero->ActionUnEquip(); }}, {"Lock", [hero] { hero->ActionLock(); }}},
                     popup);
    popup->popupHeroEquipment = hero;

    auto* misc = BuildItemView<UIInventoryMisc>(object, "Misc");
    GameObject* area = UIFactory::CreateObject("Item", misc->gameObject(), {0, 0, 640, 860});
    UIEquipmentInfo shared = BuildEquipInfo(area, 500);
    misc->miscInfo.miscName = shared.equipName;
    misc->miscInfo.obj_iconLock = shared.obj_iconLock;
    misc->miscInfo.miscIcon = shared.equipIcon;
    misc->miscInfo.miscIconRarity = shared.equipIconRarity;
    misc->miscInfo.miscIconGrade = shared.equipIconGrade;
    misc->miscInfo.miscType = shared.equipType;
    misc->miscInfo.miscGrade = shared.equipGrade;
    misc->miscInfo.miscQuantity = shared.equipLevel;
    misc->miscInfo.miscInfo = shared.equipInfo;
    misc->miscInfo.miscPrice = shared.equipPrice;
    BuildViewButtons(misc, {{"Sell", [misc] { misc->ActionSell(); }}, {"Lock", [misc] { misc->ActionLock(); }}}, popup);
    popup->popupInventoryMisc = misc;
}

}  // namespace

void BuildLegacyHubPanels(GameObject* panelRoot) {
    BuildPanelMainOld(panelRoot);
    BuildPanelShopOld(panelRoot);
    BuildPanelAlchemyOld(panelRoot);
    BuildPanelEquipmentOld(panelRoot);
    BuildPanelInventoryOld(panelRoot);
    BuildPanelChest(panelRoot);
}

void BuildLegacyHubPopups(GameObject* popupRoot) {
    BuildPopupChestInfo(popupRoot);
    BuildPopupSettingsOld(popupRoot);
    BuildPopupHeroInformationOld(popupRoot);
    BuildPopupSellAll(popupRoot);
    BuildPopupConfigFiltering(popupRoot);
    BuildPopupInventoryItemInfo(popupRoot);
}
