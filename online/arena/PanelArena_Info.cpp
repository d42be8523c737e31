/*
 * Publishes the player's hero, then shows the standing the server returns. The steps are chained
 * by callbacks: Open calls UpdateMMR, whose success asks for the standing, whose success submits
 * the hero's values, asks for rewards and fills the labels. The callbacks that touch the page hold
 * a Ref, because the player may leave before a reply arrives. A loading popup covers the publish
 * and the read, and a failure of either goes to ShowError.
 */
#include "online/arena/PanelArena_Info.h"

#include "core/PlugIns.h"
#include "core/ui/ExtensionClass.h"
#include "core/ui/PopupDialog.h"
#include "core/ui/PopupDialog_Confirmation.h"
#include "core/ui/PopupLoading.h"
#include "core/ui/UISystem.h"
#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "model/data/HeroData.h"
#include "model/hero/HeroCloudDataUnit.h"
#include "model/hero/HeroInfoBuilder.h"
#include "model/hero/HeroStats.h"
#include "model/records/UserManager.h"
#include "online/VexaManager.h"
#include "online/arena/PanelArena.h"
#include "online/messages/NetworkMsg_Arena.h"
#include "online/messages/NetworkMsg_Social.h"
#include "online/social/PopupServerReward.h"
#include "online/social/PopupStatsRank.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

// With total 8 and win 5 the lines give Lose 3 and Win Rate 62.50%. A total of 0 skips the
// division and shows a plain 0%.
std::string PanelArena_Info::BattleStats(int total, int win) {
    std::string rate = "0";
    if (total != 0) rate = Str::Format("{0:F2}", static_cast<float>(win) * 100.0f / static_cast<float>(total));
    return "Total: " + std::to_string(total) + "\n" + "Win: " + std::to_string(win) + "\n" +
           "Lose: " + std::to_string(total - win) + "\n" + "Win Rate: " + rate + "%\n";
}

void PanelArena_Info::Init() { PanelArena_Tab::Init(); }

void PanelArena_Info::Open() {
    PanelArena_Tab::Open();
    ExtensionClass::SetActiveSelf(object_statsRank, UISystem::GetPopup<PopupStatsRank>() != nullptr);
    UpdateMMR();
}

void PanelArena_Info::UpdateMMR() {
    // Every path of the reply has to close this popup again, or it would stay over the screen.
    UISystem::ShowPopup<PopupLoading>();
    HeroCloudDataUnit* hero = root ? root->HeroData() : nullptr;
    // A missing hero gives 0 and empty text, which UpdateMMRInfo leaves out of the form, so the
    // server is not sent made-up values.
    const int level = hero ? hero->heroLevel : 0;
    const std::string data = hero && hero->heroInventory ? hero->ToStringData() : std::string();
    const int classId = hero && hero->heroData ? hero->heroData->Id() : 0;
    Ref<PanelArena_Info> self(this);
    VexaManager::Instance().UpdateMMRInfo(level, VexaManager::Instance().UserName(), data, classId,
                                          [self](const NetworkMsg& msg) {
                                              // With the page gone its handler cannot run, so the
                                              // callback closes the loading popup itself.
                                              if (PanelArena_Info* page = self.get())
                                                  page->OnUpdateMMRInfo(msg);
                                              else
                                                  UISystem::ClosePopup<PopupLoading>();
                                          });
}

void PanelArena_Info::OnUpdateMMRInfo(const NetworkMsg& msg) {
    // Closed before the outcome is looked at, so the failure path needs no closing of its own; the
    // success path shows it again for the second request.
    UISystem::ClosePopup<PopupLoading>();
    if (!msg.isSuccess) {
        // The standing shown would not be the published hero's: say so, as a failed read does.
        Log::Warning("Arena: publishing the hero failed: " + msg.error);
        ShowError(msg.error);
        return;
    }
    UISystem::ShowPopup<PopupLoading>();
    Ref<PanelArena_Info> self(this);
    // The standing is asked for after the publish has succeeded, so that it is read for the hero
    // just sent.
    VexaManager::Instance().GetMMRInfo([self](const NetworkMsg& reply) {
        if (PanelArena_Info* page = self.get())
            page->OnGetMMRInfo(reply);
        else
            UISystem::ClosePopup<PopupLoading>();
    });
}

// Name, rank, rating and fight counts come from the reply, while level and class icon come from
// the local hero; without one they fall back to 0 and an empty icon. The ranking and reward
// requests are started before the labels are filled, and their replies go to their own callbacks.
void PanelArena_Info::OnGetMMRInfo(const NetworkMsg& msg) {
    const auto* reply = msg.As<NetworkMsg_GetMMRInfo>();
    if (msg.isSuccess && reply) {
        UserManager* user = UserManager::Current();
        HeroStats* stats = user ? user->Stats() : nullptr;
        const int level = stats ? stats->HeroLevel() : 0;
        const HeroData* cls = stats ? stats->GetHeroData() : nullptr;
        UpdateStatsRank();
        GetRewards();
        const auto& info = reply->info;
        UpdateData(info.name, level, cls ? cls->Icon() : std::string(), info.rank, info.mmr, info.total, info.win);
    } else {
        ShowError(msg.error);
    }
    // Reached on success and failure alike, this pairs with the popup shown in OnUpdateMMRInfo.
    UISystem::ClosePopup<PopupLoading>();
}

void PanelArena_Info::ShowError(const std::string& message) {
    PopupDialog* dialog = UISystem::ShowPopup<PopupDialog>();
    // Without a dialog the message goes to the log and the player stays on the page, since the way
    // back to the hub hangs on the confirm button.
    if (!dialog) {
        Log::Error("Arena: " + message);
        return;
    }
    Ref<PanelArena_Info> self(this);
    // The message may be the server's own text, so it is escaped: markup in it appears as plain
    // characters and cannot change the dialog's look.
    dialog->ShowConfirmationDialog()
        .SetTitle("Error")
        .SetContent(EscapeRichText(message))
        .SetConfirmText("Ok")
        .SetCallback([self] {
            if (PanelArena_Info* page = self.get()) page->OnUserConfirmMessage();
        });
}

void PanelArena_Info::UpdateStatsRank() {
    HeroInfoBuilder* info = UtilsCenter::Get<HeroInfoBuilder>(UtilsId::HERO_INFO_BUILDER);
    // Without the builder there are no values to submit; the rest of the page carries on.
    if (!info) return;
    // Refreshed first, so the values read below belong to the hero as it is now.
    info->RefreshData();
    // Physical attack is sent as the middle of the damage range, with any half dropped: 10 to 15
    // gives 12. The empty callback means the outcome is ignored, so a failed submission does not
    // disturb the standing.
    VexaManager::Instance().SubmitStatsRank(info->hp(), (info->minPhysicalDamage() + info->maxPhysicalDamage()) / 2,
                                            info->attackRating(), info->physicalDefense(), info->evasion(),
                                            info->attackSpeed(), info->criticalChance(), true,
                                            [](const NetworkMsg&) {});
}

void PanelArena_Info::GetRewards() {
    Log::Error("Try to get reward");
    Ref<PanelArena_Info> self(this);
    VexaManager::Instance().GetRewards([self](const NetworkMsg& msg) {
        if (PanelArena_Info* page = self.get()) page->OnUserGetRewards(msg);
    });
}

void PanelArena_Info::OnUserGetRewards(const NetworkMsg& msg) {
    const auto* reply = msg.As<NetworkMsg_GetRewards>();
    // A failed reward request ends quietly here, with no dialog and no return to the hub, unlike a
    // failed publish or read.
    if (!msg.isSuccess || !reply) return;
    const auto& rewards = reply->rewardList.rewards;
    if (auto* popup = UISystem::ShowPopup<PopupServerReward>()) {
        popup->SetRewards(rewards);
        return;
    }
    // Reached when the popup could not be shown; an empty list is not worth a warning.
    if (!rewards.empty())
        Log::Warning("Arena: " + std::to_string(rewards.size()) + " server rewards arrived and nothing shows them");
}

void PanelArena_Info::UpdateData(const std::string& name, int level, const std::string& heroIcon, int rank, int mmr,
                                 int total, int win) {
    SetLabel(text_heroName, EscapeRichText(name));
    SetLabel(text_rank, std::to_string(rank));
    // The image may be unset in the scene, so it is tested before use.
    if (image_heroIcon) image_heroIcon->SetSprite(heroIcon);
    SetLabel(text_heroLevel, Str::Format("Level {0}", level));
    SetLabel(text_mmr, std::to_string(mmr));
    SetLabel(text_battleStats, BattleStats(total, win));
}

void PanelArena_Info::OpenStatsRank() { UISystem::ShowPopup<PopupStatsRank>(); }

void PanelArena_Info::OnUserConfirmMessage() { Routes::Open<Routes::Hub>(); }
