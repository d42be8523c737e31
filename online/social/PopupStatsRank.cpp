/*
 * Fills the ranking rows and runs a countdown to the period end. Each showing sends two
 * independent requests, one for the ranks and one for the server time, whose replies may come in
 * either order. The time reply sets currentDt and starts Tick, which then advances that clock
 * locally without asking the server again. The showing number captured with each request keeps
 * late replies from touching a newer showing.
 */
#include "online/social/PopupStatsRank.h"

#include "core/data/Datas.h"
#include "core/ui/PopupLoading.h"
#include "core/ui/UISystem.h"
#include "core/utils/TimeConverter.h"
#include "core/utils/Utils.h"
#include "model/data/HeroData.h"
#include "online/VexaGameConfiguration.h"
#include "online/VexaManager.h"
#include "online/inspect/PopupHeroInspect.h"
#include "online/messages/NetworkMsg_Account.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace {

// Built on first use and shared by all the parsing in this file.
const TimeConverter& Converter() {
    static const TimeConverter converter;
    return converter;
}

}  // namespace

void PopupStatsRank_ElementUI::Load(const NetworkMsg_GetStatsRank::Rank* rank) {
    if (!rank) {
        // OnClick tests uid, so clearing it keeps a hidden row from opening the previous player's
        // inspection.
        uid.clear();
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    uid = rank->uid;
    if (image_heroIcon) {
        auto* heroes = Datas::GetDict<HeroDataDictionary>();
        // A hero class missing from the data gives an empty sprite name; the rest of the row is
        // still filled.
        HeroData* hero = heroes ? heroes->Get(rank->hclass) : nullptr;
        image_heroIcon->SetSprite(hero ? hero->Icon() : "");
    }
    if (text_heroName) text_heroName->SetText(EscapeRichText(rank->hname));
    if (text_heroLevel) text_heroLevel->SetText(Str::Format("Level {0}", rank->hlvl));
    if (text_value) text_value->SetText(std::to_string(rank->val));
}

void PopupStatsRank_ElementUI::OnClick() {
    if (uid.empty()) return;
    if (auto* inspection = UISystem::ShowPopup<PopupHeroInspect>()) {
        inspection->LoadHero(uid);
    } else {
        Log::Warning("No hero inspection to show player " + uid);
    }
}

DateTime PopupStatsRank::PeriodEnd() {
    const std::string& text = VexaGameConfiguration::GetInstance().statsRankEnd;
    if (auto end = Converter().StringTimeToDateTime(text)) return *end;
    Log::Error("The stats-ranking period end \"" + text + "\" is not a server time; using " +
               VexaGameConfiguration::kDefaultStatsRankEnd);
    // The result is dereferenced unchecked, so the default end must stay a text the converter can
    // read.
    return *Converter().StringTimeToDateTime(VexaGameConfiguration::kDefaultStatsRankEnd);
}

std::string PopupStatsRank::CountdownText(const DateTime& now, const DateTime& end) {
    const int64_t remaining = end - now;
    if (remaining <= 0) return "Ended";
    // Whole days are dropped by the first remainder. For 93784 seconds left (1 day, 2 hours, 3
    // minutes, 4 seconds), 93784 % 86400 is 7384, which gives 2 hours; the minutes are 3 and the
    // seconds 4, so the text is "02:03:04".
    const int64_t hours = (remaining % 86400) / 3600;
    const int64_t minutes = (remaining % 3600) / 60;
    const int64_t seconds = remaining % 60;
    return Str::Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, seconds);
}

void PopupStatsRank::OnPostShow() {
    const int show = ++show_;
    // The countdown of an earlier showing ends here; a new one starts only when this showing's
    // time reply arrives.
    if (tick_) StopRoutine(tick_);
    tick_ = {};
    UISystem::ShowPopup<PopupLoading>();
    // The popup may be destroyed before a reply comes. The callbacks hold a Ref and test it
    // instead of keeping a bare this.
    Ref<PopupStatsRank> self(this);
    VexaManager::Instance().GetStatsRank([self, show](const NetworkMsg& reply) {
        if (self && self->show_ == show) self->OnGetStatsRank(reply);
    });
    VexaManager::Instance().GetServerTime([self, show](const NetworkMsg& reply) {
        if (self) self->OnGetServerTime(reply, show);
    });
    compareDt = PeriodEnd();
}

void PopupStatsRank::OnGetServerTime(const NetworkMsg& reply, int show) {
    auto* time = reply.As<NetworkMsg_GetServerTime>();
    if (!reply.isSuccess || !time) {
        Log::Info("Is failed? " + reply.error);
        return;
    }
    Log::Info("Is success? " + time->time);
    // Closed, or shown again since: that showing asked for its own time.
    if (show != show_ || !isOpened()) return;
    auto now = Converter().StringTimeToDateTime(time->time);
    if (!now) {
        Log::Warning("Server time \"" + time->time + "\" does not read; the countdown does not start");
        return;
    }
    currentDt = *now;
    // Two running routines would both add to currentDt, and the countdown would go twice as fast.
    if (tick_) StopRoutine(tick_);
    tick_ = StartRoutine(Tick());
}

void PopupStatsRank::OnGetStatsRank(const NetworkMsg& reply) {
    auto* list = reply.As<NetworkMsg_GetStatsRank>();
    const bool ok = reply.isSuccess && list;
    for (size_t i = 0; i < rankUIs.size(); ++i) {
        if (!rankUIs[i]) continue;
        // A failed reply passes null to every row and so hides them all. Ranks beyond the number
        // of rows are not shown.
        rankUIs[i]->Load(ok && i < list->rankList.ranks.size() ? &list->rankList.ranks[i] : nullptr);
    }
    // Closed on success and failure alike, so a failed request does not leave the loading popup
    // up.
    UISystem::ClosePopup<PopupLoading>();
}

// Has no end of its own: past the period end it keeps writing "Ended" until StopRoutine ends it.
Routine PopupStatsRank::Tick() {
    while (true) {
        currentDt = currentDt.AddSeconds(1);
        if (text_serverTime) text_serverTime->SetText(CountdownText(currentDt, compareDt));
        co_await Utils::Yielder::GetTimeYielder(1.0f);
    }
}
