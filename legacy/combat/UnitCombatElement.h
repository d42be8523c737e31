#pragma once
// One fighter inside the first-generation duel: its stat sheet (`original`), the
// working copy of the resolved stats with the current hit points, the scene bindings of
// its figure and its effect pool, and the attack rules (hit, damage, critical, defence,
// flat reduction, regeneration, life steal, double turn). Bindings may be absent (rule
// tests run without a scene).
#include <memory>
#include <string>
#include <vector>

#include "legacy/combat/CombatUnit.h"
#include "legacy/combat/UnitCombatEffectPool.h"

class Animator;
class CombatHP;
class HeroData;
class HeroInventory;
class Image;  // the figure's picture
class MonsterData;
class UnitData;

class UnitCombatElement {
public:
    std::string icon, image, name;
    int level = 0, strength = 0, agility = 0, vitality = 0, dexterity = 0, intelligent = 0;
    int minPhysicalDamage = 0, maxPhysicalDamage = 0, minMagicalDamage = 0, maxMagicalDamage = 0, attackSpeed = 0,
        attackRating = 0, hp = 0, evasion = 0, physicalDefense = 0, magicalDefense = 0, criticalChance = 0,
        meleeDamageReflectPoint = 0, rangeDamageReflectPoint = 0, blockPhysicalDamageChance = 0,
        blockMagicalDamageChance = 0, reducePhysicalDamagePoint = 0, reduceMagicalDamagePoint = 0, hpRecoveryPoint = 0,
        hpRecoveryPercent = 0, lifeStealPercent = 0, doubleTurnChance = 0;

    std::unique_ptr<CombatUnit> original;
    // Scene data.
    Animator* animator = nullptr;
    CombatHP* hpBar = nullptr;
    ::Image* unitSr = nullptr;
    std::vector<std::string> sfxAttacks;
    std::unique_ptr<UnitCombatEffectPool> effects;
    const UnitData* data = nullptr;

    void Init();
    void LoadHeroData(const HeroData& heroData, int heroLevel);
    // The factor is stored by the callers' stacks and has no effect.
    void LoadMonsterData(const MonsterData& monsterData, float factor);
    void AddItemBonus(const HeroInventory& inventory);
    void ReOriginHeroData() { CopyDataFromOriginal(); }
    void CopyDataFromOriginal();
    // Full hit points; the bar's maximum.
    void Load();
    void Reset() {
        CopyDataFromOriginal();
        Load();
    }
    void ResetValue() {
        if (effects) effects->ResetValue();
    }
    // A replayed fighter has no sheet: only its maximum.
    void SetMaxHp(int maxHp);
    void SampleHP(int value);
    void TakeDamage(int damage);

    bool isDead() const { return hp <= 0; }
    bool isQuickerThan(const UnitCombatElement& unit) const { return attackSpeed >= unit.attackSpeed; }
    bool isAttackHit(const UnitCombatElement& unit) const;
    bool canTakeDoubleTurn() const;
    // One hit against unit: the rolled damage after critical, defence and the flat
    // reduction (a reduction at least as large as the hit absorbs all of it), and the
    // amount the reduction took.
    void ProcessAttack(const UnitCombatElement& unit, int& damage, bool& isCritical, int& reduceDamage) const;
    // The turn's regeneration, capped at the missing hit points; the amount regained.
    int Regen();
    int LifeSteal(int damage) const;
    // Raises the hit points by value, up to the sheet's maximum.
    void Heal(int value);
    std::string GetSFXAttack() const;
    void LoadUnitImage(const std::string& sprite);
    bool HasEffect(int effect) const { return effects && effects->HasEffect(effect); }

    CombatUnit* GetOriginalData() const { return original.get(); }
    const UnitData* Data() const { return data; }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Icon() const { return icon; }
    const std::string& ImageName() const { return image; }
    // The bar's maximum: the sheet's hit points, or what SetMaxHp gave.
    int MaxHp() const { return maxHp_; }
    int Level() const { return level; }
    int Hp() const { return hp; }

private:
    void UpdateBar();
    int maxHp_ = 0;
};
