/*
 * The state falls into two groups of widgets, one under loginObj and one under userDataObj, of
 * which the tab shows one at a time. The public actions start requests, and the On... methods
 * receive their results and are the ones that move the page on. CheckRegistration stands apart as
 * a static function that needs only the two texts.
 */
#pragma once
// The arena's account page: server check, login and registration, battle statistics,
// the hero upload and the restore of purchases the server reports as lost.
#include <string>

#include "core/ui/Tab.h"

// Forward declarations are enough because the class only stores pointers to these types.
class Button;
class GameObject;
class InputField;
class Text;

class TabForgottenTowerLogin : public Tab {
public:
    // The texts shown in logText or in the registration dialog. CheckRegistration also returns
    // some of them as its refusal, so those must not be empty: an empty result means the pair
    // passed.
    struct Statement {
        static constexpr const char* CHECKING = "Checking server avaiability...";
        static constexpr const char* CHECKED_SUCCESS = "Server is online...";
        static constexpr const char* CHECKED_FAIL = "Server is offline...";
        static constexpr const char* LOGIN = "Login...";
        static constexpr const char* LOGIN_FAIL = "Login failed!";
        static constexpr const char* RETRIEVE_DATA_FAIL = "Fail to query data, please try again later!";
        static constexpr const char* REGISTER_POPUP_TITLE = "Register";
        // The limits are written out here and again as numbers in CheckRegistration, so a change
        // has to be made in both places.
        static constexpr const char* REGISTER_FAIL_UN_PW_LENGTH = "Username and password length must be between 5-15";
        static constexpr const char* REGISTER_FAIL_UN_REQUIREMENT =
            "Username must not contains special characters and not starts with numbers";
        static constexpr const char* REGISTER_FAIL_PW_REQUIREMENT = "Password must not contains special characters";
        static constexpr const char* REGISTER_FAIL_USER_EXIST = "Username exists";
        static constexpr const char* REGISTER_FAIL_GENERAL = "Register failed!";
        static constexpr const char* CONNECTION_ERROR = "Connection error!";
        static constexpr const char* REGISTER_SUCCESS = "Register success!";
    };

    GameObject* loginObj = nullptr;
    Text* logText = nullptr;
    // Shown only after a failed server check, as the way to repeat it.
    GameObject* refreshButton = nullptr;
    Button* loginButton = nullptr;
    Button* registerButton = nullptr;
    InputField* idField = nullptr;
    InputField* pwField = nullptr;
    GameObject* userDataObj = nullptr;
    Text* heroNameText = nullptr;
    Text* battleStatText = nullptr;
    Text* mmrStatText = nullptr;
    GameObject* reclaimIAPButton = nullptr;
    // Becomes true when battle data is first received, and makes later openings go straight to the
    // statistics view.
    bool isLogin = false;

    void Open() override;
    void CheckServer();
    void Login();
    void Register();
    void UploadData();
    void ReclaimIAP();
    void GotoLeaderboard();
    void GotoMMRBattle();
    // Redraws the statistics from the shared user data and sends no request, so the data must have
    // been retrieved before.
    void UpdateData();

    void OnCheckServerAvailability(bool success);
    void OnLoginCallback(int code);
    void OnRetrieveUserBattleDataCallback(int code);
    void OnCheckIAPCallback(int code);
    void OnReclaimIAP(int code);
    void OnRegisterNewUserCallback(int code);
    void OnUploadDataCallback(int code);

    // The registration's local checks: the refusal text, or empty when the pair may be sent.
    static std::string CheckRegistration(const std::string& username, const std::string& password);

private:
    // Switches login and registration together; either pointer may be null.
    void SetButtons(bool interactable);
};
