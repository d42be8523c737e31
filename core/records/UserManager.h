#pragma once
#include "core/managers/RawTextManager.h"

// The manager of the hero, user and settings records.
class UserManager : public RawTextManager {
public:
    static constexpr const char* KEY_HERO = "__USER_MNG_HERO__";
    static constexpr const char* KEY_USER = "__USER_MNG_USER__";
    static constexpr const char* KEY_GLOBAL = "__USER_MNG_GLOBAL__";

    UserManager() : RawTextManager({KEY_HERO, KEY_USER, KEY_GLOBAL}) {}
};
