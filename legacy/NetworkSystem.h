#pragma once
#include "core/systems/SU_SingletonSystem.h"

// The first-generation online layer's system.
class NetworkSystem : public SU_SingletonSystem<NetworkSystem> {};
