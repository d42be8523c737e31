#pragma once
// The first-generation duel: a series of animated turn-based fights against stacked
// monsters (rewards gathered fight by fight, paid by the result popup after the last
// win, dropped at the first loss), or the replay of a fight the older server computed.
// A fight lasts at most kMaxTurns turns; reaching it counts as a loss. Every routine
// runs on the popup, so closing it stops them.
#include <memory>
#include <string>
#include <vector>

#include "core/ui/Popup.h"
#include "legacy/combat/CombatReward.h"
#include "legacy/combat/DuelRules.h"
#include "legacy/combat/UnitCombatElement.h"
#include "legacy/online/LeaderboardCombat.h"
#include "legacy/screens/CombatTextManager_Old.h"
#include "legacy/screens/CombatText_Old.h"
#include "platform/routine/Routine.h"

class CombatUILoader;
class GameObject;
class Image;
class MonsterData;

// One stacked fight; id -1 marks an empty entry.
struct CombatUnitInfo {
    int monsterId = -1;
    float factor = 0;
    bool isValid() const { return monsterId != -1; }
    void Clear() { monsterId = -1; }
    void Set(int id, float f) {
        monsterId = id;
        factor = f;
    }
};

class PopupCombat_Old : public Popup {
public:
    static constexpr int kMaxTurns = DuelRules::kMaxTurns;

    UnitCombatElement hero;
    UnitCombatElement monster;
    std::string key_attack = "attack", key_hit = "hit", key_evade = "evade";
    CombatTextManager_Old* textManager = nullptr;
    CombatUILoader* uiLoader = nullptr;
    GameObject* shareContent = nullptr;  // the first-generation status bar, when the scene has one
    GameObject* combatContent = nullptr;
    GameObject* heroFigure = nullptr;
    GameObject* monsterFigure = nullptr;
    std::unique_ptr<CombatReward> reward;
    float combatSpeed = 1.0f;
    int curTime = 0, maxTime = 0;
    std::vector<CombatUnitInfo> combatStack;
    std::vector<std::string> sfx_misses, sfx_criticals;
    std::string mmrOpp, mmrMy, mmrIcon;
    int currentIndex = 0, maxCount = 0;
    Image* environment = nullptr;

    void Init() override;
    void Show() override;
    void ForceClose() override;
    // The back key cannot leave a running duel.
    void OnPhysicBackButtonDown() override {}

    void ClearCombatStack();
    void AddUnitToStack(int id, float factor, int times);
    void SetEnvironment(const std::string& sprite);
    // False (logged, nothing shown) for an empty stack, an unknown monster or a hero
    // without a class.
    bool BeginBattle();
    void LoadCombat(const MonsterData& monsterData, float factor);
    void ContinueBattle();
    void SetResult(bool isWin);
    void LoadCombat(const LeaderboardCombat& leaderboardCombat, int mymmr, int opmmr);
    void RestartCombat();
    // One attack shown on the figures alone: a damage of 0 shows an evasion and
    // "Missed!" on the given text, any other the hit and the negated damage.
    Routine UnitAttackAnimation(UnitCombatElement* attacker, UnitCombatElement* defender, int damage,
                                CombatText_Old* text);

    // Reads for tests and tools.
    int CurrentTurn() const { return turn_; }
    bool IsFighting() const { return static_cast<bool>(loop_); }
    const MonsterData* CurrentMonster() const { return monsterData_; }

private:
    Routine CombatRoutine(int fight);
    Routine UnitTurn(UnitCombatElement* attacker, UnitCombatElement* defender, CombatTextSide attackerSide,
                     CombatTextSide defenderSide, bool isTurnDouble);
    Routine ReplayRoutine(int fight);
    Routine LeaderboardUnitTurn(LeaderboardCombat::CombatTurn turn);
    Routine AnimationWait(UnitCombatElement* unit, float fraction);
    void Float(CombatTextSide side, const std::string& text, CombatTextType type);
    void PlaySound(const std::string& name);
    void PlayState(UnitCombatElement* unit, const std::string& state);
    void ShowFigures(bool hero, bool monster);
    void StartLoop(Routine routine);
    int ValidCount() const;
    const MonsterData* StackedMonster(int index) const;

    const MonsterData* monsterData_ = nullptr;
    RoutineHandle loop_;
    int fightId_ = 0;  // the fight the running loop belongs to
    int turn_ = 0;
    LeaderboardCombat replay_;
    int mymmr_ = 0, opmmr_ = 0;
};
