#pragma once
// Reply records of the world chat, the global mail and the server rewards.
#include <string>
#include <vector>

#include "online/NetworkMsg.h"
#include "platform/json/JsonFwd.h"

struct NetworkMsg_SendChat : NetworkMsg {};

struct NetworkMsg_GetChat : NetworkMsg {
    struct ChatList {
        std::vector<std::string> chats;  // each one the JSON text of a chat line
        void ReadJson(Json::Reader& r);
    };
    ChatList content;
    static constexpr auto payload = &NetworkMsg_GetChat::content;
};

struct NetworkMsg_GetMail : NetworkMsg {
    struct Mail {
        std::string sender;
        std::string content;
        void ReadJson(Json::Reader& r);
    };
    struct MailList {
        std::vector<Mail> mails;
        void ReadJson(Json::Reader& r);
    };
    MailList mailList;
    static constexpr auto payload = &NetworkMsg_GetMail::mailList;
};

// One reward as the server sends it (all texts). type is "gold", "gem", "soul",
// "equip", "stone" or "prop"; content the amount of a currency as a decimal
// integer, or the item's save text.
struct ServerRewardMsg {
    std::string title;
    std::string msg;
    std::string type;
    std::string content;
    void ReadJson(Json::Reader& r);
};

// The player's pending server rewards, each delivered once.
struct NetworkMsg_GetRewards : NetworkMsg {
    struct RewardList {
        std::vector<ServerRewardMsg> rewards;
        void ReadJson(Json::Reader& r);
    };
    RewardList rewardList;
    static constexpr auto payload = &NetworkMsg_GetRewards::rewardList;
};
