#pragma once
// The forge page: the selected item's gains after an enhance, its success chance, the
// stones and gold it costs, and the enhance button.
#include <string>
#include <vector>

#include "core/ui/Tab.h"
#include "screens/hub/alchemy/IEquipmentSelectListener.h"

class Button;
class Equipment;
class ForgeRequire;
class GameObject;
class PanelAlchemy_Forge_MaterialUI;
class Text;

class PanelAlchemy_Forge : public Tab, public IEquipmentSelectListener {
public:
    GameObject* object_itemInfo = nullptr;
    GameObject* object_enhanceInfo = nullptr;
    GameObject* object_noSelection = nullptr;  // the hint shown while nothing is selected
    Text* text_itemName = nullptr;
    Text* text_itemInfo = nullptr;
    std::vector<PanelAlchemy_Forge_MaterialUI*> materialUIs;
    Text* text_gold = nullptr;
    Button* button_enhance = nullptr;
    std::string builder;
    Equipment* equip = nullptr;

    void Init() override;
    void Open() override;
    void OnSelect(Equipment* equipment) override;

    void RefreshEnhance();
    void LoadRequirement(const ForgeRequire& requirement, const Equipment& equipment);
    static bool CheckRequirement(const ForgeRequire& info, const Equipment& equipment);

    void OnClick_Enhance();
    // Run by the progress popup when its bar is full.
    void OnWaitingForEnhance();

private:
    void HideMaterials();
};
