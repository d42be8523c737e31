/*
 * Runs the login page as a chain of asynchronous steps: Open picks the path, and the reply
 * handlers choose the next one. A stored token is sent for authentication, a missing or failed one
 * leads to the connection check, and a good check unlocks the inputs for Login. isLoginOnce is the
 * state that joins them: either success sets it, and a later Open then goes straight to the info
 * page until Disconnect clears it.
 */
#include "online/cloud/PopupCloud_Login.h"

#include <string>

#include "core/ui/PopupDialog.h"
#include "core/ui/PopupLoading.h"
#include "core/ui/UISystem.h"
#include "online/VexaManager.h"
#include "online/cloud/CloudDialogs.h"
#include "online/cloud/PopupCloud.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

void PopupCloud_Login::Open() {
    PopupCloudComponentBase::Open();
    if (isLoginOnce) {
        ProcessToInfoPage();
        return;
    }
    VexaManager& vexa = VexaManager::Instance();
    if (!vexa.IsTokenLoaded()) {
        PingServer();
        return;
    }
    UISystem::ShowPopup<PopupLoading_Old>();
    // The reply may arrive after this page is gone, so the callback holds a Ref and tests it. The
    // loading popup is closed before that test, otherwise it would stay up with no page left to
    // close it.
    Ref<PopupCloud_Login> self(this);
    vexa.Authenticate([self](const NetworkMsg& msg) {
        UISystem::ClosePopup<PopupLoading_Old>();
        if (PopupCloud_Login* page = self.get()) page->OnAuthenticate(msg);
    });
}

void PopupCloud_Login::OnAuthenticate(const NetworkMsg& msg) {
    if (msg.isSuccess) {
        isLoginOnce = true;
        ProcessToInfoPage();
        return;
    }
    // A token the server refused would stand in the way of every later login: it goes.
    // A transport failure keeps it, so the login resumes once the server is back.
    if (msg.error != VexaManager::FAILED_TO_CONTACT && msg.error != VexaManager::UNREADABLE_PAYLOAD)
        VexaManager::Instance().ClearAll();
    // The check brings the controls back (or offers the retry).
    PingServer();
}

// Locks the controls, hides the retry control and holds the close button until OnPing runs, which
// releases the close button on both outcomes.
void PopupCloud_Login::PingServer() {
    SetButtonsEnable(false);
    if (textMsg) textMsg->SetText(str_StartPing);
    if (refreshButton) refreshButton->SetActive(false);
    if (closeButton) closeButton->SetInteractable(false);
    Ref<PopupCloud_Login> self(this);
    VexaManager::Instance().SendPing([self](bool online) {
        if (PopupCloud_Login* page = self.get()) page->OnPing(online);
    });
}

void PopupCloud_Login::OnPing(bool online) {
    if (closeButton) closeButton->SetInteractable(true);
    if (online) {
        if (textMsg) textMsg->SetText(str_PingSuccess);
        SetButtonsEnable(true);
        return;
    }
    if (textMsg) textMsg->SetText(str_PingFail);
    if (refreshButton) refreshButton->SetActive(true);
    // Offline, the lists locked by PingServer stay locked, so the retry button is enabled on its
    // own.
    if (pingButton) pingButton->SetInteractable(true);
}

void PopupCloud_Login::Login() {
    // Trimmed as the registration trims them, so an account made with a stray blank
    // can log in the way it was typed.
    const std::string username = Str::Trim(text_username ? text_username->text() : std::string());
    const std::string password = Str::Trim(text_password ? text_password->text() : std::string());
    // Tested after trimming, so a text of blanks counts as empty, as does a missing input field.
    // Nothing is sent and the controls stay enabled.
    if (username.empty() || password.empty()) {
        CloudDialogs::Message("Error", "Id and secure are required!");
        return;
    }
    SetButtonsEnable(false);
    Ref<PopupCloud_Login> self(this);
    VexaManager::Instance().Login(username, password, [self, username](const NetworkMsg& msg) {
        if (PopupCloud_Login* page = self.get()) page->OnLogin(msg, username);
    });
}

void PopupCloud_Login::OnLogin(const NetworkMsg& msg, const std::string& username) {
    if (!msg.isSuccess) {
        CloudDialogs::Message("Error", msg.error);
        SetButtonsEnable(true);
        return;
    }
    isLoginOnce = true;
    // The name is stored only once the server has accepted it, so a refused login leaves the
    // stored name alone.
    VexaManager::Instance().SetUserName(username);
    // With a callback set on the popup, a login ends by closing it; the info page is opened only
    // when there is none.
    if (root && root->HasCallback()) {
        root->ForceClose();
        return;
    }
    ProcessToInfoPage();
}

void PopupCloud_Login::Register() {
    if (root) root->OpenRegisterPage();
}

void PopupCloud_Login::SetCredential(const std::string& username, const std::string& password) {
    if (text_username) text_username->SetText(username);
    if (text_password) text_password->SetText(password);
}

void PopupCloud_Login::SetButtonsEnable(bool enable) {
    for (Button* button : buttons)
        if (button) button->SetInteractable(enable);
    for (InputField* input : inputs)
        if (input) input->SetInteractable(enable);
}

void PopupCloud_Login::ProcessToInfoPage() {
    if (root) root->OpenInfoPage();
}
