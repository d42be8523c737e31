/*
 * Answers the game clock's time requests by calling the game server and passing the reply on.
 */
#include "online/GameServerTime.h"

#include <string>

#include "core/utils/UtilsTimer.h"
#include "online/VexaManager.h"
#include "online/messages/NetworkMsg_Account.h"

namespace GameServerTime {

void Register() {
    UtilsTimer::SetServerTimeRequest([](UtilsTimer::ServerTimeAnswer answer) {
        VexaManager::Instance().GetServerTime([answer](const NetworkMsg& msg) {
            const auto* reply = msg.As<NetworkMsg_GetServerTime>();
            // A plain record fails the cast and is answered as false with an empty time.
            answer(msg.isSuccess && reply, reply ? reply->time : std::string());
        });
    });
}

}  // namespace GameServerTime
