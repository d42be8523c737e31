/*
 * Checks the game clock, whose current time is a stored actual time plus the play time counted
 * frame by frame since then. A restore asks the server for its time, and so does every stretch of
 * more than 300 seconds. An answer moves the server base, adds the step between the old and new
 * base to the actual time, and clears the play time. FakeServer holds the requests so that a test
 * decides when and how they are answered, and Engine::Advance drives the frames. The tests also
 * cover the saved record and its mirror in KeyValueStore.
 */
#include "core/utils/UtilsTimer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "platform/store/KeyValueStore.h"

namespace {

// Stands in for the game server: keeps each request until the test answers it.
class FakeServer {
public:
    FakeServer() {
        // The hook captures this, so a FakeServer is declared before the clock it serves and takes
        // the hook away again in its destructor.
        UtilsTimer::SetServerTimeRequestForTests([this](UtilsTimer::ServerTimeAnswer answer) {
            pending_.push_back(std::move(answer));
            ++requests;
        });
    }
    ~FakeServer() { UtilsTimer::SetServerTimeRequestForTests(nullptr); }
    void Answer(bool ok, const std::string& time) {
        ASSERT_FALSE(pending_.empty()) << "no request to answer";
        // The oldest request is taken off the queue before it is answered, so a new request made
        // during the answer cannot disturb the entry in use.
        auto answer = std::move(pending_.front());
        pending_.erase(pending_.begin());
        answer(ok, time);
    }
    int requests = 0;

private:
    std::vector<UtilsTimer::ServerTimeAnswer> pending_;
};

const char* BASE = "2020-01-01 00:00:00";

// Gives BASE moved by a number of seconds in the server's text form: Later(60) is "2020-01-01
// 00:01:00".
std::string Later(int64_t seconds) {
    return UtilsTimer::DateTimeToString(UtilsTimer::StringToDateTime(BASE)->AddSeconds(seconds));
}

// Collects warnings for as long as it lives and turns the log echo off meanwhile. The destructor
// removes the listener, which points at this object.
class Warnings {
public:
    Warnings() {
        Log::SetEcho(false);
        id_ = Log::AddListener([this](LogLevel level, const std::string& message, const std::string&) {
            if (level == LogLevel::Warning) lines.push_back(message);
        });
    }
    ~Warnings() {
        Log::RemoveListener(id_);
        Log::SetEcho(true);
    }
    std::vector<std::string> lines;

private:
    int id_;
};

}  // namespace

TEST(UtilsTimer, AsksTheServerOnlyAfterMoreThan300SecondsAndCarriesTheRemainder) {
    FakeServer server;
    UtilsTimer clock;
    clock.SetTimeDataDefault();
    EXPECT_EQ(server.requests, 1);  // restoring asks at once

    // Quarter-second steps are exact in binary, so the sum is exactly 300 and the counter can be
    // compared with ==.
    Engine::Advance(300.0f, 0.25f);
    EXPECT_EQ(server.requests, 1) << "exactly 300 s is not beyond the interval";
    EXPECT_EQ(clock.check_server_time_auto(), 300.0);

    // 300.75 s is past the interval: a request goes out and the 0.75 s beyond 300 stays in the
    // counter.
    Engine::Step(0.75f);
    EXPECT_EQ(server.requests, 2);
    EXPECT_EQ(clock.check_server_time_auto(), 0.75);

    // The carried 0.75 makes this 299.75, still short of a request.
    Engine::Advance(299.0f, 0.25f);
    EXPECT_EQ(server.requests, 2);
    Engine::Step(0.5f);  // 300.25 in all
    EXPECT_EQ(server.requests, 3);
    EXPECT_EQ(clock.check_server_time_auto(), 0.25);
}

TEST(UtilsTimer, ServerStepsUpTo365DaysMoveTheClock) {
    struct Case {
        int64_t step;
        int64_t expected;
    };
    // Each case starts at 1000 and plays 10 s before the answer. The step replaces those 10 s: 60
    // gives 1060, not 1070. The limit of 31536000 is 365 x 86400, and one second more is refused.
    const Case cases[] = {
        {60, 1060}, {31536000, 1000 + 31536000}, {31536001, 1000},  // too far: not added, but the base still moves
        {-60, 940},                                                 // the server's clock went back
        {0, 1000},
    };
    for (const Case& c : cases) {
        FakeServer server;
        UtilsTimer clock;
        clock.SetTimeData(BASE, 1000, 0);
        Engine::Advance(10.0f, 0.25f);
        EXPECT_EQ(clock.GetCurrentTime(), 1010);
        server.Answer(true, Later(c.step));
        EXPECT_EQ(clock.GetCurrentTime(), c.expected) << "step " << c.step;
        // The base follows the server even when the step was refused, so the next step is measured
        // from the new time.
        EXPECT_EQ(UtilsTimer::DateTimeToString(clock.server_time()), Later(c.step));
        EXPECT_EQ(clock.play_time(), 0.0);
    }
}

TEST(UtilsTimer, NewClockCountsRealTimeThenRestartsFromTheFirstAnswer) {
    FakeServer server;
    UtilsTimer clock;
    clock.SetTimeDataDefault();
    Engine::Advance(10.0f, 0.25f);
    EXPECT_EQ(clock.GetCurrentTime(), 10);

    // With no earlier base there is no step to add, and the 10 s counted so far are dropped.
    server.Answer(true, BASE);  // only sets the time base
    EXPECT_EQ(clock.GetCurrentTime(), 0);

    // 301 s is past the interval, so a second request is waiting for the next answer.
    Engine::Advance(301.0f, 0.25f);
    EXPECT_EQ(clock.GetCurrentTime(), 301);
    server.Answer(true, Later(305));  // the server's step replaces the local count
    EXPECT_EQ(clock.GetCurrentTime(), 305);
}

TEST(UtilsTimer, FailedOrUnreadableAnswersLeaveTheClockRunning) {
    Warnings warnings;
    FakeServer server;
    UtilsTimer clock;
    clock.SetTimeData(BASE, 500, 0);
    Engine::Advance(5.0f, 0.25f);

    // The text is a valid time, but the failure flag alone is enough for it to be ignored.
    server.Answer(false, Later(100));
    EXPECT_EQ(clock.GetCurrentTime(), 505);
    EXPECT_TRUE(warnings.lines.empty());

    Engine::Advance(301.0f, 0.25f);
    server.Answer(true, "not a time");
    // 500 + 5 + 301: neither bad answer has touched the count.
    EXPECT_EQ(clock.GetCurrentTime(), 806);
    EXPECT_EQ(UtilsTimer::DateTimeToString(clock.server_time()), BASE);
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("not a time"), std::string::npos);

    Engine::Step(0.25f);
    EXPECT_DOUBLE_EQ(clock.play_time(), 306.25);
}

TEST(UtilsTimer, RestoreAndSaveUseTheRecordForm) {
    Warnings warnings;
    FakeServer server;
    UtilsTimer clock;
    clock.SetTimeData("2017-06-28 23:59:59", 1234567890123LL, 42);
    // The sum 1234567890123 + 42 does not fit in 32 bits, so the actual time has to stay 64-bit
    // throughout.
    EXPECT_EQ(clock.GetCurrentTime(), 1234567890165LL);

    Engine::Advance(2.5f, 0.25f);
    std::string serverText;
    int64_t actual = 0;
    int play = 0;
    clock.GetTimeData(serverText, actual, play);
    EXPECT_EQ(serverText, "2017-06-28 23:59:59");
    // The saved actual time leaves the play time out. The two are stored apart and added again on
    // restore.
    EXPECT_EQ(actual, 1234567890123LL);
    EXPECT_EQ(play, 44);  // truncated

    // An unset server time saves as the minimum date and reads back unset.
    clock.SetTimeDataDefault();
    clock.GetTimeData(serverText, actual, play);
    EXPECT_EQ(serverText, "0001-01-01 00:00:00");
    clock.SetTimeData(serverText, 7, 0);
    EXPECT_TRUE(clock.server_time().IsMin());
    EXPECT_TRUE(warnings.lines.empty());

    // A text that cannot be read counts as unset, with a log line.
    clock.SetTimeData("28/06/2017 23:59", 7, 0);
    EXPECT_TRUE(clock.server_time().IsMin());
    EXPECT_EQ(warnings.lines.size(), 1u);
    server.Answer(true, BASE);  // the answer to the restore: a new base, nothing added
    EXPECT_EQ(clock.GetCurrentTime(), 7);
}

TEST(UtilsTimer, PlayTimeKeepsCountingFramesAfterMonthsOffline) {
    FakeServer server;
    UtilsTimer clock;
    const int thirtyDays = 30 * 86400;  // a float at this size cannot add 1/32 s
    clock.SetTimeData(BASE, 0, thirtyDays);
    // 64 frames of 1/32 s. Near 2592000 neighbouring floats are 0.25 apart, so a float counter
    // would lose every frame and stand still.
    Engine::Advance(2.0f, 1.0f / 32.0f);
    EXPECT_EQ(clock.GetCurrentTime(), thirtyDays + 2);
}

TEST(UtilsTimer, MirrorKeysAreWrittenOnRestoreSyncPauseQuitAndDestroy) {
    FakeServer server;
    UtilsTimer clock;
    clock.SetTimeData("2017-06-28 23:59:59", 1234567890123LL, 42);
    EXPECT_EQ(KeyValueStore::GetString(UtilsTimer::key_serverTime), "2017-06-28 23:59:59");
    EXPECT_EQ(KeyValueStore::GetString(UtilsTimer::key_actualTime), "1234567890123");
    EXPECT_EQ(KeyValueStore::GetInt(UtilsTimer::key_offlineTime), 42);
    EXPECT_STREQ(UtilsTimer::key_serverTime, "__TIME_SERVER__");
    EXPECT_STREQ(UtilsTimer::key_actualTime, "__TIME_ACTUAL__");
    EXPECT_STREQ(UtilsTimer::key_offlineTime, "__OFFLINE_TIME__");

    Engine::Advance(3.0f, 0.25f);
    Engine::ApplicationPause(false);  // resuming writes nothing
    EXPECT_EQ(KeyValueStore::GetInt(UtilsTimer::key_offlineTime), 42);
    Engine::ApplicationPause(true);
    // 42 restored + 3 played; the earlier resume left the stored value at 42.
    EXPECT_EQ(KeyValueStore::GetInt(UtilsTimer::key_offlineTime), 45);

    Engine::Advance(2.0f, 0.25f);
    Engine::ApplicationQuit();
    EXPECT_EQ(KeyValueStore::GetInt(UtilsTimer::key_offlineTime), 47);

    // Ten seconds after the restored base, across midnight: the actual time goes from ...123 to
    // ...133 and the offline time falls back to 0.
    server.Answer(true, "2017-06-29 00:00:09");
    EXPECT_EQ(KeyValueStore::GetString(UtilsTimer::key_serverTime), "2017-06-29 00:00:09");
    EXPECT_EQ(KeyValueStore::GetString(UtilsTimer::key_actualTime), "1234567890133");
    EXPECT_EQ(KeyValueStore::GetInt(UtilsTimer::key_offlineTime), 0);

    Engine::Advance(1.0f, 0.25f);
    // Destroying the holder object also writes the mirror, with the one second played since the
    // answer.
    Destroy(clock.helper()->gameObject());
    EXPECT_EQ(KeyValueStore::GetInt(UtilsTimer::key_offlineTime), 1);

    // The mirror reads back into a clock (nothing in the game does this).
    UtilsTimer other;
    other.LoadTimeFromMemory();
    // 1234567890133 + 1 s of offline time.
    EXPECT_EQ(other.GetCurrentTime(), 1234567890134LL);
    EXPECT_EQ(UtilsTimer::DateTimeToString(other.server_time()), "2017-06-29 00:00:09");
}

TEST(UtilsTimer, HolderSurvivesSceneLoadsAndLateAnswersAreDropped) {
    FakeServer server;
    // Held by pointer so that the clock can be destroyed while its request is still unanswered.
    auto clock = std::make_unique<UtilsTimer>();
    clock->SetTimeDataDefault();
    Scenes::Register(1, [] {});
    ASSERT_TRUE(Scenes::LoadImmediately(1));
    ASSERT_NE(clock->helper(), nullptr);
    Engine::Advance(4.0f, 0.25f);
    EXPECT_EQ(clock->GetCurrentTime(), 4);

    clock.reset();
    Engine::Advance(1.0f, 0.25f);  // the holder keeps running without its clock
    server.Answer(true, BASE);     // the answer to a clock that is gone does nothing
}
