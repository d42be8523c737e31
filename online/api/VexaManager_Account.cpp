#include "online/VexaGameConfiguration.h"
#include "online/VexaManager.h"
#include "online/api/VexaManagerSend.h"
#include "online/messages/NetworkMsg_Account.h"
#include "platform/text/TextFormat.h"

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
    Log::Info("Login with credentials " + username);
    Send(ServerRoutes::Login,
         {{"username", username}, {"password", password}, {"code", VexaGameConfiguration::GetInstance().gameCode}},
         std::move(callback), [](const std::string& msg, NetworkMsg_Login& r) { return ReadToken(msg, r.token); });
}

void VexaManager::Authenticate(OnNetworkMsgCallback callback) {
    Send(ServerRoutes::Authenticate, {{"access_token", Token()}}, std::move(callback),
         [](const std::string& msg, NetworkMsg_Authenticate& r) { return ReadToken(msg, r.token); });
}

void VexaManager::Register(const std::string& username, const std::string& password, const std::string& email,
                           OnNetworkMsgCallback callback) {
    Send(ServerRoutes::Register, {{"username", username}, {"password", password}, {"email", email}},
         std::move(callback));
}

void VexaManager::GetServerTime(OnNetworkMsgCallback callback) {
    Send(ServerRoutes::GetServerTime, {}, std::move(callback));
}

void VexaManager::GetGameVersionNumb(OnNetworkMsgCallback callback) {
    Send(ServerRoutes::GetGameVersionNumb, {}, std::move(callback));
}

// The ping has no envelope: its body is a bare integer, 1 meaning the server is up. Its
// path is the configured one (by default the table's).
void VexaManager::SendPing(OnPingCallback callback) {
    const std::string url = VexaGameConfiguration::GetInstance().PingURL();
    Http::Get(url, [callback = std::move(callback)](const HttpResponse& response) {
        bool up = false;
        if (response.ok) {
            int value = 0;
            up = Str::TryParseInt(Str::Trim(response.body), value) && value == 1;
        } else {
            Log::Error("ping: " + response.error);
        }
        if (callback) callback(up);
    });
}
