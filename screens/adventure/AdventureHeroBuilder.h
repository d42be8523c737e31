#pragma once
// Builds the left participant of a fight from the player's hero: the hero's stat
// block, the four equipped skills at their learned levels. Fed in the fight builder's
// order (level, class, worn items, skills, attributes, then FinalSetup), so the fight
// popups can move to the shared hero fight builder without other changes.
#include "combat/builders/HeroInfoBuilder.h"

class CombatParticipant;

class AdventureHeroBuilder {
public:
    void SetHeroLevel(int level) { stats.SetHeroLevel(level); }
    void SetHeroData(const HeroData* data) { stats.SetHeroData(data); }
    void SetHeroInventory(const HeroInventory* inventory) { stats.SetHeroInventory(inventory); }
    void SetHeroSkills(const HeroStatsSkill* skills);
    void SetHeroAttributes(const HeroStatsAttribute* attributes) { stats.SetHeroAttributes(attributes); }
    void FinalSetup() { stats.FinalSetup(); }
    // The worn items' plus the passive skills' value of an item property.
    int GetProperty(uint16_t propertyId) const { return stats.GetProperty(propertyId); }

    void BindDataToCombatParticipant(CombatParticipant& cp) const;

    HeroInfoBuilder stats;

private:
    struct Slot {
        int id = 0;
        int level = 0;
    };
    Slot slots_[4];
};
