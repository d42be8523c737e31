/*
 * Holds hero and monster records behind one read-only combat interface, with builders that fill
 * them through chained setters. Fields are public, so a reader, a builder or an item bonus can
 * write them directly, while display and combat code can stay with the getters. Getters with a
 * body here return the stored field, and attribute totals are worked out from the current level at
 * each call, so a level change needs no refresh step. The shared builder is a template over the
 * concrete builder and record, and the two line parsers at the end take such a builder to work
 * with.
 */
#pragma once
// First-generation unit records: a level, fixed combat values and four attributes
// (strength, agility, vitality, endurance) that grow per level and feed the combat
// values through the HeroConst factors. Single-precision arithmetic throughout.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Forward declarations are enough because both types appear here only as references in method
// signatures.
class DataReader;
struct GameInventory;

// The read-only combat view of a unit.
class IUnitData {
public:
    // Lets a hero or monster be destroyed through an IUnitData pointer with its strings and
    // vectors released.
    virtual ~IUnitData() = default;
    virtual int Level() const = 0;
    virtual int MinDamage() const = 0;
    virtual int MaxDamage() const = 0;
    virtual int AttackSpeed() const = 0;
    virtual int AttackRating() const = 0;
    virtual int Hp() const = 0;
    virtual int Evasion() const = 0;
    virtual int Defense() const = 0;
    virtual int CriticalChance() const = 0;
    virtual int DoubleTurnChance() const = 0;
    virtual int DamageReflectPoint() const = 0;
    virtual int DamageReflectPercent() const = 0;
    virtual int DamageReducePoint() const = 0;
    virtual int BlockChance() const = 0;
    virtual int LifeStealPercent() const = 0;
    virtual int HpRecoveryPoint() const = 0;
    virtual int HpRecoveryPercent() const = 0;
    virtual int PerfectHitChance() const = 0;
};

class UnitData_Old : public IUnitData {
public:
    std::string unitName;
    // Level 0 marks a record nobody has filled yet. Attribute totals expect at least 1, so set it
    // before reading them.
    int level = 0;
    int id = 0;
    std::string icon, sprite;
    // Zero defaults mean an unset value contributes nothing. These are the raw stored numbers,
    // which the builders set and MonsterDatabase::FixStrength scales in place.
    int minDamage = 0, maxDamage = 0, attackSpeed = 0, attackRating = 0, hp = 0, evasion = 0, defense = 0,
        criticalChance = 0, doubleturnChance = 0, damageReflectPoint = 0, damageReflectPercent = 0,
        damageReducePoint = 0, blockChance = 0, lifeStealPercent = 0, hpRecoveryPoint = 0, hpRecoveryPercent = 0,
        perfectHitChance = 0;
    // Kept as floats so that a gain per level can be fractional. The totals are returned
    // unrounded, which leaves rounding to the caller.
    float baseStrength = 0, bonusStrengthPerLevel = 0, baseAgility = 0, bonusAgiPerLevel = 0, baseVitality = 0,
          bonusVitPerLevel = 0, baseEndurance = 0, bonusEndurancePerLevel = 0;

    int Level() const override { return level; }
    int MinDamage() const override;
    int MaxDamage() const override;
    int AttackSpeed() const override;
    int AttackRating() const override;
    int Hp() const override;
    int Evasion() const override;
    int Defense() const override;
    int CriticalChance() const override;
    int DoubleTurnChance() const override { return doubleturnChance; }
    int DamageReflectPoint() const override { return damageReflectPoint; }
    int DamageReflectPercent() const override { return damageReflectPercent; }
    int DamageReducePoint() const override { return damageReducePoint; }
    int BlockChance() const override { return blockChance; }
    int LifeStealPercent() const override { return lifeStealPercent; }
    int HpRecoveryPoint() const override;
    int HpRecoveryPercent() const override { return hpRecoveryPercent; }
    int PerfectHitChance() const override { return perfectHitChance; }

    int Id() const { return id; }
    const std::string& Name() const { return unitName; }
    float BaseStrength() const { return baseStrength; }
    float BonusStrengthPerLevel() const { return bonusStrengthPerLevel; }
    float BaseAgility() const { return baseAgility; }
    float BonusAgiPerLevel() const { return bonusAgiPerLevel; }
    float BaseVitality() const { return baseVitality; }
    float BonusVitPerLevel() const { return bonusVitPerLevel; }
    float BaseEndurance() const { return baseEndurance; }
    float BonusEndurancePerLevel() const { return bonusEndurancePerLevel; }
    // Base + gain x (level - 1).
    float TotalStrength() const { return Total(baseStrength, bonusStrengthPerLevel); }
    float TotalAgility() const { return Total(baseAgility, bonusAgiPerLevel); }
    float TotalVitality() const { return Total(baseVitality, bonusVitPerLevel); }
    float TotalEndurance() const { return Total(baseEndurance, bonusEndurancePerLevel); }

    // Assigns only the members of this class. MonsterData_Old declares no version of its own, so
    // calling this on a monster copies the unit part and leaves exp, gold, gem and treasureId as
    // they were.
    void CopyDataFrom(const UnitData_Old& other) { *this = other; }

    // A data row by member name (the field names above).
    virtual void Read(DataReader& reader);

protected:
    // Level 1 has the bare base, hence the minus one. With base 10 and gain 1.5, level 5 gives 10
    // + 1.5 x 4 = 16, while level 0 would give 8.5.
    float Total(float base, float gain) const { return base + gain * static_cast<float>(level - 1); }
};

class HeroData_Old : public UnitData_Old {
public:
    // Bonus percentages in thousandths.
    int expRate = 0, goldRate = 0, luckRate = 0;
    int ExpRate() const { return expRate; }
    int GoldRate() const { return goldRate; }
    int LuckRate() const { return luckRate; }

    // Hides the base version, so a hero target takes a hero source and the three rates are copied
    // with the rest.
    void CopyDataFrom(const HeroData_Old& hero) { *this = hero; }
    // Folds the worn items' bonuses into this record (twice when called twice).
    void AddItemBonus(const GameInventory& inventory);
    void Read(DataReader& reader) override;

    // Only declared here because the builder stores a hero by value and needs the complete class.
    // The definition follows further down.
    class Builder;
};

class MonsterData_Old : public UnitData_Old {
public:
    int exp = 0, gold = 0, gem = 0;
    // Each entry must be the id of a chest in the reward tables, which MonsterDatabase checks. An
    // empty list is valid.
    std::vector<int> treasureId;
    int Exp() const { return exp; }
    int Gold() const { return gold; }
    int Gem() const { return gem; }
    const std::vector<int>& TreasureId() const { return treasureId; }

    void Read(DataReader& reader) override;

    class Builder;
};

// Chained setters of the combat values shared by both builders.
template <class Self, class Unit>
class UnitBuilder {
public:
    // Starts a new record by resetting the unit to defaults, so it belongs at the front of a
    // chain. SetHP(50).Build() ends with hp 0, whereas Build().SetHP(50) ends with 50.
    Self& Build() {
        unit = Unit();
        return self();
    }
    // Refers to the builder's own unit, not a copy. Copy the record out before the next Build(),
    // which overwrites it.
    Unit& GetUnit() { return unit; }
    Self& SetId(int v) { return set(unit.id, v); }
    Self& SetName(std::string v) {
        unit.unitName = std::move(v);
        return self();
    }
    // The int setters store the number as given, with no range check and no test that the minimum
    // stays below the maximum.
    Self& SetMinDamage(int v) { return set(unit.minDamage, v); }
    Self& SetMaxDamage(int v) { return set(unit.maxDamage, v); }
    Self& SetAttackRating(int v) { return set(unit.attackRating, v); }
    Self& SetAttackSpeed(int v) { return set(unit.attackSpeed, v); }
    Self& SetHP(int v) { return set(unit.hp, v); }
    Self& SetEvasion(int v) { return set(unit.evasion, v); }
    Self& SetDefense(int v) { return set(unit.defense, v); }
    Self& SetCriticalChance(int v) { return set(unit.criticalChance, v); }
    Self& SetDoubleTurnChance(int v) { return set(unit.doubleturnChance, v); }
    Self& SetDamageReflectPoint(int v) { return set(unit.damageReflectPoint, v); }
    Self& SetDamageReflectPercent(int v) { return set(unit.damageReflectPercent, v); }
    Self& SetDamageReducePoint(int v) { return set(unit.damageReducePoint, v); }
    Self& SetBlockChance(int v) { return set(unit.blockChance, v); }
    Self& SetLifeStealPercent(int v) { return set(unit.lifeStealPercent, v); }
    Self& SetHPRecoveryPoint(int v) { return set(unit.hpRecoveryPoint, v); }
    Self& SetHPRecoveryPercent(int v) { return set(unit.hpRecoveryPercent, v); }

    // Public so that values without a setter, such as perfectHitChance and the attributes, can
    // still be written between Build() and GetUnit().
    Unit unit;

protected:
    // The cast is valid only when Self is the class deriving from this very instantiation.
    // Returning the derived type lets a chain go on from a shared setter to a specific one, as in
    // SetHP(10).SetGold(5).
    Self& self() { return static_cast<Self&>(*this); }
    Self& set(int& field, int v) {
        field = v;
        return self();
    }
};

// Has no level setter, so a hero is at level 0 after Build() until the field is written directly.
class HeroData_Old::Builder : public UnitBuilder<HeroData_Old::Builder, HeroData_Old> {
public:
    Builder& SetGoldRate(int v) { return set(unit.goldRate, v); }
    Builder& SetExpRate(int v) { return set(unit.expRate, v); }
    Builder& SetLuckRate(int v) { return set(unit.luckRate, v); }
};

class MonsterData_Old::Builder : public UnitBuilder<MonsterData_Old::Builder, MonsterData_Old> {
public:
    Builder& SetLevel(int v) { return set(unit.level, v); }
    Builder& SetExp(int v) { return set(unit.exp, v); }
    Builder& SetGold(int v) { return set(unit.gold, v); }
    Builder& SetGem(int v) { return set(unit.gem, v); }
    // Written out in full because set() handles int fields only. The list replaces the previous
    // one.
    Builder& SetTreasureId(std::vector<int> v) {
        unit.treasureId = std::move(v);
        return *this;
    }
};

// Row lines of comma-separated values (column 1 the name). None when a column is
// missing or a number column is not a decimal int.
std::optional<HeroData_Old> ParseHeroLine(HeroData_Old::Builder& builder, std::string_view line);
std::optional<MonsterData_Old> ParseMonsterLine(MonsterData_Old::Builder& builder, std::string_view line);
