#pragma once
// Date-time texts of the screens: the server's "yyyy-MM-dd HH:mm:ss" in, the shown
// "HH:mm:ss dd/MM/yyyy" (or time and date on two lines) out.
#include <optional>
#include <string>

#include "core/utils/IUtils.h"
#include "platform/datetime/DateTime.h"

class TimeConverter : public IUtils {
public:
    static constexpr const char* SERVER_FORMAT = "yyyy-MM-dd HH:mm:ss";
    static constexpr const char* SHOWN_FORMAT = "HH:mm:ss dd/MM/yyyy";
    static constexpr const char* SHOWN_FORMAT_TWO_LINES = "HH:mm:ss\ndd/MM/yyyy";

    // Exactly the server format; no value for anything else.
    std::optional<DateTime> StringTimeToDateTime(const std::string& text) const;
    std::string DateTimeToString(const DateTime& time, bool seperateLine) const;
    // "None" for the empty text. A text that is not a server time is logged and
    // shown as "None" too.
    std::string ServerTimeToString(const std::string& text, bool seperateLine) const;
};
