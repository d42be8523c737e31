#pragma once

// What a trigger skill waits for.
enum class TriggerSkillCondition : int {
    Proc_Attack = 0,
    Proc_Critical_Attack = 1,
    Being_Attacked = 2,
    Lost_Hp = 3,
    Casted_Debuff = 4,
};
