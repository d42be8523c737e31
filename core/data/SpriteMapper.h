#pragma once
// Sprites by name. Sprites are image names resolved by the renderer under data/.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

struct SpriteMapperElement {
    std::string name;
    std::string sprite;
};

// Held by the resource system; nothing in the game asks it yet.
class SpriteMapper : public Component {
public:
    std::vector<SpriteMapperElement> mappers;

    // The sprite of the first element of exactly that name; null when none.
    const std::string* GetSprite(const std::string& name) const {
        for (const auto& m : mappers)
            if (m.name == name) return &m.sprite;
        return nullptr;
    }
};

class ISpriteResources {
public:
    virtual ~ISpriteResources() = default;
    virtual const std::string* GetSprite(const std::string& name) const = 0;
};

// A list of sprites found by their exact name.
class SpriteResources : public ISpriteResources {
public:
    std::vector<std::string> sprites;

    const std::string* GetSprite(const std::string& name) const override {
        for (const auto& s : sprites)
            if (s == name) return &s;
        return nullptr;
    }
};
