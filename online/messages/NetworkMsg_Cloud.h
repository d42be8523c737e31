#pragma once
// Reply records of the cloud save, JSON payloads.
#include <string>

#include "online/NetworkMsg.h"
#include "platform/json/JsonFwd.h"

struct NetworkMsg_UploadData : NetworkMsg {
    struct UploadInfo {
        std::string update_checksum;
        void ReadJson(Json::Reader& r);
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
        void ReadJson(Json::Reader& r);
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
        void ReadJson(Json::Reader& r);
    };
    LatestUploadInfo info;
    static constexpr auto payload = &NetworkMsg_GetLatestUploadInfo::info;
};
