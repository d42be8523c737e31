#pragma once
// The item pages of the first-generation inventory panel: the bag's equipment, stones
// or props, filtered and sorted, twenty to a page, and sold all at once.
#include <string>
#include <vector>

#include "core/ui/Tab.h"
#include "legacy/screens/PanelsOld.h"
#include "model/items/filters/ItemComparer.h"
#include "model/items/filters/ItemFilter.h"

class Equipment;
class GameObject;
class ItemEquipmentUI;
class Prop;
class Stone;
class Text;

// The reload a filter popup runs after it applied its choice.
class IFilterCallback {
public:
    virtual ~IFilterCallback() = default;
    virtual void Reload() = 0;
};

template <class T, class Filter, class Comparer>
class UIInventoryTab : public Tab, public InventoryFunc {
public:
    static constexpr int ITEM_PER_PAGE = 20;

    std::vector<ItemEquipmentUI*> itemEquipments;
    Text* pageCountText = nullptr;
    std::vector<T*> filterList;
    std::vector<T*> items;
    int currentPage = 0;
    int maxPage = 1;
    Filter itemFiltering;
    Comparer comparer;

    void Init() override;
    void Open() override;
    void Reload() override;
    void SellAll() override;

    void FilterItems();
    void LoadItems();
    void UpdatePageIndexUI();
    void ReloadFrequently();
    void PreviousPage();
    void NextPage();
    void FirstPage();
    void LastPage();

    // What one item of the page's kind sells for.
    static int SellPrice(const T& item);

private:
    void ComputeMaxPage();
};

class UIInventoryTabEquipment : public UIInventoryTab<Equipment, EquipmentItemFilter, ItemEquipmentComparer>,
                                public IFilterCallback {
public:
    GameObject* filterObj = nullptr;
    void Open() override;
    void Close() override;
    void Reload() override { UIInventoryTab::Reload(); }
    void OpenFilterSetting();
};

class UIInventoryTabStone : public UIInventoryTab<Stone, StoneItemFilter, ItemStoneComparer> {
public:
    void OpenFilterSetting() {}
};

class UIInventoryTabProp : public UIInventoryTab<Prop, PropItemFilter, ItemPropComparer> {
public:
    void OpenFilterSetting() {}
};
