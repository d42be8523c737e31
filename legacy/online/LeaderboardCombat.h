#pragma once
// The replay model of a first-generation arena fight the server computed: both
// fighters' sheets and the turns of the match reply (ten integers a turn).
#include <string>
#include <vector>

#include "legacy/online/ConnectRecords.h"

class LeaderboardCombat {
public:
    static constexpr int kIntsPerTurn = 10;
    static constexpr int kStatCount = 7;
    static constexpr int kPlayer = 1;
    static constexpr int kOpponent = 2;

    struct UnitStat {
        std::string name;
        int level = 0, minDamage = 0, maxDamage = 0, defense = 0, hp = 0, attackRating = 0, attackSpeed = 0,
            criticalChance = 0;
    };
    struct CombatTurn {
        int attacker = 0;  // 1 the player's hero, 2 the opponent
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

    UnitStat attacker;
    UnitStat defender;
    std::vector<CombatTurn> combatTurns;
    // The last whole turn's kill names the opponent (2); a reply without a whole turn
    // is not won.
    bool isWin = false;

    LeaderboardCombat() = default;
    explicit LeaderboardCombat(const LeaderboardCombatJSON& json);

    // Whether a reply can be replayed: both heroes with seven stat values and at least
    // one whole turn.
    static bool IsComplete(const LeaderboardCombatJSON& json);
    // The damage of the player's turns and of every other turn.
    void CalculateDamage(int& myDamage, int& opDamage) const;
};
