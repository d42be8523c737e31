/*
 * Passes screens and events straight to the static local analytics service and keeps no state of
 * its own. The events with one parameter send their value as text, while the category form sends
 * it as a number.
 */
#include "screens/adventure/services/Analytics.h"

#include "platform/services/LocalAnalytics.h"
#include "platform/text/TextFormat.h"

void Analytics::LogScreen(const std::string& screenName) { LocalAnalytics::SetScreen(screenName); }
// The screen class is accepted but dropped, so both forms record the same thing.
void Analytics::LogScreen(const std::string& screenName, const std::string& /*screenClass*/) {
    LocalAnalytics::SetScreen(screenName);
}
void Analytics::LogEvent(const std::string& evtName, const std::string& param, int value) {
    LocalAnalytics::SendParamEvent(evtName, param, std::to_string(value));
}
void Analytics::LogEvent(const std::string& evtName, const std::string& param, double value) {
    // Str::ToString is used here because std::to_string would write six decimals, such as
    // "1.500000" for 1.5.
    LocalAnalytics::SendParamEvent(evtName, param, Str::ToString(value));
}
void Analytics::LogEvent(const std::string& evtName, const std::string& param, std::int64_t value) {
    LocalAnalytics::SendParamEvent(evtName, param, std::to_string(value));
}
void Analytics::LogEvent(const std::string& evtName, const std::string& param, const std::string& value) {
    LocalAnalytics::SendParamEvent(evtName, param, value);
}
void Analytics::LogEvent(const std::string& category, const std::string& action, const std::string& label,
                         std::int64_t value) {
    LocalAnalytics::SendEvent({category, action, label, value});
}
