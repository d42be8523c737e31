/*
 * Asks for the game version with a GET that sends no token, and reads the message as an integer
 * into version_numb.
 */
#include "online/VexaManager.h"
#include "online/VexaPayload.h"
#include "online/messages/NetworkMsg_GetGameVersionNumb.h"

void VexaManager::GetGameVersionNumb(OnNetworkMsgCallback callback) {
    // Static, so the lambda can use it without a capture, even after this function has returned.
    static const std::string direction = "ksv/get_game_version_numb";
    _GET(direction, [callback = std::move(callback)](const EMessageResponse& rsp) {
        Reply<NetworkMsg_GetGameVersionNumb>(
            direction, rsp, callback,
            [](const std::string& msg, NetworkMsg_GetGameVersionNumb& r) { return VexaPayload::Integer(msg, r.version_numb); });
    });
}
