/*
 * Moves an opponent card through its states and words the info box from the state of the selected
 * card. SetData starts a card, the first click reveals name and level, Unlock opens the statistics
 * and MarkAsDie ends it. The box does not watch the card, so RefreshInfo has to run again after a
 * state change.
 */
#include "legacy/online/MMRBattleUnitUI.h"

#include "legacy/online/TabForgottenTowerMMRBattle.h"
#include "platform/log/Log.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

// An empty optional makes a blank card in the Die state, which ToggleClick then ignores.
void MMRBattleUnitUI::SetData(const std::optional<MMROpponentData::MMROpponent>& opponent) {
    opp = opponent;
    SetSelected(false);
    if (opp) {
        state = UnitState::Unknown;
        heroIcon->SetSprite(sprite_heroQuestionMark);
        heroNameText->SetText(str_questionmark);
        heroLevelText->SetText("Level ?");
    } else {
        heroIcon->SetSprite(sprite_heroDelete);
        heroNameText->SetText("");
        heroLevelText->SetText("");
        state = UnitState::Die;
    }
}

void MMRBattleUnitUI::ToggleClick() {
    if (!opp) return;
    // The tab hears of each click on a filled card, while the reveal below needs the Unknown
    // state.
    if (config) config->SelectMMRUnitInfo(this);
    if (state == UnitState::Unknown) {
        state = UnitState::Reveal;
        heroIcon->SetSprite(sprite_heroNormal);
        heroNameText->SetText(EscapeRichText(opp->name));
        heroLevelText->SetText(Str::Format("Level {0}", opp->level));
    }
}

void MMRBattleUnitUI::SetSelected(bool selected) {
    if (selectIcon) selectIcon->SetSprite(selected ? sprite_selectOn : sprite_selectOff);
    if (selectIcon) selectIcon->gameObject()->SetActive(selected);
}

void MMRBattleUnitUI::Unlock() {
    // Only a revealed card can be unlocked; an unknown or dead one keeps its state.
    if (state == UnitState::Reveal) state = UnitState::Addition;
}

// The opponent's data stays, so the name and level remain and a click still selects the card.
void MMRBattleUnitUI::MarkAsDie() {
    state = UnitState::Die;
    heroIcon->SetSprite(sprite_heroDelete);
}

void MMRUnitAdditionInfo::RefreshInfo() {
    if (!unit) return;
    // Death is tested first because a dead card also counts as locked and would otherwise show the
    // gem offer.
    if (unit->IsDead()) {
        content->SetText(Statement::WIN_CHOOSE_ANOTHER);
        return;
    }
    if (unit->IsLockExternalInfo() || !unit->OppData()) {
        content->SetText(Statement::UNLOCK_MORE_INFORMATION);
        return;
    }
    const auto& o = *unit->OppData();
    // No fights gives "0" instead of a division by zero; 7 wins of 12 give 58.33, with 5 shown as
    // lost.
    const std::string rate =
        o.total == 0 ? "0" : Str::Format("{0:F2}", static_cast<float>(o.win) * 100.0f / static_cast<float>(o.total));
    content->SetText("MMR: " + std::to_string(o.mmr) + "\nTotal: " + std::to_string(o.total) +
                     "\nWin: " + std::to_string(o.win) + "\nLose: " + std::to_string(o.total - o.win) +
                     "\nWinrate : " + rate + "%\n");
}

void MMRUnitAdditionInfo::ShowConnectionError() { content->SetText(Statement::CONNECTION_ERROR); }
void MMRUnitAdditionInfo::ShowSelectHeroMessage() { content->SetText(Statement::SELECT_ONE_OPPONENT); }
void MMRUnitAdditionInfo::ClearMessage() { content->SetText(""); }

void MMRUnitAdditionInfo::OnClick() {
    if (unit && unit->IsLockExternalInfo()) Log::Info("Callback herer");
}
