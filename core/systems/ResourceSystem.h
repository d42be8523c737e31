#pragma once
#include "core/systems/SU_SingletonSystem.h"

class SpriteMapper;

// Holds the sprite mapper set by the scene.
class ResourceSystem : public SU_SingletonSystem<ResourceSystem> {
public:
    SpriteMapper* m_spriteMapper = nullptr;

    static SpriteMapper* spriteMapper() {
        auto* system = Instance();
        return system ? system->m_spriteMapper : nullptr;
    }
};
