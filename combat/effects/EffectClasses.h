#pragma once
// Registers every status-effect class a catalogue row may name in its "type".
#include "core/data/TypeFactory.h"

class EffectData;

namespace EffectClasses {
void Register(TypeFactory<EffectData>& factory);
}
