/*
 * Drives the clock from two sides: the helper component passes frame time to Tick, and server
 * answers arrive in OnGetServerTimeCallback. Tick grows the local part and sends a request through
 * CheckServerTime when the interval has passed. An answer moves the server's elapsed step into the
 * actual time and starts the local part again from zero. SetTimeData replaces the whole state,
 * then sends a request of its own.
 */
#include "core/utils/UtilsTimer.h"

#include "core/utils/TimeMath.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/store/KeyValueStore.h"
#include "platform/text/TextFormat.h"
#include "platform/time/Time.h"

namespace {

UtilsTimer::ServerTimeRequest& RequestOverride() {
    static UtilsTimer::ServerTimeRequest request;
    return request;
}

UtilsTimer::ServerTimeRequest& GameRequest() {
    static UtilsTimer::ServerTimeRequest request;
    return request;
}

}  // namespace

void UtilsTimer::SetServerTimeRequest(ServerTimeRequest request) { GameRequest() = std::move(request); }

void UtilsTimer::SetServerTimeRequestForTests(ServerTimeRequest request) {
    static bool hooked = false;
    // One hook serves any number of calls until the reset. The hook clears the flag, so the next
    // override registers again.
    if (!hooked) {
        hooked = true;
        EngineHooks::AddResetHook([] {
            RequestOverride() = nullptr;
            hooked = false;
        });
    }
    RequestOverride() = std::move(request);
}

void UtilsTimer::Helper::Update() {
    if (util) util->Tick(Time::unscaledDeltaTime());
}

void UtilsTimer::Helper::OnDestroy() {
    if (util) util->SaveTimeToMemory();
}

void UtilsTimer::Helper::OnApplicationQuit() {
    if (util) util->SaveTimeToMemory();
}

void UtilsTimer::Helper::OnApplicationPause(bool paused) {
    if (paused && util) util->SaveTimeToMemory();
}

// The shared cell holds a pointer back to this clock; pending requests keep weak handles to the
// cell instead of a bare pointer to the clock.
UtilsTimer::UtilsTimer() : self_(std::make_shared<UtilsTimer*>(this)) {
    GameObject* holder = GameObject::Create("__UTILS_TIMER__");
    DontDestroyOnLoad(holder);
    Helper* helper = holder->AddComponent<Helper>();
    helper->util = this;
    helper_ = helper;
}

// The holder object is not destroyed here and may go on updating, so its raw pointer is cleared
// and its callbacks then do nothing.
UtilsTimer::~UtilsTimer() {
    *self_ = nullptr;
    if (Helper* helper = helper_.get()) helper->util = nullptr;
}

int64_t UtilsTimer::GetCurrentTime() const {
    // Only the local part is truncated: an actual time of 100 with 4.9 s of play gives 104.
    return TimeMath::SaturatingAdd(actual_time_, TimeMath::TruncToInt64(play_time_));
}

void UtilsTimer::Tick(double unscaledSeconds) {
    play_time_ += unscaledSeconds;
    check_server_time_auto_ += unscaledSeconds;
    if (check_server_time_auto_ > checkServerTimeInterval) {
        // Subtracting instead of zeroing carries the overshoot on: 300.02 leaves 0.02. One tick
        // sends at most one request, so a 700 s frame leaves 400 and the next tick asks again.
        check_server_time_auto_ -= checkServerTimeInterval;
        CheckServerTime();
    }
}

void UtilsTimer::SetTimeData(const std::string& dt_server_time, int64_t dt_actual_Time, int dt_play_time) {
    server_time_ = DateTime::MinValue();
    if (!dt_server_time.empty()) {
        if (auto parsed = StringToDateTime(dt_server_time)) {
            server_time_ = *parsed;
        } else {
            Log::Warning("UtilsTimer: unreadable server time \"" + dt_server_time + "\", treated as unset");
        }
    }
    play_time_ = dt_play_time;
    actual_time_ = dt_actual_Time;
    SaveTimeToMemory();
    check_server_time_auto_ = 0;
    // The request goes out after the fields are set, because it may answer before it returns, and
    // the answer is measured against the server time and added to the actual time restored above.
    CheckServerTime();
    Log::Info(Str::Format("Set Time Data {0} - {1}", actual_time_, dt_play_time));
}

void UtilsTimer::GetTimeData(std::string& dt_server_time, int64_t& dt_actual_Time, int& dt_play_time) const {
    // An unset server time goes out as the formatted minimum date, not as an empty text.
    dt_server_time = DateTimeToString(server_time_);
    dt_actual_Time = actual_time_;
    dt_play_time = TimeMath::TruncToInt(play_time_);
    Log::Info(Str::Format("Get Time Data {0} - {1}", dt_actual_Time, dt_play_time));
}

void UtilsTimer::CheckServerTime() {
    std::weak_ptr<UtilsTimer*> weak = self_;
    ServerTimeAnswer answer = [weak](bool isSuccess, const std::string& time) {
        auto self = weak.lock();
        if (self && *self) (*self)->OnGetServerTimeCallback(isSuccess, time);
    };
    // The test request goes first; the game's own stays stored and is used again once the override
    // is null.
    if (RequestOverride()) {
        RequestOverride()(std::move(answer));
    } else if (GameRequest()) {
        GameRequest()(std::move(answer));
    }  // else no server is wired (tools, unit tests): the clock runs on local time
}

void UtilsTimer::OnGetServerTimeCallback(bool isSuccess, const std::string& time) {
    if (!isSuccess) return;  // keep running on local time; the next try is due in 300 s
    std::optional<DateTime> now = StringToDateTime(time);
    if (!now) {
        Log::Warning("UtilsTimer: server time answer is not a time: \"" + time + "\"");
        return;
    }
    int64_t delta = *now - server_time_;
    // With a last server time of 12:00:00, an answer of 12:05:02 gives a step of 302: an actual
    // time of 1000 becomes 1302, whatever was counted locally. An unset server time is the minimum
    // date, so the first real answer exceeds the limit and only sets the base for later steps.
    if (delta <= maxSecondThreshold) actual_time_ = TimeMath::SaturatingAdd(actual_time_, delta);
    server_time_ = *now;
    // An accepted step already covers the seconds counted locally, so keeping them would count
    // them twice.
    play_time_ = 0;
    SaveTimeToMemory();
}

void UtilsTimer::SaveTimeToMemory() const {
    KeyValueStore::SetString(key_serverTime, DateTimeToString(server_time_));
    KeyValueStore::SetString(key_actualTime, std::to_string(actual_time_));
    // The local part loses its fraction of a second here and is capped at the int range.
    KeyValueStore::SetInt(key_offlineTime, TimeMath::TruncToInt(play_time_));
    KeyValueStore::Save();
}

void UtilsTimer::LoadTimeFromMemory() {
    std::string server = KeyValueStore::GetString(key_serverTime, "");
    server_time_ = DateTime::MinValue();
    if (!server.empty()) {
        if (auto parsed = StringToDateTime(server)) {
            server_time_ = *parsed;
        } else {
            Log::Warning("UtilsTimer: unreadable stored server time \"" + server + "\", treated as unset");
        }
    }
    int64_t actual = 0;
    std::string actualText = KeyValueStore::GetString(key_actualTime, "");
    if (!actualText.empty() && !Str::TryParseInt64(actualText, actual)) {
        Log::Warning("UtilsTimer: unreadable stored clock \"" + actualText + "\", treated as 0");
        actual = 0;
    }
    actual_time_ = actual;
    play_time_ = KeyValueStore::GetInt(key_offlineTime, 0);
}

std::optional<DateTime> UtilsTimer::StringToDateTime(const std::string& text) {
    return DateTime::ParseExact(text, date_format);
}

std::string UtilsTimer::DateTimeToString(const DateTime& time) { return time.Format(date_format); }
