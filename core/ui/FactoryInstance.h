#pragma once
// Base of a pooled widget: free while its own object is inactive. The pool runs Init
// once after making the copy and ResetInstance each time it hands the widget out;
// Clear returns it to the pool.
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class FactoryInstance : public Component {
public:
    virtual bool isAvaiable() const { return gameObject() && !gameObject()->activeSelf(); }
    virtual void Init() {}
    virtual void Clear() {
        if (gameObject()) gameObject()->SetActive(false);
    }
    virtual void ResetInstance() {}
};
