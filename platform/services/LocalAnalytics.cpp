#include "platform/services/LocalAnalytics.h"

#include <filesystem>
#include <fstream>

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
            Current() = State{};
            registered = false;
        });
    }
    return state;
}

void Append(const std::string& line) {
    Current().lines.push_back(line);
    const std::string store = KeyValueStore::OpenPath();
    if (store.empty()) return;
    std::ofstream out(std::filesystem::path(store).parent_path() / "analytics.log", std::ios::app);
    out << line << '\n';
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
    Append("event\t" + event.category + "\t" + event.action + "\t" + event.label + "\t" +
           std::to_string(event.value));
}

const std::vector<LocalAnalytics::Event>& LocalAnalytics::Events() { return Current().events; }

const std::vector<std::string>& LocalAnalytics::Screens() { return Current().screens; }

void LocalAnalytics::SendParamEvent(const std::string& name, const std::string& param, const std::string& value) {
    Append("param\t" + name + "\t" + param + "\t" + value);
}

const std::vector<std::string>& LocalAnalytics::Lines() { return Current().lines; }
