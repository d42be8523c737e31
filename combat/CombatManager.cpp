#include "combat/CombatManager.h"

#include <cmath>

#include "combat/CombatHelper.h"
#include "combat/CombatParticipant.h"
#include "combat/ICombatView.h"
#include "combat/SaturatingConvert.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"

bool CombatManager::IS_SIMULATE = true;

namespace {
Ref<CombatManager> g_instance;
bool g_resetHooked = false;
}  // namespace

void CombatManager::EnsureResetHook() {
    if (g_resetHooked) return;
    g_resetHooked = true;
    EngineHooks::AddResetHook([] {
        IS_SIMULATE = true;
        g_instance.reset();
        g_resetHooked = false;
    });
}

CombatManager* CombatManager::Instance() {
    if (CombatManager* m = g_instance.get()) return m;
    EnsureResetHook();
    CombatManager* found = FindObjectOfType<CombatManager>();
    if (!found) {
        Log::Error("Combat manager not found, something trying to reference it!");
        return nullptr;
    }
    g_instance = Ref<CombatManager>(found);
    return found;
}

void CombatManager::Awake() {
    atkEvents_.Clear();
    defEvents_.Clear();
    SetParticipants(leftParticipant.get(), rightParticipant.get());
}

void CombatManager::SetParticipants(CombatParticipant* left, CombatParticipant* right) {
    leftParticipant = Ref<CombatParticipant>(left);
    rightParticipant = Ref<CombatParticipant>(right);
    if (left) {
        left->other = right;
        left->side = CombatSide::ATTACKER;
        left->manager = this;
    }
    if (right) {
        right->other = left;
        right->side = CombatSide::DEFENDER;
        right->manager = this;
    }
    if (popupCombat) {
        if (left) left->SetCombatUI(popupCombat->LeftParticipant());
        if (right) right->SetCombatUI(popupCombat->RightParticipant());
    }
}

void CombatManager::SetTimeLimit(float limit) {
    combatTimeLimit = SaturatingConvert::Floor(limit / TICK_DELTA);
}

void CombatManager::SetCombatCallback(std::function<void(bool)> onCombatCompleted) {
    OnCombatCompleted = std::move(onCombatCompleted);
}

void CombatManager::PutValue(CombatSide side, const std::string& key, int value) {
    (side == CombatSide::ATTACKER ? atkEvents_ : defEvents_).Add(key, value);
}

void CombatManager::PutFormattedValue(CombatSide side, const std::string& keyFormat, const std::string& code, int value) {
    (side == CombatSide::ATTACKER ? atkEvents_ : defEvents_).AddFormatted(keyFormat, code, value);
}

int CombatManager::GetValue(CombatSide side, const std::string& key) const {
    return (side == CombatSide::ATTACKER ? atkEvents_ : defEvents_).Get(key);
}

void CombatManager::ClearValue() {
    atkEvents_.Clear();
    defEvents_.Clear();
}

void CombatManager::SetBackground(const std::string& bg) {
    background = bg;
    if (onBackgroundChanged) onBackgroundChanged(bg);
}

bool CombatManager::ParticipantsReady() const {
    CombatParticipant* l = leftParticipant.get();
    CombatParticipant* r = rightParticipant.get();
    return l && r && l->other == r && r->other == l;
}

bool CombatManager::RunTick(bool timed) {
    combatTickTimer += 1;
    if (timed && popupCombat) {
        float remaining = static_cast<float>(SaturatingConvert::WrapSub(combatTimeLimit, combatTickTimer)) * TICK_DELTA;
        popupCombat->UpdateTimer(SaturatingConvert::Ceil(remaining));
    }
    left_->UpdateTick();
    right_->UpdateTick();
    if (timed && combatTickTimer % 200 == 0) {
        left_->RegenHP();
        right_->RegenHP();
    }
    CombatParticipant* actor = nullptr;
    if (CanAct(left_->stamina))
        actor = left_;
    else if (CanAct(right_->stamina))
        actor = right_;
    if (!actor) return false;
    left_->offset = 0;
    right_->offset = 0;
    actor->Attack();
    actor->stamina = 0;
    actor->VisualizeStaminaBar();
    if (!timed) waitAttack += 1;
    return true;
}

int CombatManager::SimulateCombat(int combatSeed, float timeLimit) {
    EnsureResetHook();
    SetTimeLimit(timeLimit);
    ClearValue();
    IS_SIMULATE = true;
    CombatHelper::SetCombatRandomSeed(combatSeed);
    combatTickTimer = 0;
    waitAttack = 0;
    if (!ParticipantsReady()) {
        Log::Error("Combat needs two wired participants");
        return DEFENDER_WIN;
    }
    left_ = leftParticipant.get();
    right_ = rightParticipant.get();
    left_->Init();
    right_->Init();
    while (!left_->IsDead() && !right_->IsDead() && combatTickTimer <= combatTimeLimit) {
        // Ticks in which nobody can act and no effect ends change only clocks; they are
        // run in one step (the timed fight, which runs every tick, gives the same fight).
        int cap = combatTimeLimit - combatTickTimer + 1;
        int idle = left_->IdleTicksAhead(cap);
        if (idle > 0) idle = right_->IdleTicksAhead(idle);
        if (idle > 0) {
            left_->SkipIdleTicks(idle);
            right_->SkipIdleTicks(idle);
            combatTickTimer += idle;
            continue;
        }
        RunTick(false);
    }
    return right_->IsDead() ? ATTACKER_WIN : DEFENDER_WIN;
}

void CombatManager::LoadCombat(int combatSeed, float speed, float timeLimit) {
    EnsureResetHook();
    SetTimeLimit(timeLimit);
    if (!(speed > 0.0f) || std::isinf(speed)) {
        // A zero or broken speed would never let the clock reach the next tick.
        Log::Warning("Combat speed must be positive; using 1");
        speed = 1.0f;
    }
    StopRoutine(fightRoutine_);
    fightRoutine_ = StartRoutine(LoadCombatCour(combatSeed, speed));
}

Routine CombatManager::LoadCombatCour(int combatSeed, float speed) {
    ClearValue();
    IS_SIMULATE = false;
    CombatHelper::SetCombatRandomSeed(combatSeed);
    combatTickTimer = 0;
    if (!ParticipantsReady()) {
        Log::Error("Combat needs two wired participants");
        co_return;
    }
    left_ = leftParticipant.get();
    right_ = rightParticipant.get();
    left_->Init();
    right_->Init();
    const float speedTick = TICK_DELTA / speed;
    co_await Wait{0.5f};
    while (true) {
        // Participants destroyed under a running fight end it without a result.
        if (!ParticipantsReady()) co_return;
        if (combatTickTimer > combatTimeLimit) {
            co_await Wait{0.5f / speed};
            break;
        }
        co_await Wait{speedTick};
        if (!ParticipantsReady()) co_return;
        int n = SaturatingConvert::Trunc(Time::deltaTime() / speedTick) + 1;
        bool someoneDied = false;
        while (n > 0) {
            bool acted = RunTick(true);
            if (acted) {
                co_await Wait{1.0f / speed};
                if (!ParticipantsReady()) co_return;
            }
            n -= 1;
            if (left_->IsDead() || right_->IsDead()) {
                co_await Wait{0.5f / speed};
                someoneDied = true;
                break;
            }
        }
        if (someoneDied) break;
    }
    if (!ParticipantsReady()) co_return;
    if (OnCombatCompleted) OnCombatCompleted(!left_->IsDead());
}
