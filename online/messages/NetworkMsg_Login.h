#pragma once
#include <string>

#include "online/NetworkMsg.h"

// "vexa/login": the new access token (text payload).
struct NetworkMsg_Login : NetworkMsg {
    std::string token;
};

// "vexa/authenticate": the access token to use from now on, maybe a new one.
struct NetworkMsg_Authenticate : NetworkMsg {
    std::string token;
};
