#pragma once
// The arena's side of a fight in the fight popup: the server's opponent as the popup
// takes it, and the reporter that posts the fight's seed and winner to the game server.
#include <string>

#include "online/messages/NetworkMsg_Arena.h"
#include "screens/adventure/PopupFighting_Arena.h"

namespace ArenaFightReport {

ArenaOpponent Opponent(const NetworkMsg_GetMMROpponents::MMROpponent& opponent);

// Posts the match (VexaManager::UpdateMatchInfo); a failure answers with the server's
// message, or with what went wrong on the way (NetworkFailureText).
ArenaFightReporter ToServer(const std::string& opponentUid);

// Starts `arena`'s fight against a server opponent, its result reported to the server.
void Fight(PopupFighting_Arena& arena, const NetworkMsg_GetMMROpponents::MMROpponent& opponent);

}  // namespace ArenaFightReport
