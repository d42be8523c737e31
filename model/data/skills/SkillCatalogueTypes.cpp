#include "model/data/skills/SkillCatalogueTypes.h"

#include "model/data/skills/EffectData.h"
#include "model/data/skills/SkillData.h"

namespace SkillCatalogueTypes {

void RegisterSkills(TypeFactory<SkillData>& /*factory*/) {}

void RegisterEffects(TypeFactory<EffectData>& /*factory*/) {}

}  // namespace SkillCatalogueTypes
