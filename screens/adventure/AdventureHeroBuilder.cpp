/*
 * Turns a hero's records into the numbers a fight works with. The setters feed the `stats` member,
 * and the skill setter also keeps its own copy of the four equipped skills. Binding reads both and
 * writes them into a participant, so it belongs after the setters and FinalSetup. It changes
 * nothing in the builder and can be repeated.
 */
#include "screens/adventure/AdventureHeroBuilder.h"

#include "combat/CombatParticipant.h"
#include "core/data/Datas.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "model/hero/HeroStatsSkill.h"

void AdventureHeroBuilder::SetHeroSkills(const HeroStatsSkill* skills) {
    stats.SetHeroSkills(skills);
    // The slots and levels as they stand now: a later change of the record does not
    // reach a fight already built.
    for (int i = 0; i < 4; ++i) {
        // Cleared first, so a null record, an empty slot or a skill without a learned entry leaves
        // id 0 and level 0, not the previous hero's skill.
        slots_[i] = {};
        if (!skills) continue;
        // The record numbers its slots from 1, so i = 0 reads slot 1; an id of 0 means nothing is
        // equipped.
        const int id = skills->GetSlot(i + 1);
        const HeroSkillDistributedInfo* learned = id ? skills->GetSkill(id) : nullptr;
        if (learned) slots_[i] = {id, learned->DistributedLevel()};
    }
}

void AdventureHeroBuilder::BindDataToCombatParticipant(CombatParticipant& cp) const {
    const HeroInfoBuilder& s = stats;
    CombatParticipantData& d = cp.data_Original;
    d.level = s.level;
    d.strength = s.strength();
    d.agility = s.agility();
    d.vitality = s.vitality();
    d.dexterity = s.dexterity();
    d.intelligent = s.intelligent();
    d.hp = s.hp();
    d.minPhysicalDamage = s.minPhysicalDamage();
    d.maxPhysicalDamage = s.maxPhysicalDamage();
    d.minMagicalDamage = s.minMagicalDamage();
    d.maxMagicalDamage = s.maxMagicalDamage();
    d.attackSpeed = s.attackSpeed();
    d.attackRating = s.attackRating();
    d.physicalDefense = s.physicalDefense();
    d.magicalDefense = s.magicalDefense();
    d.evasion = s.evasion();
    d.criticalChance = s.criticalChance();
    d.criticalDamage = s.criticalDamage();
    d.meleeDamageReflectPoint = s.meleeDamageReflectPoint();
    d.rangeDamageReflectPoint = s.rangeDamageReflectPoint();
    d.blockPhysicalDamageChance = s.blockPhysicalDamageChance();
    d.blockMagicalDamageChance = s.blockMagicalDamageChance();
    d.reducePhysicalDamagePoint = s.reducePhysicalDamagePoint();
    d.reduceMagicalDamagePoint = s.reduceMagicalDamagePoint();
    d.hpRecoveryPoint = s.hpRecoveryPoint();
    cp.unitType = CombatParticipant::TYPE_HUMAN;
    const SkillDataDictionary* catalogue = Datas::TryGetDict<SkillDataDictionary>();
    // An empty slot or an absent catalogue gives null, and the four calls below are still made
    // with it.
    auto skill = [catalogue](const Slot& slot) -> const SkillData* {
        return catalogue && slot.id ? catalogue->GetSkill(slot.id) : nullptr;
    };
    // Position decides the role: record slot 1 is cast automatically, 2 and 3 are the left and
    // right active skills, 4 is the triggered one.
    cp.skill_AutoCast.SetSkillData(skill(slots_[0]), slots_[0].level);
    cp.skill_Active_Left.SetSkillData(skill(slots_[1]), slots_[1].level);
    cp.skill_Active_Right.SetSkillData(skill(slots_[2]), slots_[2].level);
    cp.skill_Trigger.SetSkillData(skill(slots_[3]), slots_[3].level);
}
