#pragma once
// Reply records of the cloud save, JSON payloads.
#include <string>

#include "online/NetworkMsg.h"
#include "platform/json/Json.h"

struct NetworkMsg_UploadData : NetworkMsg {
    struct UploadInfo {
        std::string update_checksum;
        void ReadJson(Json::Reader& r) { r.Field("update_checksum", update_checksum); }
    };
    UploadInfo info;
    static constexpr auto payload = &NetworkMsg_UploadData::info;
};

struct NetworkMsg_GetDownloadData : NetworkMsg {
    struct DownloadInfo {
        std::string data;  // the cloud-save text
        std::string update_checksum;
        std::string device_uid;
        std::string device_update;
        void ReadJson(Json::Reader& r) {
            r.Field("data", data)
                .Field("update_checksum", update_checksum)
                .Field("device_uid", device_uid)
                .Field("device_update", device_update);
        }
    };
    DownloadInfo info;
    static constexpr auto payload = &NetworkMsg_GetDownloadData::info;
};

struct NetworkMsg_GetLatestUploadInfo : NetworkMsg {
    struct LatestUploadInfo {
        std::string update_checksum;
        std::string device_uid;     // the device that uploaded last
        std::string device_update;  // that device's name
        std::string last_update;    // "yyyy-MM-dd HH:mm:ss", or empty
        void ReadJson(Json::Reader& r) {
            r.Field("update_checksum", update_checksum)
                .Field("device_uid", device_uid)
                .Field("device_update", device_update)
                .Field("last_update", last_update);
        }
    };
    LatestUploadInfo info;
    static constexpr auto payload = &NetworkMsg_GetLatestUploadInfo::info;
};
