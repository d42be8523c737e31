#include "model/data/skills/SkillCatalogueTypes.h"

#include "combat/effects/EffectClasses.h"
#include "combat/skills/SkillClasses.h"
#include "model/data/skills/EffectData.h"
#include "model/data/skills/SkillData.h"

namespace SkillCatalogueTypes {

void RegisterSkills(TypeFactory<SkillData>& factory) { SkillClasses::Register(factory); }

void RegisterEffects(TypeFactory<EffectData>& factory) { EffectClasses::Register(factory); }

}  // namespace SkillCatalogueTypes
