/*
 * Turns a server time text into screen text by way of a DateTime, so the parse checks the text
 * before anything is shown. The two formatting paths share one method, and text that gives no time
 * ends as a fixed word instead of an error.
 */
#include "core/utils/TimeConverter.h"

#include "platform/log/Log.h"

std::optional<DateTime> TimeConverter::StringTimeToDateTime(const std::string& text) const {
    return DateTime::ParseExact(text, SERVER_FORMAT);
}

std::string TimeConverter::DateTimeToString(const DateTime& time, bool seperateLine) const {
    return time.Format(seperateLine ? SHOWN_FORMAT_TWO_LINES : SHOWN_FORMAT);
}

std::string TimeConverter::ServerTimeToString(const std::string& text, bool seperateLine) const {
    if (text.empty()) return "None";
    std::optional<DateTime> time = StringTimeToDateTime(text);
    if (!time) {
        Log::Warning("TimeConverter: not a server time: \"" + text + "\"");
        return "None";
    }
    return DateTimeToString(*time, seperateLine);
}
