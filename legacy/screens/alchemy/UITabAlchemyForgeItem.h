#pragma once
// The forge page of the first-generation alchemy panel: every owned equipment item
// (worn first, marked), the selected item's information and the enhance (level) and
// upgrade (grade, at level 10) buttons. Each roll costs the stones and gold the alchemy
// screen asks for that item; the buttons are pressable only when they are held, and
// they are taken before the roll.
#include <string>
#include <vector>

#include "core/ui/FactoryInstance.h"
#include "core/ui/Tab.h"
#include "platform/scene/Component.h"

class Button;
class Equipment;
class GameObject;
class Image;
class ItemData;
class Text;
class UITabAlchemyForgeItem;

class ItemAlchemyIconUI : public FactoryInstance {
public:
    Equipment* data = nullptr;
    Image* itemIcon = nullptr;
    Image* itemBg = nullptr;
    Image* itemFg = nullptr;
    Text* addition = nullptr;
    GameObject* selection = nullptr;
    GameObject* lockObj = nullptr;
    GameObject* equipObj = nullptr;
    UITabAlchemyForgeItem* rootUI = nullptr;

    Equipment* Data() const { return data; }
    void LoadItem(Equipment* item, bool isEquipped);
    void SetCallback(UITabAlchemyForgeItem* root) { rootUI = root; }
    void OnClick();
    void Select();
    void UnSelect();
};

class ItemRequirementIconUI : public Component {
public:
    Image* icon = nullptr;
    Text* require = nullptr;
    const ItemData* templateData = nullptr;
    void LoadRequireItem(const ItemData* data, int already, int needed);
    void SetActive(bool active);
};

class UITabAlchemyForgeItem : public Tab {
public:
    Text* itemInfoText = nullptr;
    Text* alchemyCost = nullptr;
    std::vector<ItemRequirementIconUI*> itemRequirementUIs;
    Button* upgradeButton = nullptr;
    Button* enhanceButton = nullptr;
    GameObject* infoObj = nullptr;
    std::vector<ItemAlchemyIconUI*> cells;  // the scene's cells, used in order
    Equipment* item = nullptr;
    ItemAlchemyIconUI* selectedUI = nullptr;
    std::vector<Equipment*> equippedList;
    std::vector<Equipment*> inventoryEquipments;

    void Open() override;
    void SelectItem(ItemAlchemyIconUI* cell);
    void Load(Equipment* selected);
    void RefreshItem();
    void ButtonEnhance();
    void ButtonUpgrade();

private:
    // Fills the requirement icons and the cost; true when the stones and gold are held.
    bool LoadRequirement();
    // Takes the stones and gold of the next roll; false (nothing taken) when short.
    bool Pay();
    void Notice(const std::string& text, bool success);
};
