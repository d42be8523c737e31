/*
 * Every screen and event goes through Append, which keeps its tab-separated line in memory and
 * then adds it to the log file if a store is open. Screens and tracker events are also kept in
 * lists of their own for reading back. All of this lives in one State, which the engine's reset
 * hook empties.
 */
#include "platform/services/LocalAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/EngineHooks.h"
#include "platform/store/KeyValueStore.h"

namespace {

struct State {
    std::string screen;
    std::vector<std::string> screens;
    std::vector<LocalAnalytics::Event> events;
    std::vector<std::string> lines;
};

State& Current() {
    static State state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        EngineHooks::AddResetHook([] {
            // The flag is still true here, so this call adds no second hook. It is cleared
            // afterwards so that the next use registers one again.
            Current() = State{};
            registered = false;
        });
    }
    return state;
}

// The log sits next to the store and says what the player did: owner-only like it
// (an older file with wider permissions is narrowed).
void Append(const std::string& line) {
    Current().lines.push_back(line);
    const std::string store = KeyValueStore::OpenPath();
    if (store.empty()) return;
    const std::string path = (std::filesystem::path(store).parent_path() / "analytics.log").string();
    int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    ::fchmod(fd, 0600);
    const std::string text = line + '\n';
    // One write may take only part of the text or be interrupted by a signal, so the loop goes on
    // from what is done. Another error drops the rest of the line from the file; the copy in
    // memory stays whole.
    for (std::size_t done = 0; done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

}  // namespace

void LocalAnalytics::SetScreen(const std::string& name) {
    Current().screen = name;
    Current().screens.push_back(name);
    Append("screen\t" + name);
}

const std::string& LocalAnalytics::CurrentScreen() { return Current().screen; }

void LocalAnalytics::SendEvent(const Event& event) {
    Current().events.push_back(event);
    Append("event\t" + event.category + "\t" + event.action + "\t" + event.label + "\t" + std::to_string(event.value));
}

const std::vector<LocalAnalytics::Event>& LocalAnalytics::Events() { return Current().events; }

const std::vector<std::string>& LocalAnalytics::Screens() { return Current().screens; }

// Kept in Lines() only; Events() holds just the tracker form.
void LocalAnalytics::SendParamEvent(const std::string& name, const std::string& param, const std::string& value) {
    Append("param\t" + name + "\t" + param + "\t" + value);
}

const std::vector<std::string>& LocalAnalytics::Lines() { return Current().lines; }
