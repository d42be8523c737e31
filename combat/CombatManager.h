#pragma once
// The fight: two participants, the tick loop with its time limit, the per-side event
// counters and the result callback. A fight runs either simulated (SimulateCombat, at
// once, no view) or timed (LoadCombat, a routine on the frame clock driving the view).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/CombatCounters.h"
#include "combat/CombatSide.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CombatParticipant;
class Equipment;
class HeroData;
class HeroInventory;
class ICombatSoundPlayer;
class ICombatTextManager;
class ICombatView;

class CombatManager : public Component {
public:
    static constexpr float STAMINA_BAR = 80.0f;
    static constexpr float TICK_DELTA = 0.025f;
    static constexpr int ATTACKER_WIN = 1;
    static constexpr int DEFENDER_WIN = 2;
    // True while the last fight started on this thread was a simulation: every view,
    // sound and text operation of the fight engine does nothing then. One per thread,
    // so that simulations on worker threads (the balancing tools' batches) leave the
    // main thread's fight alone.
    static inline thread_local bool IS_SIMULATE = true;

    // The action check: the integer part of the turn meter (towards zero) exceeds 80.
    // (The integer part exceeds 80 exactly when the meter is at least 81; NaN never acts.)
    static bool CanAct(float stamina) { return stamina >= STAMINA_BAR + 1.0f; }

    CombatManager();
    ~CombatManager() override;

    // Registers the reset of the fight engine's process-wide state (IS_SIMULATE back to
    // true, the found manager forgotten, the fight generator) for the next engine reset.
    // Constructing a manager or a participant does it, so that fights on worker threads
    // (whose managers are made on the main thread) never have to.
    static void EnsureResetHook();

    // The manager of the scene, found on first use; null (and an error line) when none.
    static CombatManager* Instance();

    // Scene wiring.
    ICombatTextManager* textManager = nullptr;
    ICombatSoundPlayer* soundPlayer = nullptr;
    std::string left_skill_autocast, left_skill_active_left, left_skill_active_right, left_skill_trigger;
    std::string right_skill_autocast, right_skill_active_left, right_skill_active_right, right_skill_trigger;
    float combatSpeed = 1.0f;
    std::string background;  // sprite name of the fight background
    std::function<void(const std::string&)> onBackgroundChanged;
    ICombatView* popupCombat = nullptr;
    // Scene wiring of the demonstration fight's view: one side's class pictures and
    // level, and the opponent panel showing the right participant. Unset: not shown.
    std::function<void(CombatSide side, const HeroData& heroClass, int level)> showSimulatorSide;
    std::function<void(CombatParticipant& opponent)> showOpponentInfo;

    int combatTimeLimit = 0;
    int combatTickTimer = 0;
    int waitAttack = 0;
    // Optional watcher of a fight's progress (balancing tools, tests): called after ticks
    // have run, with the first and last of them. The timed fight reports every tick; the
    // simulation reports a stretch of idle ticks (in which no hit points change) at once.
    std::function<void(int firstTick, int lastTick)> onTicksRun;

    // Wires the two sides: left attacks (ATTACKER counters), right defends; each becomes
    // the other's opponent. When popupCombat is set, binds their views and picture
    // animators, and takes the view's sound player unless one is wired already.
    void SetParticipants(CombatParticipant* left, CombatParticipant* right);
    CombatParticipant* LeftParticipant() const { return leftParticipant.get(); }
    CombatParticipant* RightParticipant() const { return rightParticipant.get(); }

    // combatTimeLimit = floor(limit / 0.025) ticks.
    void SetTimeLimit(float limit);
    // Starts the timed fight; set the callback first.
    void LoadCombat(int combatSeed, float combatSpeed, float timeLimit);
    void SetCombatCallback(std::function<void(bool)> onCombatCompleted);
    // Runs the whole fight now: ATTACKER_WIN when the right side is dead at the end,
    // DEFENDER_WIN otherwise.
    int SimulateCombat(int combatSeed, float timeLimit);
    int GetCombatTimeTick() const { return combatTickTimer; }
    bool IsCombatRunning() const { return fightRoutine_.running(); }

    void PutValue(CombatSide side, const std::string& key, int value);
    void PutFormattedValue(CombatSide side, const std::string& keyFormat, const std::string& code, int value);
    int GetValue(CombatSide side, const std::string& key) const;
    void ClearValue();
    std::map<std::string, int> AtkEvents() const { return atkEvents_.ToMap(); }
    std::map<std::string, int> DefEvents() const { return defEvents_.ToMap(); }

    void SetBackground(const std::string& bg);

    // The developer tools' demonstration fight: a level-10 hero of class 2 (left)
    // against one of class 1 (right), both in random quality-5 equipment, with the
    // skills named by the left_skill and right_skill fields at level 10, timed, 60 s.
    void LoadSimulatorCombat();
    // Wears new random equipment of the rarity `quality`'s option count in all nine
    // slots (helm, armor, gloves, boots, amulet, accessory, charm, secondary weapon,
    // primary weapon). The slots only refer to items, so the manager keeps the
    // generated ones alive for as long as it lives.
    void RandomItem(HeroInventory& hInventory, int heroLevel, int quality);

    void Awake() override;

private:
    Routine LoadCombatCour(int combatSeed, float combatSpeed);
    // One tick of the loop; true when a participant acted.
    bool RunTick(bool timed);
    bool ParticipantsReady() const;

    Ref<CombatParticipant> leftParticipant;
    Ref<CombatParticipant> rightParticipant;
    CombatParticipant* left_ = nullptr;  // cached for the running fight
    CombatParticipant* right_ = nullptr;
    std::function<void(bool)> OnCombatCompleted;
    CombatCounters atkEvents_;
    CombatCounters defEvents_;
    RoutineHandle fightRoutine_;
    std::vector<std::unique_ptr<Equipment>> generatedItems_;
    // The demonstration fight's worn items, one per side.
    std::unique_ptr<HeroInventory> simulatorInventories_[2];
};
