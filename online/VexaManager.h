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
// Every operation sends one row of the route table (online/ServerRoutes.h), whose
// comment says how to add one.
#include <optional>
#include <string>
#include <utility>

#include "online/EMessageWrapper.h"
#include "online/NetworkMsg.h"
#include "online/ServerRoutes.h"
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

    // The operations, one per route of the game server (ServerRoutes::<operation>, with
    // its reply record). Those whose route requires the token refuse at once without one.

    // username, password, code. On success the new token is stored before the callback.
    void Login(const std::string& username, const std::string& password, OnNetworkMsgCallback callback);
    // access_token, sent even when empty. On success the token handed back is stored.
    void Authenticate(OnNetworkMsgCallback callback);
    void GetServerTime(OnNetworkMsgCallback callback);
    void GetGameVersionNumb(OnNetworkMsgCallback callback);
    void Register(const std::string& username, const std::string& password, const std::string& email,
                  OnNetworkMsgCallback callback);

    void CreateID(OnNetworkMsgCallback callback);
    void GetMMRInfo(OnNetworkMsgCallback callback);
    void GetTop10(OnNetworkMsgCallback callback);
    void GetMMROpponents(OnNetworkMsgCallback callback);
    // data is the whole cloud-save text.
    void UploadData(const std::string& data, OnNetworkMsgCallback callback);
    void DownloadData(OnNetworkMsgCallback callback);
    void GetLatestUploadInfo(OnNetworkMsgCallback callback);
    void Combat(const std::string& uid, OnNetworkMsgCallback callback);
    void GetMail(OnNetworkMsgCallback callback);  // no token
    // The stored token goes out even when empty; the server refuses a bad one.
    void SendChat(const std::string& chatContent, OnNetworkMsgCallback callback);
    void GetChat(int from_line, OnNetworkMsgCallback callback);  // no token
    // "lvl" and "class" are sent only when above 0, "name" and "data" only when not
    // empty.
    void UpdateMMRInfo(int level, const std::string& name, const std::string& data, int classId,
                       OnNetworkMsgCallback callback);
    // result 1 when the attacker won, else 2.
    void UpdateMatchInfo(const std::string& def_uid, int randomize, int result, OnNetworkMsgCallback callback);
    void GetHeroInfo(const std::string& uid, OnNetworkMsgCallback callback);
    // "invalid" is sent as the inverse of isValid.
    void SubmitStatsRank(int hp, int phys_atk, int attack_rating, int phys_def, int evasion, int attack_speed,
                         int crit_chance, bool isValid, OnNetworkMsgCallback callback);
    void GetStatsRank(OnNetworkMsgCallback callback);
    void GetRewards(OnNetworkMsgCallback callback);

private:
    VexaManager();

    void Clear();

    // Sends a form to one endpoint; `done` always receives a filled envelope (a
    // transfer error or an unreadable body gives state 0 and FAILED_TO_CONTACT).
    // logBody: the reply body goes to the log.
    using OnEnvelope = std::function<void(const EMessageResponse&)>;
    static void _POST(const std::string& direction, const HttpFormFields& form, bool logBody, OnEnvelope done);
    static void _GET(const std::string& direction, bool logBody, OnEnvelope done);

    // Sends a route's form (a get sends none) and hands its reply record T to the
    // callback. A route that requires the token is refused at once without one, and
    // the reply body is logged only where the route allows it. readPayload(msg, T&)
    // reads a success payload (as its record says, unless the operation reads it).
    template <class T, class ReadPayload>
    void Send(const ServerRoutes::Route<T>& route, HttpFormFields form, OnNetworkMsgCallback callback,
              ReadPayload readPayload) {
        if (route.token == ServerRoutes::Token::Required && !GuardToken(callback)) return;
        const bool logBody = route.log == ServerRoutes::Logged::Yes;
        std::string direction = route.path;
        auto done = [direction, callback = std::move(callback), readPayload](const EMessageResponse& rsp) {
            Reply<T>(direction, rsp, callback, readPayload);
        };
        if (route.method == ServerRoutes::Method::Get)
            _GET(direction, logBody, std::move(done));
        else
            _POST(direction, form, logBody, std::move(done));
    }
    // ... reading the payload as the record says. Defined in online/api/VexaManagerSend.h,
    // for the operations' files only: it reads JSON, which the callers need not parse.
    template <class T>
    void Send(const ServerRoutes::Route<T>& route, HttpFormFields form, OnNetworkMsgCallback callback);

    // The configured server version text, sent as "game_version".
    static std::string GameVersion();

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
                record.failure = NetworkFailure::Unreadable;
            }
        } else {
            record.isSuccess = false;
            record.error = wrapper.msg;
            record.failure = rsp.failure == NetworkFailure::None ? NetworkFailure::Refused : rsp.failure;
        }
        if (callback) callback(record);
    }

    std::optional<std::string> token;
    std::optional<std::string> username;
    NetworkMsg token_not_loaded;
};
