/*
 * Runs an animated turn-based duel on a popup, either a live series against stacked monsters or
 * the replay of a recorded fight. BeginBattle sets the length and pace of a series, LoadCombat
 * loads both fighters and starts CombatRoutine, and that routine hands the outcome to SetResult. A
 * win goes on to ContinueBattle, which loads the next fight or ends the series with the result
 * popup. DuelRules decides the live strikes, while a replay takes its numbers from the record.
 * Since a fight can start its successor from inside its own routine, fightId_ tells which routine
 * is current.
 */
#include "legacy/combat/PopupCombat_Old.h"

#include <string>

#include "core/data/Datas.h"
#include "core/records/GlobalSettings.h"
#include "core/sound/SoundBG.h"
#include "core/sound/SoundEffect.h"
#include "core/sound/SoundSystem.h"
#include "core/systems/GameSystem.h"
#include "core/systems/ThirdPartySystem.h"
#include "core/ui/UISystem.h"
#include "legacy/combat/DuelPace.h"
#include "legacy/combat/DuelRules.h"
#include "legacy/screens/CombatText_Old.h"
#include "legacy/screens/CombatUILoader.h"
#include "legacy/screens/PopupCombatResult.h"
#include "model/data/HeroData.h"
#include "model/data/MonsterData.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/hero/HeroProgress.h"
#include "model/hero/HeroStats.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "screens/adventure/services/Analytics.h"
#include "screens/adventure/services/DisplayAds.h"

namespace {
void LogEvent(const std::string& category, const std::string& action, const std::string& label, int64_t value) {
    if (auto* analytics = ThirdPartySystem::Get<Analytics>()) analytics->LogEvent(category, action, label, value);
}
// Missing settings count as no ads, so the banner is then neither shown nor hidden.
bool AdsAllowed() {
    GlobalSettings* settings = GameSystem::Settings();
    return settings && settings->IsShowAds();
}
std::string Pick(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    // The index stays in bounds only because Range leaves out its upper bound: three names need 0
    // to 2. An empty list has no such index and returned above.
    return names[static_cast<size_t>(Random::Range(0, static_cast<int>(names.size())))];
}
}  // namespace

void PopupCombat_Old::Init() {
    Popup::Init();
    reward = std::make_unique<CombatReward>();
    combatStack.clear();
    hero.Init();
    monster.Init();
}

void PopupCombat_Old::Show() {
    Popup::Show();
    if (shareContent) shareContent->SetActive(false);
    if (combatContent) combatContent->SetActive(true);
    if (auto* analytics = ThirdPartySystem::Get<Analytics>()) analytics->LogScreen("Combating");
    if (SoundBG* music = SoundSystem::soundBGs()) music->PlayBackgroundSound("bg_combat", 0.6f);
}

void PopupCombat_Old::ForceClose() {
    // The fight's routines end with the popup, whatever step they were at.
    StopAllRoutines();
    // IsFighting reads this handle, so it is emptied together with the stopped routines.
    loop_ = {};
    Popup::ForceClose();
    if (shareContent) shareContent->SetActive(true);
    if (combatContent) combatContent->SetActive(false);
    // Closed from outside (not through the result popup): the screen under the duel
    // comes back and the banner goes, as the result popup would have done.
    UISystem::TemporaryHidePanel(false);
    if (AdsAllowed()) DisplayAds::Current()->HideBanner();
}

void PopupCombat_Old::ClearCombatStack() {
    // The entries are marked empty but stay in the vector, and AddUnitToStack fills them again.
    for (CombatUnitInfo& entry : combatStack) entry.Clear();
    if (reward) reward->Clear();
}

void PopupCombat_Old::AddUnitToStack(int id, float factor, int times) {
    // Finds the slot just after the last valid entry, so new fights go behind the stacked ones and
    // reuse cleared slots before the vector grows. With ids 3, 3, -1, -1 and times 3, filling
    // starts at slot 2, uses slots 2 and 3 and appends one more. A times of 0 or less adds
    // nothing.
    size_t at = 0;
    for (size_t i = 0; i < combatStack.size(); ++i)
        if (combatStack[i].isValid()) at = i + 1;
    for (int n = 0; n < times; ++n, ++at) {
        if (at >= combatStack.size()) combatStack.emplace_back();
        combatStack[at].Set(id, factor);
    }
}

void PopupCombat_Old::SetEnvironment(const std::string& sprite) {
    if (environment) environment->SetSprite(sprite);
}

int PopupCombat_Old::ValidCount() const {
    int count = 0;
    for (const CombatUnitInfo& entry : combatStack)
        if (entry.isValid()) ++count;
    return count;
}

const MonsterData* PopupCombat_Old::StackedMonster(int index) const {
    const auto* monsters = Datas::TryGetDict<MonsterDataDictionary>();
    // The range is checked while index is still signed; as a size_t, a negative one would become a
    // huge position.
    if (!monsters || index < 0 || index >= static_cast<int>(combatStack.size())) return nullptr;
    return monsters->Get(combatStack[static_cast<size_t>(index)].monsterId);
}

bool PopupCombat_Old::BeginBattle() {
    if (reward) reward->Clear();
    UserManager* user = UserManager::Current();
    // What the fight needs is checked before the panel is hidden and the series counters change,
    // so a refused start has only emptied the reward.
    const MonsterData* first = StackedMonster(0);
    if (!first || !user || !user->Stats() || !user->Stats()->GetHeroData()) {
        Log::Error("The duel needs a stacked known monster and a hero with a class");
        return false;
    }
    UISystem::TemporaryHidePanel(true);
    currentIndex = 0;
    // The series walks slots 0 to maxCount - 1, so this count works as an end only while the valid
    // entries sit at the front without gaps. ClearCombatStack and AddUnitToStack keep them that
    // way.
    maxCount = ValidCount();
    // Longer series play faster, as the waits inside a fight are divided by this value: one
    // monster gives 1.0, five give 4 * 0.07 + 1 = 1.28.
    combatSpeed = static_cast<float>(maxCount - 1) * 0.07f + 1.0f;
    LoadCombat(*first, static_cast<float>(combatStack[0].monsterId));
    // LoadCombat has just written curTime and maxTime to the same display, so the place in the
    // series must be written after it.
    if (uiLoader) uiLoader->LoadRaidTime(currentIndex + 1, maxCount);
    return true;
}

// Prepares one live fight and starts its routine. The hero is rebuilt from class, level and
// inventory each time, so hit points lost in the previous fight of a series are not carried over.
void PopupCombat_Old::LoadCombat(const MonsterData& monsterData, float factor) {
    UserManager* user = UserManager::Current();
    HeroStats* stats = user ? user->Stats() : nullptr;
    if (!stats || !stats->GetHeroData()) {
        Log::Error("The duel needs a hero with a class");
        return;
    }
    monsterData_ = &monsterData;
    hero.LoadHeroData(*stats->GetHeroData(), stats->HeroLevel());
    if (user->Inventory()) hero.AddItemBonus(*user->Inventory());
    hero.ReOriginHeroData();
    // LoadHeroData filled the hit points before the items were added. Loading again takes the
    // current and maximum hit points from the sheet with the item bonus in it.
    hero.Load();
    hero.ResetValue();
    monster.LoadMonsterData(monsterData, factor);
    monster.ResetValue();
    if (uiLoader) {
        uiLoader->LoadRaidTime(curTime, maxTime);
        uiLoader->LoadUI(hero, monster);
    }
    // The number must change before the routine is created with it. Otherwise an older routine
    // would still pass its fight check and both would strike with the same two fighters.
    ++fightId_;
    StartLoop(CombatRoutine(fightId_));
    if (AdsAllowed()) DisplayAds::Current()->ShowBanner();
    LogEvent("Combat", "Start combat", "Combat", monsterData.Level());
}

void PopupCombat_Old::StartLoop(Routine routine) {
    // A new fight may start from inside the routine of the fight that just ended, so
    // the older routine is not stopped here: it sees that its fight is no longer the
    // current one after its next wait and ends.
    loop_ = StartRoutine(std::move(routine));
}

void PopupCombat_Old::ShowFigures(bool heroShown, bool monsterShown) {
    if (heroFigure) heroFigure->SetActive(heroShown);
    if (monsterFigure) monsterFigure->SetActive(monsterShown);
}

void PopupCombat_Old::Float(CombatTextSide side, const std::string& text, CombatTextType type) {
    if (!textManager) return;
    if (CombatText_Old* t = textManager->GetText(side)) t->SetText(text, type);
}

void PopupCombat_Old::PlaySound(const std::string& name) {
    // Pick and GetSFXAttack return an empty name when their list is empty, and that means silence.
    if (name.empty()) return;
    if (SoundEffect* player = SoundSystem::soundEffects()) player->PlaySoundEffect(name, 1.0f);
}

// A figure with no animator, or without this state, keeps what it was showing. AnimationWait then
// measures that older state.
void PopupCombat_Old::PlayState(UnitCombatElement* unit, const std::string& state) {
    if (unit->animator && unit->animator->HasState(state)) unit->animator->Play(state);
}

Routine PopupCombat_Old::AnimationWait(UnitCombatElement* unit, float fraction) {
    // A frame passes first so that the state length is not read in the same frame in which
    // PlayState asked for the new state. Without an animator the length is 0 and hardly more than
    // this frame is waited.
    co_await NextFrame{};
    const float length = unit->animator ? unit->animator->GetCurrentStateLength() : 0.0f;
    // The figures play at the series pace: their states last length / combatSpeed.
    co_await Wait{length * fraction / combatSpeed};
}

// Plays one live fight, two strikes a turn, until a side falls or the turn limit is met. The fight
// number is compared after the waits because a replaced routine keeps running until it notices;
// without the check it would strike with fighters already loaded for another fight.
Routine PopupCombat_Old::CombatRoutine(int fight) {
    turn_ = 0;
    if (uiLoader) uiLoader->LoadTurn(0);
    ShowFigures(true, true);
    co_await Wait{DuelPace::kOpening};
    for (int turn = 0;; ++turn) {
        if (fight != fightId_) co_return;
        turn_ = turn;
        // Turns count from 0, so turns 0 to kMaxTurns - 1 are played and the limit is met before
        // any further strike.
        if (turn >= DuelRules::kMaxTurns) {
            // Neither fell in time: the fight counts as lost.
            Log::Info("The duel reached its turn limit");
            SetResult(false);
            co_await NextFrame{};
            co_return;
        }
        if (uiLoader) uiLoader->LoadTurn(turn);
        // The order is decided anew each turn. The text sides are swapped along with the fighters,
        // so that a number floats over the one it belongs to.
        const bool heroFirst = DuelRules::HeroStrikesFirst(hero, monster);
        UnitCombatElement* first = heroFirst ? &hero : &monster;
        UnitCombatElement* second = heroFirst ? &monster : &hero;
        const CombatTextSide firstSide = heroFirst ? CombatTextSide::Hero : CombatTextSide::Monster;
        const CombatTextSide secondSide = heroFirst ? CombatTextSide::Monster : CombatTextSide::Hero;
        for (int strike = 0; strike < 2; ++strike) {
            if (strike == 0)
                co_await UnitTurn(first, second, firstSide, secondSide, false);
            else
                co_await UnitTurn(second, first, secondSide, firstSide, false);
            if (fight != fightId_) co_return;
            // Checking after each strike, not after each turn, keeps a fighter felled by the first
            // strike from striking back.
            const DuelRules::End end = DuelRules::Check(hero, monster);
            if (end != DuelRules::End::None) {
                GameObject* fallen = end == DuelRules::End::Lost ? heroFigure : monsterFigure;
                if (fallen) fallen->SetActive(false);
                co_await Wait{DuelPace::kFall / combatSpeed};
                if (fight != fightId_) co_return;
                // A win may load the next fight and start its routine inside this call, so hero
                // and monster can already belong to that fight afterwards. This routine must not
                // use them any more and only ends.
                SetResult(end == DuelRules::End::Won);
                co_await NextFrame{};
                co_return;
            }
            co_await Wait{DuelPace::kBetweenStrikes / combatSpeed};
            if (fight != fightId_) co_return;
        }
    }
}

// One strike with its lead-in: regeneration, attack animation, reflected damage, the blow, the
// defender's reaction, then perhaps an extra turn. DuelRules supplies the amounts; this routine
// shows them and sets the pace.
Routine PopupCombat_Old::UnitTurn(UnitCombatElement* attacker, UnitCombatElement* defender, CombatTextSide attackerSide,
                                  CombatTextSide defenderSide, bool isTurnDouble) {
    if (const int r = DuelRules::Regenerate(*attacker, isTurnDouble); r != 0) {
        Float(attackerSide, std::to_string(r), CombatTextType::HPRegen);
        co_await Wait{DuelPace::kRegenShown / combatSpeed};
    }
    PlayState(attacker, key_attack);
    co_await AnimationWait(attacker, 0.5f);

    if (const int reflect = DuelRules::Reflect(*attacker, *defender); reflect != 0) {
        Float(attackerSide, std::to_string(reflect), CombatTextType::Damage);
        // Reflected damage comes before the blow, so an attacker killed by it does not get to
        // strike. Half of the attack state was waited above and the other half is waited here: a
        // 1.0 second state at pace 1.0 takes 0.5 + 0.5. CombatRoutine then checks for the end.
        if (attacker->isDead()) {
            co_await Wait{(attacker->animator ? attacker->animator->GetCurrentStateLength() : 0.0f) * 0.5f /
                          combatSpeed};
            co_return;
        }
    }

    const DuelRules::Blow blow = DuelRules::Strike(*attacker, *defender, isTurnDouble);
    if (blow.hit) {
        PlayState(defender, key_hit);
        if (isTurnDouble) Float(attackerSide, "DOUBLE", CombatTextType::Normal);
        PlaySound(blow.critical ? Pick(sfx_criticals) : attacker->GetSFXAttack());
        Float(defenderSide, std::to_string(blow.damage),
              blow.critical ? CombatTextType::Critical : CombatTextType::Damage);
        if (blow.stolen > 0) Float(attackerSide, std::to_string(blow.stolen), CombatTextType::HPRegen);
    } else {
        PlayState(defender, key_evade);
        Float(defenderSide, "MISSED!", CombatTextType::Normal);
        PlaySound(Pick(sfx_misses));
    }
    co_await AnimationWait(defender, 1.0f);

    // The extra turn is this same routine with isTurnDouble set, which lets the rules tell it from
    // a normal one. It is awaited, so CombatRoutine checks for the end only after it.
    if (DuelRules::TakesDoubleTurn(*attacker, isTurnDouble))
        co_await UnitTurn(attacker, defender, attackerSide, defenderSide, true);
}

void PopupCombat_Old::SetResult(bool isWin) {
    UserManager* user = UserManager::Current();
    // Kept in a local because ContinueBattle can point monsterData_ at the next monster before the
    // event is logged.
    const MonsterData* defeated = monsterData_;
    if (isWin) {
        // The reward must be added before ContinueBattle, which may reload monster and so change
        // the level passed here.
        if (reward && defeated)
            reward->AddFightRewards(*defeated, user ? user->Inventory() : nullptr,
                                    user && user->Stats() ? user->Stats()->HeroLevel() : 0, monster.Level());
        ContinueBattle();
        LogEvent("Combating", "Win", "Combat with " + monster.Name(), defeated ? defeated->Level() : 0);
        return;
    }
    if (reward) reward->DropToPool();
    if (PopupCombatResult* result = UISystem::ShowPopup<PopupCombatResult>()) result->ShowLoseResult();
    const std::string label = "Combat with " + monster.Name();
    LogEvent("Combating", "Lose", label, defeated ? defeated->Level() : 0);
    LogEvent("Combating", "Lose Streak" + std::to_string(maxTime), label, maxCount);
}

void PopupCombat_Old::ContinueBattle() {
    currentIndex += 1;
    if (currentIndex < maxCount) {
        // An unknown next monster does not turn the series into a loss: it is logged, and the code
        // falls through to the win ending below.
        if (const MonsterData* next = StackedMonster(currentIndex)) {
            LoadCombat(*next, static_cast<float>(combatStack[static_cast<size_t>(currentIndex)].monsterId));
            if (uiLoader) uiLoader->LoadRaidTime(currentIndex + 1, maxCount);
            return;
        }
        Log::Error("A stacked monster is unknown; the series ends here");
    }
    loop_ = {};
    if (PopupCombatResult* result = UISystem::ShowPopup<PopupCombatResult>()) result->ShowWinResult(*reward);
    UserManager* user = UserManager::Current();
    // No further fight was loaded on this path, so monsterData_ is still the last beaten monster:
    // beating level 12 passes 13.
    if (user && user->Progress() && monsterData_) user->Progress()->SetMonsterUnlockedLevel(monsterData_->Level() + 1);
    LogEvent("Combating", "Win Streak" + std::to_string(maxCount), "Combat with " + monster.Name(), maxCount);
}

// Replays the current fight from the sheets already loaded, without reading class or inventory
// again. The new fight number retires the routine that was running.
void PopupCombat_Old::RestartCombat() {
    hero.Reset();
    monster.Reset();
    if (uiLoader) uiLoader->LoadRaidTime(curTime, maxTime);
    ++fightId_;
    StartLoop(CombatRoutine(fightId_));
}

void PopupCombat_Old::LoadCombat(const LeaderboardCombat& leaderboardCombat, int mymmr, int opmmr) {
    // ReplayRoutine reads the record over many frames, so the popup keeps its own copy and does
    // not depend on the caller's.
    replay_ = leaderboardCombat;
    mymmr_ = mymmr;
    opmmr_ = opmmr;
    monsterData_ = nullptr;
    monster.SetName(replay_.defender.name);
    monster.LoadUnitImage(mmrOpp);
    // The left figure is the player's own hero, whatever the last duel showed.
    UserManager* user = UserManager::Current();
    if (const HeroData* own = user && user->Stats() ? user->Stats()->GetHeroData() : nullptr)
        hero.LoadUnitImage(own->Image());
    if (uiLoader) {
        uiLoader->LoadLevel(replay_.attacker.level, replay_.defender.level);
        uiLoader->LoadImage(mmrMy, mmrIcon);
        uiLoader->LoadStats(replay_.defender);
        uiLoader->LoadPredict(replay_, mymmr, opmmr);
    }
    ++fightId_;
    StartLoop(ReplayRoutine(fightId_));
}

// Plays the recorded turns in order without asking DuelRules. Both maximums are set before the
// first turn because SampleHP only moves the hit points from there.
Routine PopupCombat_Old::ReplayRoutine(int fight) {
    UISystem::TemporaryHidePanel(true);
    ShowFigures(true, true);
    hero.SetMaxHp(replay_.attacker.hp);
    monster.SetMaxHp(replay_.defender.hp);
    co_await Wait{0.25f};
    if (uiLoader) uiLoader->LoadTurn(0);
    turn_ = 0;
    for (size_t i = 0; i < replay_.combatTurns.size(); ++i) {
        turn_ = static_cast<int>(i);
        co_await LeaderboardUnitTurn(replay_.combatTurns[i]);
        if (fight != fightId_) co_return;
    }
    // Emptied before the result popup opens, so IsFighting is already false when it appears.
    loop_ = {};
    if (replay_.isWin && reward) reward->Clear();
    if (PopupCombatResult* result = UISystem::ShowPopup<PopupCombatResult>()) {
        result->ShowMMRResult(replay_.isWin, mymmr_, opmmr_);
        int mine = 0, theirs = 0;
        replay_.CalculateDamage(mine, theirs);
        result->ShowDamageResult(mine, theirs);
    }
}

Routine PopupCombat_Old::LeaderboardUnitTurn(LeaderboardCombat::CombatTurn turn) {
    if (uiLoader) uiLoader->LoadTurn(turn.turnNumb);
    // A replay has a fixed pace, which AnimationWait reads from here; the regeneration pause below
    // becomes 0.15 / 1.2 = 0.125 seconds.
    combatSpeed = 1.2f;
    // Any attacker other than kPlayer is taken as the monster, and any defender other than
    // kOpponent as the hero.
    UnitCombatElement* attacker = turn.attacker == LeaderboardCombat::kPlayer ? &hero : &monster;
    UnitCombatElement* defender = turn.defender == LeaderboardCombat::kOpponent ? &monster : &hero;
    const CombatTextSide attackerSide = attacker == &hero ? CombatTextSide::Hero : CombatTextSide::Monster;
    const CombatTextSide defenderSide = defender == &hero ? CombatTextSide::Hero : CombatTextSide::Monster;
    if (!turn.isTurnDouble && turn.regenRate != 0) {
        Float(attackerSide, std::to_string(turn.regenRate), CombatTextType::HPRegen);
        attacker->SampleHP(turn.regenRate);
        co_await Wait{0.15f / 1.2f};
    }
    PlayState(attacker, key_attack);
    co_await AnimationWait(attacker, 0.5f);
    if (turn.isAttackHit) {
        PlayState(defender, key_hit);
        PlaySound(turn.isAttackCritical ? Pick(sfx_criticals) : attacker->GetSFXAttack());
        Float(defenderSide, std::to_string(turn.damage),
              turn.isAttackCritical ? CombatTextType::Critical : CombatTextType::Damage);
        defender->SampleHP(-turn.damage);
    } else {
        PlayState(defender, key_evade);
        Float(defenderSide, "MISSED!", CombatTextType::Normal);
        PlaySound(Pick(sfx_misses));
    }
    co_await AnimationWait(defender, 1.0f);
}

Routine PopupCombat_Old::UnitAttackAnimation(UnitCombatElement* attacker, UnitCombatElement* defender, int damage,
                                             CombatText_Old* text) {
    PlayState(attacker, key_attack);
    co_await AnimationWait(attacker, 0.5f);
    if (damage != 0) {
        PlayState(defender, key_hit);
        // Widened before negating, since the negative of the smallest int does not fit an int. A
        // damage of 15 shows as -15.
        if (text) text->SetText(std::to_string(-static_cast<int64_t>(damage)));
    } else {
        PlayState(defender, key_evade);
        if (text) text->SetText("Missed!");
    }
    co_await AnimationWait(defender, 1.0f);
}
