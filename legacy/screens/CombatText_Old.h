#pragma once
// One floating duel text, pooled by CombatTextManager_Old: it rises at full colour for
// half its fly time, then rises while it fades, and hides itself (back to the pool).
// Positions are canvas units (y grows downwards, so rising lowers y).
#include <string>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

class Text;

enum class CombatTextType { Normal = 0, Damage = 1, Missed = 2, Block = 3, HPRegen = 4, Critical = 5, Reduce = 6 };

class CombatText_Old : public Component {
public:
    static constexpr const char* normalTextFormat = "<color=white>{0}</color>";
    static constexpr const char* damageTextFormat = "<color=white>{0}</color>";
    static constexpr const char* missTextFormat = "<color=#B0B0B0FF>MISSED</color>";
    static constexpr const char* blockTextFormat = "<color=white>BLOCK {0} </color>";
    static constexpr const char* hpregenTextFormat = "<color=#9AEE00>+{0}</color>";
    static constexpr const char* criticalTextFormat = "<color=#FF9900><size=14>{0}</size></color>";
    static constexpr const char* reduceTextFormat = "<color=white>REDUCE {0}</color>";

    Text* text = nullptr;
    float flyTime = 1.0f;
    float flySpeed = 60.0f;

    void SetPosition(float x, float y, float z);
    void SetText(const std::string& input);
    void SetText(const std::string& input, CombatTextType type);
    // The label's format for a type; empty for a value outside the enumeration.
    static std::string Format(const std::string& input, CombatTextType type);

private:
    void StartFly();
    Routine Fly();
    RoutineHandle fly_;
};
