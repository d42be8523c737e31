/*
 * Sends chat lines and fetches chat, mail and waiting rewards, each as a form handed to Send with
 * its route. Reading chat or mail sends no token, while sending chat and asking for rewards do.
 */
#include "online/VexaManager.h"
#include "online/api/VexaManagerSend.h"
#include "online/messages/NetworkMsg_Social.h"

void VexaManager::SendChat(const std::string& chatContent, OnNetworkMsgCallback callback) {
    // The token goes out even when empty: the server refuses a missing one itself.
    Send(ServerRoutes::SendChat, {{"chat", chatContent}, {"game_version", GameVersion()}, {"access_token", Token()}},
         std::move(callback));
}

void VexaManager::GetChat(int from_line, OnNetworkMsgCallback callback) {
    Send(ServerRoutes::GetChat, {{"from_line", std::to_string(from_line)}, {"game_version", GameVersion()}},
         std::move(callback));
}

void VexaManager::GetMail(OnNetworkMsgCallback callback) {
    // The id is fixed at 0, so the request does not depend on mail fetched earlier.
    Send(ServerRoutes::GetMail, {{"latest_id", "0"}}, std::move(callback));
}

void VexaManager::GetRewards(OnNetworkMsgCallback callback) {
    Send(ServerRoutes::GetRewards, {{"access_token", Token()}}, std::move(callback));
}
