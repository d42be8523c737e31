#include "online/VexaGameConfiguration.h"
#include "online/VexaManager.h"
#include "platform/text/TextFormat.h"

// The ping has no envelope: its body is a bare integer, 1 meaning the server is up.
void VexaManager::SendPing(OnPingCallback callback) {
    const std::string url = VexaGameConfiguration::GetInstance().PingURL();
    Http::Get(url, [callback = std::move(callback)](const HttpResponse& response) {
        bool up = false;
        if (response.ok) {
            int value = 0;
            up = Str::TryParseInt(Str::Trim(response.body), value) && value == 1;
        } else {
            Log::Error("ping: " + response.error);
        }
        if (callback) callback(up);
    });
}
