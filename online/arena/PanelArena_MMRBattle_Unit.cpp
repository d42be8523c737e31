/*
 * Shows one opponent and carries out the two things a player can do with it: pay to reveal its
 * statistics, or fight it. SetMMROpp copies the opponent in and resets the card, and the later
 * steps read that copy. Unlock and Battle ask first and leave the work to their confirm callbacks,
 * which look at the card again, since it may have been refilled while the dialog was open.
 * Selection is owned by the page, so a tap goes up to root and comes back down through
 * SetSelected.
 */
#include "online/arena/PanelArena_MMRBattle_Unit.h"

#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "core/managers/Managers.h"
#include "core/systems/GameSystem.h"
#include "core/ui/ExtensionClass.h"
#include "core/ui/PopupDialog.h"
#include "core/ui/PopupDialog_Options.h"
#include "core/ui/UISystem.h"
#include "model/data/HeroData.h"
#include "model/hero/HeroWallet.h"
#include "model/records/UserManager.h"
#include "online/arena/ArenaFightReport.h"
#include "online/arena/PanelArena_MMRBattle.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "screens/adventure/PopupFighting.h"

std::string PanelArena_MMRBattle_Unit::MMRDiffText(int absmmr) {
    // The sign is turned round: absmmr -15 gives a green "+15", 15 gives a red "-15", and 0 gives
    // a green "+0". The minus of the red text comes from the negated number itself.
    return absmmr <= 0 ? Str::Format("<color=green>+{0}</color>", -absmmr)
                       : Str::Format("<color=red>{0}</color>", -absmmr);
}

void PanelArena_MMRBattle_Unit::SetIsClear(bool value) {
    isClear = value;
    ExtensionClass::SetActiveSelf(object_clear, value);
    if (button_battle) button_battle->SetInteractable(!value);
}

void PanelArena_MMRBattle_Unit::SetMMROpp(const MMROpponent* opp) {
    if (opp)
        mmrOpp = *opp;
    else
        mmrOpp.reset();
    // Reset before anything is drawn, so a new opponent does not inherit the revealed state of the
    // last one.
    isUnlock = false;
    SetIsClear(false);
    if (!mmrOpp) {
        SetEnable(false);
        return;
    }
    SetEnable(true);
    SetLabel(text_heroName, EscapeRichText(mmrOpp->name));
    SetLabel(text_heroLevel, std::to_string(mmrOpp->level));
    const auto* classes = Datas::TryGetDict<HeroDataDictionary>();
    const HeroData* cls = classes ? classes->Get(mmrOpp->hclass) : nullptr;
    if (image_heroIcon) image_heroIcon->SetSprite(cls ? cls->Icon() : std::string());
    SetLabel(text_heroMMR, std::to_string(mmrOpp->mmr));
    SetLabel(text_heroMMRDiff, MMRDiffText(mmrOpp->absmmr));
    RefreshUI();
    // Comes after RefreshUI, which may turn the unlock button on while the page still has this
    // card selected; a fresh card starts unmarked.
    SetSelected(false);
}

void PanelArena_MMRBattle_Unit::SetEnable(bool enable) { ExtensionClass::SetActiveSelf(gameObject(), enable); }

void PanelArena_MMRBattle_Unit::SetSelected(bool selected) {
    ExtensionClass::SetActiveSelf(object_ButtonUnlock, selected && !isUnlock);
    ExtensionClass::SetActiveSelf(object_highlight, selected);
}

void PanelArena_MMRBattle_Unit::RefreshUI() {
    // Only the page's selected card offers the unlock button, and only while it is locked.
    if (!isUnlock) ExtensionClass::SetActiveSelf(object_ButtonUnlock, root && root->selected == this);
    if (isUnlock) ExtensionClass::SetActiveSelf(object_ButtonUnlock, false);
    ExtensionClass::SetActiveSelf(object_infoLock, !isUnlock);
    ExtensionClass::SetActiveSelf(object_infoUnlock, isUnlock);
}

void PanelArena_MMRBattle_Unit::OnSelect() {
    if (root) root->SetSelected(this);
}

void PanelArena_MMRBattle_Unit::Unlock() {
    if (!mmrOpp || isUnlock) return;
    PopupDialog* dialog = UISystem::ShowPopup<PopupDialog>();
    if (!dialog) return;
    const int cost = GlobalConfiguration::Arena().ARENA_UNLOCK_INFO_COST();
    // The card may be gone when the player answers, so the callback holds a Ref and looks it up
    // again.
    Ref<PanelArena_MMRBattle_Unit> self(this);
    dialog->ShowOptionDialog()
        .SetTitle("Unlock Info")
        .SetContent(Str::Format("Do you want to spend <#00FFFF>{0} gems</color> to unlock more information about "
                                "[<color=yellow>{1}</color>] ?",
                                cost, EscapeRichText(mmrOpp->name)))
        .SetConfirmText("Ok")
        .SetCancelText("Cancel")
        .SetConfirmCallback([self] {
            if (PanelArena_MMRBattle_Unit* unit = self.get()) unit->CallbackUnlockComplete();
        });
}

void PanelArena_MMRBattle_Unit::CallbackUnlockComplete() {
    // Only a card that shows a locked opponent is worth the gems.
    if (!mmrOpp || isUnlock || !gameObject() || !gameObject()->activeSelf()) {
        Log::Warning("Arena: nothing to unlock on this card");
        return;
    }
    UserManager* user = UserManager::Current();
    HeroWallet* wallet = user ? user->Wallet() : nullptr;
    if (!wallet) return;
    const int cost = GlobalConfiguration::Arena().ARENA_UNLOCK_INFO_COST();
    // The wallet is checked at the moment of paying. With a cost of 50 and 30 gems, the dialog is
    // given the missing 20 and nothing is taken.
    if (wallet->Gem() < cost) {
        if (PopupDialog* dialog = UISystem::ShowPopup<PopupDialog>())
            dialog->ShowOptionDialog().ShowNotEnoughGem(cost - wallet->Gem());
        return;
    }
    wallet->SetGem(wallet->Gem() - cost);
    if (Managers* m = GameSystem::Manager()) m->SaveIndividual<UserManager>();
    isUnlock = true;
    RefreshUI();
    // The page's box reads IsUnlocked, so it is refreshed after the flag is set.
    if (root) root->RefreshExternalInfo();
}

void PanelArena_MMRBattle_Unit::Battle() {
    if (!mmrOpp || isClear) return;
    PopupDialog* dialog = UISystem::ShowPopup<PopupDialog>();
    if (!dialog) return;
    Ref<PanelArena_MMRBattle_Unit> self(this);
    dialog->ShowOptionDialog()
        .SetTitle("MMR Battle")
        .SetContent(
            Str::Format("Do you want to fight with [<color=yellow>{0}</color>] ?", EscapeRichText(mmrOpp->name)))
        .SetConfirmText("Ok")
        .SetCancelText("Cancel")
        .SetConfirmCallback([self] {
            if (PanelArena_MMRBattle_Unit* unit = self.get()) unit->CallbackAcceptBattle();
        });
}

void PanelArena_MMRBattle_Unit::CallbackAcceptBattle() {
    if (!mmrOpp) return;
    PopupFighting* popup = UISystem::ShowPopup<PopupFighting>();
    PopupFighting_Arena* arena = popup ? popup->ShowArenaFight() : nullptr;
    if (!arena) {
        Log::Error("Arena: no fight popup to fight in");
        return;
    }
    Ref<PanelArena_MMRBattle_Unit> self(this);
    arena->SetCallback([self](bool isWin) {
        if (PanelArena_MMRBattle_Unit* unit = self.get()) unit->OnFightCallback(isWin);
    });
    // A local copy, so refilling or clearing the card during the call leaves the fight's opponent
    // as it was.
    const MMROpponent opponent = *mmrOpp;
    ArenaFightReport::Fight(*arena, opponent);
}

void PanelArena_MMRBattle_Unit::OnFightCallback(bool isWin) {
    // A win hides the card; a loss leaves it in place, so the player can try again.
    if (isWin) SetEnable(false);
}

void PanelArena_MMRBattle_Unit::MarkAsClear() {
    SetIsClear(true);
    // Being beaten also reveals the statistics without gems. RefreshUI and the page's box follow
    // this flag, so it is set before them.
    isUnlock = true;
    RefreshUI();
    if (root) root->RefreshExternalInfo();
}
