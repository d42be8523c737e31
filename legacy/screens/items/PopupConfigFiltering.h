/*
 * Declares the sections of the filter popup and the popup that switches between them. UIFilter
 * handles showing a section and its title; the two derived kinds add a number range and a bit
 * mask. The popup points at the record it edits and at the callback to notify, both given by Load.
 */
#pragma once
// The equipment filter of the first-generation inventory: type and rarity masks and a
// grade range, applied to the equipment page's filter record.
#include <vector>

#include "core/ui/Popup.h"
#include "platform/scene/Component.h"

class EToggle;
class EquipmentItemFilter;
class GameObject;
class IFilterCallback;
class Image;
class Text;

class UIFilter : public Component {
public:
    GameObject* content = nullptr;
    Image* title = nullptr;
    std::string sprite_on;
    std::string sprite_off;
    // A section with nothing to reset may leave this as it is.
    virtual void SetDefault() {}
    void SetSelected(bool active);
};

class UIFilterRange : public UIFilter {
public:
    // Both ends are inclusive limits kept by the step methods; a direct write skips their checks
    // and the label update.
    int min = 1;
    int max = 8;
    Text* minText = nullptr;
    Text* maxText = nullptr;
    int Min() const { return min; }
    int Max() const { return max; }
    void DecreaseMin();
    void IncreaseMin();
    void DecreaseMax();
    void IncreaseMax();
    void SetDefault() override;

private:
    void Write();
};

class UIFilterToggle : public UIFilter {
public:
    std::vector<EToggle*> toggles;
    // While this is on, GetValue returns its value and ignores the list.
    EToggle* allToggle = nullptr;
    // A toggle of the list was pressed: the all toggle goes off.
    void ToggleAny();
    void ToggleAll();
    void SetDefault() override;
    int GetValue() const;
    void Load(int toggleVal);
};

class PopupConfigFiltering : public Popup {
public:
    EquipmentItemFilter* curSort = nullptr;
    IFilterCallback* callback = nullptr;
    UIFilterToggle* typeFilter = nullptr;
    UIFilterToggle* rarityFilter = nullptr;
    UIFilterRange* gradeFilter = nullptr;
    // The section now open; Switch closes it before opening another, so one is open at a time.
    UIFilter* curFilter = nullptr;

    void OnPostInit() override;
    void Load(EquipmentItemFilter* sort, IFilterCallback* cb);
    void ResetFilter();
    void ApplyFilter();
    void SwitchTypeFilter() { Switch(typeFilter); }
    void SwitchGradeFilter() { Switch(gradeFilter); }
    void SwitchRarityFilter() { Switch(rarityFilter); }

private:
    void Switch(UIFilter* section);
};
