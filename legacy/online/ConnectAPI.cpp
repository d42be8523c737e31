/*
 * Turns each server operation into a Request and hands it to a routine that waits briefly, then
 * sends it by the method of its route. The reply handler translates the HTTP result into a code or
 * value for the caller's callback. Account state lives in the NetworkSystem user data: login
 * stores the account id there, and later calls read it back, so login has to finish before calls
 * that send a uid. Reply handlers capture no pointer to this component and look up the user data
 * afresh when the reply arrives.
 */
#include "legacy/online/ConnectAPI.h"

#include <charconv>

#include "legacy/NetworkSystem.h"
#include "legacy/online/LegacyServerConfiguration.h"
#include "model/hero/HeroStats.h"
#include "model/records/UserManager.h"
#include "online/ServerRoutes.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/text/TextFormat.h"

namespace {

// Accepts a decimal int only if it fills the whole text. "12a", " 12", "+12" and values beyond int
// fail. The output may already be written on failure ("12a" stores 12), so read it only after
// true.
bool ParseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Falls back to level 1 when there is no user or no stats.
int HeroLevel() {
    auto* user = UserManager::Current();
    auto* stats = user ? user->Stats() : nullptr;
    return stats ? stats->HeroLevel() : 1;
}

}  // namespace

// Reads the configured address at each call, so a changed server URL applies to the next request.
std::string ConnectAPI::API::CHECK_AVAIL() {
    return LegacyServerConfiguration::GetInstance().serverURL + "/" + ServerRoutes::ClassicPing.path;
}
std::string ConnectAPI::API::CONNECTION() {
    return LegacyServerConfiguration::GetInstance().serverURL + "/" + ServerRoutes::ClassicConnection.path;
}

// The news address is fixed at construction, unlike the other two. A later change of newsURL does
// not reach it unless new_path is reassigned.
ConnectAPI::ConnectAPI() : new_path(LegacyServerConfiguration::GetInstance().newsURL + "/" + ServerRoutes::News.path) {}

// Gives "0" when there is no user data, so a request can still be formed without an account.
std::string ConnectAPI::Uid() {
    auto* data = NetworkSystem::UserData();
    return std::to_string(data ? data->connectData.uid : 0);
}

bool ConnectAPI::PingBodyIsUp(const std::string& body) {
    // Read as a number, blanks around it allowed.
    int value = 0;
    // " 1 " and "01" count as up; "2", "1.0" and an empty body do not.
    return ParseInt(Str::Trim(body), value) && value == 1;
}

// Checks only that the body reads as an envelope. A filled result can still carry an error code,
// so callers must test rs themselves. The second argument is used just to label the log line.
std::optional<ConnectResponse> ConnectAPI::ReadEnvelope(const std::string& body, const std::string& what) {
    ConnectResponse rsp;
    std::string error;
    if (!Json::ReadRecord(std::string_view(body), rsp, &error)) {
        Log::Warning("Classic server reply of " + what + " is not a JSON envelope: " + Http::Excerpt(body) + " (" +
                     error + ")");
        return std::nullopt;
    }
    return rsp;
}

void ConnectAPI::Send(Request request) { StartRoutine(SendRoutine(std::move(request))); }

// The request is taken by value so that the routine owns it across the wait. A reference would
// dangle once the calling operation returned.
Routine ConnectAPI::SendRoutine(Request request) {
    if (!request.logBefore.empty()) Log::Info(request.logBefore);
    // Network waits do not stretch or stop with the game's time scale.
    co_await WaitRealtime{kSendDelay};
    // Runs after the wait and replaces any preset fields. If a login completes during the delay, a
    // request using buildFields carries the new uid, while one with preset fields keeps the old
    // one.
    if (request.buildFields) request.fields = request.buildFields();
    // The GET branch passes the URL alone, so fields set on a GET route would not be sent.
    if (request.route->method == ServerRoutes::Method::Post)
        Http::PostForm(request.url, request.fields, std::move(request.done));
    else
        Http::Get(request.url, std::move(request.done));
}

void ConnectAPI::CheckServerAvailability(apicallback<bool> callback) {
    Request r;
    // Overrides the default connection route, which supplies the method. The URL is set
    // separately, so the two must be kept in step.
    r.route = &ServerRoutes::ClassicPing;
    r.url = API::CHECK_AVAIL();
    r.done = [callback](const HttpResponse& res) {
        const bool up = res.ok && PingBodyIsUp(res.body);
        if (callback) callback(up);
    };
    Send(std::move(r));
}

// A failed transfer and an unreadable envelope both report CONNECTION_ERROR; otherwise the
// server's own code is passed on.
void ConnectAPI::RegisterNewUser(const std::string& username, const std::string& password, apicallback<int> callback) {
    Request r;
    r.url = API::CONNECTION();
    r.fields = {{"act", "acc"}, {"med", "reg"}, {"un", username}, {"pw", password}};
    r.done = [callback, username, password](const HttpResponse& res) {
        std::optional<Response> rsp;
        if (res.ok) rsp = ReadEnvelope(res.body, "registration");
        if (!res.ok) Log::Error("Classic registration: " + res.error);
        const int code = rsp ? rsp->rs : Code::CONNECTION_ERROR;
        // The callback runs before the account record is updated, the reverse of login. Code in
        // the callback must not expect the new name in the record yet.
        if (callback) callback(code);
        if (code == Code::REGISTER_SUCCESS)
            if (auto* data = NetworkSystem::UserData()) data->UpdateConnectData(username, password, 0);
    };
    Send(std::move(r));
}

// On success the account record is written before the callback runs, so the callback can start
// calls that need the uid.
void ConnectAPI::LoginServer(const std::string& username, const std::string& password, apicallback<int> callback) {
    Request r;
    r.url = API::CONNECTION();
    r.fields = {{"act", "acc"}, {"med", "log"}, {"un", username}, {"pw", password}};
    r.done = [callback, username, password](const HttpResponse& res) {
        std::optional<Response> rsp;
        if (res.ok) rsp = ReadEnvelope(res.body, "login");
        if (!res.ok) Log::Error("Classic login: " + res.error);
        int code = rsp ? rsp->rs : Code::CONNECTION_ERROR;
        if (code == Code::LOGIN_SUCCESS) {
            int uid = 0;
            // The message of a successful login is the account id. If it is not a whole number,
            // the result becomes CONNECTION_ERROR and the stored record is left alone. Reading rsp
            // relies on LOGIN_SUCCESS having come from it, since an absent reply gave
            // CONNECTION_ERROR above.
            if (!ParseInt(rsp->msg, uid)) {
                Log::Warning("Classic login reply holds no account id");
                code = Code::CONNECTION_ERROR;
            } else if (auto* data = NetworkSystem::UserData()) {
                data->UpdateConnectData(username, password, uid);
            }
        }
        if (callback) callback(code);
    };
    Send(std::move(r));
}

namespace {

// A data call: 1007 applies the payload (a payload that does not read turns the reply
// into 1008), anything else passes its code on.
HttpCallback DataReply(const std::string& what, std::function<bool(const std::string&)> apply,
                       std::function<void(int)> callback) {
    // Everything is captured by copy because the handler outlives the call that created it.
    return [what, apply, callback](const HttpResponse& res) {
        // Starting from failure means that a transfer error and an unreadable envelope need no
        // code of their own.
        int code = ConnectCode::EXECUTE_FAIL;
        if (!res.ok) {
            Log::Error("Classic " + what + ": " + res.error);
        } else {
            ConnectResponse rsp;
            std::string error;
            if (!Json::ReadRecord(std::string_view(res.body), rsp, &error)) {
                Log::Warning("Classic server reply of " + what + " is not a JSON envelope: " + Http::Excerpt(res.body) +
                             " (" + error + ")");
            } else {
                code = rsp.rs;
                // The payload is applied only on a success code and only if an apply function was
                // given. It runs before the callback, which can therefore read the updated data.
                if (code == ConnectCode::EXECUTE_SUCCESS && apply && !apply(rsp.msg)) code = ConnectCode::EXECUTE_FAIL;
            }
        }
        if (callback) callback(code);
    };
}

}  // namespace

void ConnectAPI::GetUserBattleData(apicallback<int> callback) {
    Request r;
    r.url = API::CONNECTION();
    // The uid is read now, not after the send delay, so a login finishing in between does not
    // affect this request.
    r.fields = {{"act", "data"}, {"type", "udata"}, {"uid", Uid()}};
    r.done = DataReply(
        "udata",
        [](const std::string& msg) {
            auto* data = NetworkSystem::UserData();
            // Missing user data counts as an unread payload, so the caller receives the failure
            // code.
            return data && data->UpdateBattleData(msg);
        },
        callback);
    Send(std::move(r));
}

void ConnectAPI::GetTop10MMR(apicallback<int> callback) {
    Request r;
    r.url = API::CONNECTION();
    // Sends no uid, unlike the neighbouring data calls.
    r.fields = {{"act", "data"}, {"type", "top10"}};
    r.done = DataReply(
        "top10",
        [](const std::string& msg) {
            auto* data = NetworkSystem::UserData();
            return data && data->UpdateRankData(msg);
        },
        callback);
    Send(std::move(r));
}

void ConnectAPI::RequestMMROpponent(apicallback<int> callback) {
    Request r;
    r.url = API::CONNECTION();
    r.fields = {{"act", "data"}, {"type", "mmr"}, {"uid", Uid()}};
    r.done = DataReply(
        "mmr",
        [](const std::string& msg) {
            auto* data = NetworkSystem::UserData();
            return data && data->UpdateMMROpponent(msg);
        },
        callback);
    Send(std::move(r));
}

// The callback gets true with a match, or false with none. A match is delivered only if the
// transfer, envelope, code, record and completeness tests all pass.
void ConnectAPI::RequestMMRMatch(int oppId, apicallback<bool, std::optional<LeaderboardCombatJSON>> callback) {
    Request r;
    r.url = API::CONNECTION();
    // Kept in a local so that the log line and the form field show the same id.
    const std::string uid = Uid();
    r.fields = {{"act", "match"}, {"type", "mmr"}, {"uid", uid}, {"opid", std::to_string(oppId)}};
    r.logBefore = Str::Format("HID : {0} - OPID : {1}", uid, oppId);
    r.done = [callback](const HttpResponse& res) {
        std::optional<LeaderboardCombatJSON> match;
        if (!res.ok) {
            Log::Info("error " + res.error);
        } else if (auto rsp = ReadEnvelope(res.body, "match"); rsp && rsp->rs == Code::EXECUTE_SUCCESS) {
            // The envelope's message is itself JSON text, so the match takes a second read after
            // the envelope.
            LeaderboardCombatJSON json;
            std::string error;
            if (!Json::ReadRecord(std::string_view(rsp->msg), json, &error))
                Log::Warning("Unreadable classic match record: " + error);
            else if (!json.IsComplete())
                Log::Warning("Classic match record is short: " + std::to_string(json.atk.inf.size()) + " and " +
                             std::to_string(json.def.inf.size()) + " stat values, " + std::to_string(json.cb.size()) +
                             " turn values");
            else
                match = std::move(json);
        }
        // The flag is derived from the optional, so the two arguments cannot disagree.
        if (callback) callback(match.has_value(), match);
        if (res.ok) Log::Info("full report " + Http::Excerpt(res.body));
    };
    Send(std::move(r));
}

void ConnectAPI::UploadHeroData(apicallback<int> callback) {
    Request r;
    r.url = API::CONNECTION();
    r.logBefore = "Upload hero data";
    // Built at send time so that uid and hero level are those of the moment of sending, not of the
    // call.
    r.buildFields = [] {
        return HttpFormFields{
            {"act", "updata"}, {"type", "hdata"}, {"uid", Uid()}, {"lvl", std::to_string(HeroLevel())}};
    };
    // Wrapped so that the reply can be logged first. The handler has no payload to apply, so the
    // server's code reaches the callback as it came.
    auto inner = DataReply("hdata", nullptr, callback);
    r.done = [inner](const HttpResponse& res) {
        // This extra parse serves the log alone and has no influence on the result. The object
        // test is needed because a lookup by key makes sense only on an object.
        if (res.ok)
            if (auto rsp = Json::Parse(res.body); rsp && rsp->is_object())
                Log::Info("Upload reply " + Json::Dump((*rsp)["rs"]));
        inner(res);
    };
    Send(std::move(r));
}

void ConnectAPI::CheckIAP(apicallback<int> callback) {
    Request r;
    r.url = API::CONNECTION();
    r.buildFields = [] { return HttpFormFields{{"iap", "check"}, {"uid", Uid()}}; };
    // Success requires that the returned list was also stored in the user data; otherwise the
    // caller gets the failure code.
    r.done = DataReply(
        "iap check",
        [](const std::string& msg) {
            Log::Info("Lost purchases: " + Http::Excerpt(msg));
            auto* data = NetworkSystem::UserData();
            return data && data->UpdateIAPLostData(msg);
        },
        callback);
    Send(std::move(r));
}

void ConnectAPI::ReclaimIAP(apicallback<int> callback) {
    Request r;
    r.url = API::CONNECTION();
    r.buildFields = [] { return HttpFormFields{{"iap", "reclaim"}, {"uid", Uid()}}; };
    // No apply function, so the message is ignored and the lost-purchase data stored by CheckIAP
    // is not changed here. Call CheckIAP again to refresh it.
    r.done = DataReply("iap reclaim", nullptr, callback);
    Send(std::move(r));
}

// The body is handed over as raw text with no envelope read, so even an empty body reaches the
// callback after a successful transfer.
void ConnectAPI::GetNews(apicallback<std::string> callback, apicallback<const std::string&> failed) {
    Request r;
    r.route = &ServerRoutes::News;
    r.url = new_path;
    r.logBefore = "Get News";
    r.done = [callback, failed](const HttpResponse& res) {
        if (!res.ok) {
            Log::Info(res.error);
            if (failed) failed(res.error);
            return;
        }
        Log::Info(Http::Excerpt(res.body));
        if (callback) callback(res.body);
    };
    Send(std::move(r));
}
