#pragma once
// The concrete skill and effect classes the catalogue's rows may name, beyond the base
// kinds the dictionary registers itself. Each family adds its classes here.
#include "core/data/TypeFactory.h"

class EffectData;
class SkillData;

namespace SkillCatalogueTypes {
void RegisterSkills(TypeFactory<SkillData>& factory);
void RegisterEffects(TypeFactory<EffectData>& factory);
}  // namespace SkillCatalogueTypes
