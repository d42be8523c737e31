#pragma once
// The platform log. Lines go to stderr with a level prefix and to every listener.
// Safe to call from any thread: listeners run under one lock, in registration order,
// on the thread that logged, so a line is delivered whole and never interleaved.
#include <atomic>
#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string& message, const std::string& detail)>;

    static void Info(std::string_view message) {
        if (IsListened(LogLevel::Info)) Write(LogLevel::Info, message);
    }
    static void Warning(std::string_view message) {
        if (IsListened(LogLevel::Warning)) Write(LogLevel::Warning, message);
    }
    static void Error(std::string_view message, std::string_view detail = {}) {
        if (IsListened(LogLevel::Error)) Write(LogLevel::Error, message, detail);
    }
    static void Write(LogLevel level, std::string_view message, std::string_view detail = {});

    // Whether a line of this level reaches anyone: the stderr echo or a listener. A line
    // nobody takes costs this one check (Write asks it first); a caller that builds its
    // message at some cost asks it before building.
    static bool IsListened(LogLevel level) {
        return (listened_.load(std::memory_order_relaxed) >> static_cast<unsigned>(level)) & 1u;
    }

    // Returns an id for RemoveListener. A listener must not log (it would deadlock). It
    // hears the lines of level `lowest` and above.
    static int AddListener(Listener listener, LogLevel lowest = LogLevel::Info);
    static void RemoveListener(int id);

    // stderr echo. Info lines are off when KESTRIVON_QUIET=1; tests may silence all.
    static void SetEchoInfo(bool on);
    static void SetEcho(bool on);

private:
    friend struct LogListenedLevels;
    // One bit per level that someone takes; every level until the log first looks.
    inline static std::atomic<unsigned> listened_{0b111u};
};
