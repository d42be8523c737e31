#pragma once
// The account popup's signed-in page: when and from which device the save was last
// uploaded, the server's clock, and the upload, download (the game restarts on the
// downloaded save) and log-out (the local save is wiped, the game restarts).
#include <string>

#include "online/cloud/PopupCloudComponentBase.h"
#include "online/messages/NetworkMsg_Cloud.h"
#include "platform/datetime/DateTime.h"
#include "platform/routine/Routine.h"

class Text;

class PopupCloud_Info : public PopupCloudComponentBase {
public:
    static constexpr int kStartupScene = 0;

    Text* text_serverTime = nullptr;
    Text* text_uploadTime = nullptr;
    Text* text_uploadDevice = nullptr;
    DateTime currentDt;

    void Open() override;
    void UploadData();
    void DownloadData();
    void LogOut();

private:
    void OnUserAcceptUpload();
    void SetUploadInfo(const NetworkMsg_GetLatestUploadInfo::LatestUploadInfo& inf);
    void OnServerTime(const NetworkMsg& msg);
    void ApplyDownload(const std::string& text);
    void StartRestart();
    Routine Tick();
    static Routine WaitForRestart();

    RoutineHandle clock_;
};
