/*
 * Switches between three pages by hiding whichever is shown and opening the wanted one, and hands
 * the login result to a waiting caller on closing. Init must run before a page uses its root.
 */
#include "online/cloud/PopupCloud.h"

#include <utility>

#include "online/cloud/PopupCloud_Info.h"
#include "online/cloud/PopupCloud_Login.h"
#include "online/cloud/PopupCloud_Register.h"
#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"

void PopupCloudComponentBase::Open() {
    if (gameObject()) gameObject()->SetActive(true);
}

void PopupCloudComponentBase::Hide() {
    if (gameObject()) gameObject()->SetActive(false);
}

// Looks at the page's own switch only, so a page inside a hidden popup still counts as shown.
bool PopupCloudComponentBase::IsShown() const { return gameObject() && gameObject()->activeSelf(); }

void PopupCloud::Init() {
    Popup::Init();
    // The casts give the list one element type; a page may be null.
    for (PopupCloudComponentBase* page : {static_cast<PopupCloudComponentBase*>(login),
                                          static_cast<PopupCloudComponentBase*>(register_),
                                          static_cast<PopupCloudComponentBase*>(info)}) {
        if (page) page->root = this;
    }
}

void PopupCloud::Show() {
    Popup::Show();
    OpenLoginPage();
}

void PopupCloud::ForceClose() {
    Popup::ForceClose();
    if (!OnUserLoginCallback) return;
    // Forgotten before it runs: the callback may open screens that show this popup again.
    OnAction<bool> callback = std::move(OnUserLoginCallback);
    // A moved-from callback is not sure to be empty, so it is cleared by hand, and HasCallback
    // then reads false.
    OnUserLoginCallback = nullptr;
    // Without a login page the result is false.
    callback(login && login->IsLoginOnce());
}

void PopupCloud::CloseAll() {
    for (PopupCloudComponentBase* page : {static_cast<PopupCloudComponentBase*>(login),
                                          static_cast<PopupCloudComponentBase*>(register_),
                                          static_cast<PopupCloudComponentBase*>(info)}) {
        if (page && page->IsShown()) page->Hide();
    }
}

void PopupCloud::OpenLoginPage() {
    CloseAll();
    if (login) login->Open();
}

void PopupCloud::OpenRegisterPage() {
    CloseAll();
    if (register_) register_->Open();
}

void PopupCloud::OpenInfoPage() {
    CloseAll();
    if (info) info->Open();
}

void PopupCloud::OpenURL_FacebookPage() { Device::OpenURL(url_facebook); }
