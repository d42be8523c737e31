#pragma once
#include "core/sound/SoundInstance.h"
#include "core/ui/Factory.h"

// The pool of sound sources of the sound system.
class SoundInstanceFactory : public Factory<SoundInstance> {};
