#pragma once
// Base of a full screen. The screen manager runs Open, Close and ResetPanel; a screen
// is on show while its object is active. Subclasses that override OnDestroy call the
// base, which unregisters the panel.
#include "platform/scene/Component.h"

class Panel : public Component {
public:
    bool isDefault = false;
    bool IsDefault() const { return isDefault; }

    virtual void OnPostInit() {}
    virtual void OnPhysicBackButtonDown() {}
    virtual void OnPreClose() {}
    virtual void OnPostOpen() {}
    virtual void ResetPanel() {}

    // Activate, register, deactivate, OnPostInit.
    void Init();
    // Activate, OnPostOpen.
    void Open();
    // OnPreClose, deactivate.
    void Close();

protected:
    void OnDestroy() override;
};

// The start-up screen: registers itself as the default panel after its registration.
class sDefaultPanel : public Panel {
public:
    void OnPostInit() override;
};
