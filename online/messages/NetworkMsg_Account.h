#pragma once
// Reply records of the accounts, the server clock and the version number. Each
// record's `payload` names the field a success reply's msg is read into.
#include <string>

#include "online/NetworkMsg.h"

// The new access token (never empty).
struct NetworkMsg_Login : NetworkMsg {
    std::string token;
    static constexpr auto payload = &NetworkMsg_Login::token;
};

// The access token to use from now on, maybe a new one.
struct NetworkMsg_Authenticate : NetworkMsg {
    std::string token;
    static constexpr auto payload = &NetworkMsg_Authenticate::token;
};

struct NetworkMsg_Register : NetworkMsg {};

// The server clock as "yyyy-MM-dd HH:mm:ss".
struct NetworkMsg_GetServerTime : NetworkMsg {
    std::string time;
    static constexpr auto payload = &NetworkMsg_GetServerTime::time;
};

// The newest client version number.
struct NetworkMsg_GetGameVersionNumb : NetworkMsg {
    int version_numb = 0;
    static constexpr auto payload = &NetworkMsg_GetGameVersionNumb::version_numb;
};
