#pragma once
// The open-all reward overlay: its cells reveal the prizes one by one, with input off
// until the last is shown. Prizes beyond the cells are granted but not shown.
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "screens/hub/items/IItemIconUI.h"

class Item;

// One reward cell of the overlay.
class PopupChest_RewardUI : public Component, public IItemIconUI {
public:
    Image* image_background = nullptr;
    Image* image_border = nullptr;
    Image* image_icon = nullptr;
    Text* text_property = nullptr;

    Image* Image_background() const override { return image_background; }
    Image* Image_border() const override { return image_border; }
    Image* Image_icon() const override { return image_icon; }
    Text* Text_property() const override { return text_property; }
    GameObject* Object_lock() const override { return nullptr; }

    void Load(const Item* item);
};

class PopupChest_OpenMultiply : public Component {
public:
    std::vector<PopupChest_RewardUI*> rewards;

    void Open();
    void Close();
    // Draws the prizes into the cells and starts the reveal.
    void LoadItems(const std::vector<const Item*>& items);

protected:
    void OnDisable() override;

private:
    Routine Reveal(int count);
    RoutineHandle reveal_;
    bool revealing_ = false;
};
