#pragma once
// The steps the adventure and instance fights share: building both fighters and the
// view before a fight, the sums of a won fight, closing the view with a result, paying
// a settled series and drawing its item cells.
#include <cstdint>
#include <vector>

class FightingReward;
class GameObject;
class HeroInventory;
class HeroStatsSkill;
class HeroCombatInfoBuilder;
class MonsterCombatInfoBuilder;
class MonsterData;
class PopupFighting;
class PopupFighting_ItemUI;
class Text;

namespace FightSteps {
// Rebuilds the hero from the unchanged record, binds both sides, fills both sides of
// the combat view. False (logged) when the fight scene or the hero is missing.
bool PrepareFighters(HeroCombatInfoBuilder& hero, MonsterCombatInfoBuilder& monster, const MonsterData& monsterData);
// A seed in [0, 2147483647).
int DrawSeed();
// Starts the timed fight (90 s), shows the counter and fills the opponent panel.
void StartFight(const MonsterData& monsterData, float speed, int current, int max);
// truncate(float(value * (1000 + bonus)) * 0.001f): the product in wrapping 32-bit
// arithmetic, the scaling in single precision. Bonuses are thousandths (1000 = 100 %).
int32_t WithBonus(int32_t value, int32_t bonusThousandths);
// 32-bit sums wrap as the game's do.
int32_t Add(int32_t a, int32_t b);
// The sums of one won fight and the item rolled from one of the monster's chests,
// picked uniformly (nothing when the monster has none), with the hero's magic find.
void AddWin(FightingReward& reward, const MonsterData& monsterData);
// The experience, gold and magic-find bonuses of a hero's worn items and passive skills
// (either may be absent), in thousandths.
struct WinBonuses {
    int exp = 0, gold = 0, magicFind = 0;
};
WinBonuses Bonuses(const HeroInventory* worn, const HeroStatsSkill* skills);
// The same for a hero with those bonuses.
void AddWin(FightingReward& reward, const MonsterData& monsterData, const WinBonuses& bonuses);
// Panel back, monster selection back (when asked), combat view closed, signs set.
void CloseView(PopupFighting* root, GameObject* ownWin, GameObject* ownLose, bool won, bool showSelection);
// Experience, then gold, souls and gems, then the items into the inventory (the cells
// are drawn first, as a merged stack leaves the reward). True when items were added.
bool PayAndDraw(FightingReward& reward, const std::vector<PopupFighting_ItemUI*>& cells);
// A lost series pays nothing, and its result says so: every total reads 0 and no item
// cell is shown (not what an earlier series paid).
void ShowNothingPaid(Text* gold, Text* gem, Text* soul, Text* exp, const std::vector<PopupFighting_ItemUI*>& cells);
}  // namespace FightSteps
