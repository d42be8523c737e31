#pragma once
// The steps the adventure and instance fights share: building both fighters and the
// view before a fight, the sums of a won fight, closing the view with a result, paying
// a settled series and drawing its item cells.
#include <vector>

class AdventureHeroBuilder;
class GameObject;
class MonsterCombatInfoBuilder;
class MonsterData;
class PopupFighting;
class PopupFighting_ItemUI;
class SeriesReward;

namespace FightSteps {
// Rebuilds the hero from the unchanged record, binds both sides, fills both sides of
// the combat view. False (logged) when the fight scene or the hero is missing.
bool PrepareFighters(AdventureHeroBuilder& hero, MonsterCombatInfoBuilder& monster, const MonsterData& monsterData);
// A seed in [0, 2147483647).
int DrawSeed();
// Starts the timed fight (90 s), shows the counter and fills the opponent panel.
void StartFight(const MonsterData& monsterData, float speed, int current, int max);
// The sums of one won fight and its item roll.
void AddWin(SeriesReward& reward, const MonsterData& monsterData);
// Panel back, monster selection back (when asked), combat view closed, signs set.
void CloseView(PopupFighting* root, GameObject* ownWin, GameObject* ownLose, bool won, bool showSelection);
// Experience, then gold, souls and gems, then the items into the inventory (the cells
// are drawn first, as a merged stack leaves the reward). True when items were added.
bool PayAndDraw(SeriesReward& reward, const std::vector<PopupFighting_ItemUI*>& cells);
}  // namespace FightSteps
