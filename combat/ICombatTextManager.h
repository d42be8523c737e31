#pragma once
// The floating-text spawner of the fight scene. Implementations must not draw from the
// fight's generator (their jitter uses the engine's random source).
#include <string>

struct CombatTextPosition {
    float x = 0;
    float y = 0;
    float z = 0;
    bool operator==(const CombatTextPosition&) const = default;
};

class ICombatTextManager {
public:
    virtual ~ICombatTextManager() = default;
    virtual void ShowText(const std::string& text, int style, CombatTextPosition position) = 0;
};
