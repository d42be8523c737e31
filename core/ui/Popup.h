#pragma once
// Base of a modal overlay, open while its object is active. Every way of closing ends
// in the close report to the screen manager (UISystem::PopupCloseCallback), which keeps
// the stack of open popups. Subclasses that override OnDestroy call the base.
#include "platform/scene/Component.h"

class Popup : public Component {
public:
    virtual bool isOpened() const;
    // Activate, register, deactivate, OnPostInit.
    virtual void Init();
    virtual void OnPostInit() {}
    // Activate, OnPostShow.
    virtual void Show();
    virtual void OnPostShow() {}
    // Close report and deactivate, without OnPreClose.
    virtual void Hide();
    virtual void OnPreClose() {}
    // OnPreClose, close report, deactivate.
    virtual void ForceClose();
    // The base popup closes itself.
    virtual void OnPhysicBackButtonDown();

    // Through the screen manager (UISystem::ClosePopup), which ends in ForceClose.
    void Close();

protected:
    void OnDestroy() override;
};
