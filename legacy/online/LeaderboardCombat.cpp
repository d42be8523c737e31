/*
 * Turns the match reply's bare integer lists into named stats and turns, then derives the winner
 * and the damage totals from them. The position in each list is the only link to its meaning, so
 * the indices must follow the server's order.
 */
#include "legacy/online/LeaderboardCombat.h"

namespace {

LeaderboardCombat::UnitStat ToStat(const LeaderboardCombatJSON::HeroInfo& info) {
    // A stat past the end of a short list reads as 0: five values leave attackSpeed and
    // criticalChance at 0.
    auto at = [&](size_t i) { return i < info.inf.size() ? info.inf[i] : 0; };
    LeaderboardCombat::UnitStat s;
    s.name = info.hname;
    s.level = info.ilvl;
    s.minDamage = at(0);
    s.maxDamage = at(1);
    s.defense = at(2);
    s.hp = at(3);
    s.attackRating = at(4);
    s.attackSpeed = at(5);
    s.criticalChance = at(6);
    return s;
}

}  // namespace

LeaderboardCombat::LeaderboardCombat(const LeaderboardCombatJSON& json)
    : attacker(ToStat(json.atk)), defender(ToStat(json.def)) {
    // Whole division drops a partial last turn: 27 integers give two turns and the last seven are
    // ignored.
    const size_t turns = json.cb.size() / 10;
    combatTurns.reserve(turns);
    for (size_t i = 0; i < turns; ++i) {
        const int* v = json.cb.data() + 10 * i;
        CombatTurn t;
        t.attacker = v[0];
        t.defender = v[1];
        t.turnNumb = v[2];
        t.isTurnDouble = v[3] == 1;
        t.regenRate = v[4];
        t.isAttackHit = v[5] == 1;
        t.isAttackCritical = v[6] == 1;
        t.damage = v[7];
        t.damageReduce = v[8];
        t.killed = v[9];
        combatTurns.push_back(t);
    }
    isWin = !combatTurns.empty() && combatTurns.back().killed == 2;
}

void LeaderboardCombat::CalculateDamage(int& myDamage, int& opDamage) const {
    myDamage = 0;
    opDamage = 0;
    for (const auto& t : combatTurns) (t.attacker == 1 ? myDamage : opDamage) += t.damage;
}
