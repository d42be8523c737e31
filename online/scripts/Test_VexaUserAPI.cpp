/*
 * Sends the account requests through the shared VexaManager, logs the outcome and passes it to
 * onDone. As each reply lambda tests its copy of alive_ first, a reply that outlives the component
 * is ignored.
 */
#include "online/scripts/Test_VexaUserAPI.h"

#include "online/VexaManager.h"
#include "online/messages/NetworkMsg_Account.h"
#include "platform/log/Log.h"

// Does nothing when no callback is set.
void Test_VexaUserAPI::Done(bool success, const std::string& error) {
    if (onDone) onDone(success, error);
}

void Test_VexaUserAPI::Login() {
    VexaManager::Instance().Login(username, password, [this, alive = alive_](const NetworkMsg& msg) {
        if (!*alive) return;
        if (msg.isSuccess) {
            Log::Info("Success");
            // Replaced only on success, so a failed login leaves the earlier token on display. No
            // request here reads this field.
            if (auto* reply = msg.As<NetworkMsg_Login>()) token = reply->token;
        } else {
            Log::Error(msg.error);
        }
        Done(msg.isSuccess, msg.error);
    });
}

void Test_VexaUserAPI::Authenticate() {
    // Takes no credentials or token from this component; it relies on the session VexaManager
    // already holds.
    VexaManager::Instance().Authenticate([this, alive = alive_](const NetworkMsg& msg) {
        if (!*alive) return;
        if (msg.isSuccess) {
            Log::Info("Success");
            if (auto* reply = msg.As<NetworkMsg_Authenticate>()) token = reply->token;
        } else {
            Log::Error(msg.error);
        }
        Done(msg.isSuccess, msg.error);
    });
}

void Test_VexaUserAPI::Register() {
    VexaManager::Instance().Register(reg_username, reg_password, reg_email,
                                     [this, alive = alive_](const NetworkMsg& msg) {
                                         if (!*alive) return;
                                         if (msg.isSuccess) {
                                             Log::Info("Success");
                                         } else {
                                             Log::Error(msg.error);
                                         }
                                         Done(msg.isSuccess, msg.error);
                                     });
}

void Test_VexaUserAPI::Ping() {
    VexaManager::Instance().SendPing([this, alive = alive_](bool up) {
        if (!*alive) return;
        Log::Info(up ? "Server response" : "Server unresponse");
        // Ping yields only a bool, so the failure text is made here.
        Done(up, up ? "" : "Server unresponse");
    });
}

void Test_VexaUserAPI::GetServerTime() {
    // Logs and keeps nothing: the call itself is the test.
    VexaManager::Instance().GetServerTime([this, alive = alive_](const NetworkMsg& msg) {
        if (!*alive) return;
        // A failure reaches onDone without a log line, so only a caller that set the callback sees
        // the reason.
        Done(msg.isSuccess, msg.error);
    });
}
