/*
 * Collects a hero's level, class, worn items, skills and distributed points, has the inherited
 * ComputeStats turn them into stats, and copies the result into a fight participant. The setters
 * only store input; GetProperty then adds up items and passives from what they stored, so a
 * changed input needs another FinalSetup before binding. SetFromHero and SetFromSnapshot run that
 * whole sequence for their two sources, leaving only the bind to the caller.
 */
#include "combat/builders/HeroCombatInfoBuilder.h"

#include "combat/CombatParticipant.h"
#include "core/data/Datas.h"
#include "core/sound/UnitSounds.h"
#include "model/data/HeroData.h"
#include "model/data/items/ItemMath.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/skills/PassiveSkillData.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "model/hero/HeroCloudDataUnit.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroStatsAttribute.h"
#include "model/hero/HeroStatsSkill.h"
#include "model/items/Equipment.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

void HeroCombatInfoBuilder::SetHeroInventory(const HeroInventory& h) {
    // Emptied first, so a builder used for a second hero does not add up both sets of items.
    inv.equipments.clear();
    const Equipment* order[] = {h.Accessory(), h.Amulet(), h.Helm(),          h.Armor(),          h.Gloves(),
                                h.Boots(),     h.Charm(),  h.PrimaryWeapon(), h.SecondaryWeapon()};
    // Empty slots are left out, which lets GetProperty use each pointer without a null check. Only
    // pointers are stored, so the equipment has to outlive later property reads.
    for (const Equipment* e : order)
        if (e) inv.equipments.push_back(e);
}

void HeroCombatInfoBuilder::SetHeroSkills(const HeroStatsSkill& heroSkills) {
    const SkillDataDictionary* catalogue = Datas::TryGetDict<SkillDataDictionary>();
    skill.passiveSkills.clear();
    for (const auto& learned : heroSkills.DistributedSkills()) {
        const SkillData* s = catalogue ? catalogue->GetSkill(learned.Id()) : nullptr;
        // A null skill fails the cast too, so unknown ids and other kinds of skill drop out
        // together. A passive listed twice is kept twice, and both entries count in GetProperty.
        if (dynamic_cast<const PassiveSkillData*>(s)) skill.passiveSkills.push_back({s, learned.DistributedLevel()});
    }
    // Resolves one slot id against the learned list. With entries (7, level 2) and (7, level 5),
    // slot id 7 gets level 5. Without a catalogue the level is still filled in, but the skill is
    // null.
    auto slot = [&](int id) -> SkillInfo {
        const HeroSkillDistributedInfo* found = nullptr;
        for (const auto& learned : heroSkills.DistributedSkills())
            if (learned.Id() == id) found = &learned;  // the last entry wins
        if (!found) return {};
        return {catalogue ? catalogue->GetSkill(id) : nullptr, found->DistributedLevel()};
    };
    skill.autoCast = slot(heroSkills.Skill_autoCast());
    skill.activeLeft = slot(heroSkills.Skill_activeLeft());
    skill.activeRight = slot(heroSkills.Skill_activeRight());
    skill.trigger = slot(heroSkills.Skill_trigger());
}

void HeroCombatInfoBuilder::SetHeroAttributes(const HeroStatsAttribute& a) {
    att.strength = a.DistributedStrength();
    att.agility = a.DistributedAgility();
    att.vitality = a.DistributedVitality();
    att.dexterity = a.DistributedDexterity();
    att.intelligent = a.DistributedIntelligent();
}

int HeroCombatInfoBuilder::GetProperty(uint16_t propertyId) const {
    // Summed in 64 bits and narrowed once at the end, so large values cannot overflow on the way.
    // Items worth 10 and 5 plus a passive row worth 3 give 18.
    long long sum = 0;
    for (const Equipment* e : inv.equipments) sum += e->GetTotalPropertyValue(propertyId);
    const auto* properties = Datas::TryGetDict<ItemPropertyDictionary>();
    const ItemProperty* property = properties ? properties->Get(propertyId) : nullptr;
    // Passives name a property by its code, not its id, so the dictionary has to translate. When
    // it has no entry for the id, only the items count.
    if (property) {
        for (const SkillInfo& passive : skill.passiveSkills) {
            if (passive.level <= 0) continue;
            const auto* data = dynamic_cast<const PassiveSkillData*>(passive.skill);
            if (!data) continue;
            for (const PassiveData& row : data->datas)
                if (row.code == property->CodeId()) sum += row.GetValue(passive.level);
        }
    }
    return ItemMath::Saturate(static_cast<double>(sum));
}

void HeroCombatInfoBuilder::FinalSetup() {
    if (!heroData) Log::Warning("Hero fight builder: no class to compute the stats from");
    // The braces follow the field order of Attribute, and all five are ints, so a swapped pair
    // would compile and give wrong stats. A null class is passed on after the warning.
    ComputeStats(heroData, {att.strength, att.agility, att.vitality, att.dexterity, att.intelligent},
                 DerivedFrom::BaseAttributes);
}

void HeroCombatInfoBuilder::SetFromHero(const HeroStats& stats, const HeroInventory& worn) {
    SetHeroLevel(stats.HeroLevel());
    SetHeroData(stats.GetHeroData());
    SetHeroInventory(worn);
    SetHeroSkills(stats.Skills());
    SetHeroAttributes(stats.Attributes());
    FinalSetup();
}

void HeroCombatInfoBuilder::SetFromSnapshot(const HeroCloudDataUnit& hero) {
    // Only a warning: the setters below still run with empty objects for the missing parts, which
    // also clears what an earlier hero left in the builder.
    if (!hero.heroAttributes || !hero.heroSkills || !hero.heroInventory)
        Log::Warning("Hero fight builder: the snapshot was not set up; its missing parts stay empty");
    SetHeroLevel(hero.heroLevel);
    SetHeroData(hero.heroData);
    SetHeroInventory(hero.heroInventory ? *hero.heroInventory : HeroInventory());
    SetHeroSkills(hero.heroSkills ? *hero.heroSkills : HeroStatsSkill());
    SetHeroAttributes(hero.heroAttributes ? *hero.heroAttributes : HeroStatsAttribute());
    FinalSetup();
}

void HeroCombatInfoBuilder::BindDataToCombatParticipant(CombatParticipant& cp) const {
    // Stats go into the participant's original data. They are read as they stand, so FinalSetup
    // must have run after the last setter.
    CombatParticipantData& d = cp.data_Original;
    d.level = level;
    d.strength = strength();
    d.agility = agility();
    d.vitality = vitality();
    d.dexterity = dexterity();
    d.intelligent = intelligent();
    d.hp = hp();
    d.minPhysicalDamage = minPhysicalDamage();
    d.maxPhysicalDamage = maxPhysicalDamage();
    d.minMagicalDamage = minMagicalDamage();
    d.maxMagicalDamage = maxMagicalDamage();
    d.attackSpeed = attackSpeed();
    d.attackRating = attackRating();
    d.physicalDefense = physicalDefense();
    d.magicalDefense = magicalDefense();
    d.evasion = evasion();
    d.criticalChance = criticalChance();
    d.criticalDamage = criticalDamage();
    d.meleeDamageReflectPoint = meleeDamageReflectPoint();
    d.rangeDamageReflectPoint = rangeDamageReflectPoint();
    d.blockPhysicalDamageChance = blockPhysicalDamageChance();
    d.blockMagicalDamageChance = blockMagicalDamageChance();
    d.reducePhysicalDamagePoint = reducePhysicalDamagePoint();
    d.reduceMagicalDamagePoint = reduceMagicalDamagePoint();
    d.hpRecoveryPoint = hpRecoveryPoint();
    cp.unitType = CombatParticipant::TYPE_HUMAN;
    // An unlearned slot is bound as well, with a null skill and level 0, replacing whatever the
    // participant held there.
    cp.skill_AutoCast.SetSkillData(skill.autoCast.skill, skill.autoCast.level);
    cp.skill_Active_Left.SetSkillData(skill.activeLeft.skill, skill.activeLeft.level);
    cp.skill_Active_Right.SetSkillData(skill.activeRight.skill, skill.activeRight.level);
    cp.skill_Trigger.SetSkillData(skill.trigger.skill, skill.trigger.level);
    // The game object is tested before any component is looked up. Without one, or without a
    // class, stats and skills are bound but the sounds stay as they were.
    if (heroData && cp.gameObject()) {
        UnitSounds* sounds = cp.GetComponent<UnitSounds>();
        // An existing component is reused, so binding the same participant again does not add a
        // second one.
        if (!sounds) sounds = cp.gameObject()->AddComponent<UnitSounds>();
        sounds->Assign(heroData->Sound().sounds);
        cp.SetUnitSounds(sounds);
    }
}
