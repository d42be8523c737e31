#pragma once
// The player's own hero's 24 stats for the hero screens, a shared utility
// (UtilsId::HERO_INFO_BUILDER). The names, parts and formulas are those of the fight
// builder, except that every derived stat uses the attribute's base plus bonus (in a
// fight only hit points do). The numbers are those of the last FinalSetup.
#include <cstdint>

#include "core/utils/IUtils.h"
#include "model/hero/HeroStatBlock.h"

class HeroData;
class HeroInventory;
class HeroStatsAttribute;
class HeroStatsSkill;

class HeroInfoBuilder : public IUtils, public HeroStatBlock {
public:
    // Points the builder at the live hero of the user manager, then FinalSetup.
    void RefreshData();
    // Recomputes every stat from the referenced records. Missing records count as
    // empty (logged once per call for a missing class).
    void FinalSetup();
    // The worn items' plus the passive skills' value of one item property.
    int GetProperty(uint16_t propertyId) const override;

    void SetHeroLevel(int value) { level = value; }
    void SetHeroInventory(const HeroInventory* value) { heroInv = value; }
    void SetHeroData(const HeroData* value) { heroData = value; }
    void SetHeroSkills(const HeroStatsSkill* value) { heroSkills = value; }
    void SetHeroAttributes(const HeroStatsAttribute* value) { heroAttributes = value; }

    int Level() const { return level; }

    // The hero's live records (not copies); null until set.
    const HeroInventory* heroInv = nullptr;
    const HeroData* heroData = nullptr;
    const HeroStatsSkill* heroSkills = nullptr;
    const HeroStatsAttribute* heroAttributes = nullptr;
};
