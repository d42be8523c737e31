#pragma once
// Base of the inspector's three views. Each shows its own item with a command row
// (sell and lock here; equip or replace in the equipment views); the row is hidden
// when the item is only shown.
#include "platform/scene/Component.h"

class Button;
class GameObject;
class Item;
class PopupItemInspector;
class Text;

class PopupItemInspector_BaseTab : public Component {
public:
    PopupItemInspector* root = nullptr;
    GameObject* object_command = nullptr;
    Text* text_lockButton = nullptr;
    Button* button_Sell = nullptr;

    // The item the commands act on.
    virtual Item* ShownItem() const = 0;
    // Draws the view's item, the lock label and whether it can be sold.
    virtual void Refresh();
    void ShowCommand(bool show);

    // Closes the inspector, sells the item, rebuilds the inventory and saves.
    void OnClick_Sell();
    // Locks or unlocks in place and saves the inventory.
    void OnClick_Lock();

protected:
    // Closes the inspector, wears the item (a worn item of its type goes back to the
    // bag), rebuilds the inventory; saving is the caller's.
    bool WearAndRefresh(Item* item);
    void CloseRoot();
};
