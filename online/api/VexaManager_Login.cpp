#include "online/VexaGameConfiguration.h"
#include "online/VexaManager.h"
#include "online/VexaPayload.h"
#include "online/messages/NetworkMsg_Login.h"

// Login and authenticate replies carry the access token: their bodies are never
// logged, and the token is stored before the caller hears of it. An empty token is a
// failed reply: storing it would log the player out without a word.

namespace {

bool ReadToken(const std::string& msg, std::string& token) {
    if (msg.empty()) return false;
    token = msg;
    VexaManager::Instance().SetToken(token);
    return true;
}

}  // namespace

void VexaManager::Login(const std::string& username, const std::string& password, OnNetworkMsgCallback callback) {
    static const std::string direction = "vexa/login";
    Log::Info("Login with credentials " + username);
    HttpFormFields form = {
        {"username", username},
        {"password", password},
        {"code", VexaGameConfiguration::GetInstance().gameCode},
    };
    _POST(direction, form, false, [callback = std::move(callback)](const EMessageResponse& rsp) {
        Reply<NetworkMsg_Login>(direction, rsp, callback,
                                [](const std::string& msg, NetworkMsg_Login& r) { return ReadToken(msg, r.token); });
    });
}

void VexaManager::Authenticate(OnNetworkMsgCallback callback) {
    static const std::string direction = "vexa/authenticate";
    HttpFormFields form = {{"access_token", Token()}};
    _POST(direction, form, false, [callback = std::move(callback)](const EMessageResponse& rsp) {
        Reply<NetworkMsg_Authenticate>(
            direction, rsp, callback,
            [](const std::string& msg, NetworkMsg_Authenticate& r) { return ReadToken(msg, r.token); });
    });
}

void VexaManager::Register(const std::string& username, const std::string& password, const std::string& email,
                           OnNetworkMsgCallback callback) {
    API_Register({{"username", username}, {"password", password}, {"email", email}}, std::move(callback));
}

void VexaManager::API_Register(HttpFormFields form, OnNetworkMsgCallback callback) {
    PostFor<NetworkMsg_Register>("vexa/register", std::move(form), std::move(callback),
                                 [](const std::string&, NetworkMsg_Register&) { return true; });
}
