#pragma once
#include "core/systems/SU_SingletonSystem.h"

// The first-generation profile's system.
class ProfileSystem : public SU_SingletonSystem<ProfileSystem> {};
