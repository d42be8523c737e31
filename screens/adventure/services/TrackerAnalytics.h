#pragma once
// The tracker analytics wrapper: screen hits and category/action/label events, on the
// local analytics service (which stands in for the tracker component).
#include <cstdint>
#include <string>

#include "core/systems/BaseThirdParty.h"

class TrackerAnalytics : public BaseThirdParty {
public:
    void Init() override;
    void LogScreen(const std::string& screen);
    void LogEvent(const std::string& category, const std::string& action, const std::string& label, std::int64_t value);

private:
    bool started_ = false;
};

// A wrapper whose operations do nothing.
class PlatformAnalytics : public BaseThirdParty {
public:
    void Init() override {}
    void LogScreen(const std::string& /*screen*/) {}
    void LogEvent(const std::string& /*category*/, const std::string& /*action*/, const std::string& /*label*/,
                  std::int64_t /*value*/) {}
};
