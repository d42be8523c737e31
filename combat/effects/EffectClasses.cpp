/*
 * Fills the effect factory, pairing each listed class with the TYPE string it declares. Register
 * is the entry point and Add the shorthand it uses, so no type name is spelled out by hand.
 */
#include "combat/effects/EffectClasses.h"

#include "combat/effects/Effect_GreatAvatar.h"
#include "combat/effects/Effect_Rage.h"
#include "combat/effects/HitReactionEffects.h"
#include "combat/effects/MonsterStatEffects.h"
#include "combat/effects/PercentOrPointEffects.h"
#include "combat/effects/SkillEffects.h"
#include "combat/effects/StackingEffects.h"

namespace {
// T must declare a static TYPE, and that string is the key under which the class is registered;
// changing it changes what the data rows have to name.
template <class T>
void Add(TypeFactory<EffectData>& f) {
    f.Register<T>(T::TYPE);
}
}  // namespace

namespace EffectClasses {
// Effect_Stun and Effect_Monster_Root come with the fight core.
void Register(TypeFactory<EffectData>& f) {
    // A new effect class needs a line here and its header included above.
    Add<Effect_Accelerate>(f);
    Add<Effect_BattleCry>(f);
    Add<Effect_Bleeding>(f);
    Add<Effect_CriticalSwipe>(f);
    Add<Effect_Faith>(f);
    Add<Effect_Focus>(f);
    Add<Effect_Frenzy>(f);
    Add<Effect_GreatAvatar>(f);
    Add<Effect_HolyGrant>(f);
    Add<Effect_Monster_Accuracy_Down>(f);
    Add<Effect_Monster_Accuracy_Up>(f);
    Add<Effect_Monster_Attack_Down>(f);
    Add<Effect_Monster_Attack_Up>(f);
    Add<Effect_Monster_Evasion_Down>(f);
    Add<Effect_Monster_Evasion_Up>(f);
    Add<Effect_Monster_Slam_Ground>(f);
    Add<Effect_Monster_Speed_Up>(f);
    Add<Effect_Rage>(f);
    Add<Effect_ShineOfLight>(f);
    Add<Effect_Smoke>(f);
    Add<Effect_WarCry>(f);
    Add<Effect_Weaken>(f);
    Add<Effect_Skill_BattleShout_Negative>(f);
    Add<Effect_Skill_BattleShout_Positive>(f);
    Add<Effect_Skill_HolyGrant>(f);
    Add<Effect_Skill_PhysicalArmorReduction>(f);
    Add<Effect_Skill_Pierce>(f);
}
}  // namespace EffectClasses
