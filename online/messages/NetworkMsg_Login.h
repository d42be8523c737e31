#pragma once
#include <string>

#include "online/NetworkMsg.h"

// The account family ("vexa/...").

// "vexa/login": the new access token (text payload; never empty).
struct NetworkMsg_Login : NetworkMsg {
    std::string token;
};

// "vexa/authenticate": the access token to use from now on, maybe a new one.
struct NetworkMsg_Authenticate : NetworkMsg {
    std::string token;
};

// "vexa/register": no payload.
struct NetworkMsg_Register : NetworkMsg {};
