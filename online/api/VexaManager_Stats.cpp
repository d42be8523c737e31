/*
 * Submits a hero's combat values to the stats ranking and fetches that ranking, both under the
 * player's access token.
 */
#include "online/VexaManager.h"
#include "online/api/VexaManagerSend.h"
#include "online/messages/NetworkMsg_Stats.h"

void VexaManager::SubmitStatsRank(int hp, int phys_atk, int attack_rating, int phys_def, int evasion, int attack_speed,
                                  int crit_chance, bool isValid, OnNetworkMsgCallback callback) {
    // The field says the opposite of the parameter: isValid true is sent as invalid=0, false as
    // invalid=1. The numbers go out as decimal text, without range checks.
    Send(ServerRoutes::SubmitStatsRank,
         {{"access_token", Token()},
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

void VexaManager::GetStatsRank(OnNetworkMsgCallback callback) {
    Send(ServerRoutes::GetStatsRank, {{"access_token", Token()}}, std::move(callback));
}
