/*
 * Keeps two process-wide registrars and runs them on the factories handed in, so Set must come
 * before the catalogue is read if its rows name the plugged-in classes.
 */
#include "model/data/skills/SkillCatalogueTypes.h"

namespace SkillCatalogueTypes {

namespace {
SkillRegistrar skillRegistrar = nullptr;
EffectRegistrar effectRegistrar = nullptr;
}  // namespace

void Set(SkillRegistrar skills, EffectRegistrar effects) {
    skillRegistrar = skills;
    effectRegistrar = effects;
}

void RegisterSkills(TypeFactory<SkillData>& factory) {
    if (skillRegistrar) skillRegistrar(factory);
}

void RegisterEffects(TypeFactory<EffectData>& factory) {
    if (effectRegistrar) effectRegistrar(factory);
}

}  // namespace SkillCatalogueTypes
