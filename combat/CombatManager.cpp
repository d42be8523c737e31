/*
 * Runs a fight between two participants, either to its end inside SimulateCombat or paced by a
 * coroutine that LoadCombat starts. Both seed the thread's generator, initialise the two sides and
 * advance them through RunTick, where at most one side acts. SetParticipants must have wired the
 * sides to each other first, or no fight starts. PutValue and PutFormattedValue add to one counter
 * table per side, which the start of a fight clears. LoadSimulatorCombat equips both sides with
 * generated items and starts a timed fight.
 */
#include "combat/CombatManager.h"

#include <atomic>
#include <cmath>

#include "combat/CombatHelper.h"
#include "combat/CombatParticipant.h"
#include "combat/ICombatView.h"
#include "combat/SaturatingConvert.h"
#include "combat/builders/HeroCombatInfoBuilder.h"
#include "core/data/Datas.h"
#include "model/data/HeroData.h"
#include "model/data/items/ItemRarity.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStatsAttribute.h"
#include "model/hero/HeroStatsSkill.h"
#include "model/items/Equipment.h"
#include "model/items/ItemGenerator.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"

namespace {
Ref<CombatManager> g_instance;
std::atomic<bool> g_resetHooked{false};
}  // namespace

// The hook clears the flag again, so the first use after an engine reset registers anew.
void CombatManager::EnsureResetHook() {
    if (g_resetHooked.load(std::memory_order_acquire)) return;
    g_resetHooked = true;
    CombatHelper::EnsureResetHook();
    EngineHooks::AddResetHook([] {
        IS_SIMULATE = true;
        g_instance.reset();
        g_resetHooked = false;
    });
}

// Only a successful search is cached; after a failure the next call searches again.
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

// A null side leaves the other one's opponent null, so ParticipantsReady refuses the fight.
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
        if (left) {
            left->SetCombatUI(popupCombat->LeftParticipant());
            left->animator = popupCombat->LeftAnimator();
        }
        if (right) {
            right->SetCombatUI(popupCombat->RightParticipant());
            right->animator = popupCombat->RightAnimator();
        }
        if (!soundPlayer) soundPlayer = popupCombat->SoundPlayer();
    }
}

void CombatManager::SetTimeLimit(float limit) { combatTimeLimit = SaturatingConvert::Floor(limit / TICK_DELTA); }

void CombatManager::SetCombatCallback(std::function<void(bool)> onCombatCompleted) {
    OnCombatCompleted = std::move(onCombatCompleted);
}

void CombatManager::PutValue(CombatSide side, const std::string& key, int value) {
    (side == CombatSide::ATTACKER ? atkEvents_ : defEvents_).Add(key, value);
}

void CombatManager::PutFormattedValue(CombatSide side, const std::string& keyFormat, const std::string& code,
                                      int value) {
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

// The links must point both ways; a participant that has since been paired with another one fails
// here.
bool CombatManager::ParticipantsReady() const {
    CombatParticipant* l = leftParticipant.get();
    CombatParticipant* r = rightParticipant.get();
    return l && r && l->other == r && r->other == l;
}

bool CombatManager::RunTick(bool timed) {
    combatTickTimer += 1;
    if (timed && popupCombat) {
        // Rounded up, so the view shows at least 1 as long as a tick remains.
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
    // The left side is asked first: if both can act in one tick, it acts and the right has to wait
    // for a later tick.
    if (CanAct(left_->stamina))
        actor = left_;
    else if (CanAct(right_->stamina))
        actor = right_;
    if (actor) {
        left_->offset = 0;
        right_->offset = 0;
        actor->Attack();
        // Set after Attack, so stamina the actor gains during its own attack is lost; the bar is
        // drawn after that.
        actor->stamina = 0;
        actor->VisualizeStaminaBar();
        if (!timed) waitAttack += 1;
    }
    if (onTicksRun) onTicksRun(combatTickTimer, combatTickTimer);
    return actor != nullptr;
}

// Seeding comes before Init, so draws made from Init on follow the seed. Participants that are not
// ready also give DEFENDER_WIN, with only the log to tell the cases apart.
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
        // The cap is the number of ticks that may still run: at limit 100 and timer 97 it is 4,
        // ticks 98 to 101, since the loop also runs at timer = limit. The right side is asked with
        // the left's answer as its cap, which gives the shorter stretch: with 30 and 12, both skip
        // 12.
        int idle = left_->IdleTicksAhead(cap);
        if (idle > 0) idle = right_->IdleTicksAhead(idle);
        if (idle > 0) {
            left_->SkipIdleTicks(idle);
            right_->SkipIdleTicks(idle);
            combatTickTimer += idle;
            if (onTicksRun) onTicksRun(combatTickTimer - idle + 1, combatTickTimer);
            // The timer is now past the limit, so the loop condition ends the fight before RunTick
            // could add a tick.
            if (idle == cap) continue;  // the time is up
            // The stretch ended where one side's did: its next tick is an action or an
            // effect's end, so it is run at once (asking again would only say so).
        }
        RunTick(false);
    }
    // Time running out with both alive counts for the defender; with both dead the attacker wins.
    return right_->IsDead() ? ATTACKER_WIN : DEFENDER_WIN;
}

void CombatManager::LoadCombat(int combatSeed, float speed, float timeLimit) {
    EnsureResetHook();
    SetTimeLimit(timeLimit);
    // Negated so that a NaN speed, which fails the comparison, is replaced too. An infinite one
    // would make speedTick 0, and the tick count in the routine divides by it.
    if (!(speed > 0.0f) || std::isinf(speed)) {
        // A zero or broken speed would never let the clock reach the next tick.
        Log::Warning("Combat speed must be positive; using 1");
        speed = 1.0f;
    }
    // Stops a fight still running first, so two routines never drive the same participants.
    StopRoutine(fightRoutine_);
    fightRoutine_ = StartRoutine(LoadCombatCour(combatSeed, speed));
}

// A wait can outlast a participant, and left_ and right_ are plain pointers, so ParticipantsReady
// is asked again after a wait before they are used.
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
        // Makes up for a slow frame: with deltaTime 0.05 and speedTick 0.02, 2.5 is cut to 2 and
        // the batch is 3 ticks. A frame shorter than speedTick gives 1.
        int n = SaturatingConvert::Trunc(Time::deltaTime() / speedTick) + 1;
        bool someoneDied = false;
        while (n > 0) {
            bool acted = RunTick(true);
            if (acted) {
                co_await Wait{1.0f / speed};
                if (!ParticipantsReady()) co_return;
            }
            n -= 1;
            // Checked after each tick, so a dead side gets none of the batch's remaining ticks.
            if (left_->IsDead() || right_->IsDead()) {
                co_await Wait{0.5f / speed};
                someoneDied = true;
                break;
            }
        }
        if (someoneDied) break;
    }
    if (!ParticipantsReady()) co_return;
    // A fight left by a co_return above never reports here.
    if (OnCombatCompleted) OnCombatCompleted(!left_->IsDead());
}

CombatManager::CombatManager() { EnsureResetHook(); }
CombatManager::~CombatManager() = default;

// Fills every slot, with null where there is no generator or it returns no item. The inventory
// holds plain pointers; generatedItems_ owns the equipment, so it must outlive the inventory's use
// of it.
void CombatManager::RandomItem(HeroInventory& hInventory, int heroLevel, int quality) {
    const auto* rarities = Datas::TryGetDict<ItemRarityDictionary>();
    const ItemRarity* rarity = rarities ? rarities->Get(quality) : nullptr;
    if (!rarity) Log::Warning("Random equipment: no item rarity " + std::to_string(quality) + "; no extra options");
    const int optionCount = rarity ? rarity->OptionCount() : 0;
    ItemGenerator* generator = ItemGenerator::Get();
    struct Slot {
        int type;
        Equipment* HeroInventory::*field;
    };
    // Pairs the generator's type number with the inventory member it fills; the rows also set the
    // order of generation.
    static constexpr Slot kSlots[] = {
        {3, &HeroInventory::helm},  {4, &HeroInventory::armor},           {8, &HeroInventory::gloves},
        {9, &HeroInventory::boots}, {5, &HeroInventory::amulet},          {6, &HeroInventory::accessory},
        {7, &HeroInventory::charm}, {2, &HeroInventory::secondaryWeapon}, {1, &HeroInventory::primaryWeapon},
    };
    for (const Slot& slot : kSlots) {
        std::unique_ptr<Equipment> item =
            generator ? generator->GenerateRandomizeEquipmentWithType(slot.type, heroLevel, optionCount) : nullptr;
        hInventory.*slot.field = item.get();
        if (item) generatedItems_.push_back(std::move(item));
    }
}

void CombatManager::LoadSimulatorCombat() {
    CombatParticipant* sides[2] = {LeftParticipant(), RightParticipant()};
    const auto* classes = Datas::TryGetDict<HeroDataDictionary>();
    // The left side gets class 2 and the right class 1. Participants and classes are checked
    // before anything is changed, so a failed call leaves the participants as they were.
    const HeroData* heroClasses[2] = {classes ? classes->Get(2) : nullptr, classes ? classes->Get(1) : nullptr};
    if (!sides[0] || !sides[1] || !heroClasses[0] || !heroClasses[1]) {
        Log::Error("The demonstration fight needs both participants and hero classes 1 and 2");
        return;
    }
    const auto* catalogue = Datas::TryGetDict<SkillDataDictionary>();
    // Without a catalogue every skill is set to null.
    auto skill = [catalogue](const std::string& code) { return catalogue ? catalogue->GetSkill(code) : nullptr; };
    const std::string* skillCodes[2][4] = {
        {&left_skill_autocast, &left_skill_active_left, &left_skill_active_right, &left_skill_trigger},
        {&right_skill_autocast, &right_skill_active_left, &right_skill_active_right, &right_skill_trigger},
    };
    const HeroStatsAttribute noPoints;
    const HeroStatsSkill noSkills;
    for (int i = 0; i < 2; ++i) {
        simulatorInventories_[i] = std::make_unique<HeroInventory>();
        RandomItem(*simulatorInventories_[i], 10, 5);
        HeroCombatInfoBuilder hero;
        hero.SetHeroInventory(*simulatorInventories_[i]);
        hero.SetHeroData(heroClasses[i]);
        hero.SetHeroAttributes(noPoints);
        hero.SetHeroLevel(10);
        hero.SetHeroSkills(noSkills);
        hero.FinalSetup();
        hero.BindDataToCombatParticipant(*sides[i]);
        if (showSimulatorSide)
            showSimulatorSide(i == 0 ? CombatSide::ATTACKER : CombatSide::DEFENDER, *heroClasses[i], 75);
        CombatParticipant& cp = *sides[i];
        cp.unitType = CombatParticipant::TYPE_HUMAN;
        cp.skill_AutoCast.SetSkillData(skill(*skillCodes[i][0]), 10);
        cp.skill_Active_Left.SetSkillData(skill(*skillCodes[i][1]), 10);
        cp.skill_Active_Right.SetSkillData(skill(*skillCodes[i][2]), 10);
        cp.skill_Trigger.SetSkillData(skill(*skillCodes[i][3]), 10);
    }
    if (showOpponentInfo) showOpponentInfo(*sides[1]);
    SetTimeLimit(60.0f);
    // Returns while the fight is still to run; the inventories and their equipment are held by
    // members, so they do not end with this call.
    LoadCombat(Random::Range(0, 100000), combatSpeed, 60.0f);
}
