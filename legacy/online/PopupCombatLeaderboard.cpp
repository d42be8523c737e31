/*
 * Carries an arena match from request to result. LoadCombatLeaderboard compares the hero's state
 * text with the one last accepted, uploads the hero if they differ, and then asks for the match.
 * The reply becomes a LeaderboardCombat, which feeds the text summary, the duel view and the
 * opponent card on the battle tab. A failed upload or match goes through Fail, which closes the
 * popup with a message.
 */
#include "legacy/online/PopupCombatLeaderboard.h"

#include "core/PlugIns.h"
#include "core/ui/PopupDialog_Old.h"
#include "core/ui/PopupLoading.h"
#include "core/ui/UISystem.h"
#include "legacy/NetworkSystem.h"
#include "legacy/online/ConnectAPI.h"
#include "legacy/online/PanelForgottenTower.h"
#include "legacy/online/TabForgottenTowerMMRBattle.h"
#include "model/hero/HeroStats.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

// Level 12 with nothing to serialize gives "12|"; without a user or stats the level is 1. The text
// must come out the same for an unchanged hero, or each match would upload again.
std::string PopupCombatLeaderboard::HeroStateText() {
    UserManager* user = UserManager::Current();
    const int level = user && user->Stats() ? user->Stats()->HeroLevel() : 1;
    std::string equipment;
    if (auto* serializer = NetworkSystem::Serializer(); serializer && user && user->Inventory())
        equipment = serializer->SerializeInventory(*user->Inventory());
    return Str::Format("{0}|{1}", level, equipment);
}

void PopupCombatLeaderboard::LoadCombatLeaderboard(int opponentId) {
    auto* api = NetworkSystem::API();
    auto* data = NetworkSystem::UserData();
    if (!api || !data) return;
    const std::string state = HeroStateText();
    Ref<PopupCombatLeaderboard> self(this);
    // Kept in a member because RequestMatch may run only after the upload's reply.
    oppId = opponentId;
    if (data->connectData.CompareHash(state)) {
        RequestMatch();
    } else {
        // Held back until the upload succeeds; a failed one leaves the stored text alone, so the
        // next try uploads again.
        hash = state;
        // The reply can come after the popup is destroyed, so the callback holds a Ref and tests
        // it.
        api->UploadHeroData([self](int code) {
            if (self) self->OnUploadHeroDataCallback(code);
        });
    }
    UISystem::ShowPopup<PopupLoading_Old>();
}

void PopupCombatLeaderboard::RequestMatch() {
    Ref<PopupCombatLeaderboard> self(this);
    if (auto* api = NetworkSystem::API())
        api->RequestMMRMatch(oppId, [self](bool ok, std::optional<LeaderboardCombatJSON> json) {
            if (self) self->OnRequestMMRMatchCallback(ok, json);
        });
}

// The loading popup is closed here too, since a failed upload arrives with it still open.
void PopupCombatLeaderboard::Fail() {
    UISystem::ClosePopup<PopupLoading_Old>();
    UISystem::ClosePopup(this);
    if (auto* dialog = UISystem::ShowPopup<PopupDialog_Old>()) dialog->ShowMessageDialog(kFailTitle, kFailText);
}

void PopupCombatLeaderboard::OnUploadHeroDataCallback(int code) {
    Log::Info("On Upload Hero Data " + std::to_string(code));
    if (code != ConnectCode::EXECUTE_SUCCESS) {
        Fail();
        return;
    }
    if (auto* data = NetworkSystem::UserData()) data->UpdateHashHeroData(hash);
    RequestMatch();
}

void PopupCombatLeaderboard::OnRequestMMRMatchCallback(bool success, const std::optional<LeaderboardCombatJSON>& json) {
    UISystem::ClosePopup<PopupLoading_Old>();
    Log::Info(std::string("failed to get match ? ") + (success ? "True" : "False"));
    // A reply marked successful but without a fight is a failure too.
    if (!success || !json) {
        Fail();
        return;
    }
    LeaderboardCombat combat(*json);
    // The summary stays on this popup, under the duel view, for when the replay closes.
    ShowReplayText(combat, json->mymmr, json->opmmr);
    // The duel view (core/PlugIns.h); the summary above is the replay without it.
    ServiceLocator::Call<LeaderboardReplay>(combat, json->mymmr, json->opmmr);
    // The player may have left the arena meanwhile, so the panel and its tab are both looked up
    // again.
    if (auto* panel = UISystem::GetPanel<PanelForgottenTower>())
        if (auto* tab = panel->GetTab<TabForgottenTowerMMRBattle>(PanelForgottenTower::kBattleTab))
            tab->MarkSelectedOppAsDead(combat.isWin);
}

void PopupCombatLeaderboard::LogReplay(const LeaderboardCombat& combat, int mymmr, int opmmr) {
    Log::Info(Str::Format("Match replay: {0} (level {1}) against {2} (level {3})", combat.attacker.name,
                          combat.attacker.level, combat.defender.name, combat.defender.level));
    for (const auto& t : combat.combatTurns)
        Log::Info(Str::Format("Turn {0}: {1} hits {2} for {3}{4}", t.turnNumb, t.attacker, t.defender, t.damage,
                              t.killed ? " (falls)" : ""));
    Log::Info(Str::Format("Match result: {0}, points {1} / {2}", combat.isWin ? "win" : "loss", mymmr, opmmr));
}

void PopupCombatLeaderboard::ShowReplayText(const LeaderboardCombat& combat, int mymmr, int opmmr) {
    LogReplay(combat, mymmr, opmmr);
    // The fight is logged even when there is no label to show it.
    if (!text_replay) return;
    int mine = 0, theirs = 0;
    combat.CalculateDamage(mine, theirs);
    auto side = [](const LeaderboardCombat::UnitStat& s) {
        // Names come from the server and the label reads markup, so they are escaped; the colour
        // tags further down are meant as markup.
        return EscapeRichText(s.name) + " (Lv " + std::to_string(s.level) + ", HP " + std::to_string(s.hp) + ")";
    };
    std::string text = side(combat.attacker) + "\nvs\n" + side(combat.defender) + "\n\n";
    // The last turns: the whole fight would not fit the window.
    const size_t shown = 8;
    // Twenty turns start at index 12 and show the last eight. The size is compared first because
    // an unsigned 5 - 8 would wrap to a huge index.
    const size_t from = combat.combatTurns.size() > shown ? combat.combatTurns.size() - shown : 0;
    if (from > 0) text += "...\n";
    for (size_t i = from; i < combat.combatTurns.size(); ++i) {
        const auto& t = combat.combatTurns[i];
        const std::string who = t.attacker == 1 ? "You" : "Enemy";
        text += Str::Format("{0}. {1}: ", t.turnNumb, who) +
                (t.isAttackHit ? std::to_string(t.damage) + (t.isAttackCritical ? " critical" : "") : "miss") + "\n";
    }
    // These totals cover the whole fight, including turns cut from the list above, so they can
    // exceed the sum of the lines shown.
    text += Str::Format("\nDamage {0} / {1}\n", mine, theirs);
    text += combat.isWin ? "<color=#9AEF3F>Victory</color>" : "<color=#FF5050>Defeat</color>";
    // Only the plus sign is added by hand: 15 shows as "+15", while -8 brings its own sign.
    text += Str::Format("\nPoints {0}{1}", mymmr >= 0 ? "+" : "", mymmr);
    text_replay->SetText(text);
}
