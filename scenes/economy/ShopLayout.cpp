/*
 * Builds the shop panel: a bar with the three balances, a countdown to new stock with a button to
 * renew at once, and a grid of eight offers. BuildPanelShop creates the panel component and one
 * tab, and BuildOffer makes the cells the tab keeps in its list. Purchases go from a cell's button
 * to that cell, renewing goes to the tab and leaving goes to the panel.
 */
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/economy/EconomyScreens.h"
#include "scenes/main/MainSceneStyle.h"
#include "screens/adventure/shop/PanelShop.h"
#include "screens/adventure/shop/PanelShop_ShopItemUI.h"
#include "screens/adventure/shop/PanelShop_TabNormal.h"

namespace {

constexpr int kOffers = 8;  // NORMAL_SHOP_REFRESH_AMOUNT of the configuration

PanelShop_ShopItemUI* BuildOffer(GameObject* parent, int i) {
    // Four offers to a row: i = 5 gives x = 192 and y = 500. The last column ends at 16 + 528 +
    // 160 = 704, which leaves the same margin of 16 on the right as on the left.
    const float x = 16.0f + 176.0f * static_cast<float>(i % 4);
    const float y = 150.0f + 350.0f * static_cast<float>(i / 4);
    GameObject* object = UIFactory::CreateObject("Offer" + std::to_string(i + 1), parent, {x, y, 160, 330});
    UIFactory::CreateImage("Cell", object, {0, 0, 160, 330}, "shop_offer_cell");
    auto* cell = object->AddComponent<PanelShop_ShopItemUI>();
    GameObject* icon = UIFactory::CreateObject("Item", object, {20, 16, 120, 120});
    cell->image_background = UIFactory::CreateImage("Background", icon, {0, 0, 120, 120});
    cell->image_icon = UIFactory::CreateImage("Icon", icon, {10, 10, 100, 100});
    cell->image_border = UIFactory::CreateImage("Border", icon, {0, 0, 120, 120});
    cell->text_property = UIFactory::CreateLabel("Property", icon, {40, 84, 76, 32}, "", 24, TextAlign::MiddleRight);
    cell->object_lock =
        UIFactory::CreateImage("Lock", icon, {4, 4, 24, 24}, "", Color::Rgb8(230, 190, 60))->gameObject();
    cell->object_lock->SetActive(false);
    // The pictures are display only, so they do not take touches.
    for (Image* part : {cell->image_background, cell->image_icon, cell->image_border}) part->raycastTarget = false;
    // Gold is just the starting picture; the image is kept in the cell so that it can match the
    // offer's currency.
    cell->image_currency = UIFactory::CreateImage("Currency", object, {14, 160, 40, 40}, "icon_gold");
    cell->text_itemPrice = UIFactory::CreateLabel("Price", object, {58, 156, 96, 48}, "0", 28, TextAlign::MiddleLeft);
    Button* buy = UIFactory::CreateButton("Buy", object, {14, 226, 132, 86}, "Buy", "", MainStyle::kAccent);
    buy->onClick.AddListener([cell] { cell->OnClick_Purchase(); });
    cell->object_buttonPurchase = buy->gameObject();
    // The whole cell stays hidden until it has an offer, so the placeholder price of 0 is not
    // seen.
    object->SetActive(false);
    return cell;
}

}  // namespace

PanelShop* BuildPanelShop(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelShop", panelRoot);
    auto* shop = object->AddComponent<PanelShop>();
    Text* title = UIFactory::CreateLabel("Title", object, {40, 20, 640, 70}, "Shop", 48);
    title->bold = true;

    GameObject* balances = UIFactory::CreateObject("Balances", object, {0, 100, 720, 70});
    UIFactory::CreateImage("Bar", balances, {0, 0, 720, 70}, "", MainStyle::kPanel);
    const char* names[] = {"Gold", "Gem", "Soul"};
    const char* icons[] = {"icon_gold", "icon_gem", "icon_soul"};
    // Addresses of the panel's fields in the order of names and icons, so the loop can store each
    // label in its own field.
    Text** labels[] = {&shop->text_gold, &shop->text_gem, &shop->text_soul};
    for (int i = 0; i < 3; ++i) {
        // For i = 0 the icon starts at 20 and the label ends at 76 + 165 = 241, before the next
        // icon at 255. The third label ends at 711, inside the bar's 720.
        const float x = 20.0f + 235.0f * static_cast<float>(i);
        UIFactory::CreateImage(std::string(names[i]) + "Icon", balances, {x, 11, 48, 48}, icons[i]);
        *labels[i] = UIFactory::CreateLabel(names[i], balances, {x + 56, 11, 165, 48}, "0", 30, TextAlign::MiddleLeft);
        // Large sums shrink to fit before the next currency's icon, as in the hub's wallet.
        (*labels[i])->bestFit = true;
        (*labels[i])->minFontSize = 14;
    }

    // Offers and the renew row are placed relative to this page, which starts 180 units down and
    // ends at 1140, just above the Back button at 1150.
    GameObject* page = UIFactory::CreateObject("Normal", object, {0, 180, 720, 960});
    auto* tab = page->AddComponent<PanelShop_TabNormal>();
    // The tab gets one sprite name per currency, the same three as in the balance bar.
    tab->sprite_gold = "icon_gold";
    tab->sprite_gem = "icon_gem";
    tab->sprite_soul = "icon_soul";
    UIFactory::CreateLabel("RenewIn", page, {20, 20, 230, 90}, "New stock in", 28, TextAlign::MiddleLeft,
                           MainStyle::kMuted);
    tab->text_autorefresh =
        UIFactory::CreateLabel("Countdown", page, {250, 20, 190, 90}, "00:00", 40, TextAlign::MiddleLeft);
    tab->text_autorefresh->bold = true;
    Button* renew = UIFactory::CreateButton("Renew", page, {460, 20, 240, 90}, "Renew now");
    renew->onClick.AddListener([tab] { tab->OnClickRenew(); });
    // List order is reading order, left to right and then down, so index i matches the object
    // named Offer i + 1.
    for (int i = 0; i < kOffers; ++i) tab->itemUIs.push_back(BuildOffer(page, i));
    shop->tabs.push_back(tab);

    Button* back = UIFactory::CreateButton("Back", object, {210, 1150, 300, 100}, "Back");
    back->onClick.AddListener([shop] { shop->OnClick_Back(); });
    return shop;
}
