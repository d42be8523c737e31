#pragma once
#include "online/NetworkMsg.h"

// "ksv/get_game_version_numb": the newest client version number (integer payload).
struct NetworkMsg_GetGameVersionNumb : NetworkMsg {
    int version_numb = 0;
};
