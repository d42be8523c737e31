/*
 * Holds the login state and carries requests between the operations and the HTTP client. The token
 * and user name are cached over the key-value store, and their setters keep both in step. _POST
 * and _GET pass each finished transfer through ReadReply, which hands an envelope to the callback
 * whether the transfer worked or not.
 */
#include "online/VexaManager.h"

#include <memory>

#include "core/config/GlobalConfiguration.h"
#include "online/ServerMessageLimit.h"
#include "online/VexaGameConfiguration.h"
#include "platform/EngineHooks.h"
#include "platform/store/KeyValueStore.h"

namespace {

std::unique_ptr<VexaManager>& Slot() {
    static std::unique_ptr<VexaManager> instance;
    return instance;
}

// Fills the envelope from a finished transfer; logs as the client always has.
EMessageResponse ReadReply(const std::string& direction, const HttpResponse& response, bool logBody) {
    EMessageResponse rsp;
    if (response.ok) {
        std::string why;
        rsp.wrapper = EMessageWrapper::Parse(response.body, &why);
        // One short line: the path, the envelope's state and the length, then the start.
        if (logBody)
            Log::Info("Server reply of " + direction + ": state " +
                      (rsp.wrapper ? std::to_string(rsp.wrapper->state) : std::string("unreadable")) + ", " +
                      std::to_string(response.body.size()) + " bytes: " + Http::Excerpt(response.body));
        if (!rsp.wrapper) {
            Log::Warning("Server reply of " + direction + " is not a JSON envelope: " + why);
            rsp.failure = NetworkFailure::Unreadable;
        }
    } else {
        Log::Error(direction + ": " + response.error);
        // The timeout is tested first, so it wins whatever the status. Otherwise a nonzero status
        // such as 500 gives HttpError, and 0 means that no answer came.
        rsp.failure = response.timedOut      ? NetworkFailure::TimedOut
                      : response.status != 0 ? NetworkFailure::HttpError
                                             : NetworkFailure::NoConnection;
    }
    // Reply dereferences the wrapper without a test, so it must be filled here. The failure kind
    // set above stays, which keeps Reply from reporting Refused.
    if (!rsp.wrapper) rsp.wrapper = EMessageWrapper{EMessageResponseEnum::FAILED, VexaManager::FAILED_TO_CONTACT};
    return rsp;
}

}  // namespace

VexaManager& VexaManager::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot.reset(new VexaManager());
        EngineHooks::AddResetHook([] { Slot().reset(); });
    }
    return *slot;
}

VexaManager::VexaManager() {
    token_not_loaded.isSuccess = false;
    token_not_loaded.error = NOT_LOGGED_IN;
    token_not_loaded.failure = NetworkFailure::Refused;
}

// The optional tells "not read yet" from "read and empty", so an absent token is looked up just
// once.
const std::string& VexaManager::Token() {
    if (!token) token = KeyValueStore::GetString(KEY_TOKEN, "");
    return *token;
}

void VexaManager::SetToken(const std::string& value) {
    // Comparing through Token() loads the stored value first; an unchanged value costs no write.
    if (Token() == value) return;
    token = value;
    KeyValueStore::SetString(KEY_TOKEN, value);
    KeyValueStore::Save();
}

const std::string& VexaManager::UserName() {
    if (!username) username = KeyValueStore::GetString(KEY_USERNAME, "");
    return *username;
}

void VexaManager::SetUserName(const std::string& value) {
    if (UserName() == value) return;
    username = value;
    KeyValueStore::SetString(KEY_USERNAME, value);
    KeyValueStore::Save();
}

// The setters empty the cache, without which IsTokenLoaded would still answer true after the keys
// are gone. They flush before the deletions, so the caller must save again.
void VexaManager::Clear() {
    SetToken("");
    SetUserName("");
    KeyValueStore::DeleteKey(KEY_TOKEN);
    KeyValueStore::DeleteKey(KEY_USERNAME);
}

void VexaManager::ClearAll() {
    Clear();
    KeyValueStore::Save();
}

bool VexaManager::GuardToken(const OnNetworkMsgCallback& callback) {
    if (IsTokenLoaded()) return true;
    // Runs inside the caller's own call, before it returns.
    if (callback) callback(token_not_loaded);
    return false;
}

// The handler owns copies of all it needs, as it runs after this call has ended. It calls done
// untested, so done must not be empty.
void VexaManager::_POST(const std::string& direction, const HttpFormFields& form, bool logBody, OnEnvelope done) {
    const std::string url = VexaGameConfiguration::GetInstance().GetFullURL(direction);
    Http::PostForm(
        url, form,
        [direction, logBody, done = std::move(done)](const HttpResponse& response) {
            done(ReadReply(direction, response, logBody));
        },
        kServerMessageMaxBytes);
}

// Takes no form: Send drops the fields of a get route.
void VexaManager::_GET(const std::string& direction, bool logBody, OnEnvelope done) {
    const std::string url = VexaGameConfiguration::GetInstance().GetFullURL(direction);
    Http::Get(
        url,
        [direction, logBody, done = std::move(done)](const HttpResponse& response) {
            done(ReadReply(direction, response, logBody));
        },
        kServerMessageMaxBytes);
}

std::string VexaManager::GameVersion() { return GlobalConfiguration::Version().SERVER_VERSION(); }
