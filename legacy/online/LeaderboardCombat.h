#pragma once
// The replay model of a server-computed arena match: both fighters' sheets and the
// turns as the server fought them.
#include <string>
#include <vector>

#include "legacy/online/ConnectRecords.h"

class LeaderboardCombat {
public:
    struct UnitStat {
        std::string name;
        int level = 0;
        int minDamage = 0;
        int maxDamage = 0;
        int defense = 0;
        int hp = 0;
        int attackRating = 0;
        int attackSpeed = 0;
        int criticalChance = 0;
    };
    struct CombatTurn {
        int attacker = 0;  // 1: the player's hero, 2: the opponent
        int defender = 0;
        int turnNumb = 0;
        bool isTurnDouble = false;
        int regenRate = 0;
        bool isAttackHit = false;
        bool isAttackCritical = false;
        int damage = 0;
        int damageReduce = 0;
        int killed = 0;
    };

    LeaderboardCombat() = default;
    // Expects a complete reply (LeaderboardCombatJSON::IsComplete); missing stat values
    // read as 0. The result comes from the last whole turn, not from a trailing part.
    explicit LeaderboardCombat(const LeaderboardCombatJSON& json);

    void CalculateDamage(int& myDamage, int& opDamage) const;

    UnitStat attacker;
    UnitStat defender;
    std::vector<CombatTurn> combatTurns;
    bool isWin = false;
};
