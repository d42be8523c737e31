/*
 * Hands the skill catalogue two callbacks that fill its factories with the fight's classes, each
 * under a string name, and gives EffectData the function that shows application text.
 */
#include "combat/CombatCatalogue.h"

#include "combat/ActiveSkillData.h"
#include "combat/AutocastSkillData.h"
#include "combat/Effect_Stun.h"
#include "combat/TriggerSkillData.h"
#include "combat/effects/EffectApplyText.h"
#include "combat/effects/EffectClasses.h"
#include "combat/skills/SkillClasses.h"
#include "model/data/skills/EffectData.h"
#include "model/data/skills/SkillCatalogueTypes.h"
#include "model/data/skills/SkillData.h"

namespace CombatCatalogue {

namespace {

void RegisterSkills(TypeFactory<SkillData>& factory) {
    factory.Register<ActiveSkillData>("ActiveSkillData");
    factory.Register<AutocastSkillData>("AutocastSkillData");
    factory.Register<TriggerSkillData>("TriggerSkillData");
    // SkillClasses adds its own classes to the same factory, beside the three general ones above.
    SkillClasses::Register(factory);
}

void RegisterEffects(TypeFactory<EffectData>& factory) {
    factory.Register<Effect_Stun>("Effect_Stun");
    factory.Register<Effect_Monster_Root>("Effect_Monster_Root");
    EffectClasses::Register(factory);
}

}  // namespace

void Register() {
    // The functions themselves are passed, so no factory is needed at this point.
    SkillCatalogueTypes::Set(RegisterSkills, RegisterEffects);
    EffectData::SetApplyText(EffectApplyText::Show);
}

}  // namespace CombatCatalogue
