#include "scenes/main/HeroScreens.h"

void BuildHeroPanels(GameObject* panelRoot) {
    BuildPanelSkill(panelRoot);
    BuildNewsPanels(panelRoot);
}

// The skill popups come after the hero sheet and the settings so that they draw over
// the skill screen; the tutorial goes last, over everything the classic screens show.
void BuildHeroPopups(GameObject* popupRoot) {
    BuildSettingsPopups(popupRoot);
    BuildPopupHeroInformation(popupRoot);
    BuildSkillPopups(popupRoot);
    BuildPopupTutorial(popupRoot);
}
