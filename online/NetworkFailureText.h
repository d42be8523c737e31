#pragma once
// What a failed game-server call tells the player: the server's own refusal as it
// stands, or what went wrong on the way ("Failed to contact with server" says the
// same for a time-out, a closed port and a garbled reply).
#include <string>

#include "online/NetworkMsg.h"

std::string NetworkFailureText(const NetworkMsg& msg);
