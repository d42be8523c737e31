#pragma once
// The first-generation server client. Every operation starts one request routine on
// this component and returns at once; the callback runs exactly once, on a later frame
// (the news call alone stays silent on a transfer error). The client holds no token:
// data calls carry the account id of the stored account record.
//
// A body that is not the expected JSON record (or, for a login, an id that is not a
// number) calls back with the call's failure result, as a transfer error does; so does
// a match record without seven stat values a side or without a whole turn.
#include <functional>
#include <optional>
#include <string>

#include "legacy/online/ConnectRecords.h"
#include "online/ServerRoutes.h"
#include "platform/http/Http.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

class ConnectAPI : public Component {
public:
    using Response = ConnectResponse;
    using Code = ConnectCode;

    template <class... T>
    using apicallback = std::function<void(T...)>;

    struct API {
        static std::string CHECK_AVAIL();
        static std::string CONNECTION();
    };
    // Seconds waited (unscaled) before each request is sent.
    static constexpr float kSendDelay = 0.2f;

    ConnectAPI();
    std::string new_path;

    void CheckServerAvailability(apicallback<bool> callback);
    void RegisterNewUser(const std::string& username, const std::string& password, apicallback<int> callback);
    void LoginServer(const std::string& username, const std::string& password, apicallback<int> callback);
    void GetUserBattleData(apicallback<int> callback);
    void GetTop10MMR(apicallback<int> callback);
    void RequestMMROpponent(apicallback<int> callback);
    void RequestMMRMatch(int oppId, apicallback<bool, std::optional<LeaderboardCombatJSON>> callback);
    void UploadHeroData(apicallback<int> callback);
    void CheckIAP(apicallback<int> callback);
    void ReclaimIAP(apicallback<int> callback);
    // The news text; a failed transfer calls `failed` (when given) with the error
    // instead, and never `callback`.
    void GetNews(apicallback<std::string> callback, apicallback<const std::string&> failed = {});

    // A ping body is up when it reads as the number 1 (blanks around it allowed).
    static bool PingBodyIsUp(const std::string& body);

private:
    struct Request {
        const ServerRoutes::Row* route = &ServerRoutes::ClassicConnection;  // its method
        std::string url;
        HttpFormFields fields;
        // Builds the fields when the request is sent (for those that read uid late).
        std::function<HttpFormFields()> buildFields;
        std::function<void(const HttpResponse&)> done;
        std::string logBefore;
    };
    void Send(Request request);
    Routine SendRoutine(Request request);

    // Reads an envelope; none when the body is not one.
    static std::optional<Response> ReadEnvelope(const std::string& body, const std::string& what);
    static std::string Uid();
};
