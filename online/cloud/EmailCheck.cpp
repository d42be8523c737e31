/*
 * Tests text against the header's pattern, with the Regex built once.
 */
#include "online/cloud/EmailCheck.h"

#include "platform/regex/Regex.h"

namespace EmailCheck {

bool IsValid(std::string_view email) {
    static const Regex pattern(kPattern);
    return pattern.IsMatch(email);
}

}  // namespace EmailCheck
