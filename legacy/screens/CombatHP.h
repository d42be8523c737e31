#pragma once
// A duel fighter's hit-point bar: a fill image over its maximum.
#include "platform/scene/Component.h"

class Image;

class CombatHP : public Component {
public:
    int maxValue = 0;
    Image* bar = nullptr;

    void Load(int max);
    void UpdateBar(float percent);
    // value clamped to 0..maxValue over maxValue; a maximum of 0 shows an empty bar.
    void UpdateValue(int value);
};
