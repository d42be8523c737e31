#pragma once
// Base of a filter page. Each page removes from a list, in place and keeping the order
// of the rest, the items that fail it; it can be reset, and it can cache its state
// when the popup is shown and go back to it when the popup is closed unapplied.
#include <vector>

#include "core/ui/Tab.h"

class Item;

class PopupInventoryFilter_FilterTab : public Tab {
public:
    virtual void DoFilterEquipments() {}
    virtual void DoFilterItems(std::vector<Item*>& /*items*/) {}
    virtual void DoReset() {}
    virtual void CacheCurrentState() {}
    virtual void RevertState() {}
    // True when the page's state keeps some item out (anything but its reset state).
    virtual bool IsNarrowing() const { return false; }
};
