/*
 * Loads the members shared by status-effect definitions and routes a fight moment to its hook.
 * Read turns the row's numbers into enum values, and ApplyEffect consults the resulting
 * activateConditions first, so a hook overridden in a derived class stays silent unless the data
 * list its condition. The application text goes through one process-wide function pointer, set by
 * SetApplyText and called by BeginApplyEffect.
 */
#include "model/data/skills/EffectData.h"

#include <algorithm>

#include "core/data/DataRange.h"
#include "core/data/DataReader.h"

namespace {
EffectData::ApplyTextHook applyText = nullptr;
}  // namespace

void EffectData::SetApplyText(ApplyTextHook hook) { applyText = hook; }

void EffectData::BeginApplyEffect(CombatEffect& effect) const {
    if (applyText) applyText(*this, effect);
}

std::string EffectData::GetDescription(int /*level*/) const { return descriptionFormat; }

bool EffectData::CanActiveUnderCondition(EffectActivateCondition condition) const {
    return std::find(activateConditions.begin(), activateConditions.end(), condition) != activateConditions.end();
}

void EffectData::ApplyEffect(CombatEffect& effect, EffectActivateCondition condition) const {
    if (!CanActiveUnderCondition(condition)) return;
    switch (condition) {
        case EffectActivateCondition::After_Apply: ApplyEffect_AfterApply(effect); break;
        case EffectActivateCondition::After_Attack_Landed: ApplyEffect_AfterAttackLanded(effect); break;
        case EffectActivateCondition::After_Attack_Critical: ApplyEffect_AfterAttackCritical(effect); break;
        case EffectActivateCondition::After_Cast_Action_Skill: ApplyEffect_CastActionSkill(effect); break;
        case EffectActivateCondition::After_Trigger_Anything: ApplyEffect_TriggerAnything(effect); break;
        case EffectActivateCondition::After_Hp_Loss: ApplyEffect_HPLoss(effect); break;
        case EffectActivateCondition::After_Being_Attacked: ApplyEffect_BeingAttacked(effect); break;
        case EffectActivateCondition::Start_Turn: break;  // no hook
    }
}

void EffectData::Read(DataReader& r) {
    r.Field("id", id);
    r.Field("codeId", codeId);
    r.Field("effectName", effectName);
    int stack = static_cast<int>(stackType);
    r.Field("stackType", stack);
    // Tested as an int before the cast, so a number outside the enum is not stored. The limit is
    // the last enumerator: a new one must move this limit and the message.
    if (stack < 0 || stack > static_cast<int>(EffectStackType::Increase_Stack_Count))
        return r.Fail("stackType", "must be 0 to 3");
    stackType = static_cast<EffectStackType>(stack);
    r.Field("icon", icon);
    r.Field("combatIcon", combatIcon);
    r.Field("maxStack", maxStack, DataRanges::STACK);
    std::vector<int> conditions;
    r.Field("activateConditions", conditions);
    activateConditions.clear();
    for (size_t i = 0; i < conditions.size(); ++i) {
        // One bad entry ends the read and its index goes into the error: 0, 9 fails at
        // activateConditions[1]. The members below then stay unread.
        if (conditions[i] < 0 || conditions[i] > static_cast<int>(EffectActivateCondition::Start_Turn))
            return r.Fail("activateConditions[" + std::to_string(i) + "]", "must be 0 to 7");
        activateConditions.push_back(static_cast<EffectActivateCondition>(conditions[i]));
    }
    r.Field("descriptionFormat", descriptionFormat);
}

// The base refers to no other row; a definition that does can override this.
void EffectData::Resolve(const SkillDataDictionary&, DataReader&) {}
