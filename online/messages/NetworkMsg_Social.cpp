/*
 * Binds the JSON keys of the chat, mail and reward replies to their records.
 */
#include "online/messages/NetworkMsg_Social.h"

#include "platform/json/Json.h"

// The lines stay unparsed text, so the chat panel can skip one bad line and keep the others.
void NetworkMsg_GetChat::ChatList::ReadJson(Json::Reader& r) { r.Field("chats", chats); }

void NetworkMsg_GetMail::Mail::ReadJson(Json::Reader& r) { r.Field("sender", sender).Field("content", content); }

void NetworkMsg_GetMail::MailList::ReadJson(Json::Reader& r) { r.Field("mails", mails); }

void ServerRewardMsg::ReadJson(Json::Reader& r) {
    r.Field("title", title).Field("msg", msg).Field("type", type).Field("content", content);
}

void NetworkMsg_GetRewards::RewardList::ReadJson(Json::Reader& r) { r.Field("rewards", rewards); }
