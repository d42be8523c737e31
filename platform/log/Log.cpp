/*
 * Delivers each log line to stderr and to the registered listeners, keeping its settings in one
 * LogState behind one mutex. Each change to the listeners or the echo ends in
 * LogListenedLevels::Update, which condenses who wants what into the bit mask that Log::IsListened
 * reads without locking. Write asks that mask first, then takes the lock and tests echo and
 * listeners one by one. The first change also registers a reset hook that brings the defaults
 * back.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/EngineHooks.h"

namespace {

struct ListenerEntry {
    int id;
    LogLevel lowest;
    Log::Listener listener;
};

struct LogState {
    std::mutex mutex;
    std::vector<ListenerEntry> listeners;
    int nextId = 1;
    bool echo = true;
    bool echoInfo = true;
    bool hookRegistered = false;
};

bool QuietFromEnvironment() {
    const char* q = std::getenv("KESTRIVON_QUIET");
    return q && std::strcmp(q, "1") == 0;
}

unsigned LevelBit(LogLevel level) { return 1u << static_cast<unsigned>(level); }

}  // namespace

// Recomputes the levels someone takes; called with the lock held after every change.
struct LogListenedLevels {
    // With echo on, echoInfo off and one listener from Error up, Info finds no taker and the mask
    // becomes 0b110. The mask is only a first filter: Write tests the same conditions again under
    // the lock.
    static void Update(const LogState& s) {
        unsigned bits = 0;
        for (LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
            bool taken = s.echo && (level != LogLevel::Info || s.echoInfo);
            for (const auto& entry : s.listeners)
                if (entry.listener && level >= entry.lowest) taken = true;
            if (taken) bits |= LevelBit(level);
        }
        Log::listened_.store(bits, std::memory_order_relaxed);
    }
};

namespace {

LogState& State() {
    static LogState* state = [] {
        auto* s = new LogState();  // never destroyed: threads may log during exit
        s->echoInfo = !QuietFromEnvironment();
        LogListenedLevels::Update(*s);
        return s;
    }();
    return *state;
}

// Called with the lock held, from the main thread (listener and echo changes).
void EnsureResetHook(LogState& s) {
    if (s.hookRegistered) return;
    s.hookRegistered = true;
    // The hook locks the mutex itself, so AddResetHook must store it and not run it on the spot,
    // where the lock is already held.
    EngineHooks::AddResetHook([] {
        LogState& st = State();
        std::lock_guard lock(st.mutex);
        st.listeners.clear();
        st.echo = true;
        st.echoInfo = !QuietFromEnvironment();
        // Lets the next change register the hook again. nextId is left alone, so an id from before
        // the reset does not match a newer listener.
        st.hookRegistered = false;
        LogListenedLevels::Update(st);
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

void Log::Write(LogLevel level, std::string_view message, std::string_view detail) {
    LogState& s = State();
    // State() has to come before this check: its first call replaces the starting all-ones mask,
    // so KESTRIVON_QUIET counts from the first line on.
    if (!IsListened(level)) return;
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
    for (auto& entry : s.listeners) {
        if (entry.listener && level >= entry.lowest) entry.listener(level, msg, det);
    }
}

int Log::AddListener(Listener listener, LogLevel lowest) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureResetHook(s);
    int id = s.nextId++;
    s.listeners.push_back({id, lowest, std::move(listener)});
    LogListenedLevels::Update(s);
    return id;
}

void Log::RemoveListener(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // An unknown or already removed id matches nothing. The mutex is not recursive, so a listener
    // must not remove itself from inside its own call.
    std::erase_if(s.listeners, [id](const auto& entry) { return entry.id == id; });
    LogListenedLevels::Update(s);
}

void Log::SetEchoInfo(bool on) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureResetHook(s);
    s.echoInfo = on;
    LogListenedLevels::Update(s);
}

void Log::SetEcho(bool on) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureResetHook(s);
    s.echo = on;
    LogListenedLevels::Update(s);
}
