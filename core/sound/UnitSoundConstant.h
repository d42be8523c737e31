/*
 * Fixes the spelling of the sound keys; UnitSounds::GetSound compares keys exactly, so a table
 * entry written "Attack" would not be found under "attack".
 */
#pragma once

// The sound keys of a fighter's sound table.
struct UnitSoundConstant {
    static constexpr const char* ATTACK = "attack";
    static constexpr const char* ATTACK_CRITICAL = "attack_critical";
    static constexpr const char* SKILL_BUFF = "skill_buff";
    static constexpr const char* SKILL_DEBUFF = "skill_debuff";
    static constexpr const char* MISS = "miss";
    static constexpr const char* HEALING = "healing";
    static constexpr const char* CAST = "cast";
};
