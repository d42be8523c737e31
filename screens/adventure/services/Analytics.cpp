#include "screens/adventure/services/Analytics.h"

#include "platform/services/LocalAnalytics.h"

void Analytics::LogScreen(const std::string& screenName) { LocalAnalytics::SetScreen(screenName); }
