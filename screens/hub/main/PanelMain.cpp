/*
 * Runs the hub's opening checks and maps its buttons to screens, popups and links. On opening it
 * needs the player's records first, then asks for a class if none is chosen, copies level and worn
 * equipment counts into tracking, and last calls the version check. The feedback button builds a
 * mail link whose parts are percent-encoded.
 */
#include "screens/hub/main/PanelMain.h"

#include <cstdio>

#include "core/PlugIns.h"
#include "core/ui/UISystem.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroTracking.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/text/TextFormat.h"
#include "screens/adventure/PanelAdventure.h"
#include "screens/adventure/PanelInstance.h"
#include "screens/adventure/chest/PopupChest.h"
#include "screens/adventure/shop/PanelShop.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/achievements/PopupAchievement.h"
#include "screens/hub/alchemy/PanelAlchemy.h"
#include "screens/hub/classes/PopupChooseClass.h"
#include "screens/hub/quests/PopupQuest.h"
#include "screens/hub/settings/PopupAboutUs.h"
#include "screens/hub/settings/PopupSettings.h"

namespace {

// Letters, digits and - _ . ~ @ pass unchanged, and any other byte becomes a percent sign with two
// hex digits: "a b&c" gives "a%20b%26c". The loop variable must stay unsigned, since a negative
// char would be widened and print more than two digits.
std::string PercentEncode(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~' || c == '@') {
            out += static_cast<char>(c);
        } else {
            // Exactly the percent sign, two digits and the terminating zero.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

}  // namespace

void PanelMain::OnPostOpen() {
    // The elements were refreshed by ResetPanel when the screen manager opened the hub.
    HeroStats* stats = HubRecords::Stats();
    // Without the records nothing below runs, the version check included.
    if (!stats) {
        Log::Error("Hub: the player's records are not loaded");
        return;
    }
    // Showing the popup does not end the method; tracking and the version check still follow.
    if (!stats->IsSelectClass()) {
        Log::Info("Force select class");
        UISystem::ShowPopup<PopupChooseClass>();
    }
    if (HeroTracking* tracking = HubRecords::Tracking()) {
        tracking->SetValue(HeroTracking::TK_LEVEL, stats->HeroLevel(), true);
        // The level above is recorded even when the worn equipment is not available.
        if (HeroInventory* worn = HubRecords::Worn()) {
            tracking->SetValue(HeroTracking::TK_EQ_RARE, worn->CountEquipmentWithRarity(4), true);
            tracking->SetValue(HeroTracking::TK_EQ_VERYRARE, worn->CountEquipmentWithRarity(5), true);
            tracking->SetValue(HeroTracking::TK_EQ_MASTERWORK, worn->CountEquipmentWithRarity(6), true);
        }
    }
    ServiceLocator::Call<HubVersionCheck>();
}

void PanelMain::OnClick_OpenPanelAdventure() { UISystem::OpenPanel<PanelAdventure>(); }
void PanelMain::OnClick_OpenPanelAlchemy() { UISystem::OpenPanel<PanelAlchemy>(); }
void PanelMain::OnClick_OpenPanelShop() { UISystem::OpenPanel<PanelShop>(); }
// World chat, arena and inbox are opened through Routes, so this code needs no header of those
// screens.
void PanelMain::OnClick_OpenPanelWorldChat() { Routes::Open<Routes::WorldChat>(); }
void PanelMain::OnClick_OpenPanelInstance() { UISystem::OpenPanel<PanelInstance>(); }
void PanelMain::OnClick_OpenPanelArena() { Routes::Open<Routes::Arena>(); }
void PanelMain::OnClick_OpenPopupAchievement() { UISystem::ShowPopup<PopupAchievement>(); }
void PanelMain::OnClick_OpenPopupQuest() { UISystem::ShowPopup<PopupQuest>(); }
void PanelMain::OnClick_OpenPopupChest() { UISystem::ShowPopup<PopupChest>(); }
void PanelMain::OnClick_OpenPopupInbox() { Routes::Open<Routes::Inbox>(); }
void PanelMain::OnClick_OpenPopupSettings() { UISystem::ShowPopup<PopupSettings>(); }
void PanelMain::OnClick_OpenPopupAboutUs() { UISystem::ShowPopup<PopupAboutUs>(); }

// Each part is encoded on its own, before the link is put together, so that an & or ? in the text
// cannot be read as a separator: the subject "Q&A" becomes "Q%26A". The @ is left alone, which
// keeps the address in its usual form.
std::string PanelMain::FeedbackUrl(const std::string& to, const std::string& subj, const std::string& text) {
    return Str::Format("mailto:{0}?subject={1}&body={2}", PercentEncode(to), PercentEncode(subj), PercentEncode(text));
}

void PanelMain::OnClick_UserFeedback() { Device::OpenURL(FeedbackUrl(mail_to, subject, body)); }
void PanelMain::OnClick_GotoStorePage() { Device::OpenURL(storePageURL); }
void PanelMain::OnClick_GotoFanPage() { Device::OpenURL(fanPageURL); }
