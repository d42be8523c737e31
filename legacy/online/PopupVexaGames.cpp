/*
 * Runs the account popup, whose login, registration and account pages take turns on screen. Pages
 * switch by asking their root, which closes all of them before opening one. Server work goes
 * through VexaManager and comes back in callbacks, which hold a Ref to the page because it can be
 * destroyed before the reply. Applying a download and logging out both change local data and end
 * in StartRestart, which loads the startup scene again.
 */
#include "legacy/online/PopupVexaGames.h"

#include "core/managers/Managers.h"
#include "core/systems/GameSystem.h"
#include "core/ui/PopupDialog.h"
#include "core/ui/PopupDialog_Old.h"
#include "core/ui/PopupLoading.h"
#include "core/ui/UISystem.h"
#include "core/utils/TimeConverter.h"
#include "legacy/NetworkSystem.h"
#include "online/VexaManager.h"
#include "online/cloud/CloudDialogs.h"
#include "online/messages/NetworkMsg_Account.h"
#include "online/messages/NetworkMsg_Cloud.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/regex/Regex.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scenes.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace {

constexpr int kStartupScene = 0;

// Without a dialog to press, the text goes to the log and onOk runs at once, so a step waiting for
// it, such as the restart, still happens.
void OldMessage(const std::string& title, const std::string& content, OnAction<> onOk = nullptr) {
    if (auto* dialog = UISystem::ShowPopup<PopupDialog_Old>()) {
        dialog->ShowMessageDialog(title, content, "", std::move(onOk));
        return;
    }
    Log::Warning("No dialog to show \"" + title + "\": " + content);
    if (onOk) onOk();
}

// If no dialog can be shown, onYes is dropped: overwriting or clearing data needs an actual yes.
void OldAsk(const std::string& title, const std::string& content, OnAction<> onYes) {
    if (auto* dialog = UISystem::ShowPopup<PopupDialog_Old>())
        dialog->ShowOptionDialog(title, content, "Yes", "No", std::move(onYes), nullptr);
}

// A missing input field reads as empty text, which the registration checks then report as not
// filled in.
std::string Trimmed(const InputField* input) { return Str::Trim(input ? input->text() : std::string()); }

}  // namespace

void PopupVexaGamesBase::Open() { gameObject()->SetActive(true); }

// ---- popup ----

void PopupVexaGames::Init() {
    Popup::Init();
    // Pages reach each other only through this root, so it is set before any of them opens. A page
    // that is not wired is skipped.
    for (PopupVexaGamesBase* page : std::initializer_list<PopupVexaGamesBase*>{login, register_, info})
        if (page) page->SetRoot(this);
}

void PopupVexaGames::Show() {
    Popup::Show();
    OpenLoginPage();
}

// Closing all pages before each opening keeps a single page visible, whichever one was shown
// before.
void PopupVexaGames::CloseAll() {
    for (PopupVexaGamesBase* page : std::initializer_list<PopupVexaGamesBase*>{login, register_, info})
        if (page && page->gameObject()->activeSelf()) page->gameObject()->SetActive(false);
}

void PopupVexaGames::OpenLoginPage() {
    CloseAll();
    if (login) login->Open();
}
void PopupVexaGames::OpenRegisterPage() {
    CloseAll();
    if (register_) register_->Open();
}
void PopupVexaGames::OpenInfoPage() {
    CloseAll();
    if (info) info->Open();
}

// ---- login page ----

void PopupVexaGames_Login::Open() {
    PopupVexaGamesBase::Open();
    // Once a saved token has been accepted, later visits go straight to the account page without
    // asking the server again.
    if (isLoginOnce) {
        ProcessToInfoPage();
        return;
    }
    VexaManager& vexa = VexaManager::Instance();
    // Without a saved token the player has to type a login, so the server is pinged first to see
    // whether the form can be used.
    if (!vexa.IsTokenLoaded()) {
        PingServer();
        return;
    }
    // Shown before the request, so that even an immediate reply finds it there to close.
    UISystem::ShowPopup<PopupLoading_Old>();
    Ref<PopupVexaGames_Login> self(this);
    vexa.Authenticate([self](const NetworkMsg& msg) {
        // Closed before the page is tested, or a destroyed page would leave the loading popup on
        // screen.
        UISystem::ClosePopup<PopupLoading_Old>();
        PopupVexaGames_Login* page = self.get();
        if (!page || !msg.isSuccess) return;
        page->isLoginOnce = true;
        page->ProcessToInfoPage();
    });
}

// Locks the form and the close button until the ping is answered. Success opens the form; failure
// leaves it locked and offers the refresh button instead.
void PopupVexaGames_Login::PingServer() {
    Log::Info("Ping server");
    SetButtonsEnable(false);
    if (textMsg) textMsg->SetText(str_StartPing);
    if (refreshButton) refreshButton->SetActive(false);
    if (closeButton) closeButton->SetInteractable(false);
    Ref<PopupVexaGames_Login> self(this);
    VexaManager::Instance().SendPing([self](bool online) {
        PopupVexaGames_Login* page = self.get();
        if (!page) return;
        // The popup can be closed again whatever the answer was.
        if (page->closeButton) page->closeButton->SetInteractable(true);
        if (online) {
            if (page->textMsg) page->textMsg->SetText(page->str_PingSuccess);
            page->SetButtonsEnable(true);
        } else {
            if (page->textMsg) page->textMsg->SetText(page->str_PingFail);
            if (page->refreshButton) page->refreshButton->SetActive(true);
        }
    });
}

void PopupVexaGames_Login::Login() {
    const std::string username = text_username ? text_username->text() : std::string();
    const std::string password = text_password ? text_password->text() : std::string();
    // The texts are used as typed, without the trimming done at registration.
    if (username.empty() || password.empty()) {
        OldMessage("Error", "Id and secure are required!");
        return;
    }
    // Locked while the request runs, so a second press cannot send another login; a failure
    // unlocks it for the next try.
    SetButtonsEnable(false);
    Ref<PopupVexaGames_Login> self(this);
    // The name is captured by value, so the one stored on success is the one that was sent,
    // whatever the field holds by then.
    VexaManager::Instance().Login(username, password, [self, username](const NetworkMsg& msg) {
        PopupVexaGames_Login* page = self.get();
        if (!page) return;
        if (!msg.isSuccess) {
            OldMessage("Error", msg.error);
            page->SetButtonsEnable(true);
            return;
        }
        // The account's name, as the current login keeps it.
        VexaManager::Instance().SetUserName(username);
        page->ProcessToInfoPage();
    });
}

void PopupVexaGames_Login::Register() {
    if (root) root->OpenRegisterPage();
}
void PopupVexaGames_Login::ProcessToInfoPage() {
    if (root) root->OpenInfoPage();
}

void PopupVexaGames_Login::SetButtonsEnable(bool enable) {
    for (Button* b : buttons)
        if (b) b->SetInteractable(enable);
    for (InputField* i : inputs)
        if (i) i->SetInteractable(enable);
}

// Fills the form only; the login itself still waits for the player.
void PopupVexaGames_Login::SetCredential(const std::string& username, const std::string& password) {
    if (text_username) text_username->SetText(username);
    if (text_password) text_password->SetText(password);
}

// ---- registration page ----

bool PopupVexaGames_Register::IsEmail(const std::string& email) {
    // Conditional groups as look-ahead assertions; lower-case letters only.
    static const Regex pattern(
        R"re(^(?(?=")(".+?(?<!\\)"@)|(([0-9a-z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`\{\}\|~\w])*)(?<=[0-9a-z])@))(?(?=\[)(\[(\d{1,3}\.){3}\d{1,3}\])|(([0-9a-z][-\w]*[0-9a-z]*\.)+[a-z0-9][\-a-z0-9]{0,22}[a-z0-9]))$)re");
    // The length is tested first, so the pattern never runs on more than 254 bytes.
    return email.size() <= 254 && pattern.IsMatch(email);
}

// Returns the message of the first check that fails, or an empty text when all pass. The order
// matters to the player: missing fields come before length, characters, confirmation and finally
// the email.
std::string PopupVexaGames_Register::FirstFailedCheck(const std::string& username, const std::string& password,
                                                      const std::string& confirm, const std::string& email) {
    // The confirmation is left out here; if blank, it fails the comparison below, since the
    // password is not empty by then.
    if (username.empty() || password.empty() || email.empty()) return "Please fill all fields!";
    auto length = [](const std::string& s) { return s.size() >= 4 && s.size() <= 16; };
    if (!length(username) || !length(password)) return "Username and password are limited to 4-16 characters";
    // Static, so the pattern is built once and not at each press.
    static const Regex allowed("^[a-z0-9_-]{3,15}$");
    if (!allowed.IsMatch(username) || !allowed.IsMatch(password))
        return "Username and password must not contains special characters";
    if (password != confirm) return "Confirm password is not matched!";
    if (!IsEmail(email)) return "Please enter a valid email";
    return "";
}

bool PopupVexaGames_Register::CheckValid() {
    // The same trimming is applied in Register, so what is sent is what was checked.
    const std::string failed = FirstFailedCheck(Trimmed(text_username), Trimmed(text_password),
                                                Trimmed(text_passwordConfirm), Trimmed(text_email));
    if (failed.empty()) return true;
    OldMessage("Error", failed);
    return false;
}

void PopupVexaGames_Register::Register() {
    if (!CheckValid()) return;
    const std::string username = Trimmed(text_username);
    const std::string password = Trimmed(text_password);
    Ref<PopupVexaGames_Register> self(this);
    // Name and password are copied into the callback to fill the login form later, even if these
    // fields change in the meantime.
    VexaManager::Instance().Register(username, password, Trimmed(text_email),
                                     [self, username, password](const NetworkMsg& msg) {
                                         PopupVexaGames_Register* page = self.get();
                                         if (!page) return;
                                         if (!msg.isSuccess) {
                                             OldMessage("Error", msg.error);
                                             return;
                                         }
                                         OldMessage("Success", "Welcome to Kestrivon!");
                                         if (!page->root) return;
                                         // The page is switched first and the new credentials
                                         // filled in after, so they go into the page the player
                                         // now sees.
                                         page->root->OpenLoginPage();
                                         if (auto* login = page->root->Login())
                                             login->SetCredential(username, password);
                                     });
}

void PopupVexaGames_Register::Clear() {
    for (InputField* i : {text_username, text_password, text_passwordConfirm, text_email})
        if (i) i->SetText("");
}

void PopupVexaGames_Register::BackToLogin() {
    if (root) root->OpenLoginPage();
}

// ---- account page ----

void PopupVexaGames_Info::Open() {
    PopupVexaGamesBase::Open();
    VexaManager& vexa = VexaManager::Instance();
    Ref<PopupVexaGames_Info> self(this);
    // This request and the one for the server time are independent: either may fail or answer
    // first without holding up the other.
    vexa.GetLatestUploadInfo([self](const NetworkMsg& msg) {
        PopupVexaGames_Info* page = self.get();
        if (!page) return;
        const auto* reply = msg.As<NetworkMsg_GetLatestUploadInfo>();
        if (msg.isSuccess && reply)
            page->SetUploadInfo(reply->info.last_update, reply->info.device_update, reply->info.device_uid);
        else
            CloudDialogs::Message("Error", msg.error);
    });
    vexa.GetServerTime([self](const NetworkMsg& msg) {
        PopupVexaGames_Info* page = self.get();
        if (!page) return;
        const auto* reply = msg.As<NetworkMsg_GetServerTime>();
        if (!msg.isSuccess || !reply) {
            Log::Info("Is failed?");
            return;
        }
        Log::Info("Is success?");
        if (page->text_serverTime) page->text_serverTime->SetText(reply->time);
        // The page may have been hidden while the reply was under way; the ticking routine is
        // started only on an active object.
        if (!page->gameObject()->activeInHierarchy()) return;
        // Each opening asks for the time again. Without stopping the earlier routine, two would
        // run and currentTime would rise by two a second.
        page->StopRoutine(page->tick_);
        page->tick_ = page->StartRoutine(page->Tick());
    });
}

// Has no end of its own and adds one to currentTime after each second's wait, so the handle in
// tick_ is needed to stop it.
Routine PopupVexaGames_Info::Tick() {
    Log::Warning("Tick?");
    for (;;) {
        co_await Wait{1.0f};
        ++currentTime;
    }
}

void PopupVexaGames_Info::SetUploadInfo(const std::string& last_update, const std::string& device_update,
                                        const std::string& device_uid) {
    static const TimeConverter converter;
    // The upload is marked as this device's own by comparing ids; the device name is only for
    // display.
    const std::string device =
        Device::UniqueId() == device_uid ? "<color=green>(this device)</color>" : "<color=red>(other device)</color>";
    if (text_uploadInfo)
        text_uploadInfo->SetText("Time : " + converter.ServerTimeToString(last_update, true) + "\nDevice : " +
                                 "<color=#00FFFF>" + EscapeRichText(device_update) + "</color> " + device);
}

void PopupVexaGames_Info::UploadData() {
    Managers* managers = GameSystem::Manager();
    if (!managers) return;
    Ref<PopupVexaGames_Info> self(this);
    VexaManager::Instance().UploadData(managers->CollectUploadData(), [self](const NetworkMsg& msg) {
        // The result is reported even if the page is gone; only the refresh of the upload line
        // needs the page.
        if (!msg.isSuccess) {
            CloudDialogs::Message("Error", msg.error);
            return;
        }
        CloudDialogs::Message("Report", "Upload successful!");
        // Asks the server again instead of filling in local values, so the page shows the upload
        // as the server recorded it. A failure of this second request is silent.
        VexaManager::Instance().GetLatestUploadInfo([self](const NetworkMsg& info) {
            PopupVexaGames_Info* page = self.get();
            const auto* reply = info.As<NetworkMsg_GetLatestUploadInfo>();
            if (page && info.isSuccess && reply)
                page->SetUploadInfo(reply->info.last_update, reply->info.device_update, reply->info.device_uid);
        });
    });
}

void PopupVexaGames_Info::DownloadData() {
    Ref<PopupVexaGames_Info> self(this);
    VexaManager::Instance().DownloadData([self](const NetworkMsg& msg) {
        const auto* reply = msg.As<NetworkMsg_GetDownloadData>();
        // A successful message of another type has no data to apply and is treated like a failure.
        if (!msg.isSuccess || !reply) {
            OldMessage("Download error", msg.error);
            return;
        }
        // Copied out because the reply belongs to the message, while the question is answered
        // after this callback has returned.
        std::string text = reply->info.data;
        OldAsk("Apply data?",
               "<color=red>All your current data will be overwritten with the data from server. Do you want to "
               "continue?</color>",
               [self, text] {
                   PopupVexaGames_Info* page = self.get();
                   Managers* managers = GameSystem::Manager();
                   // Looked up when the player answers, not when the question appears, since
                   // either may have gone by then.
                   if (!page || !managers) return;
                   // Every record is read before any is replaced: a damaged copy changes nothing.
                   auto result = managers->PopulateDownloadData(text);
                   if (!result.success) {
                       OldMessage("Download error", result.error);
                       return;
                   }
                   page->StartRestart();
               });
    });
}

// Nothing is cleared until the player agrees, and no upload is made here. The online account goes
// first, then the classic one, then the local records, and the restart comes last.
void PopupVexaGames_Info::LogOut() {
    Ref<PopupVexaGames_Info> self(this);
    OldAsk("Log Out?",
           "<color=red>Please upload data before log out!</color>Log out will clear all data from your machine,do "
           "you want to continue?",
           [self] {
               PopupVexaGames_Info* page = self.get();
               if (!page) return;
               VexaManager::Instance().ClearAll();
               // The classic account goes with the rest.
               if (auto* data = NetworkSystem::UserData()) data->Clear();
               if (Managers* managers = GameSystem::Manager()) {
                   managers->ClearAllData();
                   // Loaded straight after clearing, so the managers do not keep the old records
                   // in memory until the restart.
                   managers->LoadData();
               }
               // The login page is told too; otherwise only the stored data would have changed by
               // the time of the restart.
               if (page->root && page->root->Login()) page->root->Login()->Disconnect();
               page->StartRestart();
           });
}

// Normally the restart goes through a wait and a message; without a screen manager to run that
// routine, the scene is loaded at once.
void PopupVexaGames_Info::StartRestart() {
    // On the screen manager, so closing this popup cannot cancel the restart.
    if (UISystem* screens = UISystem::Instance()) {
        screens->StartRoutine(WaitForRestart());
        return;
    }
    Scenes::LoadScene(kStartupScene);
}

// Shows the loading popup for one second, then leaves the restart to the message's OK. If that
// message cannot be shown, OldMessage calls the action itself and the scene still loads.
Routine PopupVexaGames_Info::WaitForRestart() {
    UISystem::ShowPopup<PopupLoading_Old>();
    co_await Wait{1.0f};
    UISystem::ClosePopup<PopupLoading_Old>();
    OldMessage("System", "System will now restart!", [] {
        Log::Info("Restart?");
        Scenes::LoadScene(kStartupScene);
    });
}
