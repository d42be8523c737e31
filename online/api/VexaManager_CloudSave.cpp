/*
 * Uploads and downloads save data, and asks about the latest upload, for a player who holds a
 * token. A public call first passes GuardToken, then builds the form and hands it to its API_
 * partner, which posts it and reads the reply's message into the record's info.
 */
#include "online/VexaManager.h"
#include "online/VexaPayload.h"
#include "online/messages/NetworkMsg_CloudSave.h"
#include "platform/device/Device.h"

void VexaManager::UploadData(const std::string& data, OnNetworkMsgCallback callback) {
    // The guard takes the callback, so it must run before std::move gives the callback away
    // further down.
    if (!GuardToken(callback)) return;
    const std::string deviceUid = Device::UniqueId();
    const std::string deviceName = Device::DeviceName();
    Log::Info("device_uid " + deviceUid + "  " + deviceName);
    API_UploadData(
        {{"access_token", Token()}, {"data", data}, {"device_uid", deviceUid}, {"device_update", deviceName}},
        std::move(callback));
}

void VexaManager::API_UploadData(HttpFormFields form, OnNetworkMsgCallback callback) {
    // PostFor's template argument fixes the record type that the caller's callback can ask for
    // with msg.As.
    PostFor<NetworkMsg_UploadData>(
        "ksv/upload_data", std::move(form), std::move(callback),
        [](const std::string& msg, NetworkMsg_UploadData& r) { return VexaPayload::Record(msg, r.info); });
}

void VexaManager::DownloadData(OnNetworkMsgCallback callback) {
    if (!GuardToken(callback)) return;
    API_DownloadData({{"access_token", Token()}}, std::move(callback));
}

void VexaManager::API_DownloadData(HttpFormFields form, OnNetworkMsgCallback callback) {
    PostFor<NetworkMsg_GetDownloadData>(
        "ksv/download_data", std::move(form), std::move(callback),
        [](const std::string& msg, NetworkMsg_GetDownloadData& r) { return VexaPayload::Record(msg, r.info); });
}

void VexaManager::GetLatestUploadInfo(OnNetworkMsgCallback callback) {
    if (!GuardToken(callback)) return;
    API_GetLatestDownloadInfo({{"access_token", Token()}}, std::move(callback));
}

// Despite the Download in its name, this serves GetLatestUploadInfo and posts to the upload-info
// path.
void VexaManager::API_GetLatestDownloadInfo(HttpFormFields form, OnNetworkMsgCallback callback) {
    PostFor<NetworkMsg_GetLatestUploadInfo>(
        "ksv/get_latest_upload_info", std::move(form), std::move(callback),
        [](const std::string& msg, NetworkMsg_GetLatestUploadInfo& r) { return VexaPayload::Record(msg, r.info); });
}
