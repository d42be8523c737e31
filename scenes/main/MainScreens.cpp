/*
 * Assembles the main scene by calling the builder of each group of screens, panels first and
 * popups after them. Builders that take all of the roots can place objects under more than one,
 * the others get just the root they need. The routes are registered at the end, when the screens
 * they lead to have been built.
 */
#include "scenes/main/MainScreens.h"

#include "platform/scene/GameObject.h"
#include "scenes/adventure/AdventureScreens.h"
#include "scenes/economy/EconomyScreens.h"
#include "scenes/legacy/LegacyOnlineScreens.h"
#include "scenes/legacy/LegacyScreens.h"
#include "scenes/main/ArenaScreens.h"
#include "scenes/main/BagScreens.h"
#include "scenes/main/HeroScreens.h"
#include "scenes/main/ScreenRoutesSetup.h"
#include "scenes/main/SocialScreens.h"
#include "scenes/ui/UISceneParts.h"

void BuildMainScreens(const ScreenRoots& roots) {
    // The intro first: it is the default panel.
    BuildPanelIntro(roots.panels);
    BuildPanelMain(roots.panels);
    BuildPanelEquipment(roots.panels);
    BuildHeroPanels(roots.panels);
    BuildBagPanels(roots.panels);
    BuildAdventurePanels(roots.panels);
    BuildEconomyPanels(roots.panels);
    BuildLegacyPanels(roots);
    BuildPanelArena(roots.panels);
    BuildLegacyHubPanels(roots.panels);

    // Within one root, later popups draw over earlier ones, so the order of these calls also
    // decides which popup covers another when both are open.
    BuildPopupChooseClass(roots.popups);
    BuildPopupEquipmentChange(roots.popups);
    BuildHeroPopups(roots.popups);
    BuildBagPopups(roots.popups);
    BuildPopupCloud(roots.popups);
    BuildPopupHeroInspect(roots.popups);
    BuildAdventurePopups(roots);
    BuildEconomyPopups(roots.popups);
    BuildLegacyPopups(roots);
    BuildSocialScreens(roots);
    BuildLegacyOnlineScreens(roots);
    BuildLegacyHubPopups(roots.popups);
    RegisterScreenRoutes();
}
