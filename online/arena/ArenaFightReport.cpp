/*
 * Links the fight popup to the game server. Fight converts the server's opponent into the popup's
 * type and gives the popup a reporter; when the reporter is called with seed and winner, it posts
 * the match and turns the reply into an ArenaFightAnswer.
 */
#include "online/arena/ArenaFightReport.h"

#include "online/NetworkFailureText.h"
#include "online/VexaManager.h"

namespace ArenaFightReport {

ArenaOpponent Opponent(const NetworkMsg_GetMMROpponents::MMROpponent& opponent) {
    return ArenaOpponent{opponent.uid, opponent.name, opponent.level, opponent.hclass, opponent.data};
}

ArenaFightReporter ToServer(const std::string& opponentUid) {
    // The uid is captured by copy because the reporter is called after ToServer has returned, when
    // the referenced string may be gone.
    return [opponentUid](int seed, int winner, OnAction<const ArenaFightAnswer&> answered) {
        VexaManager::Instance().UpdateMatchInfo(opponentUid, seed, winner, [answered](const NetworkMsg& msg) {
            ArenaFightAnswer answer;
            const auto* reply = msg.As<NetworkMsg_UpdateMatchInfo>();
            // Both tests are needed: reply is null when the message is not a match record, and it
            // is dereferenced below.
            answer.accepted = msg.isSuccess && reply;
            if (answer.accepted) {
                // The player is the attacker here, so atk_mmr is the player's change and def_mmr
                // the opponent's.
                answer.myRatingChange = reply->result.atk_mmr;
                answer.theirRatingChange = reply->result.def_mmr;
            } else {
                answer.error = NetworkFailureText(msg);
                if (answer.error.empty()) answer.error = VexaManager::FAILED_TO_CONTACT;
            }
            if (answered) answered(answer);
        });
    };
}

void Fight(PopupFighting_Arena& arena, const NetworkMsg_GetMMROpponents::MMROpponent& opponent) {
    arena.Fight(Opponent(opponent), ToServer(opponent.uid));
}

}  // namespace ArenaFightReport
