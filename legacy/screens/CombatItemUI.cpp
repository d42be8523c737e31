/*
 * Fills a drop cell; both loading methods activate its object first, so a cell hidden earlier
 * reappears. LoadIcon leaves the fg and bg sprites as they were.
 */
#include "legacy/screens/CombatItemUI.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

void CombatItemUI::SetActive(bool active) { gameObject()->SetActive(active); }

void CombatItemUI::Load(const std::string& iconImg, const std::string& fgImg, const std::string& bgImg) {
    SetActive(true);
    if (icon) icon->SetSprite(iconImg);
    if (fg) fg->SetSprite(fgImg);
    if (bg) bg->SetSprite(bgImg);
}

void CombatItemUI::LoadIcon(const std::string& iconImg) {
    SetActive(true);
    if (icon) icon->SetSprite(iconImg);
}
