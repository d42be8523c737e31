#pragma once
// The arena match popup: makes sure the server holds the hero's current state, asks
// for the match and hands the server's fight to the duel view for replay.
#include <optional>
#include <string>

#include "core/ui/Popup.h"
#include "legacy/online/LeaderboardCombat.h"

class Text;

class PopupCombatLeaderboard : public Popup {
public:
    static constexpr const char* kFailTitle = "Match";
    static constexpr const char* kFailText = "Failed to get match! Please try again!";

    Text* text_replay = nullptr;  // the fallback replay's label
    int oppId = 0;
    std::string hash;

    void LoadCombatLeaderboard(int opponentId);
    void OnUploadHeroDataCallback(int code);
    void OnRequestMMRMatchCallback(bool success, const std::optional<LeaderboardCombatJSON>& json);

    // The hero-state text: level, "|", the worn equipment's text.
    static std::string HeroStateText();
    // The replay as the log shows it when no duel view is wired: one line a turn.
    static void LogReplay(const LeaderboardCombat& combat, int mymmr, int opmmr);

    void ShowReplayText(const LeaderboardCombat& combat, int mymmr, int opmmr);

private:
    void Fail();
    void RequestMatch();
};
