#pragma once
// The concrete skill and effect classes the catalogue's rows may name, beyond the
// fightless kinds the dictionary registers itself: the fight's classes. Defined by the
// fight code (combat/skills/SkillCatalogueTypes.cpp); each family adds its classes there.
#include "core/data/TypeFactory.h"

class EffectData;
class SkillData;

namespace SkillCatalogueTypes {
void RegisterSkills(TypeFactory<SkillData>& factory);
void RegisterEffects(TypeFactory<EffectData>& factory);
}  // namespace SkillCatalogueTypes
