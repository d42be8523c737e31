#pragma once
// Turns a reward message of the server into a reward. The type words are exact
// ("gold", "gem", "soul", "equip", "stone", "prop"). Any other word, an amount that is
// not a whole number of at least 0, or an item text that does not read strictly (as a
// stored item must) leaves the reward unreadable: never credited, kept aside.
#include "online/messages/NetworkMsg_Social.h"
#include "online/social/ServerReward.h"

class ServerRewardConverter {
public:
    ServerReward GetServerReward(const ServerRewardMsg& msg) const;
};
