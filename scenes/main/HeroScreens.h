#pragma once
// Scene data of the hero screens: settings, rating, quit and about popups, the news
// panel, the tutorial, the hero sheet and the skill screens.
class GameObject;

void BuildHeroPanels(GameObject* panelRoot);
void BuildHeroPopups(GameObject* popupRoot);

void BuildSettingsPopups(GameObject* popupRoot);
void BuildNewsPanels(GameObject* panelRoot);
void BuildPopupTutorial(GameObject* popupRoot);
void BuildPopupHeroInformation(GameObject* popupRoot);
void BuildPanelSkill(GameObject* panelRoot);
void BuildSkillPopups(GameObject* popupRoot);
