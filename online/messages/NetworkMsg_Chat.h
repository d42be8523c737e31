#pragma once
// The message family: world chat ("ksv/send_chat", "ksv/get_chat") and global mail
// ("ksv/get_mail").
#include <string>
#include <vector>

#include "online/NetworkMsg.h"
#include "platform/json/Json.h"

struct NetworkMsg_SendChat : NetworkMsg {};

struct NetworkMsg_GetChat : NetworkMsg {
    struct ChatList {
        std::vector<std::string> chats;  // each one the JSON text of a chat line
        void ReadJson(Json::Reader& r) { r.Field("chats", chats); }
    };
    ChatList content;
};

struct NetworkMsg_GetMail : NetworkMsg {
    struct Mail {
        std::string sender;
        std::string content;
        void ReadJson(Json::Reader& r) { r.Field("sender", sender).Field("content", content); }
    };
    struct MailList {
        std::vector<Mail> mails;
        void ReadJson(Json::Reader& r) { r.Field("mails", mails); }
    };
    MailList mailList;
};
