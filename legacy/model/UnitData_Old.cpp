/*
 * Computes the combat values of heroes and monsters, reads them from data files or comma-separated
 * lines, and adds the item bonuses of a hero. Each derived getter takes the stored field plus a
 * floored share from the attributes, so the field alone is not the final value. AddItemBonus
 * writes to those stored fields, and the getters then include the bonus. The two line parsers
 * share Columns, which validates the whole line before a builder is touched.
 */
#include "legacy/model/UnitData_Old.h"

#include <vector>

#include "core/data/DataReader.h"
#include "legacy/model/HeroConst.h"
#include "legacy/model/ItemStat.h"
#include "legacy/model/LegacyMath.h"
#include "legacy/profile/GameInventory.h"
#include "platform/text/TextFormat.h"

using LegacyMath::FloorToInt;
using namespace HeroConst;

// Each sum is formed in single precision in the order written, then floored.
int UnitData_Old::AttackRating() const {
    // The terms are summed before the single floor. Shares of 1.6 and 1.7 add 3, where flooring
    // each one first would add only 2.
    return attackRating +
           FloorToInt(TotalAgility() * AttackRatingPerAgility + AttackRatingPerStrength * TotalStrength());
}
int UnitData_Old::MinDamage() const {
    return minDamage + FloorToInt(TotalStrength() * MinDamagePerStrength + MinDamagePerAgility * TotalAgility());
}
// Only strength counts here, while MinDamage also draws on agility.
int UnitData_Old::MaxDamage() const { return maxDamage + FloorToInt(TotalStrength() * MaxDamagePerStrength); }
int UnitData_Old::Hp() const {
    return hp + FloorToInt(TotalStrength() * HitPointPerStrength + HitPointPerVitality * TotalVitality() +
                           HitPointPerEndurance * TotalEndurance());
}
// Gives the flat recovery points only; hpRecoveryPercent is a separate field and is not applied
// here.
int UnitData_Old::HpRecoveryPoint() const {
    return hpRecoveryPoint + FloorToInt(TotalVitality() * HitPointRecoveryPerVitality);
}
int UnitData_Old::Evasion() const {
    return evasion + FloorToInt(TotalAgility() * EvasionPerAgility + EvasionPerEndurance * TotalEndurance());
}
int UnitData_Old::Defense() const {
    return defense + FloorToInt(TotalStrength() * DefensePerStrength + DefensePerAgility * TotalAgility() +
                                DefensePerEndurance * TotalEndurance());
}
int UnitData_Old::CriticalChance() const {
    return criticalChance +
           FloorToInt(TotalAgility() * CriticalChancePerAgility + CriticalChancePerStrength * TotalStrength());
}
int UnitData_Old::AttackSpeed() const {
    return attackSpeed + FloorToInt(TotalAgility() * AttackSpeedPerAgility + AttackSpeedPerStrength * TotalStrength() +
                                    AttackSpeedPerEndurance * TotalEndurance());
}

// Reads the stored fields, not the derived values: the attribute shares are worked out on each
// getter call and must not be included in the data.
void UnitData_Old::Read(DataReader& r) {
    r.Field("id", id);
    r.Field("unitName", unitName);
    r.Field("level", level);
    r.Field("icon", icon);
    r.Field("sprite", sprite);
    r.Field("minDamage", minDamage);
    r.Field("maxDamage", maxDamage);
    r.Field("attackSpeed", attackSpeed);
    r.Field("attackRating", attackRating);
    r.Field("hp", hp);
    r.Field("evasion", evasion);
    r.Field("defense", defense);
    r.Field("criticalChance", criticalChance);
    r.Field("doubleturnChance", doubleturnChance);
    r.Field("damageReflectPoint", damageReflectPoint);
    r.Field("damageReflectPercent", damageReflectPercent);
    r.Field("damageReducePoint", damageReducePoint);
    r.Field("blockChance", blockChance);
    r.Field("lifeStealPercent", lifeStealPercent);
    r.Field("hpRecoveryPoint", hpRecoveryPoint);
    r.Field("hpRecoveryPercent", hpRecoveryPercent);
    r.Field("perfectHitChance", perfectHitChance);
    r.Field("baseStrength", baseStrength);
    r.Field("bonusStrengthPerLevel", bonusStrengthPerLevel);
    r.Field("baseAgility", baseAgility);
    r.Field("bonusAgiPerLevel", bonusAgiPerLevel);
    r.Field("baseVitality", baseVitality);
    r.Field("bonusVitPerLevel", bonusVitPerLevel);
    r.Field("baseEndurance", baseEndurance);
    r.Field("bonusEndurancePerLevel", bonusEndurancePerLevel);
}

void HeroData_Old::Read(DataReader& r) {
    // The shared fields come from the base class. The qualified name is needed, since a plain
    // Read(r) would call this method again.
    UnitData_Old::Read(r);
    r.Field("expRate", expRate);
    r.Field("goldRate", goldRate);
    r.Field("luckRate", luckRate);
}

void MonsterData_Old::Read(DataReader& r) {
    UnitData_Old::Read(r);
    r.Field("exp", exp);
    r.Field("gold", gold);
    r.Field("gem", gem);
    r.Field("treasureId", treasureId);
}

// Changes the hero in place, and the order of the steps matters: attributes, then per mille
// bonuses, then flat points. A second call on the same object would add everything but the three
// rates again, so start from a hero without item bonuses.
void HeroData_Old::AddItemBonus(const GameInventory& inventory) {
    auto sum = [&](int stat) { return inventory.GetStat(stat); };
    // Attributes go first so that the per mille bonuses below are taken from derived values that
    // already include them.
    baseStrength += static_cast<float>(sum(ItemStat::ATTRIBUTE_STRENGTH));
    baseAgility += static_cast<float>(sum(ItemStat::ATTRIBUTE_AGILITY));
    baseVitality += static_cast<float>(sum(ItemStat::ATTRIBUTE_VITALITY));
    baseEndurance += static_cast<float>(sum(ItemStat::ATTRIBUTE_ENDURANCE));

    // Per mille of the derived value at that moment: a whole product (taken in 64
    // bits so that it cannot overflow), a float division.
    auto perMille = [](int p, int value) {
        return FloorToInt(static_cast<float>(static_cast<long long>(p) * value) / 1000.0f);
    };
    const int damage = sum(ItemStat::ENHANCED_DAMAGE_PERCENT);
    // The bonus is based on the full derived value but stored in the raw field. With minDamage 40
    // and an attribute share of 60, MinDamage() is 100; 100 per mille adds 10, so the field
    // becomes 50 and the getter gives 110.
    minDamage += perMille(damage, MinDamage());
    maxDamage += perMille(damage, MaxDamage());
    attackRating += perMille(sum(ItemStat::ATTACK_RATING_PERCENT), AttackRating());
    hp += perMille(sum(ItemStat::HITPOINT_PERCENT), Hp());
    evasion += perMille(sum(ItemStat::EVASION_PERCENT), Evasion());
    defense += perMille(sum(ItemStat::DEFENSE_PERCENT), Defense());
    criticalChance += perMille(sum(ItemStat::CRITICAL_RATE_PERCENT), CriticalChance());
    attackSpeed += perMille(sum(ItemStat::ATTACK_SPEED_PERCENT), AttackSpeed());

    // Flat points come after the per mille step so that they are not scaled by it. An Hp() of 200
    // with 100 per mille and 50 points ends at 270; the other order would give 275.
    maxDamage += sum(ItemStat::MAX_DAMAGE_POINT);
    minDamage += sum(ItemStat::MIN_DAMAGE_POINT);
    attackRating += sum(ItemStat::ATTACK_RATING_POINT);
    hp += sum(ItemStat::HITPOINT_POINT);
    evasion += sum(ItemStat::EVASION_POINT);
    defense += sum(ItemStat::DEFENSE_POINT);
    criticalChance += sum(ItemStat::CRITICAL_RATE_POINT);
    attackSpeed += sum(ItemStat::ATTACK_SPEED_POINT);
    // The stats from here to the recovery percentage have no per mille step and are simply added
    // to what the hero already has.
    doubleturnChance += sum(ItemStat::DOUBLE_TURN_PERCENT);
    damageReducePoint += sum(ItemStat::REDUCE_DAMAGE_POINT);
    damageReflectPoint += sum(ItemStat::THORN_ARMOR);
    damageReflectPercent += sum(ItemStat::DAMAGE_REFLECT);
    blockChance += sum(ItemStat::BLOCK_DAMAGE_CHANCE);
    lifeStealPercent += sum(ItemStat::LIFE_STEAL);
    hpRecoveryPoint += sum(ItemStat::HP_RECOVERY_POINT);
    hpRecoveryPercent += sum(ItemStat::HP_RECOVERY_PERCENT);

    // These three are assigned, not added, so the inventory's sums replace any rates read from a
    // file or line.
    expRate = sum(ItemStat::BONUS_EXP_PERCENT);
    goldRate = sum(ItemStat::BONUS_GOLD_PERCENT);
    luckRate = sum(ItemStat::BONUS_MAGIC_FIND_PERCENT);
}

namespace {

// The columns after the name as ints; none when one is missing or not a number.
std::optional<std::vector<int>> Columns(std::string_view line, std::size_t count, std::string& name) {
    // Columns beyond count are ignored, but a comma inside the name would shift all the later
    // ones.
    const std::vector<std::string> parts = Str::Split(line, ",");
    if (parts.size() < count) return std::nullopt;
    std::vector<int> numbers(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        // The name's slot is skipped and stays 0, so indexes in the result match the columns of
        // the line: "7,Knight,5" gives 7, 0, 5.
        if (i == 1) continue;
        if (!Str::TryParseInt(parts[i], numbers[i])) return std::nullopt;
    }
    name = parts[1];
    return numbers;
}

}  // namespace

std::optional<HeroData_Old> ParseHeroLine(HeroData_Old::Builder& b, std::string_view line) {
    std::string name;
    auto c = Columns(line, 21, name);
    // Returns before the builder is used, so a bad line leaves it as it was.
    if (!c) return std::nullopt;
    const std::vector<int>& v = *c;
    // Build() comes first and the setters follow in column order. A hero line has no level column;
    // index 2 is already the experience rate.
    b.Build().SetId(v[0]).SetName(name).SetExpRate(v[2]).SetGoldRate(v[3]).SetLuckRate(v[4]).SetHP(v[5]);
    b.SetHPRecoveryPoint(v[6]).SetHPRecoveryPercent(v[7]).SetMinDamage(v[8]).SetMaxDamage(v[9]);
    b.SetCriticalChance(v[10]).SetAttackSpeed(v[11]).SetAttackRating(v[12]).SetEvasion(v[13]).SetDefense(v[14]);
    b.SetDamageReducePoint(v[15]).SetBlockChance(v[16]).SetDamageReflectPoint(v[17]).SetDamageReflectPercent(v[18]);
    b.SetLifeStealPercent(v[19]).SetDoubleTurnChance(v[20]);
    return b.GetUnit();
}

std::optional<MonsterData_Old> ParseMonsterLine(MonsterData_Old::Builder& b, std::string_view line) {
    std::string name;
    // One column more than a hero line. Level, experience, gold and gem take indexes 2 to 5, so
    // from HP on each index is one higher than in ParseHeroLine: HP is 6 here and 5 there. A
    // change to the shared columns has to be made in both parsers.
    auto c = Columns(line, 22, name);
    if (!c) return std::nullopt;
    const std::vector<int>& v = *c;
    b.Build().SetId(v[0]).SetName(name).SetLevel(v[2]).SetExp(v[3]).SetGold(v[4]).SetGem(v[5]).SetHP(v[6]);
    b.SetHPRecoveryPoint(v[7]).SetHPRecoveryPercent(v[8]).SetMinDamage(v[9]).SetMaxDamage(v[10]);
    b.SetCriticalChance(v[11]).SetAttackSpeed(v[12]).SetAttackRating(v[13]).SetEvasion(v[14]).SetDefense(v[15]);
    b.SetDamageReducePoint(v[16]).SetBlockChance(v[17]).SetDamageReflectPoint(v[18]).SetDamageReflectPercent(v[19]);
    b.SetLifeStealPercent(v[20]).SetDoubleTurnChance(v[21]);
    return b.GetUnit();
}
