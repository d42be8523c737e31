#pragma once
// The mobile analytics wrapper the screens reach through the third-party system: the
// current screen, and events in two forms (a name with one parameter, or category,
// action, label and value). Both reach the local analytics service, which keeps them.
#include <cstdint>
#include <string>

#include "core/systems/BaseThirdParty.h"

class Analytics : public BaseThirdParty {
public:
    void Init() override {}
    // Sets the analytics service's current screen (with an empty screen class).
    void LogScreen(const std::string& screenName);
    void LogScreen(const std::string& screenName, const std::string& screenClass);
    void LogEvent(const std::string& evtName, const std::string& param, int value);
    void LogEvent(const std::string& evtName, const std::string& param, double value);
    void LogEvent(const std::string& evtName, const std::string& param, std::int64_t value);
    void LogEvent(const std::string& evtName, const std::string& param, const std::string& value);
    void LogEvent(const std::string& category, const std::string& action, const std::string& label, std::int64_t value);
};
