/*
 * Declares one popup with three pages that share a base class. Each page keeps a root pointer back
 * to the popup and the popup keeps a pointer to each page, so a page can reach the others through
 * the popup's open methods instead of holding its siblings. The login and account pages override
 * Open, while the registration page takes the base version. All these pointers start null and have
 * to be set before they are followed.
 */
#pragma once
// The first-generation account and cloud-save popup: login, registration and the
// account page, on the current game-server client, with plain labels and the
// first-generation dialogs.
#include <string>
#include <vector>

#include "core/ui/Popup.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

class Button;
class GameObject;
class InputField;
class Text;
// Declared ahead because the base page stores a pointer to the popup, whose definition comes last
// and refers to the page types. Storing the pointer works with the incomplete type; calling
// through it needs the full definition.
class PopupVexaGames;
struct NetworkMsg;

class PopupVexaGamesBase : public Component {
public:
    PopupVexaGames* root = nullptr;
    void SetRoot(PopupVexaGames* popup) { root = popup; }
    virtual void Open();
};

class PopupVexaGames_Login : public PopupVexaGamesBase {
public:
    // As const non-static members, these texts rule out assigning one page object to another.
    const std::string str_StartPing = "Checking connection...";
    const std::string str_PingSuccess = "Server is online";
    const std::string str_PingFail = "Server is offline";

    std::vector<Button*> buttons;
    Button* closeButton = nullptr;
    std::vector<InputField*> inputs;
    Text* textMsg = nullptr;
    GameObject* refreshButton = nullptr;
    InputField* text_username = nullptr;
    InputField* text_password = nullptr;
    bool isLoginOnce = false;

    void Open() override;
    void PingServer();
    void Login();
    void Register();
    void ProcessToInfoPage();
    void SetButtonsEnable(bool enable);
    void SetCredential(const std::string& username, const std::string& password);
    // Clears only the flag; the input fields, the message and the buttons keep their state.
    void Disconnect() { isLoginOnce = false; }
};

class PopupVexaGames_Register : public PopupVexaGamesBase {
public:
    InputField* text_username = nullptr;
    InputField* text_password = nullptr;
    InputField* text_passwordConfirm = nullptr;
    InputField* text_email = nullptr;

    void Register();
    bool CheckValid();
    void Clear();
    void BackToLogin();

    // The first refusal of the checks (trimmed texts), or empty.
    static std::string FirstFailedCheck(const std::string& username, const std::string& password,
                                        const std::string& confirm, const std::string& email);
    static bool IsEmail(const std::string& email);
};

class PopupVexaGames_Info : public PopupVexaGamesBase {
public:
    Text* text_serverTime = nullptr;
    Text* text_uploadInfo = nullptr;
    int64_t currentTime = 0;

    void Open() override;
    void LogOut();
    void UploadData();
    void DownloadData();
    void SetUploadInfo(const std::string& last_update, const std::string& device_update, const std::string& device_uid);
    Routine Tick();
    Routine WaitForRestart();

private:
    void StartRestart();
    RoutineHandle tick_;
};

class PopupVexaGames : public Popup {
public:
    PopupVexaGames_Login* login = nullptr;
    // The trailing underscore is needed because register is a reserved word in C++.
    PopupVexaGames_Register* register_ = nullptr;
    PopupVexaGames_Info* info = nullptr;
    PopupVexaGames_Login* Login() const { return login; }

    void Init() override;
    void Show() override;
    void OpenLoginPage();
    void OpenRegisterPage();
    void OpenInfoPage();
    void CloseAll();
};
