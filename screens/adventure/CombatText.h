#pragma once
// One floating fight text: rises for `duration` seconds, then fades over `fadeTime`
// and removes its object. Positions are canvas units (y grows downwards, so rising
// lowers y). Runs on scaled frame time: a paused game freezes it.
#include <string>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"

class Text;

class CombatText : public Component {
public:
    Text* text = nullptr;
    float flySpeed = 60.0f;
    float duration = 0.6f;
    float fadeTime = 0.4f;

    void Show(float x, float y, float z, const std::string& content, Color gradient);

private:
    Routine Fly();
};
