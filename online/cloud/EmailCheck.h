#pragma once
// The e-mail check of the registration pages: the whole text must be an address of
// the usual forms (a quoted or dotted local part; a domain name or a bracketed IPv4
// address). Case-sensitive; the caller trims the text first.
#include <string_view>

namespace EmailCheck {

inline constexpr const char* kPattern =
    R"re(^(?(")(".+?(?<!\\)"@)|(([0-9a-zA-Z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`\{\}\|~\w])*)(?<=[0-9a-zA-Z])@))(?(\[)(\[(\d{1,3}\.){3}\d{1,3}\])|(([0-9a-zA-Z][-\w]*[0-9a-zA-Z]*\.)+[0-9a-zA-Z][\-0-9a-zA-Z]{0,22}[0-9a-zA-Z]))$)re";

bool IsValid(std::string_view email);

}  // namespace EmailCheck
