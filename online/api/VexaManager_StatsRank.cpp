/*
 * Submits hero values to the stats ranking, and fetches the ranking and the player's rewards. The
 * public calls stop at GuardToken when it refuses; otherwise they build a form around the token
 * and pass it to an API_ method, which posts it and reads the reply.
 */
#include "online/VexaManager.h"
#include "online/VexaPayload.h"
#include "online/messages/NetworkMsg_GetRewards.h"
#include "online/messages/NetworkMsg_StatsRank.h"

void VexaManager::SubmitStatsRank(int hp, int phys_atk, int attack_rating, int phys_def, int evasion, int attack_speed,
                                  int crit_chance, bool isValid, OnNetworkMsgCallback callback) {
    // A refused call returns before a form is built, so nothing is posted. The callback has to be
    // still unmoved here, since the guard is handed it.
    if (!GuardToken(callback)) return;
    // The flag is turned round on the way: isValid true gives invalid=0, false gives invalid=1.
    API_SubmitStatsRank({{"access_token", Token()},
                         {"invalid", isValid ? "0" : "1"},
                         {"hp", std::to_string(hp)},
                         {"phys_atk", std::to_string(phys_atk)},
                         {"attack_rating", std::to_string(attack_rating)},
                         {"phys_def", std::to_string(phys_def)},
                         {"evasion", std::to_string(evasion)},
                         {"attack_speed", std::to_string(attack_speed)},
                         {"crit_chance", std::to_string(crit_chance)}},
                        std::move(callback));
}

void VexaManager::API_SubmitStatsRank(HttpFormFields form, OnNetworkMsgCallback callback) {
    // Nothing is read from the message; a success needs no payload to count.
    PostFor<NetworkMsg_SubmitStatsRank>("ksv/submit_stats_rank", std::move(form), std::move(callback),
                                        [](const std::string&, NetworkMsg_SubmitStatsRank&) { return true; });
}

void VexaManager::GetStatsRank(OnNetworkMsgCallback callback) {
    if (!GuardToken(callback)) return;
    API_GetStatsRank({{"access_token", Token()}}, std::move(callback));
}

void VexaManager::API_GetStatsRank(HttpFormFields form, OnNetworkMsgCallback callback) {
    // The list is filled inside the reply record, so the caller reaches it through
    // msg.As<NetworkMsg_GetStatsRank>().
    PostFor<NetworkMsg_GetStatsRank>(
        "ksv/get_stats_rank", std::move(form), std::move(callback),
        [](const std::string& msg, NetworkMsg_GetStatsRank& r) { return VexaPayload::Record(msg, r.rankList); });
}

void VexaManager::GetRewards(OnNetworkMsgCallback callback) {
    if (!GuardToken(callback)) return;
    API_GetRewards({{"access_token", Token()}}, std::move(callback));
}

void VexaManager::API_GetRewards(HttpFormFields form, OnNetworkMsgCallback callback) {
    // A payload that Record cannot read makes the lambda return false, as an unread ranking does
    // above.
    PostFor<NetworkMsg_GetRewards>(
        "ksv/get_rewards", std::move(form), std::move(callback),
        [](const std::string& msg, NetworkMsg_GetRewards& r) { return VexaPayload::Record(msg, r.rewardList); });
}
