#pragma once
// Turns a monster definition into the right participant of a fight. A monster's stats are
// its definition's base values as they stand; its critical hits always multiply by 1.8.
class CombatParticipant;
class MonsterData;
class SkillData;

class MonsterCombatInfoBuilder {
public:
    struct Skill {
        const SkillData* skill = nullptr;
        int level = 0;
    };
    struct SkillTable {
        Skill autoCast;
        Skill activeLeft;
        Skill activeRight;
        Skill trigger;
    };

    int level = 0;
    int strength = 0;
    int agility = 0;
    int dexterity = 0;
    int vitality = 0;
    int intelligent = 0;
    int hp = 0;
    int minPhysicalDamage = 0;
    int maxPhysicalDamage = 0;
    int minMagicalDamage = 0;
    int maxMagicalDamage = 0;
    int attackSpeed = 0;
    int attackRating = 0;
    int physicalDefense = 0;
    int magicalDefense = 0;
    int evasion = 0;
    int criticalChance = 0;
    int criticalDamage = 0;
    int meleeDamageReflectPoint = 0;
    int rangeDamageReflectPoint = 0;
    int blockPhysicalDamageChance = 0;
    int blockMagicalDamageChance = 0;
    int reducePhysicalDamagePoint = 0;
    int reduceMagicalDamagePoint = 0;
    int hpRecoveryPoint = 0;
    SkillTable skillTable;
    const MonsterData* monsterData = nullptr;

    // Copies the definition; skills are found by code id in the registered catalogue.
    void SetData(const MonsterData& monsterData);
    // Writes the copy into the participant: stats, unit type, the four slots and the
    // monster's sounds (kept in a sound table on the participant's object).
    void BindDataToCombatParticipant(CombatParticipant& cp) const;
};
