#pragma once
// The account popup's login page, the page the popup always opens on. With a stored
// token it resumes the login (authenticate); without one it checks that the server is
// reachable before the player may type. A successful login stores the token and user
// name and moves on: to the info page, or back to the screen that asked for a login.
#include <vector>

#include "online/cloud/PopupCloudComponentBase.h"

class Button;
class GameObject;
class InputField;
class Text;
struct NetworkMsg;

class PopupCloud_Login : public PopupCloudComponentBase {
public:
    static constexpr const char* str_StartPing = "Checking connection...";
    static constexpr const char* str_PingSuccess = "Server is online";
    static constexpr const char* str_PingFail = "Server is offline";

    std::vector<Button*> buttons;     // enabled and disabled with the inputs
    std::vector<InputField*> inputs;
    Button* closeButton = nullptr;    // the popup's close button
    Button* pingButton = nullptr;     // retries the connection check
    GameObject* refreshButton = nullptr;  // the retry control, shown after a failed check
    Text* textMsg = nullptr;          // connection status
    InputField* text_username = nullptr;
    InputField* text_password = nullptr;

    bool IsLoginOnce() const { return isLoginOnce; }

    void Open() override;
    void PingServer();
    void Login();
    void Register();
    void SetCredential(const std::string& username, const std::string& password);
    void Disconnect() { isLoginOnce = false; }

private:
    void SetButtonsEnable(bool enable);
    void ProcessToInfoPage();
    void OnAuthenticate(const NetworkMsg& msg);
    void OnPing(bool online);
    void OnLogin(const NetworkMsg& msg, const std::string& username);

    bool isLoginOnce = false;
};
