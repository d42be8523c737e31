#pragma once
// The game clock: whole seconds on a time base kept in step with the game server.
//
// Value = actual_time + play_time (truncated). play_time counts local real time since
// the last synchronisation; every 300 s of real time the clock asks the server for
// its time and replaces the locally counted part by the server's own step (when that
// step is at most 365 days). It is not a calendar: a new clock starts at 0.
// Countdowns (shop, chests, quests, free gems) store their due times in it.
//
// The clock is saved with the user record (GetTimeData / SetTimeData). It also
// writes a mirror of itself to the store ("__TIME_SERVER__", "__TIME_ACTUAL__",
// "__OFFLINE_TIME__") that nothing reads back.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/utils/IUtils.h"
#include "platform/datetime/DateTime.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class UtilsTimer : public IUtils {
public:
    static constexpr const char* key_serverTime = "__TIME_SERVER__";
    static constexpr const char* key_actualTime = "__TIME_ACTUAL__";
    static constexpr const char* key_offlineTime = "__OFFLINE_TIME__";
    static constexpr const char* date_format = "yyyy-MM-dd HH:mm:ss";
    static constexpr int64_t maxSecondThreshold = 31536000;  // 365 days
    static constexpr int checkServerTimeInterval = 300;

    // The per-frame holder on "__UTILS_TIMER__" (kept across scene loads).
    class Helper : public Component {
    public:
        UtilsTimer* util = nullptr;
        void Update() override;
        void OnDestroy() override;
        void OnApplicationQuit() override;
        void OnApplicationPause(bool paused) override;
    };

    // How the clock asks for the server's time: calls back once with success and the
    // server's "yyyy-MM-dd HH:mm:ss" text.
    using ServerTimeAnswer = std::function<void(bool isSuccess, const std::string& time)>;
    using ServerTimeRequest = std::function<void(ServerTimeAnswer answer)>;
    // The game's request (to the game server), plugged in from the online code at start
    // and kept across resets. Without one the clock runs on local time only.
    static void SetServerTimeRequest(ServerTimeRequest request);
    // Tests: replaces the request (null restores the game's) until the next reset.
    static void SetServerTimeRequestForTests(ServerTimeRequest request);

    UtilsTimer();
    ~UtilsTimer() override;

    int64_t GetCurrentTime() const;

    // Restores the clock from the user record's timer section and asks the server at
    // once. An empty server time, or one that cannot be read (logged), is unset.
    void SetTimeData(const std::string& dt_server_time, int64_t dt_actual_Time, int dt_play_time);
    void SetTimeDataDefault() { SetTimeData("", 0, 0); }
    void GetTimeData(std::string& dt_server_time, int64_t& dt_actual_Time, int& dt_play_time) const;

    void CheckServerTime();
    void OnGetServerTimeCallback(bool isSuccess, const std::string& time);

    void SaveTimeToMemory() const;
    void LoadTimeFromMemory();

    static std::optional<DateTime> StringToDateTime(const std::string& text);
    static std::string DateTimeToString(const DateTime& time);

    // One frame of unscaled real time (the holder calls it every frame).
    void Tick(double unscaledSeconds);

    // Reads for tests and tools.
    const DateTime& server_time() const { return server_time_; }
    int64_t actual_time() const { return actual_time_; }
    double play_time() const { return play_time_; }
    double check_server_time_auto() const { return check_server_time_auto_; }
    Helper* helper() const { return helper_.get(); }

private:
    Ref<Helper> helper_;
    DateTime server_time_;
    int64_t actual_time_ = 0;
    // Double precision: a float stops counting single frames after days of play.
    double play_time_ = 0;
    double check_server_time_auto_ = 0;
    // Answers that arrive after the clock is gone are dropped.
    std::shared_ptr<UtilsTimer*> self_;
};
