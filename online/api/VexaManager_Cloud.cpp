/*
 * Stores the player's save data on the server, fetches it back, and asks about the latest upload.
 * The three calls identify the player by access token alone; the device's id and name go with an
 * upload.
 */
#include "online/VexaManager.h"
#include "online/api/VexaManagerSend.h"
#include "online/messages/NetworkMsg_Cloud.h"
#include "platform/device/Device.h"

void VexaManager::UploadData(const std::string& data, OnNetworkMsgCallback callback) {
    // Refused before the device line, as every guarded call is before it logs.
    if (!GuardToken(callback)) return;
    // The id and name are read once, so the log line and the form carry the same values.
    const std::string deviceUid = Device::UniqueId();
    const std::string deviceName = Device::DeviceName();
    Log::Info("device_uid " + deviceUid + "  " + deviceName);
    Send(ServerRoutes::UploadData,
         {{"access_token", Token()}, {"data", data}, {"device_uid", deviceUid}, {"device_update", deviceName}},
         std::move(callback));
}

void VexaManager::DownloadData(OnNetworkMsgCallback callback) {
    Send(ServerRoutes::DownloadData, {{"access_token", Token()}}, std::move(callback));
}

void VexaManager::GetLatestUploadInfo(OnNetworkMsgCallback callback) {
    Send(ServerRoutes::GetLatestUploadInfo, {{"access_token", Token()}}, std::move(callback));
}
