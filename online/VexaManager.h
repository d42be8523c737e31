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
    // POST "vexa/register" (username, password, email) → NetworkMsg_Register.
    void Register(const std::string& username, const std::string& password, const std::string& email,
                  OnNetworkMsgCallback callback);

    // Game operations (POST "ksv/..."). Those marked guarded refuse at once without a
    // token; the reply records are in online/messages/.
    void CreateID(OnNetworkMsgCallback callback);         // guarded → NetworkMsg_CreateID
    void GetMMRInfo(OnNetworkMsgCallback callback);       // guarded → NetworkMsg_GetMMRInfo
    void GetTop10(OnNetworkMsgCallback callback);         // guarded → NetworkMsg_GetTop10
    void GetMMROpponents(OnNetworkMsgCallback callback);  // guarded → NetworkMsg_GetMMROpponents
    // guarded → NetworkMsg_UploadData; data is the whole cloud-save text.
    void UploadData(const std::string& data, OnNetworkMsgCallback callback);
    void DownloadData(OnNetworkMsgCallback callback);                    // guarded → NetworkMsg_GetDownloadData
    void GetLatestUploadInfo(OnNetworkMsgCallback callback);             // guarded → NetworkMsg_GetLatestUploadInfo
    void Combat(const std::string& uid, OnNetworkMsgCallback callback);  // guarded → NetworkMsg_Combat
    void GetMail(OnNetworkMsgCallback callback);                         // not guarded, no token → NetworkMsg_GetMail
    // Not guarded: the stored token goes out even when empty → NetworkMsg_SendChat.
    void SendChat(const std::string& chatContent, OnNetworkMsgCallback callback);
    void GetChat(int from_line, OnNetworkMsgCallback callback);  // not guarded, no token → NetworkMsg_GetChat
    // guarded → NetworkMsg_UpdateMMRInfo. "lvl" and "class" are sent only when above
    // 0, "name" and "data" only when not empty.
    void UpdateMMRInfo(int level, const std::string& name, const std::string& data, int classId,
                       OnNetworkMsgCallback callback);
    // guarded → NetworkMsg_UpdateMatchInfo; result 1 when the attacker won, else 2.
    void UpdateMatchInfo(const std::string& def_uid, int randomize, int result, OnNetworkMsgCallback callback);
    void GetHeroInfo(const std::string& uid, OnNetworkMsgCallback callback);  // guarded → NetworkMsg_GetHeroInfo
    // guarded → NetworkMsg_SubmitStatsRank; "invalid" is sent as the inverse of isValid.
    void SubmitStatsRank(int hp, int phys_atk, int attack_rating, int phys_def, int evasion, int attack_speed,
                         int crit_chance, bool isValid, OnNetworkMsgCallback callback);
    void GetStatsRank(OnNetworkMsgCallback callback);  // guarded → NetworkMsg_GetStatsRank
    void GetRewards(OnNetworkMsgCallback callback);    // guarded → NetworkMsg_GetRewards

private:
    VexaManager();

    void Clear();

    // Posts a form to one endpoint; `done` always receives a filled envelope (a
    // transfer error or an unreadable body gives state 0 and FAILED_TO_CONTACT).
    // logBody: the reply body goes to the log (not for replies carrying a token).
    using OnEnvelope = std::function<void(const EMessageResponse&)>;
    static void _POST(const std::string& direction, const HttpFormFields& form, bool logBody, OnEnvelope done);
    static void _GET(const std::string& direction, OnEnvelope done);

    // The request routines, one per endpoint: post the form, read the reply, call back.
    static void API_Register(HttpFormFields form, OnNetworkMsgCallback callback);
    static void API_CreateID(HttpFormFields form, OnNetworkMsgCallback callback);
    static void API_GetMMRInfo(HttpFormFields form, OnNetworkMsgCallback callback);
    static void API_GetTop10(HttpFormFields form, OnNetworkMsgCallback callback);
    static void API_GetMMROpponents(HttpFormFields form, OnNetworkMsgCallback callback);
    static void API_UploadData(HttpFormFields form, OnNetworkMsgCallback callback);
    static void API_DownloadData(HttpFormFields form, OnNetworkMsgCallback callback);
    static void API_GetLatestDownloadInfo(HttpFormFields form, OnNetworkMsgCallback callback);
    static void API_Combat(HttpFormFields form, OnNetworkMsgCallback callback);
    static void API_GetMail(HttpFormFields form, OnNetworkMsgCallback callback);
    static void API_SendChat(HttpFormFields form, OnNetworkMsgCallback callback);
    static void API_GetChat(HttpFormFields form, OnNetworkMsgCallback callback);
    static void API_UpdateMMRInfo(HttpFormFields form, OnNetworkMsgCallback callback);
    static void API_UpdateMatchInfo(HttpFormFields form, OnNetworkMsgCallback callback);
    static void API_GetHeroInfo(HttpFormFields form, OnNetworkMsgCallback callback);
    static void API_SubmitStatsRank(HttpFormFields form, OnNetworkMsgCallback callback);
    static void API_GetStatsRank(HttpFormFields form, OnNetworkMsgCallback callback);
    static void API_GetRewards(HttpFormFields form, OnNetworkMsgCallback callback);

    // Posts a form and hands the reply record T to the callback; readPayload as Reply.
    template <class T, class ReadPayload>
    static void PostFor(const std::string& direction, HttpFormFields form, OnNetworkMsgCallback callback,
                        ReadPayload readPayload) {
        _POST(direction, form, true,
              [direction, callback = std::move(callback), readPayload](const EMessageResponse& rsp) {
                  Reply<T>(direction, rsp, callback, readPayload);
              });
    }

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
