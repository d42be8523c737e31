/*
 * Keeps the loaded item, draws its card and lets the base set the lock and sell controls.
 */
#include "screens/hub/inspector/PopupItemInspector_MiscInspect.h"

#include "screens/hub/inspector/PopupItemInspector_ItemUI.h"

void PopupItemInspector_MiscInspect::Load(Item* value) {
    item = value;
    Refresh();
}

void PopupItemInspector_MiscInspect::Refresh() {
    if (itemUI) itemUI->DrawItem(item);
    PopupItemInspector_BaseTab::Refresh();
}
