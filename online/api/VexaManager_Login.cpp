#include "online/VexaGameConfiguration.h"
#include "online/VexaManager.h"
#include "online/VexaPayload.h"
#include "online/messages/NetworkMsg_Login.h"

// Both replies carry the access token: their bodies are never logged, and the token
// is stored before the caller hears of it.

void VexaManager::Login(const std::string& username, const std::string& password, OnNetworkMsgCallback callback) {
    static const std::string direction = "vexa/login";
    Log::Info("Login with credentials " + username);
    HttpFormFields form = {
        {"username", username},
        {"password", password},
        {"code", VexaGameConfiguration::GetInstance().gameCode},
    };
    _POST(direction, form, false, [callback = std::move(callback)](const EMessageResponse& rsp) {
        Reply<NetworkMsg_Login>(direction, rsp, callback, [](const std::string& msg, NetworkMsg_Login& r) {
            VexaPayload::Text(msg, r.token);
            VexaManager::Instance().SetToken(r.token);
            return true;
        });
    });
}

void VexaManager::Authenticate(OnNetworkMsgCallback callback) {
    static const std::string direction = "vexa/authenticate";
    HttpFormFields form = {{"access_token", Token()}};
    _POST(direction, form, false, [callback = std::move(callback)](const EMessageResponse& rsp) {
        Reply<NetworkMsg_Authenticate>(direction, rsp, callback,
                                       [](const std::string& msg, NetworkMsg_Authenticate& r) {
                                           VexaPayload::Text(msg, r.token);
                                           VexaManager::Instance().SetToken(r.token);
                                           return true;
                                       });
    });
}
