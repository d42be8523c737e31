/*
 * Looks players up on the moderator server, judges their hero records and bans those that break a
 * rule. A public call starts a routine; LookupById and LookupByName send the request through Send,
 * parse the reply and hand it to Judge, which may go on to Ban. Two shared counters follow the
 * work: running_ counts the routines that hold a Running, and scanning_ counts the scan token,
 * whose last copy ends the scan. Awake must have run before a lookup, since Judge uses the
 * validation made there.
 */
#include "tools/moderator/GM_Editor.h"

#include <chrono>

#include <cstdlib>

#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/InputField.h"
#include "tools/moderator/HeroValidation.h"

namespace {

// Counts a routine as running for as long as its frame lives (also when it is
// destroyed with its object).
struct Running {
    // Sharing the counter keeps it alive for the destructor even when the editor itself is already
    // gone.
    std::shared_ptr<int> count;
    explicit Running(std::shared_ptr<int> c) : count(std::move(c)) { ++*count; }
    ~Running() { --*count; }
    // A copy would count down twice for one count up.
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
};

std::string FieldText(const Ref<InputField>& field) {
    const InputField* f = field.get();
    return f ? f->text() : "";
}

// A reply quoted in a log line: bounded, so a huge body cannot flood the log.
std::string Quoted(const std::string& body) {
    constexpr std::size_t kShown = 80;
    return "\"" + (body.size() > kShown ? body.substr(0, kShown) + "..." : body) + "\"";
}

}  // namespace

GM_Editor::GM_Editor() = default;
GM_Editor::~GM_Editor() = default;

void GM_Editor::Awake() {
    validation_ = std::make_unique<HeroValidation>();
    // A long scan goes on while the window is in the background.
    Device::SetRunInBackground(true);
}

// serverUrl goes before the environment variable. Trailing slashes are cut because Send puts its
// own between base and path; an empty result means that no address is set.
std::string GM_Editor::BaseUrl() const {
    std::string url = serverUrl;
    if (url.empty()) {
        const char* env = std::getenv("KESTRIVON_MODERATOR_URL");
        url = env ? env : "";
    }
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

std::string GM_Editor::Secret() const { return FieldText(text_secret); }

void GM_Editor::CheckSecret() { StartRoutine(CheckSecretRoutine()); }

std::shared_ptr<void> GM_Editor::BeginScan() {
    // A second scan beside the first would look every id up twice and ban twice.
    if (Scanning()) {
        Log::Warning("A scan is running: wait until it ends");
        return nullptr;
    }
    // A shared_ptr<void> made this way still destroys a Running, so scanning_ falls back when the
    // last holder lets go, also when a routine is destroyed midway.
    return std::make_shared<Running>(scanning_);
}

void GM_Editor::ScanID() {
    if (auto scan = BeginScan()) StartRoutine(ScanIdRoutine(FieldText(text_from), FieldText(text_to), std::move(scan)));
}

void GM_Editor::ScanName() {
    if (auto scan = BeginScan()) StartRoutine(ScanNameRoutine(FieldText(text_name), std::move(scan)));
}

Routine GM_Editor::Send(const ServerRoutes::Row& route, HttpFormFields fields, std::shared_ptr<Exchange> exchange) {
    const std::string base = BaseUrl();
    if (base.empty()) {
        exchange->response.error = "no moderator address (set KESTRIVON_MODERATOR_URL)";
        exchange->done = true;
        co_return;
    }
    // Stops after kSlowedAttempts posts. If the last one is still answered with 429, that reply
    // stays in exchange for the caller to handle.
    for (int attempt = 1;; ++attempt) {
        // Cleared for each attempt, or the second wait would end at once on the first reply's
        // flag. The callback shares exchange, so a reply that comes after this routine is gone
        // still has a valid place to land.
        exchange->done = false;
        Http::PostForm(base + "/" + route.path, fields, [exchange](const HttpResponse& response) {
            exchange->response = response;
            exchange->done = true;
        });
        // A named awaitable: a temporary one holding a capture is destroyed twice by GCC 12.
        Until reply{[exchange] { return exchange->done; }};
        co_await reply;
        // The server slows down a sender of wrong secrets: an attempt within its wait
        // is answered at once with 429, not compared. It waits at most kSlowedWait.
        if (exchange->response.status != 429 || attempt >= kSlowedAttempts) co_return;
        Log::Info("The server asks to wait before the next attempt; trying again");
        const auto until = std::chrono::steady_clock::now() + kSlowedWait;
        Until waited{[until] { return std::chrono::steady_clock::now() >= until; }};
        co_await waited;
    }
}

// True tells the caller to stop. The failure is already counted and logged here, so the caller
// adds nothing.
bool GM_Editor::Failed(const HttpResponse& response, const std::string& what) {
    if (response.ok) return false;
    ++failures_;
    Log::Error(what + ": " + (response.error.empty() ? std::string("no reply") : response.error));
    return true;
}

Routine GM_Editor::CheckSecretRoutine() {
    Running running(running_);
    auto exchange = std::make_shared<Exchange>();
    HttpFormFields fields;
    fields.emplace_back("secret", Secret());
    co_await Send(ServerRoutes::CheckSecret, std::move(fields), exchange);
    if (Failed(exchange->response, "Secret check")) co_return;
    // Any body but "1" counts as a wrong secret, an empty one too. A request that failed above
    // leaves secretState_ as it was.
    if (exchange->response.body == "1") {
        secretState_ = 1;
        Log::Info("Secret checked!");
    } else {
        secretState_ = 0;
        Log::Error("Wrong secret!");
    }
}

Routine GM_Editor::ScanIdRoutine(std::string fromText, std::string toText, std::shared_ptr<void> scan) {
    Running running(running_);
    Log::Info("Scan begins!");
    // Both counters are this scan's: what it flagged and what it banned.
    cheatUser = 0;
    banned_ = 0;
    int from = 0, to = 0;
    if (!Str::TryParseInt(fromText, from) || !Str::TryParseInt(toText, to)) {
        ++failures_;
        Log::Error("Scan stopped: the first and last user id must be whole numbers");
        co_return;
    }
    // Worked in long long, as to - from can exceed an int. From 1 to 10, part is 3 and the walks
    // cover 1-3, 4-6 and 7-10; the last takes the remainder. From 5 to 6, part is 0, so the first
    // two are empty and the third does both ids. A reversed range gives three empty walks.
    const long long part = (static_cast<long long>(to) - from) / 3;
    const long long s1 = from, s2 = from + part, s3 = from + 2 * part;
    co_await EndOfFrame{};
    // The walks run side by side, each with its own copy of the token, so the scan lasts until the
    // slowest one ends although this routine does not wait for them.
    StartRoutine(Walk(s1, s2 - 1, scan));
    StartRoutine(Walk(s2, s3 - 1, scan));
    StartRoutine(Walk(s3, to, scan));
}

// The unnamed parameter is still kept in the coroutine frame, and that is what holds the scan
// open. Lookups go one after another, and a failed one does not stop the walk.
Routine GM_Editor::Walk(long long first, long long last, std::shared_ptr<void> /*scan*/) {
    Running running(running_);
    Log::Info("Scan " + std::to_string(first) + " " + std::to_string(last));
    for (long long uid = first; uid <= last; ++uid) co_await LookupById(uid);
}

Routine GM_Editor::ScanNameRoutine(std::string name, std::shared_ptr<void> /*scan*/) {
    Running running(running_);
    Log::Info("Scan begins!");
    co_await LookupByName(name);
    Log::Info("Scan completes!");
}

Routine GM_Editor::LookupById(long long uid) {
    const std::string id = std::to_string(uid);
    Log::Info("Check hero with uid " + id);
    auto exchange = std::make_shared<Exchange>();
    HttpFormFields fields;
    fields.emplace_back("uid", id);
    co_await Send(ServerRoutes::PlayerInfoByUid, std::move(fields), exchange);
    if (Failed(exchange->response, "Lookup of uid " + id)) co_return;
    if (exchange->response.body.empty()) {
        Log::Warning("No info found for user with uid = " + id);
        co_return;
    }
    GM_HeroInfo info;
    std::string why;
    if (!GM_HeroInfo::Parse(exchange->response.body, info, &why)) {
        ++failures_;
        Log::Error("Lookup of uid " + id + ": the reply does not parse (" + why +
                   "): " + Quoted(exchange->response.body));
        co_return;
    }
    co_await Judge(std::move(info));
}

Routine GM_Editor::LookupByName(std::string name) {
    Log::Info("Check hero with name " + name);
    auto exchange = std::make_shared<Exchange>();
    HttpFormFields fields;
    fields.emplace_back("name", name);
    co_await Send(ServerRoutes::PlayerInfoByName, std::move(fields), exchange);
    if (Failed(exchange->response, "Lookup of name " + name)) co_return;
    if (exchange->response.body.empty()) {
        Log::Warning("No info found for user with name = " + name);
        co_return;
    }
    GM_HeroInfo info;
    std::string why;
    if (!GM_HeroInfo::Parse(exchange->response.body, info, &why)) {
        ++failures_;
        Log::Error("Lookup of name " + name + ": the reply does not parse (" + why +
                   "): " + Quoted(exchange->response.body));
        co_return;
    }
    Log::Info(info.hname + " " + std::to_string(info.hlvl));
    co_await Judge(std::move(info));
}

Routine GM_Editor::Judge(GM_HeroInfo info) {
    // Asked and answered in one step: walks running at once never mix their heroes.
    const HeroVerdict verdict = validation_->Check(info.hlvl, info.hname, info.hclass, info.hdata);
    if (!verdict.ban) {
        Log::Info("Clean!");
        co_return;
    }
    // Counted before the check below, so a player already banned by this tool adds to cheatUser
    // but not to banned_.
    ++cheatUser;
    // The lookup by id answers banned players too: one this tool banned is not banned
    // (nor counted) again.
    if (bannedUids_.count(info.uid)) {
        Log::Warning("Hero " + info.hname + " (uid " + info.uid + ") breaks a rule: " + verdict.reason +
                     "; already banned");
        co_return;
    }
    Log::Error("Hero " + info.hname + " (uid " + info.uid + ") breaks a rule: " + verdict.reason);
    co_await Ban(info.uid, verdict.reason);
}

Routine GM_Editor::Ban(std::string uid, std::string reason) {
    auto exchange = std::make_shared<Exchange>();
    HttpFormFields fields;  // in this order
    fields.emplace_back("uid", uid);
    fields.emplace_back("reason", reason);
    fields.emplace_back("secret", Secret());
    co_await Send(ServerRoutes::BanPlayerUid, std::move(fields), exchange);
    if (Failed(exchange->response, "Ban of uid " + uid)) co_return;
    // Done only when the server says so.
    const std::string& body = exchange->response.body;
    if (body == "1") {
        ++banned_;
        // Entered only on a confirmed ban, so a refused or unanswered one is tried again the next
        // time the player is met. A new scan does not empty the set.
        bannedUids_.insert(uid);
        Log::Info("Ban user with uid " + uid + " success");
    } else if (body == "0") {
        ++failures_;
        Log::Error("Ban user with uid " + uid + " refused: wrong secret or unknown uid");
    } else {
        ++failures_;
        Log::Error("Ban user with uid " + uid + " not confirmed: the server answered " + Quoted(body));
    }
}
