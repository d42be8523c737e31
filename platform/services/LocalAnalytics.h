#pragma once
// The engine's local analytics service: the current screen and the events sent,
// kept in memory for tests and appended to "analytics.log" beside the store file
// when the store lives in a file (owner-only, like the store).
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
    static void SendEvent(const Event& event);
    static const std::vector<Event>& Events();
};
