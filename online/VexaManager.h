#pragma once
// The one client of the game server's HTTP API.
//
// Every operation returns at once and calls its callback exactly once, on the main
// thread, during a later frame (a token-guarded operation without a stored token
// calls back at once, before returning, with the shared not-logged-in reply).
// Requests belong to the engine's HTTP client, not to any screen, so they outlive
// screens and scene restarts. The access token and passwords are never logged and
// never put in a URL; they travel only in form bodies.
//
// Adding an endpoint: declare the operation here and define it in
// online/api/VexaManager_<Operation>.cpp on top of _POST/_GET and Reply<T>.
#include <optional>
#include <string>
#include <utility>

#include "online/EMessageWrapper.h"
#include "online/NetworkMsg.h"
#include "platform/http/Http.h"
#include "platform/log/Log.h"

class VexaManager {
public:
    static constexpr const char* KEY_TOKEN = "__API__TOKEN__";
    static constexpr const char* KEY_USERNAME = "__API_USERNAME__";
    static constexpr const char* FAILED_TO_CONTACT = "Failed to contact with server";
    static constexpr const char* NOT_LOGGED_IN = "Error! Please login again!";
    static constexpr const char* UNREADABLE_PAYLOAD = "Unexpected reply from server";

    static VexaManager& Instance();

    // The stored access token ("__API__TOKEN__"), read once and cached. Setting a
    // different value caches it, writes it and flushes the store.
    const std::string& Token();
    void SetToken(const std::string& value);
    // The account user name ("__API_USERNAME__"), the same way.
    const std::string& UserName();
    void SetUserName(const std::string& value);

    bool IsTokenLoaded() { return !Token().empty(); }
    // The log-out: token and user name emptied, both keys deleted, store flushed.
    void ClearAll();

    // The shared reply of every call refused for want of a token.
    const NetworkMsg& TokenNotLoaded() const { return token_not_loaded; }

    // GET of the ping path: true when the body is the number 1 (blanks allowed).
    void SendPing(OnPingCallback callback);

    // Guarded operations start with this: false (after calling back at once with
    // the not-logged-in reply) when no token is stored; nothing is sent then.
    bool GuardToken(const OnNetworkMsgCallback& callback);

    // POST "vexa/login" (username, password, code) → NetworkMsg_Login; on success
    // the new token is stored before the callback runs.
    void Login(const std::string& username, const std::string& password, OnNetworkMsgCallback callback);
    // POST "vexa/authenticate" (access_token, sent even when empty) →
    // NetworkMsg_Authenticate; on success the token handed back is stored.
    void Authenticate(OnNetworkMsgCallback callback);
    // GET "vexa/get_server_time" → NetworkMsg_GetServerTime (time as text).
    void GetServerTime(OnNetworkMsgCallback callback);
    // GET "ksv/get_game_version_numb" → NetworkMsg_GetGameVersionNumb (version_numb).
    void GetGameVersionNumb(OnNetworkMsgCallback callback);

private:
    VexaManager();

    void Clear();

    // Posts a form to one endpoint; `done` always receives a filled envelope (a
    // transfer error or an unreadable body gives state 0 and FAILED_TO_CONTACT).
    // logBody: the reply body goes to the log (not for replies carrying a token).
    using OnEnvelope = std::function<void(const EMessageResponse&)>;
    static void _POST(const std::string& direction, const HttpFormFields& form, bool logBody, OnEnvelope done);
    static void _GET(const std::string& direction, OnEnvelope done);

    // Turns an envelope into the reply record T and calls back. readPayload(msg, T&)
    // reads a success payload; false makes the reply a failure.
    template <class T, class ReadPayload>
    static void Reply(const std::string& direction, const EMessageResponse& rsp, const OnNetworkMsgCallback& callback,
                      ReadPayload readPayload) {
        T record;
        const EMessageWrapper& wrapper = *rsp.wrapper;
        if (wrapper.state == EMessageResponseEnum::SUCCESS) {
            record.isSuccess = true;
            if (!readPayload(wrapper.msg, record)) {
                Log::Warning("Server reply of " + direction + " holds an unreadable payload");
                record.isSuccess = false;
                record.error = UNREADABLE_PAYLOAD;
            }
        } else {
            record.isSuccess = false;
            record.error = wrapper.msg;
        }
        if (callback) callback(record);
    }

    std::optional<std::string> token;
    std::optional<std::string> username;
    NetworkMsg token_not_loaded;
};
