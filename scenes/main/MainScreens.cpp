#include "scenes/main/MainScreens.h"

#include "platform/scene/GameObject.h"
#include "scenes/ui/UISceneParts.h"

void BuildMainScreens() {
    ScreenRoots roots = BuildScreenRoots();
    // The intro first: it is the default panel.
    BuildPanelIntro(roots.panels);
    BuildPanelMain(roots.panels);
    BuildPanelEquipment(roots.panels);
    BuildComingSoonPanels(roots.panels);

    // Popups draw in sibling order: the shared dialog and busy popup stay on top.
    BuildPopupChooseClass(roots.popups);
    BuildPopupEquipmentChange(roots.popups);
    BuildComingSoonPopups(roots.popups);
    BuildPopupDialog(roots.popups);
    BuildPopupLoading(roots.popups);

    AddUIInvoker(roots);
}
