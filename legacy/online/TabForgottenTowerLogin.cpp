/*
 * Runs the account page as two alternate views, a login form and a statistics view, with isLogin
 * choosing between them. From the form, a server check enables the buttons, a login leads to a
 * request for battle data, and the arrival of that data switches the view. Requests go through the
 * shared API object, and their callbacks get a status code or a flag while the data itself is read
 * from the shared user data. Each callback holds a Ref to the tab and tests it before calling back
 * into it.
 */
#include "legacy/online/TabForgottenTowerLogin.h"

#include "core/config/GlobalConfiguration.h"
#include "core/managers/Managers.h"
#include "core/systems/GameSystem.h"
#include "core/ui/PopupDialog_Old.h"
#include "core/ui/PopupLoading.h"
#include "core/ui/UISystem.h"
#include "legacy/NetworkSystem.h"
#include "legacy/online/ConnectAPI.h"
#include "legacy/online/PanelForgottenTower.h"
#include "model/hero/HeroWallet.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/regex/Regex.h"
#include "platform/scene/Ref.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace {

void Message(const std::string& title, const std::string& content) {
    if (auto* dialog = UISystem::ShowPopup<PopupDialog_Old>()) dialog->ShowMessageDialog(title, content);
}

// The zero test avoids a division by zero for a player without battles. Otherwise the share is
// given with two decimals, so 1 win in 4 gives 25.00.
std::string WinRate(int win, int total) {
    if (total == 0) return "0";
    return Str::Format("{0:F2}", static_cast<float>(win) * 100.0f / static_cast<float>(total));
}

}  // namespace

// The first failed check decides the text, and length comes before characters. "abc" fails on
// length, "1abcd" has a valid length but starts with a digit, and "hero1" with "12345" passes
// both, giving the empty string that Register takes as permission to send.
std::string TabForgottenTowerLogin::CheckRegistration(const std::string& username, const std::string& password) {
    // Both bounds are inclusive and count bytes, not displayed characters.
    auto length = [](const std::string& s) { return s.size() >= 5 && s.size() <= 15; };
    if (!length(username) || !length(password)) return Statement::REGISTER_FAIL_UN_PW_LENGTH;
    // \A and \z: a whole-text match, so that a line break at the end is refused too.
    static const Regex name("\\A[a-zA-Z][0-9a-zA-Z]+\\z");
    static const Regex secret("\\A[0-9a-zA-Z]+\\z");
    if (!name.IsMatch(username)) return Statement::REGISTER_FAIL_UN_REQUIREMENT;
    if (!secret.IsMatch(password)) return Statement::REGISTER_FAIL_PW_REQUIREMENT;
    return "";
}

void TabForgottenTowerLogin::SetButtons(bool interactable) {
    if (loginButton) loginButton->interactable = interactable;
    if (registerButton) registerButton->interactable = interactable;
}

// A logged-in player skips the form and gets fresh battle data and a new purchase check at each
// opening. Otherwise the form is filled from the stored connection data and the server check
// decides whether its buttons can be used.
void TabForgottenTowerLogin::Open() {
    Tab::Open();
    auto* api = NetworkSystem::API();
    auto* data = NetworkSystem::UserData();
    if (!api || !data) return;
    if (isLogin) {
        loginObj->SetActive(false);
        userDataObj->SetActive(true);
        Ref<TabForgottenTowerLogin> self(this);
        api->GetUserBattleData([self](int code) {
            if (self) self->OnRetrieveUserBattleDataCallback(code);
        });
        api->CheckIAP([self](int code) {
            if (self) self->OnCheckIAPCallback(code);
        });
        return;
    }
    loginObj->SetActive(true);
    userDataObj->SetActive(false);
    idField->SetText(data->connectData.username);
    pwField->SetText(data->connectData.password);
    CheckServer();
}

void TabForgottenTowerLogin::CheckServer() {
    logText->SetText(Statement::CHECKING);
    // Hidden while the check runs, so it cannot start a second one; the callback shows it again
    // only if the server is down.
    refreshButton->SetActive(false);
    Ref<TabForgottenTowerLogin> self(this);
    if (auto* api = NetworkSystem::API())
        api->CheckServerAvailability([self](bool up) {
            if (self) self->OnCheckServerAvailability(up);
        });
}

// The refresh button and the two form buttons are opposites: an offline server leaves only the
// retry, an online one only login and registration.
void TabForgottenTowerLogin::OnCheckServerAvailability(bool success) {
    refreshButton->SetActive(!success);
    SetButtons(success);
    logText->SetText(success ? Statement::CHECKED_SUCCESS : Statement::CHECKED_FAIL);
}

void TabForgottenTowerLogin::Login() {
    logText->SetText(Statement::LOGIN);
    // Blocks a second login or a registration while this one is pending; a refused login enables
    // the buttons again.
    SetButtons(false);
    Ref<TabForgottenTowerLogin> self(this);
    if (auto* api = NetworkSystem::API())
        api->LoginServer(idField->text(), pwField->text(), [self](int code) {
            if (self) self->OnLoginCallback(code);
        });
    UISystem::ShowPopup<PopupLoading_Old>();
}

// A successful login does not switch the view yet. It starts two independent requests, and the
// loading popup stays up until the battle data answer closes it. A failed login closes the popup
// here and gives the form back.
void TabForgottenTowerLogin::OnLoginCallback(int code) {
    if (code == ConnectCode::LOGIN_SUCCESS) {
        Ref<TabForgottenTowerLogin> self(this);
        auto* api = NetworkSystem::API();
        api->GetUserBattleData([self](int c) {
            if (self) self->OnRetrieveUserBattleDataCallback(c);
        });
        api->CheckIAP([self](int c) {
            if (self) self->OnCheckIAPCallback(c);
        });
        return;
    }
    logText->SetText(Statement::LOGIN_FAIL);
    SetButtons(true);
    UISystem::ClosePopup<PopupLoading_Old>();
}

void TabForgottenTowerLogin::OnRetrieveUserBattleDataCallback(int code) {
    if (code == ConnectCode::EXECUTE_SUCCESS) {
        loginObj->SetActive(false);
        userDataObj->SetActive(true);
        // Set only once battle data has arrived, so an accepted login alone does not make Open
        // choose the statistics view.
        isLogin = true;
        UpdateData();
    } else {
        logText->SetText(Statement::RETRIEVE_DATA_FAIL);
    }
    UISystem::ClosePopup<PopupLoading_Old>();
}

// Does nothing until battle data exists. Losses are not stored but derived as total minus wins: 20
// battles with 12 wins show 8 losses and a rate of 60.00%.
void TabForgottenTowerLogin::UpdateData() {
    auto* data = NetworkSystem::UserData();
    if (!data || !data->battleData) return;
    const UserBattleData& b = *data->battleData;
    heroNameText->SetText(EscapeRichText(b.name));
    battleStatText->SetText("Total: " + std::to_string(b.total) + "\nWin: " + std::to_string(b.win) +
                            "\nLose: " + std::to_string(b.total - b.win) + "\nWR: " + WinRate(b.win, b.total) + "%\n");
    mmrStatText->SetText("Point: " + std::to_string(b.mmr) + "\nFloor: " + std::to_string(b.rank) + "\n");
}

// Runs the local checks first, so a pair that breaks the rules gets a dialog and causes no
// request. The texts are copied once, which means the pair that was checked is the pair that is
// sent.
void TabForgottenTowerLogin::Register() {
    Log::Info("Register");
    const std::string username = idField->text();
    const std::string password = pwField->text();
    const std::string refusal = CheckRegistration(username, password);
    if (!refusal.empty()) {
        Message(Statement::REGISTER_POPUP_TITLE, refusal);
        return;
    }
    Ref<TabForgottenTowerLogin> self(this);
    if (auto* api = NetworkSystem::API())
        api->RegisterNewUser(username, password, [self](int code) {
            if (self) self->OnRegisterNewUserCallback(code);
        });
}

// Registration does not log the player in: success only changes the status text and shows a
// message, and the form stays open for a login. Both connection failures share one text.
void TabForgottenTowerLogin::OnRegisterNewUserCallback(int code) {
    switch (code) {
        case ConnectCode::CONNECTION_ERROR:
        case ConnectCode::CONNECT_DB_FAILED: logText->SetText(Statement::CONNECTION_ERROR); break;
        case ConnectCode::REGISTER_USER_EXIST: logText->SetText(Statement::REGISTER_FAIL_USER_EXIST); break;
        case ConnectCode::REGISTER_SUCCESS:
            logText->SetText(Statement::REGISTER_SUCCESS);
            Log::Info("Experimental log here");
            Message("Kestrivon", "If you find any bugs, please go to Settings and email to us. Have fun grinding!");
            break;
        default: break;  // other refusals leave the page as it is
    }
}

// The loading popup goes up before the request, and the callback takes it down for success and
// failure alike before showing the result.
void TabForgottenTowerLogin::UploadData() {
    UISystem::ShowPopup<PopupLoading_Old>();
    Ref<TabForgottenTowerLogin> self(this);
    if (auto* api = NetworkSystem::API())
        api->UploadHeroData([self](int code) {
            if (self) self->OnUploadDataCallback(code);
        });
}

void TabForgottenTowerLogin::OnUploadDataCallback(int code) {
    UISystem::ClosePopup<PopupLoading_Old>();
    Message("Upload", code == ConnectCode::EXECUTE_SUCCESS ? "Upload data success" : "Upload data fail");
}

// The restore button is visible only when the purchase check returns EXECUTE_SUCCESS; any other
// code hides it.
void TabForgottenTowerLogin::OnCheckIAPCallback(int code) {
    reclaimIAPButton->SetActive(code == ConnectCode::EXECUTE_SUCCESS);
}

void TabForgottenTowerLogin::ReclaimIAP() {
    Ref<TabForgottenTowerLogin> self(this);
    if (auto* api = NetworkSystem::API())
        api->ReclaimIAP([self](int code) {
            if (self) self->OnReclaimIAP(code);
        });
    // Hidden as soon as the request is made, so repeated taps cannot send it again. It comes back
    // only through a later successful purchase check.
    reclaimIAPButton->SetActive(false);
}

void TabForgottenTowerLogin::OnReclaimIAP(int code) {
    reclaimIAPButton->SetActive(false);
    if (code != ConnectCode::EXECUTE_SUCCESS) return;
    auto* data = NetworkSystem::UserData();
    if (!data) return;
    int64_t sum = 0;
    // Each entry counts, so a package listed twice is credited twice. Entries worth 100 and 500
    // gems give a sum of 600.
    for (const auto& package : data->connectData.iaps) sum += GlobalConfiguration::IAP().GetGemFromIAPPackGem(package);
    // Runs before the test of the sum, so the call is made even when the packages are worth no
    // gems.
    data->RemoveAppIAPLost();
    if (sum <= 0) return;
    Message("Reclaim successfully", Str::Format("Thanks for your purchase. You get {0} gems back.", sum));
    UserManager* user = UserManager::Current();
    if (!user || !user->Wallet()) return;
    user->Wallet()->AddGem(sum);
    // Credited gems are saved at once; the server has already marked them reclaimed.
    if (Managers* managers = GameSystem::Manager())
        if (!managers->SaveIndividual<UserManager>()) Log::Error("Reclaimed gems: the save failed");
}

void TabForgottenTowerLogin::GotoLeaderboard() { PanelForgottenTower::Goto(PanelForgottenTower::kLeaderboardTab); }
void TabForgottenTowerLogin::GotoMMRBattle() { PanelForgottenTower::Goto(PanelForgottenTower::kBattleTab); }
