#pragma once
// A second set of first-generation combat formulas, on the first-generation unit record
// instead of the duel's stat sheet. No fight uses it; it shares the duel's constants.
#include "legacy/model/UnitData_Old.h"

// A fighter for this calculator: a unit record plus a bonus record; every value is the
// sum of both. Its fight state is not driven: TakeDamage has no effect and nothing
// sets currentHp, so a new unit already counts as dead.
class ECombatUnit : public IUnitData {
public:
    UnitData_Old unit;
    UnitData_Old bonus;
    int currentHp = 0;

    explicit ECombatUnit(const UnitData_Old& data) : unit(data) {}

    bool isDead() const { return currentHp <= 0; }
    void TakeDamage(int) {}

    int Level() const override { return unit.Level() + bonus.Level(); }
    int MinDamage() const override { return unit.MinDamage() + bonus.MinDamage(); }
    int MaxDamage() const override { return unit.MaxDamage() + bonus.MaxDamage(); }
    int AttackSpeed() const override { return unit.AttackSpeed() + bonus.AttackSpeed(); }
    int AttackRating() const override { return unit.AttackRating() + bonus.AttackRating(); }
    int Hp() const override { return unit.Hp() + bonus.Hp(); }
    int Evasion() const override { return unit.Evasion() + bonus.Evasion(); }
    int Defense() const override { return unit.Defense() + bonus.Defense(); }
    int CriticalChance() const override { return unit.CriticalChance() + bonus.CriticalChance(); }
    int DoubleTurnChance() const override { return unit.DoubleTurnChance() + bonus.DoubleTurnChance(); }
    int DamageReflectPoint() const override { return unit.DamageReflectPoint() + bonus.DamageReflectPoint(); }
    int DamageReflectPercent() const override { return unit.DamageReflectPercent() + bonus.DamageReflectPercent(); }
    int DamageReducePoint() const override { return unit.DamageReducePoint() + bonus.DamageReducePoint(); }
    int BlockChance() const override { return unit.BlockChance() + bonus.BlockChance(); }
    int LifeStealPercent() const override { return unit.LifeStealPercent() + bonus.LifeStealPercent(); }
    int HpRecoveryPoint() const override { return unit.HpRecoveryPoint() + bonus.HpRecoveryPoint(); }
    int HpRecoveryPercent() const override { return unit.HpRecoveryPercent() + bonus.HpRecoveryPercent(); }
    int PerfectHitChance() const override { return unit.PerfectHitChance() + bonus.PerfectHitChance(); }
};

class ECombatProcess {
public:
    ECombatUnit& attacker;
    ECombatUnit& defender;
    ECombatProcess(ECombatUnit& a, ECombatUnit& d) : attacker(a), defender(d) {}
};

class ECombatCalculator {
public:
    float Critical_Multiply_Normal = 1.8f;
    float Critical_Multiply_PerfectHit = 1.5f;
    float AttackRating_Calculate = 2835.0f;
    float AttackRating_DefaultPoint = 0.8f;
    float Default_MinAttackRating = 0.05f;
    float Default_MaxAttackRating = 0.95f;
    float Critical_Calculate = 5420.0f;      // the critical rule uses the fixed 5420
    float Default_CriticalMaxChance = 0.6f;  // the critical rule uses the fixed 0.6
    float Default_DoubleTurnMaxChance = 0.33f;
    float Default_PerfectHitMaxChance = 0.2f;

    // The chances the rolls compare a uniform float of 0..1 against.
    float HitChance(const ECombatUnit& attacker, const ECombatUnit& defender) const;
    float CriticalChance(const ECombatUnit& attacker) const;
    float DoubleTurnChance(const ECombatUnit& attacker) const;
    float PerfectHitChance(const ECombatUnit& attacker) const;

    bool IsAttactHit(const ECombatUnit& attacker, const ECombatUnit& defender) const;
    bool IsCriticalHit(const ECombatUnit& attacker) const;
    bool IsDoubleTurn(const ECombatUnit& attacker) const;
    bool IsPerfectHit(const ECombatUnit& attacker) const;
    float CalculateCriticalHit(int damage, bool isPerfectHit) const;
    // A roll of min .. max - 1 (max itself never comes) reduced by the defence.
    int CalculateDamage(const ECombatUnit& attacker, const ECombatUnit& defender) const;
};
