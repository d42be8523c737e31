#pragma once
// The moderator tool: checks the moderator's secret, looks players up by user id or by
// hero name on the moderator API, hands each hero to the hero validation and bans the
// players it flags. An id scan walks its range in three walks at once. Everything it
// finds goes to the platform log.
//
// The API is plain form posts under the moderator address (KESTRIVON_MODERATOR_URL
// unless `serverUrl` is set); it does not go through the game-server client. The
// secret is read from `text_secret` when a request needs it and is kept nowhere else.
#include <chrono>
#include <memory>
#include <set>
#include <string>

#include "online/ServerRoutes.h"
#include "platform/http/Http.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "tools/moderator/GM_HeroInfo.h"

class HeroValidation;
class InputField;

class GM_Editor : public Component {
public:
    // An attempt the server slowed (HTTP 429) is sent again after the server's longest
    // wait (in real time: the server's clock), a bounded number of times.
    static constexpr std::chrono::milliseconds kSlowedWait{1000};
    static constexpr int kSlowedAttempts = 12;

    GM_Editor();
    ~GM_Editor() override;

    Ref<InputField> text_from;
    Ref<InputField> text_to;
    Ref<InputField> text_secret;
    Ref<InputField> text_name;
    std::string serverUrl;  // without a trailing "/"; empty: the environment's address

    int cheatUser = 0;  // players flagged since the last id scan began

    // Button operations.
    void CheckSecret();
    void ScanID();
    void ScanName();

    // For callers that wait on the tool: whether a check, scan, walk or lookup runs.
    bool Busy() const { return *running_ > 0; }
    // Whether an id scan (any of its walks) or a name scan runs. One scan at a time:
    // ScanID and ScanName refuse, with a warning, while one does.
    bool Scanning() const { return *scanning_ > 0; }
    // Bans the server confirmed since the last id scan began (it starts from 0 with
    // cheatUser), and the last secret check's answer (none before one). A player this
    // tool has banned is counted as flagged when found again, never banned again.
    int bannedUser() const { return banned_; }
    int secretState() const { return secretState_; }  // -1 none yet, 0 wrong, 1 checked
    // Requests that failed, replies that did not parse, bans not confirmed, a scan
    // range that was not whole numbers.
    int failures() const { return failures_; }

    // The moderator address: serverUrl, else KESTRIVON_MODERATOR_URL (trailing "/" cut).
    std::string BaseUrl() const;

protected:
    void Awake() override;

private:
    struct Exchange {
        bool done = false;
        HttpResponse response;
    };

    Routine Send(const ServerRoutes::Row& route, HttpFormFields fields, std::shared_ptr<Exchange> exchange);
    Routine CheckSecretRoutine();
    // `scan` is held by the scan and each of its walks; the scan ends with the last.
    Routine ScanIdRoutine(std::string fromText, std::string toText, std::shared_ptr<void> scan);
    Routine Walk(long long first, long long last, std::shared_ptr<void> scan);
    Routine ScanNameRoutine(std::string name, std::shared_ptr<void> scan);
    Routine LookupById(long long uid);
    Routine LookupByName(std::string name);
    Routine Judge(GM_HeroInfo info);
    Routine Ban(std::string uid, std::string reason);

    std::string Secret() const;
    // The token of a new scan; none (and a warning) while one runs.
    std::shared_ptr<void> BeginScan();
    bool Failed(const HttpResponse& response, const std::string& what);

    std::unique_ptr<HeroValidation> validation_;
    std::shared_ptr<int> running_ = std::make_shared<int>(0);
    std::shared_ptr<int> scanning_ = std::make_shared<int>(0);
    int banned_ = 0;
    std::set<std::string> bannedUids_;  // confirmed bans of this tool, for its lifetime
    int failures_ = 0;
    int secretState_ = -1;
};
