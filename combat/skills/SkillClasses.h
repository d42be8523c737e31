#pragma once
// Registers every skill class a catalogue row may name in its "type".
#include "core/data/TypeFactory.h"

class SkillData;

namespace SkillClasses {
void Register(TypeFactory<SkillData>& factory);
}
