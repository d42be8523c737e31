/*
 * Builds the prize wheel popup: a ring of twelve covered cells around a hub with the free chest
 * count and timer, the spin and open-all buttons, and a rewards overlay. BuildPopupChest creates
 * the frame and its component first, then fills the component's fields with the parts that
 * BuildCell and BuildOverlay return. Presses run from the buttons into the popup, the cell or the
 * overlay through lambdas holding bare pointers, so those components must live as long as their
 * buttons.
 */
#include <cmath>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/economy/EconomyScreens.h"
#include "scenes/main/MainSceneStyle.h"
#include "screens/adventure/chest/PopupChest.h"
#include "screens/adventure/chest/PopupChest_ItemUI.h"
#include "screens/adventure/chest/PopupChest_OpenMultiply.h"

namespace {

// Also the divisor of the full circle in BuildCell, so another count spreads the cells evenly by
// itself.
constexpr int kCells = 12;
constexpr int kRewardCells = 6;  // MAX_FREE_CHEST of the configuration is 3
constexpr float kCenterX = 360, kCenterY = 560, kRadius = 250, kCell = 110;

PopupChest_ItemUI* BuildCell(GameObject* ring, int i) {
    // Clockwise from the top.
    const float angle = static_cast<float>(-M_PI / 2 + 2 * M_PI * i / kCells);
    // The cosine and sine give the cell's centre, and half a cell is taken off to get its corner.
    // For i = 0 the angle is -90 degrees and the corner is (305, 255); for i = 3 it is 0 degrees
    // and (555, 505). Since y grows downwards, rising angles run clockwise.
    const float x = kCenterX + kRadius * std::cos(angle) - kCell / 2;
    const float y = kCenterY + kRadius * std::sin(angle) - kCell / 2;
    // The button itself is fully transparent and only catches the press; the images below give the
    // cell its look.
    Button* press =
        UIFactory::CreateButton("Cell" + std::to_string(i + 1), ring, {x, y, kCell, kCell}, "", "", Color{0, 0, 0, 0});
    GameObject* object = press->gameObject();
    // The button's own label is not needed here, so it is switched off if present.
    if (GameObject* label = object->Find("Text")) label->SetActive(false);
    auto* cell = object->AddComponent<PopupChest_ItemUI>();
    press->onClick.AddListener([cell] { cell->OnClick(); });
    cell->object_itemIcon = UIFactory::CreateObject("Item", object, {0, 0, kCell, kCell});
    cell->image_background = UIFactory::CreateImage("Background", cell->object_itemIcon, {0, 0, kCell, kCell});
    cell->image_icon = UIFactory::CreateImage("Icon", cell->object_itemIcon, {8, 8, kCell - 16, kCell - 16});
    cell->image_border = UIFactory::CreateImage("Border", cell->object_itemIcon, {0, 0, kCell, kCell});
    cell->text_property =
        UIFactory::CreateLabel("Property", cell->object_itemIcon, {30, 74, 74, 32}, "", 24, TextAlign::MiddleRight);
    // Item and cover fill the same square. The item is hidden at the end and the cover is left on,
    // so the wheel starts with its prizes concealed.
    cell->object_cover = UIFactory::CreateObject("Cover", object, {0, 0, kCell, kCell});
    cell->image_coverBG = UIFactory::CreateImage("BG", cell->object_cover, {0, 0, kCell, kCell}, "chest_cover_bg_off");
    cell->image_coverBorder =
        UIFactory::CreateImage("Border", cell->object_cover, {0, 0, kCell, kCell}, "chest_cover_border_off");
    // The images lie over the button, so they must let the press through to it.
    for (Image* part :
         {cell->image_background, cell->image_icon, cell->image_border, cell->image_coverBG, cell->image_coverBorder})
        part->raycastTarget = false;
    cell->object_itemIcon->SetActive(false);
    return cell;
}

// Builds the rewards window that covers the popup after several chests are opened. It starts
// hidden, and its Ok button closes the overlay, not the popup beneath.
PopupChest_OpenMultiply* BuildOverlay(GameObject* popup) {
    GameObject* object = UIFactory::CreateObject("OpenAll", popup);
    UIFactory::CreateBackground("Dim", object, MainStyle::kDim);
    UIFactory::CreateImage("Window", object, {80, 360, 560, 560}, "", MainStyle::kPanel);
    auto* overlay = object->AddComponent<PopupChest_OpenMultiply>();
    Text* title = UIFactory::CreateLabel("Title", object, {100, 380, 520, 70}, "Rewards", 40);
    title->bold = true;
    for (int i = 0; i < kRewardCells; ++i) {
        // Three cells to a row: i = 4 gives x = 285 and y = 635. The second row ends at 785, above
        // the Ok button at 810.
        const float x = 120.0f + 165.0f * static_cast<float>(i % 3);
        const float y = 470.0f + 165.0f * static_cast<float>(i / 3);
        GameObject* cellObject = UIFactory::CreateObject("Reward" + std::to_string(i + 1), object, {x, y, 150, 150});
        auto* cell = cellObject->AddComponent<PopupChest_RewardUI>();
        cell->image_background = UIFactory::CreateImage("Background", cellObject, {0, 0, 150, 150});
        cell->image_icon = UIFactory::CreateImage("Icon", cellObject, {10, 10, 130, 130});
        cell->image_border = UIFactory::CreateImage("Border", cellObject, {0, 0, 150, 150});
        cell->text_property =
            UIFactory::CreateLabel("Property", cellObject, {50, 112, 92, 34}, "", 26, TextAlign::MiddleRight);
        cellObject->SetActive(false);
        overlay->rewards.push_back(cell);
    }
    Button* ok = UIFactory::CreateButton("Ok", object, {235, 810, 250, 90}, "Ok", "", MainStyle::kAccent);
    ok->onClick.AddListener([overlay] { overlay->Close(); });
    object->SetActive(false);
    return overlay;
}

}  // namespace

PopupChest* BuildPopupChest(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupChest", popupRoot);
    UIFactory::CreateImage("Window", object, {20, 150, 680, 1000}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupChest>();
    // BuildCell sets the two "off" names as literals too, so a renamed sprite has to be changed in
    // both places.
    popup->sprite_cover_border_on = "chest_cover_border_on";
    popup->sprite_cover_border_off = "chest_cover_border_off";
    popup->sprite_cover_bg_on = "chest_cover_bg_on";
    popup->sprite_cover_bg_off = "chest_cover_bg_off";
    Text* title = UIFactory::CreateLabel("Title", object, {40, 170, 640, 70}, "Prize Wheel", 44);
    title->bold = true;

    GameObject* ring = UIFactory::CreateObject("Ring", object);
    // Index i in the list is the i-th cell clockwise from the top, so neighbours in the list are
    // neighbours on the ring.
    for (int i = 0; i < kCells; ++i) popup->itemUIs.push_back(BuildCell(ring, i));

    // The hub of the wheel: free chests and the time to the next one.
    UIFactory::CreateLabel("FreeChestsLabel", object, {210, 450, 300, 50}, "Free chests", 28, TextAlign::MiddleCenter,
                           MainStyle::kMuted);
    // The hub texts span x from 210 to 510. The nearest cell beside them, i = 2, starts at about
    // 521, so wider labels would run into the ring.
    popup->text_freeChestCount = UIFactory::CreateLabel("FreeChests", object, {210, 500, 300, 70}, "0/0", 52);
    popup->text_freeChestCount->bold = true;
    UIFactory::CreateLabel("NextLabel", object, {210, 575, 300, 40}, "Next free chest", 24, TextAlign::MiddleCenter,
                           MainStyle::kMuted);
    popup->text_freeChestTimer = UIFactory::CreateLabel("Timer", object, {210, 615, 300, 50}, "0:00", 34);

    Button* spin = UIFactory::CreateButton("Spin", object, {80, 880, 260, 100}, "Spin", "", MainStyle::kAccent);
    spin->onClick.AddListener([popup] { popup->StartWheel(); });
    GameObject* gem = UIFactory::CreateObject("RequireGem", object, {80, 985, 260, 50});
    UIFactory::CreateImage("GemIcon", gem, {70, 3, 44, 44}, "icon_gem");
    popup->text_requireGem = UIFactory::CreateLabel("Price", gem, {122, 0, 120, 50}, "0", 30, TextAlign::MiddleLeft);
    // Icon and price share this parent, so the gem cost can be switched as a unit.
    popup->obj_requireGem = gem;
    Button* all = UIFactory::CreateButton("OpenAllButton", object, {380, 880, 260, 100}, "Open all");
    all->onClick.AddListener([popup] { popup->StartWheel10Times(); });
    popup->obj_buttonOpenAll = all->gameObject();

    Button* close = UIFactory::CreateButton("Close", object, {235, 1050, 250, 85}, "Close");
    close->onClick.AddListener([popup] { popup->Close(); });
    // Built last, so that the overlay and its dimming lie over the wheel and its buttons.
    popup->openMultiply = BuildOverlay(object);
    return popup;
}
