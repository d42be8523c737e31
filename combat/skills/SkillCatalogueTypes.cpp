// The catalogue's fight classes. The catalogue (in the model) declares these two
// functions and the fight code defines them, so the catalogue builds classes it
// cannot name.
#include "model/data/skills/SkillCatalogueTypes.h"

#include "combat/ActiveSkillData.h"
#include "combat/AutocastSkillData.h"
#include "combat/Effect_Stun.h"
#include "combat/TriggerSkillData.h"
#include "combat/effects/EffectClasses.h"
#include "combat/skills/SkillClasses.h"
#include "model/data/skills/EffectData.h"
#include "model/data/skills/SkillData.h"

namespace SkillCatalogueTypes {

void RegisterSkills(TypeFactory<SkillData>& factory) {
    factory.Register<ActiveSkillData>("ActiveSkillData");
    factory.Register<AutocastSkillData>("AutocastSkillData");
    factory.Register<TriggerSkillData>("TriggerSkillData");
    SkillClasses::Register(factory);
}

void RegisterEffects(TypeFactory<EffectData>& factory) {
    factory.Register<Effect_Stun>("Effect_Stun");
    factory.Register<Effect_Monster_Root>("Effect_Monster_Root");
    EffectClasses::Register(factory);
}

}  // namespace SkillCatalogueTypes
