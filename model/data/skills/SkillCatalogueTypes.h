#pragma once
// The concrete skill and effect classes the catalogue's rows may name, beyond the
// fightless kinds the dictionary registers itself: the fight's classes. The fight sits
// above the model, so it plugs its registrars in at start (combat/CombatCatalogue.h);
// until then the catalogue knows only the fightless kinds.
#include "core/data/TypeFactory.h"

class EffectData;
class SkillData;

namespace SkillCatalogueTypes {
using SkillRegistrar = void (*)(TypeFactory<SkillData>& factory);
using EffectRegistrar = void (*)(TypeFactory<EffectData>& factory);

// Plugs the registrars in; kept for the life of the process (a plug-in, not state).
void Set(SkillRegistrar skills, EffectRegistrar effects);

// Adds the plugged-in classes to factory; nothing when none is plugged in.
void RegisterSkills(TypeFactory<SkillData>& factory);
void RegisterEffects(TypeFactory<EffectData>& factory);
}  // namespace SkillCatalogueTypes
