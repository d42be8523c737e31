#pragma once
// A floating text: it stands 0.3 s, then rises 300 units per second while it fades out
// at 1.6 alpha per second, and returns to its pool when invisible.
#include <string>

#include "core/ui/FactoryInstance.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

class CanvasGroup;
class Text;

class HoverTextUI : public FactoryInstance {
public:
    inline static float flySpeed = 300.0f;
    inline static float standTime = 0.3f;
    inline static float fadeSpeed = 1.6f;

    CanvasGroup* group = nullptr;
    Text* text = nullptr;

    void Init() override;
    void ResetInstance() override;
    void Spawn(const std::string& content, Color color, Vector2 spawnPos);

private:
    Routine Fade();
    RoutineHandle fade_;
};
