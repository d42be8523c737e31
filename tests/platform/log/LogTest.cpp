/*
 * Checks what listeners receive, which levels count as listened and how delivery holds up under
 * concurrent writers. The echo and the listeners are state shared by the whole process, so each
 * test first switches the echo off and then registers listeners of its own. Most of the checks
 * write a few lines and compare what a lambda collected by reference.
 */
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/EngineHooks.h"
#include "platform/log/LogCapture.h"

namespace {

TEST(LogTest, ListenersGetLevelMessageAndDetailUntilRemoved) {
    Log::SetEcho(false);
    std::vector<std::tuple<LogLevel, std::string, std::string>> seen;
    int id =
        Log::AddListener([&](LogLevel l, const std::string& m, const std::string& d) { seen.emplace_back(l, m, d); });
    Log::Info("Start system?");
    Log::Warning("W");
    Log::Error("failed", "stack line");
    Log::RemoveListener(id);
    Log::Info("not seen");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_tuple(LogLevel::Info, std::string("Start system?"), std::string()));
    EXPECT_EQ(seen[1], std::make_tuple(LogLevel::Warning, std::string("W"), std::string()));
    EXPECT_EQ(seen[2], std::make_tuple(LogLevel::Error, std::string("failed"), std::string("stack line")));
}

TEST(LogTest, ResetDropsListeners) {
    Log::SetEcho(false);
    int calls = 0;
    // The id is dropped, so only ResetAll can end this listener; if it survived, the line written
    // below would raise `calls` to 1.
    Log::AddListener([&](LogLevel, const std::string&, const std::string&) { ++calls; });
    EngineHooks::ResetAll();
    // ResetAll also restores the echo, hence the second switch-off before writing.
    Log::SetEcho(false);
    Log::Info("after reset");
    EXPECT_EQ(calls, 0);
}

TEST(LogTest, ALevelIsListenedOnlyWhileTheEchoOrAListenerTakesIt) {
    Log::SetEcho(false);
    for (LogLevel l : {LogLevel::Info, LogLevel::Warning, LogLevel::Error}) EXPECT_FALSE(Log::IsListened(l));
    Log::SetEcho(true);
    // No listener is registered yet, so the answers below come from the echo alone: without Info
    // in it, that level has no taker.
    Log::SetEchoInfo(false);
    EXPECT_FALSE(Log::IsListened(LogLevel::Info));
    EXPECT_TRUE(Log::IsListened(LogLevel::Warning));
    EXPECT_TRUE(Log::IsListened(LogLevel::Error));
    Log::SetEcho(false);

    std::vector<std::string> warnings;
    // The last argument is the lowest level this listener takes: Warning lets Error through as
    // well and leaves Info unheard.
    int id = Log::AddListener([&](LogLevel, const std::string& m, const std::string&) { warnings.push_back(m); },
                              LogLevel::Warning);
    EXPECT_FALSE(Log::IsListened(LogLevel::Info));
    EXPECT_TRUE(Log::IsListened(LogLevel::Warning));
    EXPECT_TRUE(Log::IsListened(LogLevel::Error));
    Log::Info("dropped");
    // The general entry point must filter like the Info shortcut does.
    Log::Write(LogLevel::Info, "dropped too");
    Log::Warning("kept");
    Log::Error("kept too");
    EXPECT_EQ(warnings, (std::vector<std::string>{"kept", "kept too"}));

    // Added without a level, a listener takes Info too. Removing it must narrow the answer again
    // to what the remaining Warning listener takes.
    int all = Log::AddListener([](LogLevel, const std::string&, const std::string&) {});
    EXPECT_TRUE(Log::IsListened(LogLevel::Info));
    Log::RemoveListener(all);
    EXPECT_FALSE(Log::IsListened(LogLevel::Info));
    Log::RemoveListener(id);
    EXPECT_FALSE(Log::IsListened(LogLevel::Error));

    EngineHooks::ResetAll();  // back to the echo of every level (unless the environment is quiet)
    EXPECT_TRUE(Log::IsListened(LogLevel::Error));
}

TEST(LogTest, ManyThreadsLoseNoLineAndNeverOverlap) {
    Log::SetEcho(false);
    constexpr int THREADS = 8;
    constexpr int LINES = 1000;
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    std::vector<std::vector<int>> received(THREADS);  // touched only inside the listener
    Log::AddListener([&](LogLevel, const std::string& m, const std::string&) {
        // fetch_add returns the count before the addition, so anything but 0 means another thread
        // is still inside the listener.
        if (inside.fetch_add(1) != 0) overlapped = true;
        int thread = 0, line = 0;
        if (std::sscanf(m.c_str(), "thread %d line %d", &thread, &line) == 2) received[thread].push_back(line);
        inside.fetch_sub(1);
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < LINES; ++i) Log::Info("thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    // The joins make the vectors complete before this thread reads them without a lock.
    for (auto& th : threads) th.join();
    EXPECT_FALSE(overlapped);
    for (int t = 0; t < THREADS; ++t) {
        ASSERT_EQ(received[t].size(), static_cast<size_t>(LINES)) << "thread " << t;
        // Threads may interleave with one another, but each one's numbers must arrive as 0, 1, 2
        // and so on.
        for (int i = 0; i < LINES; ++i) ASSERT_EQ(received[t][i], i);  // whole and in order
    }
}

}  // namespace
