#pragma once
// The account popup: login, registration and the cloud-save info page. It always
// opens on its login page, which moves on to the info page by itself when the player
// is logged in.
//
// Opened by the login gate, it holds the gate's login callback and calls it exactly
// once when it closes (by any way), with whether a login succeeded on its login page.
#include <string>

#include "core/ui/OnAction.h"
#include "core/ui/Popup.h"

class PopupCloud_Info;
class PopupCloud_Login;
class PopupCloud_Register;

class PopupCloud : public Popup {
public:
    PopupCloud_Login* login = nullptr;
    PopupCloud_Register* register_ = nullptr;
    PopupCloud_Info* info = nullptr;
    std::string url_facebook;
    OnAction<bool> OnUserLoginCallback;

    PopupCloud_Login* Login() const { return login; }

    void Init() override;
    void Show() override;
    void ForceClose() override;

    void OpenLoginPage();
    void OpenRegisterPage();
    void OpenInfoPage();
    void OpenURL_FacebookPage();

    void SetLoginCallback(OnAction<bool> callback) { OnUserLoginCallback = std::move(callback); }
    bool HasCallback() const { return static_cast<bool>(OnUserLoginCallback); }

private:
    void CloseAll();
};
