#include "legacy/online/LeaderboardCombat.h"

#include <cstdint>

namespace {
LeaderboardCombat::UnitStat ReadStat(const LeaderboardCombatJSON::HeroInfo& info) {
    LeaderboardCombat::UnitStat stat;
    stat.name = info.hname;
    stat.level = info.ilvl;
    auto at = [&info](size_t i) { return i < info.inf.size() ? info.inf[i] : 0; };
    stat.minDamage = at(0);
    stat.maxDamage = at(1);
    stat.defense = at(2);
    stat.hp = at(3);
    stat.attackRating = at(4);
    stat.attackSpeed = at(5);
    stat.criticalChance = at(6);
    return stat;
}
int Saturating(int64_t v) { return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int>(v); }
}  // namespace

LeaderboardCombat::LeaderboardCombat(const LeaderboardCombatJSON& json)
    : attacker(ReadStat(json.atk)), defender(ReadStat(json.def)) {
    const size_t n = json.cb.size() / kIntsPerTurn;
    combatTurns.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const int* v = json.cb.data() + i * kIntsPerTurn;
        CombatTurn turn;
        turn.attacker = v[0];
        turn.defender = v[1];
        turn.turnNumb = v[2];
        turn.isTurnDouble = v[3] == 1;
        turn.regenRate = v[4];
        turn.isAttackHit = v[5] == 1;
        turn.isAttackCritical = v[6] == 1;
        turn.damage = v[7];
        turn.damageReduce = v[8];
        turn.killed = v[9];
        combatTurns.push_back(turn);
    }
    isWin = !combatTurns.empty() && combatTurns.back().killed == kOpponent;
}

bool LeaderboardCombat::IsComplete(const LeaderboardCombatJSON& json) {
    return json.atk.inf.size() >= kStatCount && json.def.inf.size() >= kStatCount &&
           json.cb.size() >= static_cast<size_t>(kIntsPerTurn);
}

void LeaderboardCombat::CalculateDamage(int& myDamage, int& opDamage) const {
    int64_t mine = 0, theirs = 0;
    for (const CombatTurn& turn : combatTurns) (turn.attacker == kPlayer ? mine : theirs) += turn.damage;
    myDamage = Saturating(mine);
    opDamage = Saturating(theirs);
}
