/*
 * Binds the JSON keys of the cloud-save replies to their records. The bodies live here because the
 * header includes only JsonFwd.h, while a call to r.Field needs the full Json::Reader from Json.h.
 */
#include "online/messages/NetworkMsg_Cloud.h"

#include "platform/json/Json.h"

void NetworkMsg_UploadData::UploadInfo::ReadJson(Json::Reader& r) { r.Field("update_checksum", update_checksum); }

void NetworkMsg_GetDownloadData::DownloadInfo::ReadJson(Json::Reader& r) {
    r.Field("data", data)
        .Field("update_checksum", update_checksum)
        .Field("device_uid", device_uid)
        .Field("device_update", device_update);
}

void NetworkMsg_GetLatestUploadInfo::LatestUploadInfo::ReadJson(Json::Reader& r) {
    r.Field("update_checksum", update_checksum)
        .Field("device_uid", device_uid)
        .Field("device_update", device_update)
        .Field("last_update", last_update);
}
