#pragma once
// The platform log. Lines go to stderr with a level prefix and to every listener.
// Safe to call from any thread: listeners run under one lock, in registration order,
// on the thread that logged, so a line is delivered whole and never interleaved.
#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string& message, const std::string& detail)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message, std::string_view detail = {});
    static void Write(LogLevel level, std::string_view message, std::string_view detail = {});

    // Returns an id for RemoveListener. A listener must not log (it would deadlock).
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // stderr echo. Info lines are off when KESTRIVON_QUIET=1; tests may silence all.
    static void SetEchoInfo(bool on);
    static void SetEcho(bool on);
};
