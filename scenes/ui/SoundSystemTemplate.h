#pragma once
#include "platform/scene/Template.h"

class GameObject;

// The sound system as the start-up creates it: clips from "Sounds", a pool of sources
// under the system, the music and effect players.
Template SoundSystemTemplate();
// One pooled sound source (an AudioSource with its SoundInstance).
GameObject* BuildSoundSource(GameObject* parent);
