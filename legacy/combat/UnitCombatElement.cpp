/*
 * Holds one duel fighter's stats and applies damage, healing and attack rolls to them. Loading
 * fills the sheet in `original`, copies the resolved stats into the working fields and then sets
 * full hit points; a change to the sheet has no effect on the fight until it is copied again.
 * Changes to the hit points during a fight are passed on to the bar when there is one.
 */
#include "legacy/combat/UnitCombatElement.h"

#include <algorithm>
#include <cstdint>

#include "legacy/combat/Calculator.h"
#include "legacy/screens/CombatHP.h"
#include "model/data/HeroData.h"
#include "model/data/MonsterData.h"
#include "platform/random/Random.h"
#include "platform/ui/Image.h"

void UnitCombatElement::Init() {
    effects = std::make_unique<UnitCombatEffectPool>();
    original = std::make_unique<CombatUnit>();
}

void UnitCombatElement::LoadHeroData(const HeroData& heroData, int heroLevel) {
    if (!original) Init();
    // Only the address is kept, so the hero data must outlive its use here.
    data = &heroData;
    name = heroData.Name();
    icon = heroData.Icon();
    image = heroData.Image();
    original->Load(heroData, heroLevel);
    CopyDataFromOriginal();
    LoadUnitImage(image);
    Load();
}

void UnitCombatElement::LoadMonsterData(const MonsterData& monsterData, float) {
    if (!original) Init();
    data = &monsterData;
    name = monsterData.Name();
    icon = monsterData.Icon();
    image = monsterData.Image();
    original->Load(monsterData);
    LoadUnitImage(image);
    CopyDataFromOriginal();
    Load();
}

// Adds to the sheet and copies it, which raises hp but not maxHp_ or the bar's maximum; Load must
// follow for those.
void UnitCombatElement::AddItemBonus(const HeroInventory& inventory) {
    if (!original) Init();
    original->AddInventory(inventory);
    CopyDataFromOriginal();
}

void UnitCombatElement::CopyDataFromOriginal() {
    if (!original) Init();
    const CombatUnit& o = *original;
    level = o.Level();
    strength = o.Strength();
    agility = o.Agility();
    vitality = o.Vitality();
    dexterity = o.Dexterity();
    intelligent = o.Intelligent();
    minPhysicalDamage = o.MinPhysicalDamage();
    maxPhysicalDamage = o.MaxPhysicalDamage();
    minMagicalDamage = o.MinMagicalDamage();
    maxMagicalDamage = o.MaxMagicalDamage();
    attackSpeed = o.AttackSpeed();
    attackRating = o.AttackRating();
    hp = o.Hp();
    evasion = o.Evasion();
    physicalDefense = o.PhysicalDefense();
    magicalDefense = o.MagicalDefense();
    criticalChance = o.CriticalChance();
    meleeDamageReflectPoint = o.MeleeDamageReflectPoint();
    rangeDamageReflectPoint = o.RangeDamageReflectPoint();
    blockPhysicalDamageChance = o.BlockPhysicalDamageChance();
    blockMagicalDamageChance = o.BlockMagicalDamageChance();
    reducePhysicalDamagePoint = o.ReducePhysicalDamagePoint();
    reduceMagicalDamagePoint = o.ReduceMagicalDamagePoint();
    hpRecoveryPoint = o.HpRecoveryPoint();
    hpRecoveryPercent = o.HpRecoveryPercent();
    lifeStealPercent = o.LifeStealPercent();
    doubleTurnChance = o.DoubleTurnChance();
}

void UnitCombatElement::Load() {
    // Without a sheet the current hit points become the new maximum.
    hp = original ? original->Hp() : hp;
    maxHp_ = hp;
    if (hpBar) hpBar->Load(hp);
}

void UnitCombatElement::SetMaxHp(int maxHp) {
    maxHp_ = maxHp;
    if (hpBar) hpBar->Load(maxHp);
    hp = maxHp;
}

void UnitCombatElement::UpdateBar() {
    if (hpBar) hpBar->UpdateValue(hp);
}

namespace {
int AddSaturated(int a, int64_t b) {
    // The sum is formed in 64 bits and clamped, so extreme values stop at the int limits instead
    // of overflowing.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum);
}
}  // namespace

void UnitCombatElement::SampleHP(int value) {
    hp = AddSaturated(hp, value);
    UpdateBar();
}

void UnitCombatElement::TakeDamage(int damage) {
    // Hit points may drop below zero, which isDead accepts. The damage is widened before negation
    // because the smallest int has no positive int counterpart.
    hp = AddSaturated(hp, -static_cast<int64_t>(damage));
    UpdateBar();
}

bool UnitCombatElement::isAttackHit(const UnitCombatElement& unit) const {
    return LegacyUtils::Calculator::IsAttackHit(level, attackRating, unit.level, unit.evasion);
}

bool UnitCombatElement::canTakeDoubleTurn() const {
    return LegacyUtils::Calculator::canTakeDoubleTurn(doubleTurnChance);
}

void UnitCombatElement::ProcessAttack(const UnitCombatElement& unit, int& damage, bool& isCritical,
                                      int& reduceDamage) const {
    // The upper bound is left out of the roll, hence the + 1: 4 to 9 rolls 4 up to 9. A minimum of
    // 7 with a maximum of 5 gives 7.
    damage = minPhysicalDamage >= maxPhysicalDamage ? Random::Range(minPhysicalDamage, minPhysicalDamage + 1)
                                                    : Random::Range(minPhysicalDamage, maxPhysicalDamage + 1);
    isCritical = false;
    if (LegacyUtils::Calculator::IsCriticalHit(criticalChance)) {
        damage = DuelMath::Truncate(LegacyUtils::Const::CRITICAL_MULTIPLE * static_cast<float>(damage));
        isCritical = true;
    }
    const int afterDefence = LegacyUtils::Calculator::CalculateDamage(damage, unit.physicalDefense);
    // With 10 left after defence and a reduction of 12, the result is -2, so damage becomes 0 and
    // reduceDamage 10. The 64-bit difference also holds when a negative reduction raises the
    // damage.
    const int64_t reduced = static_cast<int64_t>(afterDefence) - unit.reducePhysicalDamagePoint;
    damage = reduced > 0 ? static_cast<int>(std::min<int64_t>(reduced, INT32_MAX)) : 0;
    reduceDamage = afterDefence - damage;
}

// The percentage part is based on BaseHp, while the cap is the full Hp of the sheet. With a
// maximum of 100, 95 hit points and r of 8, only 5 are missing, so 5 is gained and returned. At
// full health a positive r returns 0 without touching the bar.
int UnitCombatElement::Regen() {
    const int baseHp = original ? original->BaseHp() : 0;
    const int maxHp = original ? original->Hp() : maxHp_;
    int r = DuelMath::Truncate(DuelMath::PerMille(hpRecoveryPercent, baseHp) + static_cast<float>(hpRecoveryPoint));
    const int64_t missing = static_cast<int64_t>(maxHp) - hp;
    if (missing >= r) {
        hp = AddSaturated(hp, r);
    } else {
        r = static_cast<int>(missing);
        if (r == 0) return 0;
        hp = maxHp;
    }
    UpdateBar();
    return r;
}

int UnitCombatElement::LifeSteal(int damage) const {
    return DuelMath::Truncate(DuelMath::PerMille(lifeStealPercent, damage));
}

void UnitCombatElement::Heal(int value) {
    const int maxHp = original ? original->Hp() : maxHp_;
    // The sum is 64-bit so that it cannot overflow before the cap. There is no lower limit: a
    // negative value takes hit points away.
    hp = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(hp) + value, maxHp));
    UpdateBar();
}

std::string UnitCombatElement::GetSFXAttack() const {
    if (sfxAttacks.empty()) return {};
    return sfxAttacks[static_cast<size_t>(Random::Range(0, static_cast<int>(sfxAttacks.size())))];
}

void UnitCombatElement::LoadUnitImage(const std::string& sprite) {
    if (unitSr) unitSr->SetSprite(sprite);
}
