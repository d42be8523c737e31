/*
 * Turns arena calls into lists of text form fields and passes them to Send with their route, whose
 * record type sets how a success payload is read. The access token, and the game version where it
 * is sent, are read from the manager at the moment of the call.
 */
#include "online/VexaManager.h"
#include "online/api/VexaManagerSend.h"
#include "online/messages/NetworkMsg_Arena.h"

// Send is given no reader here, so the overload in VexaManagerSend.h supplies VexaPayload::Read
// for the route's record.
void VexaManager::CreateID(OnNetworkMsgCallback callback) {
    Send(ServerRoutes::CreateID, {{"access_token", Token()}}, std::move(callback));
}

void VexaManager::GetMMRInfo(OnNetworkMsgCallback callback) {
    Send(ServerRoutes::GetMMRInfo, {{"access_token", Token()}, {"game_version", GameVersion()}}, std::move(callback));
}

void VexaManager::GetTop10(OnNetworkMsgCallback callback) {
    Send(ServerRoutes::GetTop10, {{"access_token", Token()}}, std::move(callback));
}

void VexaManager::GetMMROpponents(OnNetworkMsgCallback callback) {
    Send(ServerRoutes::GetMMROpponents, {{"access_token", Token()}}, std::move(callback));
}

void VexaManager::UpdateMMRInfo(int level, const std::string& name, const std::string& data, int classId,
                                OnNetworkMsgCallback callback) {
    HttpFormFields form = {{"access_token", Token()}};
    // Optional fields are left out, not sent blank: level 12, an empty name, data "x" and classId
    // 0 give access_token, lvl=12 and data=x. Callers pass zero or empty text for what they do not
    // know.
    if (level > 0) form.emplace_back("lvl", std::to_string(level));
    if (!name.empty()) form.emplace_back("name", name);
    if (!data.empty()) form.emplace_back("data", data);
    if (classId > 0) form.emplace_back("class", std::to_string(classId));
    Send(ServerRoutes::UpdateMMRInfo, std::move(form), std::move(callback));
}

void VexaManager::UpdateMatchInfo(const std::string& def_uid, int randomize, int result,
                                  OnNetworkMsgCallback callback) {
    // ArenaFightReport::ToServer passes the fight's seed as randomize and its winner as result.
    Send(ServerRoutes::UpdateMatchInfo,
         {{"access_token", Token()},
          {"def_uid", def_uid},
          {"random", std::to_string(randomize)},
          {"result", std::to_string(result)},
          {"game_version", GameVersion()}},
         std::move(callback));
}

void VexaManager::GetHeroInfo(const std::string& uid, OnNetworkMsgCallback callback) {
    Send(ServerRoutes::GetHeroInfo, {{"access_token", Token()}, {"uid", uid}}, std::move(callback));
}

void VexaManager::Combat(const std::string& uid, OnNetworkMsgCallback callback) {
    Send(ServerRoutes::Combat, {{"access_token", Token()}, {"def", uid}}, std::move(callback));
}
