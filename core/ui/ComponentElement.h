#pragma once
#include "platform/scene/Component.h"

// One independent part of a ComponentPanel. The framework never calls ResetElement.
class ComponentElement : public Component {
public:
    virtual void InitElement() {}
    virtual void RefreshElement() {}
    virtual void ResetElement() {}
    virtual void DestroyElement() {}
};
