/*
 * Asks the server for opponents, deals the reply out to the cards and keeps track of which card is
 * selected. Cards report a tap to SetSelected, which moves the highlight and lets
 * RefreshExternalInfo decide whether the statistics box is open. isFindingOpponent spans a request
 * from sending to reply, so only one runs at a time, with the loading popup up meanwhile.
 * nextRefreshTime governs both the request made on opening and the state of the refresh button.
 */
#include "online/arena/PanelArena_MMRBattle.h"

#include "core/config/GlobalConfiguration.h"
#include "core/ui/ExtensionClass.h"
#include "core/ui/PopupDialog.h"
#include "core/ui/PopupDialog_Options.h"
#include "core/ui/PopupLoading.h"
#include "core/ui/UISystem.h"
#include "online/NetworkFailureText.h"
#include "online/VexaManager.h"
#include "online/arena/PanelArena_Info.h"
#include "online/arena/PanelArena_MMRBattle_Unit.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

// ---- the statistics box ----

void PanelArena_MMRBattle_ExternalInfo::Init() {
    if (text_hint)
        text_hint->SetText("Click ? and pay <#00FFFF>" +
                           std::to_string(GlobalConfiguration::Arena().ARENA_UNLOCK_INFO_COST()) +
                           " gems</color> to unlock more information");
}

void PanelArena_MMRBattle_ExternalInfo::SetLock(bool isLock) {
    ExtensionClass::SetActiveSelf(object_lock, isLock);
    ExtensionClass::SetActiveSelf(object_unlock, !isLock);
}

void PanelArena_MMRBattle_ExternalInfo::SetInfo(const NetworkMsg_GetMMROpponents::MMROpponent& opp) {
    if (text_stats) text_stats->SetText(PanelArena_Info::BattleStats(opp.total, opp.win));
}

// ---- the page ----

void PanelArena_MMRBattle::Init() {
    PanelArena_Tab::Init();
    for (PanelArena_MMRBattle_Unit* unit : units)
        if (unit) unit->SetRoot(this);
    if (externalInfo) externalInfo->Init();
}

void PanelArena_MMRBattle::Open() {
    PanelArena_Tab::Open();
    if (externalInfo) externalInfo->SetLock(true);
    SetSelected(nullptr);
    RefreshButton();
    // With a refresh time of 60, an opening at second 100 asks and sets 160; another at 130 keeps
    // the present cards.
    if (Time::time() > nextRefreshTime) {
        FindMMROpponents();
        nextRefreshTime =
            Time::time() + static_cast<float>(GlobalConfiguration::Arena().ARENA_MATCHMAKING_REFRESH_TIME());
    }
}

void PanelArena_MMRBattle::RefreshButton() {
    if (!button_refresh) return;
    const bool ready = Time::time() > nextRefreshTime;
    // Update comes here again and again, so the button is touched only when its state changes.
    if (button_refresh->interactable != ready) button_refresh->SetInteractable(ready);
}

void PanelArena_MMRBattle::FindMMROpponents() {
    if (button_refresh) button_refresh->SetInteractable(false);
    // A second call while a reply is pending would stack requests, so it ends here.
    if (isFindingOpponent) return;
    isFindingOpponent = true;
    UISystem::ShowPopup<PopupLoading>();
    Ref<PanelArena_MMRBattle> self(this);
    VexaManager::Instance().GetMMROpponents([self](const NetworkMsg& msg) {
        // If the page is gone, OnFindMMROpponents cannot close the loading popup, so the callback
        // does it itself.
        if (PanelArena_MMRBattle* page = self.get())
            page->OnFindMMROpponents(msg);
        else
            UISystem::ClosePopup<PopupLoading>();
    });
}

void PanelArena_MMRBattle::OnFindMMROpponents(const NetworkMsg& msg) {
    // Cleared first, so the retry offered below can send a new request.
    isFindingOpponent = false;
    const auto* reply = msg.As<NetworkMsg_GetMMROpponents>();
    if (msg.isSuccess && reply) {
        const auto& list = reply->opponents.list;
        // Cards beyond the list get null and hide: with 3 opponents and 5 cards, the last two
        // disappear. The pointers reach into the reply and serve only for this call, as the card
        // copies the opponent.
        for (size_t i = 0; i < units.size(); ++i)
            if (units[i]) units[i]->SetMMROpp(i < list.size() ? &list[i] : nullptr);
        // New cards: the box shows nothing revealed until one is chosen.
        SetSelected(nullptr);
    } else {
        Log::Error("Damn it? Can't find mmr opps? " + msg.error);
    }
    UISystem::ClosePopup<PopupLoading>();
    if (!msg.isSuccess || !reply) OfferRetry(reply ? NetworkFailureText(msg) : "The server's reply could not be read.");
}

void PanelArena_MMRBattle::OfferRetry(const std::string& what) {
    auto* dialog = UISystem::ShowPopup<PopupDialog>();
    if (!dialog || !dialog->options) return;
    Ref<PanelArena_MMRBattle> self(this);
    dialog->ShowOptionDialog()
        .SetTitle("No opponents")
        .SetContent("The opponents could not be loaded. " + EscapeRichText(what))
        .SetConfirmText("Try again")
        .SetConfirmCallback([self] {
            // Asks at once, without waiting for nextRefreshTime.
            if (PanelArena_MMRBattle* page = self.get()) page->FindMMROpponents();
        })
        .SetCancelText("Close")
        .SetCancelCallback(nullptr);
}

void PanelArena_MMRBattle::SetSelected(PanelArena_MMRBattle_Unit* unit) {
    // The old card loses its mark before the new one is stored; tapping the selected card again
    // leaves it marked.
    if (selected && selected != unit) selected->SetSelected(false);
    selected = unit;
    if (!unit) {
        if (externalInfo) externalInfo->SetLock(true);
        return;
    }
    unit->SetSelected(true);
    RefreshExternalInfo();
}

void PanelArena_MMRBattle::RefreshExternalInfo() {
    if (!externalInfo) return;
    if (!selected || !selected->IsUnlocked() || !selected->MMROpp()) {
        externalInfo->SetLock(true);
        return;
    }
    externalInfo->SetLock(false);
    externalInfo->SetInfo(*selected->MMROpp());
}

void PanelArena_MMRBattle::ClearOpponent(const NetworkMsg_GetMMROpponents::MMROpponent& opp) {
    // Matched by uid rather than by card, so the call also works after a new deal and does nothing
    // when no card holds that opponent.
    for (PanelArena_MMRBattle_Unit* unit : units)
        if (unit && unit->MMROpp() && unit->MMROpp()->uid == opp.uid) unit->MarkAsClear();
}
