#pragma once
// The user text. A text of six sections (written before the clock was saved) is
// read without a clock section, and the game clock keeps its state.
#include "core/serializers/BaseSerializer.h"
#include "model/records/UserInfo.h"

class UserSerializer : public BaseSerializer<UserInfo> {
public:
    std::string Serialize(const UserInfo* record) override;
    // The clock section is read into the record's timer and reaches the clock only
    // through HeroTimer::Apply (the user manager applies it when it installs the record).
    std::unique_ptr<UserInfo> Deserialize(const std::string& text, std::string* error = nullptr) override;
};
