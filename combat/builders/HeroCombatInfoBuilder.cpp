#include "combat/builders/HeroCombatInfoBuilder.h"

#include "combat/CombatParticipant.h"
#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "core/sound/UnitSounds.h"
#include "model/data/HeroData.h"
#include "model/data/items/ItemMath.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/items/ItemPropertyEnum.h"
#include "model/data/skills/PassiveSkillData.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStatsAttribute.h"
#include "model/hero/HeroStatsSkill.h"
#include "model/items/Equipment.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace {

namespace P = ItemPropertyEnum;

float F(int v) { return static_cast<float>(v); }
int Nearest(float v) { return ItemMath::RoundToInt(v); }
int Floor(float v) { return ItemMath::FloorToInt(v); }

}  // namespace

void HeroCombatInfoBuilder::SetHeroInventory(const HeroInventory& h) {
    inv.equipments.clear();
    const Equipment* order[] = {h.Accessory(), h.Amulet(), h.Helm(),         h.Armor(),          h.Gloves(),
                                h.Boots(),     h.Charm(),  h.PrimaryWeapon(), h.SecondaryWeapon()};
    for (const Equipment* e : order)
        if (e) inv.equipments.push_back(e);
}

void HeroCombatInfoBuilder::SetHeroSkills(const HeroStatsSkill& heroSkills) {
    const SkillDataDictionary* catalogue = Datas::TryGetDict<SkillDataDictionary>();
    skill.passiveSkills.clear();
    for (const auto& learned : heroSkills.DistributedSkills()) {
        const SkillData* s = catalogue ? catalogue->GetSkill(learned.Id()) : nullptr;
        if (dynamic_cast<const PassiveSkillData*>(s)) skill.passiveSkills.push_back({s, learned.DistributedLevel()});
    }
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
    long long sum = 0;
    for (const Equipment* e : inv.equipments) sum += e->GetTotalPropertyValue(propertyId);
    const auto* properties = Datas::TryGetDict<ItemPropertyDictionary>();
    const ItemProperty* property = properties ? properties->Get(propertyId) : nullptr;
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
    static const HeroData noClass;
    const HeroData& c = heroData ? *heroData : noClass;
    const float L = F(level - 1);

    const int distributed[5] = {att.strength, att.agility, att.vitality, att.dexterity, att.intelligent};
    const float classBase[5] = {c.BaseStrength(), c.BaseAgility(), c.BaseVitality(), c.BaseDexterity(),
                                c.BaseIntelligent()};
    const float perLevel[5] = {c.StrengthPerLevel(), c.AgilityPerLevel(), c.VitalityPerLevel(),
                               c.DexterityPerLevel(), c.IntelligentPerLevel()};
    const uint16_t attributeProperty[5] = {P::ATTRIBUTE_STRENGTH, P::ATTRIBUTE_AGILITY, P::ATTRIBUTE_VITALITY,
                                           P::ATTRIBUTE_DEXTERITY, P::ATTRIBUTE_INTELLIGENT};
    int* base[5] = {&basestrength, &baseagility, &basevitality, &basedexterity, &baseintelligent};
    int* bonus[5] = {&bonusstrength, &bonusagility, &bonusvitality, &bonusdexterity, &bonusintelligent};
    for (int i = 0; i < 5; ++i) {
        *base[i] = Floor((F(distributed[i]) + classBase[i]) + L * perLevel[i]);
        *bonus[i] = GetProperty(attributeProperty[i]) + GetProperty(P::ATTRIBUTE_ALL);
    }

    const GlobalConfiguration::C_Attribute& a = GlobalConfiguration::Attribute();
    att_str_minimum_physical_damage = a.STRENGTH_MINIMUM_PHYSICAL_DAMAGE();
    att_str_maximum_physical_damage = a.STRENGTH_MAXIMUM_PHYSICAL_DAMAGE();
    att_agi_attack_speed = a.AGILITY_ATTACK_SPEED();
    att_agi_evasion = a.AGILITY_EVASION();
    att_agi_critical = a.AGILITY_CRITICAL();
    att_vit_hitpoint = a.VITALITY_HITPOINT();
    att_vit_hp_reg = a.VITALITY_HP_REGEN_POINT();
    att_vit_phys_def = a.VITALITY_PHYSICAL_DEFENSE();
    att_vit_mag_def = a.VITALITY_MAGICAL_DEFENSE();
    att_dex_attack_rating = a.DEXTERITY_ATTACKRATING();
    att_dex_critical = a.DEXTERITY_CRITICAL();
    att_int_mag_def = a.INTELLIGENT_MAGICAL_DEFENSE();
    att_int_maximum_magical_damage = a.INTELLIGENT_MAXIMUM_MAGICAL_DAMAGE();
    att_int_minimum_magical_damage = a.INTELLIGENT_MINIMUM_MAGICAL_DAMAGE();

    // point + percent x 0.001 x base, the percent in thousandths.
    auto percentBonus = [this](uint16_t point, uint16_t percent, int ofBase) {
        return F(GetProperty(point)) + F(GetProperty(percent)) * 0.001f * F(ofBase);
    };
    const float str = F(basestrength);
    const float agi = F(baseagility);
    const float vit = F(basevitality);
    const float dex = F(basedexterity);
    const float intl = F(baseintelligent);

    baseHp = Nearest(F(c.BaseHp()) + att_vit_hitpoint * F(bonusvitality + basevitality));
    bonusHp = Nearest(percentBonus(P::HITPOINT_POINT, P::HITPOINT_PERCENT, baseHp));
    baseminPhysicalDamage = Nearest(F(c.BaseMinPhysicalDamage()) + str * att_str_minimum_physical_damage);
    bonusminPhysicalDamage =
        Nearest(percentBonus(P::MIN_PHYSICAL_DAMAGE_POINT, P::ENHANCED_PHYSICAL_DAMAGE_PERCENT, baseminPhysicalDamage));
    basemaxPhysicalDamage = Nearest(F(c.BaseMaxPhysicalDamage()) + str * att_str_maximum_physical_damage);
    bonusmaxPhysicalDamage =
        Nearest(percentBonus(P::MAX_PHYSICAL_DAMAGE_POINT, P::ENHANCED_PHYSICAL_DAMAGE_PERCENT, basemaxPhysicalDamage));
    baseminMagicalDamage = Nearest(F(c.BaseMinMagicalDamage()) + intl * att_int_minimum_magical_damage);
    bonusminMagicalDamage =
        Nearest(percentBonus(P::MIN_MAGICAL_DAMAGE_POINT, P::ENHANCED_MAGICAL_DAMAGE_PERCENT, baseminMagicalDamage));
    basemaxMagicalDamage = Nearest(F(c.BaseMaxMagicalDamage()) + intl * att_int_maximum_magical_damage);
    bonusmaxMagicalDamage =
        Nearest(percentBonus(P::MAX_MAGICAL_DAMAGE_POINT, P::ENHANCED_MAGICAL_DAMAGE_PERCENT, basemaxMagicalDamage));
    baseattackSpeed = Nearest(F(c.BaseAttackSpeed()) + agi * att_agi_attack_speed);
    bonusattackSpeed = Nearest(percentBonus(P::ATTACK_SPEED_POINT, P::ATTACK_SPEED_PERCENT, baseattackSpeed));
    baseattackRating = Nearest(F(c.BaseAttackRating()) + dex * att_dex_attack_rating);
    bonusattackRating = Nearest(percentBonus(P::ATTACK_RATING_POINT, P::ATTACK_RATING_PERCENT, baseattackRating));
    basephysicalDefense = Nearest(F(c.BasePhysicalDefense()) + vit * att_vit_phys_def);
    bonusphysicalDefense =
        Nearest(percentBonus(P::DEFENSE_PHYSICAL_POINT, P::DEFENSE_PHYSICAL_PERCENT, basephysicalDefense));
    basemagicalDefense = Nearest(F(c.BaseMagicalDefense()) + vit * att_vit_mag_def + intl * att_int_mag_def);
    bonusmagicalDefense =
        Nearest(percentBonus(P::DEFENSE_MAGICAL_POINT, P::DEFENSE_MAGICAL_PERCENT, basemagicalDefense));
    baseevasion = Nearest(F(c.BaseEvasion()) + agi * att_agi_evasion);
    bonusevasion = Nearest(percentBonus(P::EVASION_POINT, P::EVASION_PERCENT, baseevasion));
    basecriticalChance = Nearest(F(c.BaseCriticalChance()) + agi * att_agi_critical + dex * att_dex_critical);
    bonuscriticalChance = Nearest(percentBonus(P::CRITICAL_RATE_POINT, P::CRITICAL_RATE_PERCENT, basecriticalChance));
    basecriticalDamage = c.BaseCriticalDamage();
    bonuscriticalDamage = GetProperty(P::CRITICAL_DAMAGE);
    basemeleeDamageReflectPoint = c.BaseDamageMeleeReflectPoint();
    bonusmeleeDamageReflectPoint = GetProperty(P::DAMAGE_MELEE_REFLECT_POINT);
    baserangeDamageReflectPoint = c.BaseDamageRangeReflectPoint();
    bonusrangeDamageReflectPoint = GetProperty(P::DAMAGE_RANGE_REFLECT_POINT);
    baseblockPhysicalDamageChance = c.BasePhysicalBlockChance();
    bonusblockPhysicalDamageChance = GetProperty(P::BLOCK_PHYSICAL_DAMAGE_CHANCE);
    baseblockMagicalDamageChance = c.BaseMagicalBlockChance();
    bonusblockMagicalDamageChance = GetProperty(P::BLOCK_MAGICAL_DAMAGE_CHANCE);
    basereducePhysicalDamagePoint = c.BasePhysicalDamageReducePoint();
    bonusreducePhysicalDamagePoint = GetProperty(P::REDUCE_PHYSICAL_DAMAGE_POINT);
    basereduceMagicalDamagePoint = c.BaseMagicalDamageReducePoint();
    bonusreduceMagicalDamagePoint = GetProperty(P::REDUCE_MAGICAL_DAMAGE_POINT);
    basehpRecoveryPoint = Floor(F(c.BaseHpRecoveryPoint()) + vit * att_vit_hp_reg);
    bonushpRecoveryPoint = Floor(percentBonus(P::HP_RECOVERY_POINT, P::HP_RECOVERY_PERCENT, basehpRecoveryPoint));
}

void HeroCombatInfoBuilder::BindDataToCombatParticipant(CombatParticipant& cp) const {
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
    cp.skill_AutoCast.SetSkillData(skill.autoCast.skill, skill.autoCast.level);
    cp.skill_Active_Left.SetSkillData(skill.activeLeft.skill, skill.activeLeft.level);
    cp.skill_Active_Right.SetSkillData(skill.activeRight.skill, skill.activeRight.level);
    cp.skill_Trigger.SetSkillData(skill.trigger.skill, skill.trigger.level);
    if (heroData && cp.gameObject()) {
        UnitSounds* sounds = cp.GetComponent<UnitSounds>();
        if (!sounds) sounds = cp.gameObject()->AddComponent<UnitSounds>();
        sounds->Assign(heroData->Sound().sounds);
        cp.SetUnitSounds(sounds);
    }
}
