#pragma once
// One pooled visual effect: free while its object is not shown.
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class RectTransform;

class VisualEffect : public Component {
public:
    RectTransform* tf = nullptr;

    virtual void Init();
    virtual bool IsAvaiable() const { return !gameObject()->activeInHierarchy(); }
    // Activates the object at a local position.
    virtual void Spawn(float x, float y, float z);
};

// A screen animation helper without behaviour.
class BasicUIAnimation : public Component {};
