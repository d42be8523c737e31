/*
 * Forwards screens and events to the local analytics service once Init has run; calls made before
 * that are dropped, not kept for later.
 */
#include "screens/adventure/services/TrackerAnalytics.h"

#include "platform/services/LocalAnalytics.h"

void TrackerAnalytics::Init() { started_ = true; }

void TrackerAnalytics::LogScreen(const std::string& screen) {
    if (started_) LocalAnalytics::SetScreen(screen);
}

void TrackerAnalytics::LogEvent(const std::string& category, const std::string& action, const std::string& label,
                                std::int64_t value) {
    if (started_) LocalAnalytics::SendEvent({category, action, label, value});
}
