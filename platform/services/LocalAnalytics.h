#pragma once
// The engine's local analytics service: every screen and event sent, kept in memory in
// the order they came (for tests) and appended to "analytics.log" beside the store
// file when the store lives in a file (owner-only, like the store). Events come in two
// forms: category, action, label and value (the tracker form), or a name with one
// parameter.
#include <cstdint>
#include <string>
#include <vector>

class LocalAnalytics {
public:
    struct Event {
        std::string category;
        std::string action;
        std::string label;
        std::int64_t value = 0;
    };

    static void SetScreen(const std::string& name);
    static const std::string& CurrentScreen();
    static const std::vector<std::string>& Screens();
    static void SendEvent(const Event& event);
    // A named event with one parameter, its value as text.
    static void SendParamEvent(const std::string& name, const std::string& param, const std::string& value);
    static const std::vector<Event>& Events();
    // Everything in order, one line an entry, as written to the log file:
    // "screen\tName", "event\tCategory\tAction\tLabel\tValue", "param\tName\tParam\tValue".
    static const std::vector<std::string>& Lines();
};
