/*
 * Shows when and from which device the last upload came, runs a clock from the server's time, and
 * carries out upload, download and log-out. Each of these three asks the player before it changes
 * data, and download asks only after the copy has arrived. Server replies and dialog answers come
 * back later, so callbacks reach the page through a Ref and check it. Download and log-out both
 * replace the local records and then go to StartRestart, which leads back to the startup scene.
 */
#include "online/cloud/PopupCloud_Info.h"

#include <utility>

#include "core/managers/Managers.h"
#include "core/systems/GameSystem.h"
#include "core/ui/PopupLoading.h"
#include "core/ui/UISystem.h"
#include "core/utils/TimeConverter.h"
#include "online/VexaManager.h"
#include "online/cloud/CloudDialogs.h"
#include "online/messages/NetworkMsg_Account.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace {

const TimeConverter& Converter() {
    static const TimeConverter converter;
    return converter;
}

}  // namespace

void PopupCloud_Info::Open() {
    PopupCloudComponentBase::Open();
    VexaManager& vexa = VexaManager::Instance();
    Ref<PopupCloud_Info> self(this);
    // The two requests are independent; each fills its own labels whenever its reply comes.
    vexa.GetLatestUploadInfo([self](const NetworkMsg& msg) {
        PopupCloud_Info* page = self.get();
        if (!page) return;
        const auto* reply = msg.As<NetworkMsg_GetLatestUploadInfo>();
        if (msg.isSuccess && reply)
            page->SetUploadInfo(reply->info);
        else
            CloudDialogs::Message("Error!", msg.error);
    });
    vexa.GetServerTime([self](const NetworkMsg& msg) {
        if (PopupCloud_Info* page = self.get()) page->OnServerTime(msg);
    });
}

void PopupCloud_Info::OnServerTime(const NetworkMsg& msg) {
    const auto* reply = msg.As<NetworkMsg_GetServerTime>();
    if (!msg.isSuccess || !reply) {
        Log::Info("Is failed? " + msg.error);
        return;
    }
    Log::Info("Is success? " + reply->time);
    auto time = Converter().StringTimeToDateTime(reply->time);
    // A time text that cannot be parsed leaves the label and any running clock as they were.
    if (!time) return;
    currentDt = *time;
    // The page may have been hidden while the reply travelled; a routine started on an
    // inactive object would never run, and the next Open asks again anyway.
    if (!IsShown() || !gameObject()->activeInHierarchy()) return;
    // Opening the page again brings a second reply; without the stop, two routines would each add
    // a second to currentDt and the clock would run at double speed.
    StopRoutine(clock_);
    clock_ = StartRoutine(Tick());
}

Routine PopupCloud_Info::Tick() {
    // Ends when the page or the popup is hidden (routines stop with their object).
    for (;;) {
        // Adds first, then shows: a server time of 12:00:00 first appears as 12:00:01. The time is
        // counted up here from the reply, not asked for again each second.
        currentDt = currentDt.AddSeconds(1);
        SetLabel(text_serverTime, Converter().DateTimeToString(currentDt, true));
        co_await Wait{1.0f};
    }
}

void PopupCloud_Info::SetUploadInfo(const NetworkMsg_GetLatestUploadInfo::LatestUploadInfo& inf) {
    SetLabel(text_uploadTime, Converter().ServerTimeToString(inf.last_update, true));
    // Compares ids, not names, since two machines can have the same name.
    const bool thisDevice = Device::UniqueId() == inf.device_uid;
    // The device name comes from whichever machine uploaded: shown as written.
    SetLabel(text_uploadDevice,
             "Device : <#00FFFF>" + EscapeRichText(inf.device_update) + "</color> " +
                 (thisDevice ? "<color=green>(this device)</color>" : "<color=red>(other device)</color>"));
}

void PopupCloud_Info::UploadData() {
    Ref<PopupCloud_Info> self(this);
    CloudDialogs::Ask("Upload data?",
                      "<color=red>All your current data will be saved to our server, and will override everything "
                      "you've uploaded before.\nDo you want to continue?</color>",
                      [self] {
                          if (PopupCloud_Info* page = self.get()) page->OnUserAcceptUpload();
                      });
}

void PopupCloud_Info::OnUserAcceptUpload() {
    Managers* managers = GameSystem::Manager();
    if (!managers) {
        Log::Error("No player records to upload");
        return;
    }
    Ref<PopupCloud_Info> self(this);
    // The records are collected only after the player has agreed, so the upload holds their state
    // at that moment.
    VexaManager::Instance().UploadData(managers->CollectUploadData(), [self](const NetworkMsg& msg) {
        if (!msg.isSuccess) {
            CloudDialogs::Message("Upload error", msg.error);
            return;
        }
        // The report needs no page, so the player learns the outcome even when the page is gone.
        CloudDialogs::Message("Upload report", "Upload successful!");
        // Asked again so the labels show what the server now holds. A failure here only leaves the
        // old labels, as the upload itself has succeeded.
        VexaManager::Instance().GetLatestUploadInfo([self](const NetworkMsg& info) {
            PopupCloud_Info* page = self.get();
            const auto* reply = info.As<NetworkMsg_GetLatestUploadInfo>();
            if (page && info.isSuccess && reply) page->SetUploadInfo(reply->info);
        });
    });
}

void PopupCloud_Info::DownloadData() {
    Ref<PopupCloud_Info> self(this);
    VexaManager::Instance().DownloadData([self](const NetworkMsg& msg) {
        const auto* reply = msg.As<NetworkMsg_GetDownloadData>();
        if (!msg.isSuccess || !reply) {
            CloudDialogs::Message("Download error", msg.error);
            return;
        }
        // Copied out of the reply, because the player's answer comes after this callback has
        // returned, and msg is only a reference.
        std::string text = reply->info.data;
        CloudDialogs::Ask("Apply data?",
                          "<color=red>All your current data will be overwritten with the data from server.\nDo you "
                          "want to continue?</color>",
                          [self, text = std::move(text)] {
                              if (PopupCloud_Info* page = self.get()) page->ApplyDownload(text);
                          });
    });
}

void PopupCloud_Info::ApplyDownload(const std::string& text) {
    Managers* managers = GameSystem::Manager();
    if (!managers) {
        CloudDialogs::Message("Download error", "No player records to replace");
        return;
    }
    // Every record is read before any is replaced: a damaged or empty copy changes
    // nothing here, and the game goes on without a restart.
    Managers::DownloadResult result = managers->PopulateDownloadData(text);
    if (!result.success) {
        CloudDialogs::Message("Download error", result.error);
        return;
    }
    StartRestart();
}

void PopupCloud_Info::LogOut() {
    Ref<PopupCloud_Info> self(this);
    CloudDialogs::Ask("Log Out?",
                      "<color=red>Please upload data before log out!</color>Log out will clear all data from your "
                      "machine,do you want to continue?",
                      [self] {
                          PopupCloud_Info* page = self.get();
                          // Checked before anything is cleared, so the data is not wiped without
                          // the restart that has to follow.
                          if (!page) return;
                          VexaManager::Instance().ClearAll();
                          if (Managers* managers = GameSystem::Manager()) {
                              managers->ClearAllData();
                              managers->LoadData();
                          }
                          page->StartRestart();
                      });
}

void PopupCloud_Info::StartRestart() {
    // The records are already replaced: the restart must come even when the player
    // backs out of the busy popup and closes this one, so the wait runs on the screen
    // manager, which lives as long as the scene.
    if (UISystem* screens = UISystem::Instance()) {
        screens->StartRoutine(WaitForRestart());
        return;
    }
    // Without a screen manager there is nothing to run the wait on, so the scene is loaded at
    // once, with no popup.
    Scenes::LoadScene(kStartupScene);
}

// Uses nothing of the page, which may be closed while the second passes. The busy popup gives way
// to a notice, and the startup scene loads from the action of its Ok button.
Routine PopupCloud_Info::WaitForRestart() {
    UISystem::ShowPopup<PopupLoading_Old>();
    co_await Wait{1.0f};
    UISystem::ClosePopup<PopupLoading_Old>();
    CloudDialogs::Message("System", "System will now restart!", [] { Scenes::LoadScene(kStartupScene); });
}
