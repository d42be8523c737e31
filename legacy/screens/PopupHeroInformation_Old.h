#pragma once
// The first-generation hero sheet of the equipment panel: class and level, the worn
// items' experience, gold and magic-find bonuses, the five attributes with their item
// bonus, and the offensive and defensive stats, all computed by the duel's fighter sheet
// loaded with the current hero and then with the worn items.
#include <string>

#include "core/ui/Popup.h"
#include "legacy/combat/CombatUnit.h"

class HeroInventory;
class Text;

class PopupHeroInformation_Old : public Popup {
public:
    Text* heroClassText = nullptr;
    Text* heroBonusText = nullptr;
    Text* heroBasicStatText = nullptr;
    Text* heroDefensiveStatText = nullptr;
    Text* heroOffensiveStatText = nullptr;
    std::string builder;
    CombatUnit unit;
    // Set on showing and flipped by the toggle; no text depends on it yet.
    bool bonusMode = false;

    void Show() override;
    void ToggleMode();
    void BuildText();
    void BuildClass(const std::string& className, int heroLevel);
    void BuildBonus(const HeroInventory* inventory);
    void BuildBasicStat(const CombatUnit& hero, const HeroInventory* inventory);
    void BuildOffensiveStat(const CombatUnit& hero);
    void BuildDefensiveStat(const CombatUnit& hero);
};
