#pragma once
#include <string>

#include "online/NetworkMsg.h"

// "vexa/get_server_time": the server clock as "yyyy-MM-dd HH:mm:ss" (text payload).
struct NetworkMsg_GetServerTime : NetworkMsg {
    std::string time;
};
