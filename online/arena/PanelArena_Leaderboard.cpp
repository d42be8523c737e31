/*
 * Requests the top list and the player's own rating from VexaManager, then writes the replies into
 * row objects. The two replies are handled apart, so either may arrive first or fail without
 * stopping the other. The top list is kept in top10, and turning a page only redraws rows from
 * that copy without asking the server. Init must run before a reply is handled, since it sets the
 * page size that both the page count and the row index rest on.
 */
#include "online/arena/PanelArena_Leaderboard.h"

#include <algorithm>

#include "core/data/Datas.h"
#include "core/ui/ExtensionClass.h"
#include "core/ui/NavigationPage.h"
#include "core/ui/UISystem.h"
#include "model/data/HeroData.h"
#include "model/hero/HeroStats.h"
#include "model/records/UserManager.h"
#include "online/VexaManager.h"
#include "online/inspect/PopupHeroInspect.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

// ---- one row ----

void PanelArena_Leaderboard_Unit::Load(const std::string& rowUid, int classId, const std::string& name, int level,
                                       int mmr, int rank, bool user) {
    uid = rowUid;
    isUser = user;
    const auto* classes = Datas::TryGetDict<HeroDataDictionary>();
    // An unknown class or a missing dictionary gives a null cls, and the row still gets its texts.
    const HeroData* cls = classes ? classes->Get(classId) : nullptr;
    if (image_heroIcon) image_heroIcon->SetSprite(cls ? cls->Icon() : std::string());
    const std::string shown = EscapeRichText(name);
    SetLabel(text_heroName, isUser ? Str::Format("<#00FFFF>{0}</color>", shown) : shown);
    SetLabel(text_heroLevel, Str::Format("Level {0}", level));
    SetLabel(text_mmr, std::to_string(mmr));
    SetLabel(text_rank, std::to_string(rank));
}

void PanelArena_Leaderboard_Unit::SetEnable(bool enable) { ExtensionClass::SetActiveSelf(gameObject(), enable); }

void PanelArena_Leaderboard_Unit::ShowExtraObject(bool show) { ExtensionClass::SetActiveSelf(object_extraObj, show); }

void PanelArena_Leaderboard_Unit::OnClick() {
    // The player's separate row is loaded with an empty uid by OnGetUserMMRInfo, and their row in
    // the top list has isUser set; neither opens the inspection.
    if (isUser || uid.empty()) return;
    if (PopupHeroInspect* popup = UISystem::ShowPopup<PopupHeroInspect>()) popup->LoadHero(uid);
}

// ---- the page ----

void PanelArena_Leaderboard::Init() {
    PanelArena_Tab::Init();
    // Kept at 1 or more, because the page count divides by it.
    maximum_item = std::max(1, static_cast<int>(lbUnitUIs.size()));
    if (navigation) {
        Ref<PanelArena_Leaderboard> self(this);
        navigation->SetAction([self] {
            if (PanelArena_Leaderboard* page = self.get()) page->RefreshPage();
        });
    }
}

void PanelArena_Leaderboard::Open() {
    PanelArena_Tab::Open();
    RefreshLeaderboard();
}

void PanelArena_Leaderboard::RefreshLeaderboard() {
    Ref<PanelArena_Leaderboard> self(this);
    VexaManager::Instance().GetTop10([self](const NetworkMsg& msg) {
        if (PanelArena_Leaderboard* page = self.get()) page->OnGetTop10Callback(msg);
    });
    VexaManager::Instance().GetMMRInfo([self](const NetworkMsg& msg) {
        if (PanelArena_Leaderboard* page = self.get()) page->OnGetUserMMRInfo(msg);
    });
}

void PanelArena_Leaderboard::OnGetTop10Callback(const NetworkMsg& msg) {
    const auto* reply = msg.As<NetworkMsg_GetTop10>();
    if (!msg.isSuccess || !reply) {
        Log::Info("Show error can't connect to top 10");
        return;
    }
    top10 = reply->top10.list;
    Log::Error(std::to_string(top10.size()));
    user_id = reply->top10.user_id;
    const int length = static_cast<int>(top10.size());
    // Rounds up for a filled list: 10 entries with 4 rows a page give 9 / 4 + 1 = 3 pages, and 8
    // entries give 7 / 4 + 1 = 2.
    if (navigation) navigation->SetMaximumPage((length - 1) / maximum_item + 1);
    RefreshPage();
}

void PanelArena_Leaderboard::RefreshPage() {
    const int page = navigation ? navigation->CurrentPage() : 1;
    for (int j = 0; j < static_cast<int>(lbUnitUIs.size()); ++j) {
        PanelArena_Leaderboard_Unit* row = lbUnitUIs[static_cast<size_t>(j)];
        if (!row) continue;
        // Pages count from 1. With 4 rows, j = 1 on page 2 gives g = 4 * 1 + 1 = 5, which is shown
        // as rank 6; rows past the end of the list are hidden.
        const int g = maximum_item * (page - 1) + j;
        if (g >= 0 && g < static_cast<int>(top10.size())) {
            const auto& info = top10[static_cast<size_t>(g)];
            row->SetEnable(true);
            row->ShowExtraObject(g <= 2);
            row->Load(info.uid, info.hclass, info.name, info.lvl, info.mmr, g + 1, info.uid == user_id);
        } else {
            row->SetEnable(false);
        }
    }
}

void PanelArena_Leaderboard::OnGetUserMMRInfo(const NetworkMsg& msg) {
    const auto* reply = msg.As<NetworkMsg_GetMMRInfo>();
    if (!msg.isSuccess || !reply) {
        Log::Info("Show popup can't connect to server");
        return;
    }
    if (!userUI) return;
    UserManager* user = UserManager::Current();
    // Class and level come from the local hero, but name, rating and rank from the server. Without
    // a local hero, class and level fall back to 0.
    HeroStats* stats = user ? user->Stats() : nullptr;
    const HeroData* cls = stats ? stats->GetHeroData() : nullptr;
    userUI->SetEnable(true);
    userUI->ShowExtraObject(false);
    userUI->Load("", cls ? cls->Id() : 0, reply->info.name, stats ? stats->HeroLevel() : 0, reply->info.mmr,
                 reply->info.rank, true);
}
