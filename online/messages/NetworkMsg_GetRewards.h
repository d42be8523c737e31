#pragma once
// "ksv/get_rewards": the player's pending server rewards, each delivered once.
#include <string>
#include <vector>

#include "online/NetworkMsg.h"
#include "platform/json/Json.h"

// One reward as the server sends it (all texts). type is "gold", "gem", "soul",
// "equip", "stone" or "prop"; content the amount of a currency as a decimal
// integer, or the item's save text.
struct ServerRewardMsg {
    std::string title;
    std::string msg;
    std::string type;
    std::string content;
    void ReadJson(Json::Reader& r) {
        r.Field("title", title).Field("msg", msg).Field("type", type).Field("content", content);
    }
};

struct NetworkMsg_GetRewards : NetworkMsg {
    struct RewardList {
        std::vector<ServerRewardMsg> rewards;
        void ReadJson(Json::Reader& r) { r.Field("rewards", rewards); }
    };
    RewardList rewardList;
};
