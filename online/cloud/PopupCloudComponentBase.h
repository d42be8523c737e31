#pragma once
// Base of the account popup's three pages (login, registration, signed-in info). One
// page is shown at a time; the popup switches them through its Open...Page calls.
#include "platform/scene/Component.h"

class PopupCloud;

class PopupCloudComponentBase : public Component {
public:
    PopupCloud* root = nullptr;  // set by PopupCloud::Init

    void SetRoot(PopupCloud* owner) { root = owner; }
    // Shows the page.
    virtual void Open();
    void Hide();
    bool IsShown() const;
};
