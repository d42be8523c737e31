/*
 * Carries a monster's definition into a fight in two steps. SetData copies the base stats into the
 * builder's own fields and looks up the four skills, and BindDataToCombatParticipant later writes
 * those copies into a participant. The sounds are the exception: they are read through the stored
 * definition pointer at bind time. SetData therefore has to come first, and the definition has to
 * stay alive until the last bind.
 */
#include "combat/builders/MonsterCombatInfoBuilder.h"

#include "combat/CombatParticipant.h"
#include "combat/SaturatingConvert.h"
#include "core/data/Datas.h"
#include "core/sound/UnitSounds.h"
#include "model/data/MonsterData.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "platform/scene/GameObject.h"

namespace {
// An empty entry gives no skill at level 0. A missing catalogue ends like an unknown id: an entry
// with level 3 comes back as a null skill with level 3, so a level above zero does not prove that
// a skill was found.
MonsterCombatInfoBuilder::Skill FindSkill(const SkillDataDictionary* catalogue, const MonsterData::SkillInfo& info) {
    if (info.IsEmpty()) return {nullptr, 0};
    // An unknown code id keeps the level and leaves the slot empty.
    return {catalogue ? catalogue->GetSkill(info.codeId) : nullptr, info.level};
}
}  // namespace

void MonsterCombatInfoBuilder::SetData(const MonsterData& m) {
    using SaturatingConvert::Trunc;
    monsterData = &m;
    level = m.Level();
    // Only these five attributes go through Trunc; the other stats are taken just as their getters
    // return them.
    strength = Trunc(m.BaseStrength());
    agility = Trunc(m.BaseAgility());
    vitality = Trunc(m.BaseVitality());
    dexterity = Trunc(m.BaseDexterity());
    intelligent = Trunc(m.BaseIntelligent());
    hp = m.BaseHp();
    minPhysicalDamage = m.BaseMinPhysicalDamage();
    maxPhysicalDamage = m.BaseMaxPhysicalDamage();
    minMagicalDamage = m.BaseMinMagicalDamage();
    maxMagicalDamage = m.BaseMaxMagicalDamage();
    attackSpeed = m.BaseAttackSpeed();
    attackRating = m.BaseAttackRating();
    physicalDefense = m.BasePhysicalDefense();
    magicalDefense = m.BaseMagicalDefense();
    evasion = m.BaseEvasion();
    criticalChance = m.BaseCriticalChance();
    criticalDamage = 0;  // whatever the definition says
    meleeDamageReflectPoint = m.BaseDamageMeleeReflectPoint();
    rangeDamageReflectPoint = m.BaseDamageRangeReflectPoint();
    blockPhysicalDamageChance = m.BasePhysicalBlockChance();
    blockMagicalDamageChance = m.BaseMagicalBlockChance();
    reducePhysicalDamagePoint = m.BasePhysicalDamageReducePoint();
    reduceMagicalDamagePoint = m.BaseMagicalDamageReducePoint();
    hpRecoveryPoint = m.BaseHpRecoveryPoint();

    // Skills are looked up once, here. If no catalogue is registered yet, the four slots stay
    // without a skill until SetData runs again, because binding does no lookup of its own.
    const SkillDataDictionary* catalogue = Datas::TryGetDict<SkillDataDictionary>();
    const MonsterData::Skills& s = m.SkillInfos();
    skillTable.autoCast = FindSkill(catalogue, s.autoCast);
    skillTable.activeLeft = FindSkill(catalogue, s.activeLeft);
    skillTable.activeRight = FindSkill(catalogue, s.activeRight);
    skillTable.trigger = FindSkill(catalogue, s.trigger);
}

void MonsterCombatInfoBuilder::BindDataToCombatParticipant(CombatParticipant& cp) const {
    CombatParticipantData& d = cp.data_Original;
    d.level = level;
    d.strength = strength;
    d.agility = agility;
    d.vitality = vitality;
    d.dexterity = dexterity;
    d.intelligent = intelligent;
    d.hp = hp;
    d.minPhysicalDamage = minPhysicalDamage;
    d.maxPhysicalDamage = maxPhysicalDamage;
    d.minMagicalDamage = minMagicalDamage;
    d.maxMagicalDamage = maxMagicalDamage;
    d.attackSpeed = attackSpeed;
    d.attackRating = attackRating;
    d.physicalDefense = physicalDefense;
    d.magicalDefense = magicalDefense;
    d.evasion = evasion;
    d.criticalChance = criticalChance;
    d.criticalDamage = criticalDamage;
    d.meleeDamageReflectPoint = meleeDamageReflectPoint;
    d.rangeDamageReflectPoint = rangeDamageReflectPoint;
    d.blockPhysicalDamageChance = blockPhysicalDamageChance;
    d.blockMagicalDamageChance = blockMagicalDamageChance;
    d.reducePhysicalDamagePoint = reducePhysicalDamagePoint;
    d.reduceMagicalDamagePoint = reduceMagicalDamagePoint;
    d.hpRecoveryPoint = hpRecoveryPoint;
    cp.unitType = CombatParticipant::TYPE_MOB;
    cp.skill_AutoCast.SetSkillData(skillTable.autoCast.skill, skillTable.autoCast.level);
    cp.skill_Active_Left.SetSkillData(skillTable.activeLeft.skill, skillTable.activeLeft.level);
    cp.skill_Active_Right.SetSkillData(skillTable.activeRight.skill, skillTable.activeRight.level);
    cp.skill_Trigger.SetSkillData(skillTable.trigger.skill, skillTable.trigger.level);
    // Without a definition or a game object the sounds are skipped, while the stats, unit type and
    // skills above are written all the same.
    if (monsterData && cp.gameObject()) {
        UnitSounds* sounds = cp.GetComponent<UnitSounds>();
        // Reusing a component that is already there keeps a second bind on the same object from
        // adding another one.
        if (!sounds) sounds = cp.gameObject()->AddComponent<UnitSounds>();
        sounds->Assign(monsterData->Sound().sounds);
        cp.SetUnitSounds(sounds);
    }
}
