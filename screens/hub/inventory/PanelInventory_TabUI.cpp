/*
 * Passes a press on the tab to the panel as its kind.
 */
#include "screens/hub/inventory/PanelInventory_TabUI.h"

#include "screens/hub/inventory/PanelInventory.h"

void PanelInventory_TabUI::OnClick_TabSelect() {
    if (inv) inv->SelectTab(tab);
}
