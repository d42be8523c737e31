/*
 * Decides whether a reactive skill fires: a chance that grows with level is rolled first, and a
 * success hands over to the subclass's reaction.
 */
#include "combat/TriggerSkillData.h"

#include "combat/CombatHelper.h"
#include "combat/SaturatingConvert.h"
#include "core/data/DataRange.h"
#include "core/data/DataReader.h"

bool TriggerSkillData::OnTrigger(CombatParticipant&, CombatParticipant&, int) const { return false; }

float TriggerSkillData::GetChance(int level) const {
    return baseChance + static_cast<float>(level - 1) * chanceByLevel;
}

bool TriggerSkillData::IsTrigger(int level) const {
    // The roll counts in hundredths of a percent: base 10 with growth 2.5 gives 12.5 at level 2,
    // so rolls below 1250 succeed.
    int r = CombatHelper::GetRandomValue(0, 10000);
    return r < SaturatingConvert::Floor(GetChance(level) * 100.0f);
}

bool TriggerSkillData::Trigger(CombatParticipant& self, CombatParticipant& other, int level) const {
    return IsTrigger(level) && OnTrigger(self, other, level);
}

void TriggerSkillData::Read(DataReader& r) {
    CooldownSkillData::Read(r);
    r.Field("baseChance", baseChance, DataRanges::SKILL_VALUE);
    r.Field("chanceByLevel", chanceByLevel, DataRanges::SKILL_GROWTH);
    int c = static_cast<int>(condition);
    r.Field("condition", c);
    // Checked before the cast, so a bad number leaves the former condition in place.
    if (c < 0 || c > static_cast<int>(TriggerSkillCondition::Casted_Debuff))
        return r.Fail("condition", "must be 0 to 4");
    condition = static_cast<TriggerSkillCondition>(c);
}
