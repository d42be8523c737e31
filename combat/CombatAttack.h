#pragma once
// One blow in flight: its type and raw amount, resolved by Calculate into hit or miss,
// critical or not, and the hit points it takes.
#include "combat/DamageType.h"

class CombatParticipant;

class CombatAttack {
public:
    DamageType type = DamageType::NONE;
    int amount = 0;
    bool useLikeATrigger = true;
    bool isCritical = false;
    bool isHit = false;
    int hpDeal = 0;
    // Which delivery this is: copies of one blow in flight share it, so a reaction that
    // softens the attacker's last attack changes the blow being received.
    unsigned delivery = 0;

    // Reads the current stat blocks of both fighters; draws hit, critical and block
    // rolls from the fight's generator in that order, each only when a rule asks for it.
    void Calculate(const CombatParticipant& atk, const CombatParticipant& def, bool isNeverMiss, bool isAlwaysCritical);
    // Clears everything except hpDeal.
    void Reset();
};
