#include "scenes/main/MainScreens.h"

#include "platform/scene/GameObject.h"
#include "scenes/adventure/AdventureScreens.h"
#include "scenes/economy/EconomyScreens.h"
#include "scenes/ui/UISceneParts.h"

void BuildMainScreens(const ScreenRoots& roots) {
    // The intro first: it is the default panel.
    BuildPanelIntro(roots.panels);
    BuildPanelMain(roots.panels);
    BuildPanelEquipment(roots.panels);
    BuildComingSoonPanels(roots.panels);
    BuildAdventurePanels(roots.panels);
    BuildEconomyPanels(roots.panels);

    BuildPopupChooseClass(roots.popups);
    BuildPopupEquipmentChange(roots.popups);
    BuildComingSoonPopups(roots.popups);
    BuildAdventurePopups(roots);
    BuildEconomyPopups(roots.popups);
}
