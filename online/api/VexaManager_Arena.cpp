#include "online/VexaManager.h"
#include "online/VexaPayload.h"
#include "online/messages/NetworkMsg_Arena.h"

void VexaManager::CreateID(OnNetworkMsgCallback callback) {
    if (!GuardToken(callback)) return;
    API_CreateID({{"access_token", Token()}}, std::move(callback));
}

void VexaManager::API_CreateID(HttpFormFields form, OnNetworkMsgCallback callback) {
    PostFor<NetworkMsg_CreateID>(
        "ksv/create_id", std::move(form), std::move(callback),
        [](const std::string& msg, NetworkMsg_CreateID& r) { return VexaPayload::Text(msg, r.msg); });
}

void VexaManager::GetMMRInfo(OnNetworkMsgCallback callback) {
    if (!GuardToken(callback)) return;
    API_GetMMRInfo({{"access_token", Token()}, {"game_version", GameVersion()}}, std::move(callback));
}

void VexaManager::API_GetMMRInfo(HttpFormFields form, OnNetworkMsgCallback callback) {
    PostFor<NetworkMsg_GetMMRInfo>(
        "ksv/get_mmr_info", std::move(form), std::move(callback),
        [](const std::string& msg, NetworkMsg_GetMMRInfo& r) { return VexaPayload::Record(msg, r.info); });
}

void VexaManager::GetTop10(OnNetworkMsgCallback callback) {
    if (!GuardToken(callback)) return;
    API_GetTop10({{"access_token", Token()}}, std::move(callback));
}

void VexaManager::API_GetTop10(HttpFormFields form, OnNetworkMsgCallback callback) {
    PostFor<NetworkMsg_GetTop10>(
        "ksv/get_top_10", std::move(form), std::move(callback),
        [](const std::string& msg, NetworkMsg_GetTop10& r) { return VexaPayload::Record(msg, r.top10); });
}

void VexaManager::GetMMROpponents(OnNetworkMsgCallback callback) {
    if (!GuardToken(callback)) return;
    API_GetMMROpponents({{"access_token", Token()}}, std::move(callback));
}

void VexaManager::API_GetMMROpponents(HttpFormFields form, OnNetworkMsgCallback callback) {
    PostFor<NetworkMsg_GetMMROpponents>(
        "ksv/get_mmr_opponents", std::move(form), std::move(callback),
        [](const std::string& msg, NetworkMsg_GetMMROpponents& r) { return VexaPayload::Record(msg, r.opponents); });
}

void VexaManager::UpdateMMRInfo(int level, const std::string& name, const std::string& data, int classId,
                                OnNetworkMsgCallback callback) {
    if (!GuardToken(callback)) return;
    HttpFormFields form = {{"access_token", Token()}};
    if (level > 0) form.emplace_back("lvl", std::to_string(level));
    if (!name.empty()) form.emplace_back("name", name);
    if (!data.empty()) form.emplace_back("data", data);
    if (classId > 0) form.emplace_back("class", std::to_string(classId));
    API_UpdateMMRInfo(std::move(form), std::move(callback));
}

void VexaManager::API_UpdateMMRInfo(HttpFormFields form, OnNetworkMsgCallback callback) {
    PostFor<NetworkMsg_UpdateMMRInfo>("ksv/update_mmr_info", std::move(form), std::move(callback),
                                      [](const std::string&, NetworkMsg_UpdateMMRInfo&) { return true; });
}

void VexaManager::UpdateMatchInfo(const std::string& def_uid, int randomize, int result,
                                  OnNetworkMsgCallback callback) {
    if (!GuardToken(callback)) return;
    API_UpdateMatchInfo({{"access_token", Token()},
                         {"def_uid", def_uid},
                         {"random", std::to_string(randomize)},
                         {"result", std::to_string(result)},
                         {"game_version", GameVersion()}},
                        std::move(callback));
}

void VexaManager::API_UpdateMatchInfo(HttpFormFields form, OnNetworkMsgCallback callback) {
    PostFor<NetworkMsg_UpdateMatchInfo>(
        "ksv/update_match_info", std::move(form), std::move(callback),
        [](const std::string& msg, NetworkMsg_UpdateMatchInfo& r) { return VexaPayload::Record(msg, r.result); });
}

void VexaManager::GetHeroInfo(const std::string& uid, OnNetworkMsgCallback callback) {
    if (!GuardToken(callback)) return;
    API_GetHeroInfo({{"access_token", Token()}, {"uid", uid}}, std::move(callback));
}

void VexaManager::API_GetHeroInfo(HttpFormFields form, OnNetworkMsgCallback callback) {
    PostFor<NetworkMsg_GetHeroInfo>(
        "ksv/get_hero_info", std::move(form), std::move(callback),
        [](const std::string& msg, NetworkMsg_GetHeroInfo& r) { return VexaPayload::Record(msg, r.info); });
}

void VexaManager::Combat(const std::string& uid, OnNetworkMsgCallback callback) {
    if (!GuardToken(callback)) return;
    API_Combat({{"access_token", Token()}, {"def", uid}}, std::move(callback));
}

void VexaManager::API_Combat(HttpFormFields form, OnNetworkMsgCallback callback) {
    PostFor<NetworkMsg_Combat>(
        "ksv/combat", std::move(form), std::move(callback),
        [](const std::string& msg, NetworkMsg_Combat& r) { return VexaPayload::Text(msg, r.combat); });
}
