/*
 * Sends chat lines and reads chat and mail in two steps. The public call builds the form; its API_
 * partner posts it with PostFor to a fixed path and supplies the function that fills the reply
 * record, returning false when the message cannot be read.
 */
#include "online/VexaManager.h"
#include "online/VexaPayload.h"
#include "online/messages/NetworkMsg_Chat.h"

void VexaManager::SendChat(const std::string& chatContent, OnNetworkMsgCallback callback) {
    // Not guarded: the server refuses a missing token itself.
    API_SendChat({{"chat", chatContent}, {"game_version", GameVersion()}, {"access_token", Token()}},
                 std::move(callback));
}

void VexaManager::API_SendChat(HttpFormFields form, OnNetworkMsgCallback callback) {
    // The message text is ignored, so a success counts whatever text comes with it.
    PostFor<NetworkMsg_SendChat>("ksv/send_chat", std::move(form), std::move(callback),
                                 [](const std::string&, NetworkMsg_SendChat&) { return true; });
}

// Unlike SendChat this sends no token; from_line goes out as given, without a range check.
void VexaManager::GetChat(int from_line, OnNetworkMsgCallback callback) {
    API_GetChat({{"from_line", std::to_string(from_line)}, {"game_version", GameVersion()}}, std::move(callback));
}

void VexaManager::API_GetChat(HttpFormFields form, OnNetworkMsgCallback callback) {
    PostFor<NetworkMsg_GetChat>(
        "ksv/get_chat", std::move(form), std::move(callback),
        [](const std::string& msg, NetworkMsg_GetChat& r) { return VexaPayload::Record(msg, r.content); });
}

void VexaManager::GetMail(OnNetworkMsgCallback callback) { API_GetMail({{"latest_id", "0"}}, std::move(callback)); }

void VexaManager::API_GetMail(HttpFormFields form, OnNetworkMsgCallback callback) {
    PostFor<NetworkMsg_GetMail>(
        "ksv/get_mail", std::move(form), std::move(callback),
        [](const std::string& msg, NetworkMsg_GetMail& r) { return VexaPayload::Record(msg, r.mailList); });
}
