#pragma once
// The older pooled item cell (first-generation screens): icon, grade background,
// rarity border, a level or quantity text and the lock mark.
#include "core/ui/Factory.h"
#include "core/ui/FactoryInstance.h"

class Equipment;
class GameObject;
class Image;
class Item;
class Prop;
class Stone;
class Text;

enum class ItemUIOpenMode { Inventory = 0, Equipment = 1 };

class ItemEquipmentUI : public FactoryInstance {
public:
    Image* backgroundImg = nullptr;
    Image* borderImg = nullptr;
    Image* itemImg = nullptr;
    Text* descriptionText = nullptr;
    GameObject* lockIcon = nullptr;
    ItemUIOpenMode openMode = ItemUIOpenMode::Inventory;
    Item* data = nullptr;

    // Null hides the cell.
    void LoadItem(Equipment* equip);
    void LoadItem(Stone* stone);
    void LoadItem(Prop* prop);

    void ResetInstance() override;
};

class ItemEquipmentUIFactory : public Factory<ItemEquipmentUI> {};
