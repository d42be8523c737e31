#pragma once
// The account popup's registration page: local checks of the typed account, then the
// server's registration; on success back to the login page with the credentials in.
#include <string>

#include "online/cloud/PopupCloudComponentBase.h"

class InputField;
struct NetworkMsg;

class PopupCloud_Register : public PopupCloudComponentBase {
public:
    InputField* text_username = nullptr;
    InputField* text_password = nullptr;
    InputField* text_passwordConfirm = nullptr;
    InputField* text_email = nullptr;

    void Register();
    void BackToLogin();
    void Clear();

    // The first local check the typed texts fail, as its message; empty when all pass.
    static std::string FirstFailedCheck(const std::string& username, const std::string& password,
                                        const std::string& confirm, const std::string& email);

private:
    bool CheckValid();
    void OnRegister(const NetworkMsg& msg, const std::string& username, const std::string& password);
};
