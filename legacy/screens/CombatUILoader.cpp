/*
 * Fills the duel panel's labels, icons and drop cells from the values it is given. LoadUI prepares
 * the panel for a monster; LoadStats reuses the same labels for an opponent and hides the drops
 * and the series counter. LoadPredict shows the estimate that LoadUI hides, so it has to come
 * after LoadUI.
 */
#include "legacy/screens/CombatUILoader.h"

#include <algorithm>
#include <string>

#include "core/data/Datas.h"
#include "legacy/combat/UnitCombatElement.h"
#include "legacy/screens/CombatItemUI.h"
#include "model/data/MonsterData.h"
#include "model/data/chests/TreasureChestData.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void Sprite(Image* image, const std::string& sprite) {
    if (image) image->SetSprite(sprite);
}
}  // namespace

void CombatUILoader::LoadUI(const UnitCombatElement& hero, const UnitCombatElement& monster) {
    Show(itemObject, true);
    if (currentRaidInfo) Show(currentRaidInfo->gameObject(), true);
    Show(estimateMMR, false);
    Sprite(heroIcon, hero.Icon());
    Sprite(monsterIcon, monster.Icon());
    Sprite(monsterImg, monster.Icon());
    LoadLevel(hero.Level(), monster.Level());
    SetLabel(monsterName, monster.Name());
    SetLabel(monsterLevel, Str::Format("Level : <color=green>{0}</color>", monster.Level()));
    SetLabel(monsterAtkInfoText, Str::Format("PATK : {0}-{1}", monster.minPhysicalDamage, monster.maxPhysicalDamage));
    SetLabel(monsterDefInfoText, Str::Format("PDEF : {0}", monster.physicalDefense));
    SetLabel(monsterHpInfoText, Str::Format("HP : {0}", monster.Hp()));
    SetLabel(monsterARInfoText, Str::Format("AR : {0}", monster.attackRating));
    SetLabel(monsterASPDInfoText, Str::Format("ASPD : {0}", monster.attackSpeed));
    SetLabel(monsterCRITInfoText, Str::Format("CRIT : {0}", monster.criticalChance));

    // Counts the cells used across all of the monster's chests, so the drops of a second chest
    // continue after those of the first. Without the chest table, or when the unit's data is not
    // MonsterData, it stays 0 and the whole row is hidden below.
    size_t cell = 0;
    const auto* chests = Datas::TryGetDict<TreasureChestDataDictionary>();
    const auto* data = dynamic_cast<const MonsterData*>(monster.Data());
    if (chests && data)
        for (const std::string& chestId : data->NormalTreasures()) {
            const TreasureChestData* chest = chests->Get(chestId);
            if (!chest) continue;
            for (const auto& entry : chest->treasureChances) {
                // Leaves only the inner loop; later chests are still visited, but add nothing once
                // the cells are used up.
                if (cell >= itemUIs.size()) break;
                const TreasureChestData* inner = chests->Get(entry.TreasureId());
                // An entry whose chest is not found takes no cell: a known, an unknown and another
                // known entry fill cells 0 and 1 without a gap.
                if (!inner) continue;
                if (itemUIs[cell]) itemUIs[cell]->LoadIcon(inner->ImagePlaceHolder());
                ++cell;
            }
        }
    // Cells beyond the last drop may still show those of an earlier duel, so they are hidden.
    for (; cell < itemUIs.size(); ++cell)
        if (itemUIs[cell]) itemUIs[cell]->SetActive(false);
}

// Turns count from 0 in the code and from 1 on the screen, so turn 0 is shown as 1.
void CombatUILoader::LoadTurn(int turn) { SetLabel(currentTurnInfo, std::to_string(turn + 1)); }

void CombatUILoader::LoadRaidTime(int time, int maxTime) {
    SetLabel(currentRaidInfo, Str::Format("{0}/{1}", time, maxTime));
}

void CombatUILoader::LoadImage(const std::string& heroSprite, const std::string& monsterSprite) {
    Sprite(heroIcon, heroSprite);
    Sprite(monsterIcon, monsterSprite);
    Sprite(monsterImg, monsterSprite);
}

void CombatUILoader::LoadLevel(int myLevel, int opLevel) {
    SetLabel(heroIconLevelText, std::to_string(myLevel));
    SetLabel(monsterIconLevelText, std::to_string(opLevel));
}

void CombatUILoader::LoadStats(const LeaderboardCombat::UnitStat& unit) {
    if (currentRaidInfo) Show(currentRaidInfo->gameObject(), false);
    Show(itemObject, false);
    SetLabel(monsterName, unit.name);
    SetLabel(monsterLevel, Str::Format("Level : <color=green>{0}</color>", unit.level));
    SetLabel(monsterAtkInfoText, Str::Format("ATK : {0}-{1}", unit.minDamage, unit.maxDamage));
    SetLabel(monsterDefInfoText, Str::Format("DEF : {0}", unit.defense));
    SetLabel(monsterHpInfoText, Str::Format("HP : {0}", unit.hp));
    SetLabel(monsterARInfoText, Str::Format("AR : {0}", unit.attackRating));
    SetLabel(monsterASPDInfoText, Str::Format("ASPD : {0}", unit.attackSpeed));
    SetLabel(monsterCRITInfoText, Str::Format("CRIT : {0}", unit.criticalChance));
}

void CombatUILoader::LoadPredict(const LeaderboardCombat& combat, int mymmr, int opmmr) {
    Show(estimateMMR, true);
    const int n = static_cast<int>(combat.combatTurns.size());
    const float r = Random::Range(0.3f, 0.45f);
    // A shorter fight moves the estimate further from the middle. With 20 turns and r at 0.4 the
    // spread is 16, which gives 76 for a win and 24 for a loss.
    const float spread = static_cast<float>(60 - n) * r;
    const float w = combat.isWin ? spread + 60.0f : 40.0f - spread;
    // The level gap counts one point per level, up to 20 either way. An attacker 5 levels above
    // the defender, with a noise of -1, turns 76 into 80.
    const int d = std::clamp(combat.attacker.level - combat.defender.level, -20, 20);
    const float noise = Random::Range(-5.0f, 5.0f);
    const float chance = w + (static_cast<float>(d) + noise);
    // The point range is built around the player's own rating after a win and the opponent's after
    // a loss; low always falls below that rating and high above it.
    const int ref = combat.isWin ? mymmr : opmmr;
    const int low = ref + Random::Range(-4, -2);
    const int high = ref + Random::Range(1, 3);
    SetLabel(estimateMMRText, Str::Format("Win chance : {0:F2}%\nPoint : {1} - {2}", chance, low, high));
}
