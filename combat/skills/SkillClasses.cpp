/*
 * Fills the skill factory with the concrete skill classes, each under the text in its own TYPE
 * constant. The lists are plain template arguments grouped by kind, so adding a class means
 * including its header and naming it in a list.
 */
#include "combat/skills/SkillClasses.h"

#include "combat/skills/AutocastSkills.h"
#include "combat/skills/BaseSkill_Active_Effect.h"
#include "combat/skills/BleedActiveSkills.h"
#include "combat/skills/DamageActiveSkills.h"
#include "combat/skills/EffectHitActiveSkills.h"
#include "combat/skills/IdleTriggerSkills.h"
#include "combat/skills/SupportActiveSkills.h"
#include "combat/skills/TriggerSkills.h"

namespace {
// The fold over the comma registers the classes in the order written. The key is looked up through
// T, so a derived class needs a TYPE of its own: without one, Skill_Active_Healing would inherit
// the constant of Skill_Active_BasicHealing and register under that key a second time.
template <class... T>
void Add(TypeFactory<SkillData>& f) {
    (f.Register<T>(T::TYPE), ...);
}
}  // namespace

namespace SkillClasses {
// The idle reactions are listed with the others, so a row naming one can still be built. The
// general base classes are registered by the caller, SkillCatalogueTypes::RegisterSkills, before
// it comes here.
void Register(TypeFactory<SkillData>& f) {
    // Actions that apply one effect.
    Add<Skill_Active_Accelerate, Skill_Active_AccuracyDown, Skill_Active_AccuracyUp, Skill_Active_AttackDown,
        Skill_Active_AttackUp, Skill_Active_BattleCry, Skill_Active_EvasionDown, Skill_Active_EvasionUp,
        Skill_Active_Faith, Skill_Active_Focus, Skill_Active_Root, Skill_Active_ShineOfLight, Skill_Active_Smoke,
        Skill_Active_SpeedUp, Skill_Active_WarCry, Skill_Active_Weaken>(f);
    // Other actions.
    Add<Skill_Active_ArmorBreak, Skill_Active_Bash, Skill_Active_BasicHealing, Skill_Active_BasicSwing,
        Skill_Active_BattleShout, Skill_Active_CriticalHit, Skill_Active_DeadlyDagger, Skill_Active_DoubleEdge,
        Skill_Active_DoubleHit, Skill_Active_HammerBolt, Skill_Active_Healing, Skill_Active_LifeTap,
        Skill_Active_Pierce, Skill_Active_ShurikenRain, Skill_Active_SlamGround, Skill_Active_Smite>(f);
    // Basic attacks.
    Add<Skill_Autocast_PhysicalAttack, Skill_Autocast_Hit, Skill_Autocast_LifeStealer, Skill_Autocast_DoubleSwing,
        Skill_Autocast_Frenzy, Skill_Autocast_Sacrifice, Skill_Autocast_HolySarcifice, Skill_Autocast_Rage,
        Skill_Autocast_Slash>(f);
    // Reactions.
    Add<Skill_Trigger_AdditionalSlash, Skill_Trigger_AttackConversion, Skill_Trigger_AttackCounter, Skill_Trigger_Bash,
        Skill_Trigger_CriticalSwipe, Skill_Trigger_DamageReduction, Skill_Trigger_DamageReflection,
        Skill_Trigger_GreatAvatar, Skill_Trigger_HolyGrant, Skill_Trigger_MonsterHunt, Skill_Trigger_NatureHeal,
        Skill_Trigger_Rage, Skill_Trigger_Reflection, Skill_Trigger_SharpBlade, Skill_Trigger_SoulSwap>(f);
}
}  // namespace SkillClasses
