#pragma once
// Turns a reward message of the server into a reward. The type words are exact
// ("gold", "gem", "soul", "equip", "stone", "prop"); any other word gives a gem
// reward of 0. An amount that is not a whole number of at least 0, or an item text
// that does not read strictly (as a stored item must), leaves the reward unreadable.
#include "online/messages/NetworkMsg_GetRewards.h"
#include "online/social/ServerReward.h"

class ServerRewardConverter {
public:
    ServerReward GetServerReward(const ServerRewardMsg& msg) const;
};
