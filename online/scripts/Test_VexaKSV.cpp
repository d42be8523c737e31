/*
 * Sends one request per method through the shared VexaManager, logs the reply and reports it
 * through onDone. Each reply lambda carries its own copy of alive_ and tests it before touching
 * the component. A reply that comes after destruction is therefore dropped, with no log line and
 * no onDone call. All operations but Login leave their failures to FailedReply.
 */
#include "online/scripts/Test_VexaKSV.h"

#include "online/VexaManager.h"
#include "online/messages/NetworkMsg_Arena.h"
#include "online/messages/NetworkMsg_Cloud.h"
#include "platform/log/Log.h"

// The callback is optional; without one the log alone carries the result.
void Test_VexaKSV::Done(bool success, const std::string& error) {
    if (onDone) onDone(success, error);
}

// True means the failure has been logged and reported, so the caller must return at once or onDone
// would be called twice.
bool Test_VexaKSV::FailedReply(const NetworkMsg& msg) {
    if (msg.isSuccess) return false;
    Log::Error(msg.error);
    Done(false, msg.error);
    return true;
}

void Test_VexaKSV::Login() {
    // The copied shared pointer keeps the flag readable once the component is gone, when reading
    // it through this would not be valid.
    VexaManager::Instance().Login(username, password, [this, alive = alive_](const NetworkMsg& msg) {
        if (!*alive) return;
        if (msg.isSuccess) {
            Log::Info("<color=green>Login success</color>");  // never the token
        } else {
            // Logged at info level, unlike the other failures, so ServerCommand prints it without
            // the "error: " prefix.
            Log::Info("<color=red>Login failed! " + msg.error + "</color>");
        }
        Done(msg.isSuccess, msg.error);
    });
}

void Test_VexaKSV::CreateID() {
    VexaManager::Instance().CreateID([this, alive = alive_](const NetworkMsg& msg) {
        // The order matters: FailedReply uses members, so the alive test has to come first.
        if (!*alive || FailedReply(msg)) return;
        Log::Info("<color=green>Create character success</color>");
        Done(true, "");
    });
}

void Test_VexaKSV::GetMMRInfo() {
    VexaManager::Instance().GetMMRInfo([this, alive = alive_](const NetworkMsg& msg) {
        if (!*alive || FailedReply(msg)) return;
        const auto& info = msg.As<NetworkMsg_GetMMRInfo>()->info;
        Log::Info("<color=green>Get Information success : Name " + info.name + " - Rank " + std::to_string(info.rank) +
                  "</color>");
        Done(true, "");
    });
}

void Test_VexaKSV::GetTop10() {
    VexaManager::Instance().GetTop10([this, alive = alive_](const NetworkMsg& msg) {
        if (!*alive || FailedReply(msg)) return;
        // An empty list logs nothing and still counts as success.
        for (const auto& row : msg.As<NetworkMsg_GetTop10>()->top10.list)
            Log::Info("<color=green>UID " + row.uid + " - Name " + row.name + "</color>");
        Done(true, "");
    });
}

void Test_VexaKSV::GetMMROpponents() {
    VexaManager::Instance().GetMMROpponents([this, alive = alive_](const NetworkMsg& msg) {
        if (!*alive || FailedReply(msg)) return;
        for (const auto& row : msg.As<NetworkMsg_GetMMROpponents>()->opponents.list)
            Log::Info("<color=green>UID " + row.uid + " - Name " + row.name + "</color>");
        Done(true, "");
    });
}

void Test_VexaKSV::UploadData() {
    VexaManager::Instance().UploadData(data, [this, alive = alive_](const NetworkMsg& msg) {
        if (!*alive || FailedReply(msg)) return;
        Log::Info("<color=green>" + msg.As<NetworkMsg_UploadData>()->info.update_checksum + "</color>");
        Done(true, "");
    });
}

void Test_VexaKSV::DownloadData() {
    VexaManager::Instance().DownloadData([this, alive = alive_](const NetworkMsg& msg) {
        if (!*alive || FailedReply(msg)) return;
        const auto& info = msg.As<NetworkMsg_GetDownloadData>()->info;
        Log::Info("<color=green>" + info.update_checksum + " - Data " + info.data + "</color>");
        Done(true, "");
    });
}

// Asks for the latest upload: the name of the device that made it, then its time.
void Test_VexaKSV::GetLatestDownloadInfo() {
    VexaManager::Instance().GetLatestUploadInfo([this, alive = alive_](const NetworkMsg& msg) {
        if (!*alive || FailedReply(msg)) return;
        const auto& info = msg.As<NetworkMsg_GetLatestUploadInfo>()->info;
        Log::Info("<color=green> Update as " + info.device_update + "</color>");
        // An empty time gives an empty log line.
        Log::Info(info.last_update);
        Done(true, "");
    });
}

void Test_VexaKSV::Combat() {
    VexaManager::Instance().Combat(uid, [this, alive = alive_](const NetworkMsg& msg) {
        if (!*alive || FailedReply(msg)) return;
        Log::Info("<color=green>" + msg.As<NetworkMsg_Combat>()->combat + "</color>");
        Done(true, "");
    });
}
