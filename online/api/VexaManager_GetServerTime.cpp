/*
 * Asks for the server time with a GET that sends no token; the message is kept as text in the
 * record's time, not turned into a number.
 */
#include "online/VexaManager.h"
#include "online/VexaPayload.h"
#include "online/messages/NetworkMsg_GetServerTime.h"

void VexaManager::GetServerTime(OnNetworkMsgCallback callback) {
    static const std::string direction = "vexa/get_server_time";
    _GET(direction, [callback = std::move(callback)](const EMessageResponse& rsp) {
        Reply<NetworkMsg_GetServerTime>(direction, rsp, callback, [](const std::string& msg, NetworkMsg_GetServerTime& r) {
            return VexaPayload::Text(msg, r.time);
        });
    });
}
