#pragma once
// Turns a hero (class, level, distributed points, worn items, learned skills) into a
// fight participant: 24 stats, each a base and a bonus part, and the four slot skills.
// In a fight only hit points use an attribute with its bonus; every other derived stat
// uses the base attribute alone (the hero screens' builder differs there).
// Call the five setters in any order, then FinalSetup, then bind.
#include <cstdint>
#include <vector>

#include "model/hero/HeroStatBlock.h"

class CombatParticipant;
class Equipment;
class HeroCloudDataUnit;
class HeroData;
class HeroInventory;
class HeroStats;
class HeroStatsAttribute;
class HeroStatsSkill;
class SkillData;

class HeroCombatInfoBuilder : public HeroStatBlock {
public:
    struct SkillInfo {
        const SkillData* skill = nullptr;
        int level = 0;
    };
    struct Inventory {
        std::vector<const Equipment*> equipments;
    };
    struct Skills {
        std::vector<SkillInfo> passiveSkills;
        SkillInfo autoCast;
        SkillInfo activeLeft;
        SkillInfo activeRight;
        SkillInfo trigger;
    };
    struct Attribute {
        int strength = 0;
        int agility = 0;
        int vitality = 0;
        int dexterity = 0;
        int intelligent = 0;
    };

    void SetHeroLevel(int value) { level = value; }
    void SetHeroData(const HeroData* hData) { heroData = hData; }
    // The worn items, in the order accessory, amulet, helm, armor, gloves, boots,
    // charm, primary weapon, secondary weapon.
    void SetHeroInventory(const HeroInventory& heroInv);
    // Learned passives, and each slot's skill at the level of the last learned entry
    // with the slot's id (empty when the id is not learned).
    void SetHeroSkills(const HeroStatsSkill& heroSkills);
    void SetHeroAttributes(const HeroStatsAttribute& heroAttributes);
    // Computes the 24 base and bonus values. Without a class every class value is 0
    // (logged).
    void FinalSetup();
    // The five setters and FinalSetup from the player's hero: its record and the items
    // it wears.
    void SetFromHero(const HeroStats& stats, const HeroInventory& worn);
    // The same from another player's hero, read from its snapshot (SetFromServer).
    // Parts the snapshot lacks stay empty (logged).
    void SetFromSnapshot(const HeroCloudDataUnit& hero);
    // The worn items' plus the learned passives' value of one item property.
    int GetProperty(uint16_t propertyId) const override;
    // Writes level, stats, unit type, the four slots and the class's sounds.
    void BindDataToCombatParticipant(CombatParticipant& cp) const;

    const Inventory& Inv() const { return inv; }
    const Skills& Skill() const { return skill; }
    const Attribute& Att() const { return att; }
    const HeroData* GetHeroData() const { return heroData; }

    Inventory inv;
    Skills skill;
    Attribute att;
    const HeroData* heroData = nullptr;
};
