#pragma once

// The fight moments an effect definition may answer with a hook.
enum class EffectActivateCondition : int {
    After_Apply = 0,
    After_Attack_Landed = 1,
    After_Attack_Critical = 2,
    After_Cast_Action_Skill = 3,
    After_Trigger_Anything = 4,
    After_Hp_Loss = 5,
    After_Being_Attacked = 6,
    Start_Turn = 7,
};
