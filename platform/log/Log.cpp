#include "platform/log/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/EngineHooks.h"

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    bool echo = true;
    bool echoInfo = true;
    bool hookRegistered = false;
};

bool QuietFromEnvironment() {
    const char* q = std::getenv("KESTRIVON_QUIET");
    return q && std::strcmp(q, "1") == 0;
}

LogState& State() {
    static LogState* state = [] {
        auto* s = new LogState();  // never destroyed: threads may log during exit
        s->echoInfo = !QuietFromEnvironment();
        return s;
    }();
    return *state;
}

// Called with the lock held, from the main thread (listener and echo changes).
void EnsureResetHook(LogState& s) {
    if (s.hookRegistered) return;
    s.hookRegistered = true;
    EngineHooks::AddResetHook([] {
        LogState& st = State();
        std::lock_guard lock(st.mutex);
        st.listeners.clear();
        st.echo = true;
        st.echoInfo = !QuietFromEnvironment();
        st.hookRegistered = false;
    });
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message, std::string_view detail) { Write(LogLevel::Error, message, detail); }

void Log::Write(LogLevel level, std::string_view message, std::string_view detail) {
    LogState& s = State();
    std::string msg(message);
    std::string det(detail);
    std::lock_guard lock(s.mutex);
    if (s.echo && (level != LogLevel::Info || s.echoInfo)) {
        std::string line = Prefix(level);
        line += msg;
        if (!det.empty()) {
            line += " - ";
            line += det;
        }
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    for (auto& [id, listener] : s.listeners) {
        if (listener) listener(level, msg, det);
    }
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureResetHook(s);
    int id = s.nextId++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetEchoInfo(bool on) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureResetHook(s);
    s.echoInfo = on;
}

void Log::SetEcho(bool on) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureResetHook(s);
    s.echo = on;
}
