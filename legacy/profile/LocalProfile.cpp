#include "legacy/profile/LocalUserProfile.h"

bool LocalProfile::ProfileFromJSON(const std::string& text, LocalUserProfile& out, std::string* error) {
    LocalUserProfile parsed;
    if (!Json::ReadRecord(std::string_view(text), parsed, error)) return false;
    out = std::move(parsed);
    return true;
}
