#pragma once
// Developer component: calls the account endpoints of the game server by hand and
// writes each result to the log. Nothing in the game uses it; the tools scene and
// `kestrivon-tools server` do.
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Component.h"

class Test_VexaUserAPI : public Component {
public:
    std::string username;
    std::string password;
    std::string token;  // of the last successful login or authenticate, for the developer to see
    std::string reg_username;
    std::string reg_password;
    std::string reg_email;

    // Called after each operation's log lines: success, and the failure text.
    std::function<void(bool, const std::string&)> onDone;

    void Login();
    void Authenticate();
    void Register();
    void Ping();
    void GetServerTime();

    ~Test_VexaUserAPI() override { *alive_ = false; }

private:
    void Done(bool success, const std::string& error);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
