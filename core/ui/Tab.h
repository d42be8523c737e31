#pragma once
// Base of one page of a tabbed screen.
#include "core/ui/ExtensionClass.h"
#include "platform/scene/Component.h"

class Tab : public Component {
public:
    // The page is shown (a page of a hidden screen counts as not shown).
    bool isActive() const { return gameObject() && gameObject()->activeInHierarchy(); }

    virtual void Init() { gameObject()->SetActive(false); }
    virtual void Open() { ExtensionClass::SetActiveSelf(gameObject(), true); }
    virtual void Close() { ExtensionClass::SetActiveSelf(gameObject(), false); }
    virtual void RefreshTab() {}
};
