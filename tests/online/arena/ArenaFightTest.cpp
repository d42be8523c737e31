// An arena fight end to end against the local server: simulated from a seed, the
// seed and the winner posted, the same seed replayed, the posted result shown.
#include "ArenaFixture.h"
#include "combat/CombatManager.h"
#include "core/ui/UISystem.h"
#include "model/hero/HeroTracking.h"
#include "online/arena/PanelArena_MMRBattle_Unit.h"
#include "screens/adventure/PopupFighting.h"
#include "screens/adventure/PopupFighting_Arena.h"

using namespace arenatest;

namespace {

// Brings one opponent onto the first card and starts the fight by way of the confirm question. The
// tests then vary what the server answers or which hero the card holds; the last one drives the
// popup directly.
class ArenaFight : public ArenaGame {
protected:
    std::string Card(int i) { return kBattle + "/Cards/Card" + std::to_string(i); }
    PopupFighting_Arena* Arena() {
        auto* popup = UISystem::GetPopup<PopupFighting>();
        return popup ? popup->arena : nullptr;
    }
    // Logged in, one opponent on the first card.
    long long Prepare(const std::vector<Worn>& worn, const std::string& raw = "") {
        // The login has to come first: Snapshot copies the skills of the current user, who has a
        // class only once the hub was reached. A raw text given by the caller wins over the worn
        // items.
        LoginPlayer("player1");
        const long long uid = SeedPlayer("Duelist", 1, 1000, 1, raw.empty() ? Snapshot(worn) : raw);
        OpenArena();
        EXPECT_TRUE(Idle());
        OpenTab("Battle");
        EXPECT_TRUE(Idle());
        EXPECT_EQ(TestDriver::TextOf(Card(1) + "/Name"), "Duelist");
        return uid;
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so callers still check
    // for themselves what came of the fight.
    void StartFight() {
        ASSERT_TRUE(TestDriver::Click(Card(1) + "/Fight")) << TestDriver::LastError();
        ASSERT_TRUE(QuestionShown("MMR Battle"));
        EXPECT_EQ(TestDriver::TextOf(cloudtest::kQuestion + "/Content"), "Do you want to fight with [Duelist] ?");
        PressYes();
        ASSERT_TRUE(TestDriver::IsShown(kFight + "/Arena"));
    }
    // The server offers an opponent whose snapshot it accepted, and only then is the card given a
    // changed copy. That way the refusal comes from the client's own reading of the hero, before a
    // fight is simulated or posted.
    void Refuse(const std::string& data, int hclass) {
        Prepare({}, "#;0;0;0;0#0,0,0,0,0");
        auto* card = TestDriver::Find(Card(1))->GetComponent<PanelArena_MMRBattle_Unit>();
        ASSERT_NE(card, nullptr);
        // A copy, so that uid, name and rating stay those of the real opponent and only the hero
        // is damaged. It lives to the end of this helper, which covers the fight and its message.
        NetworkMsg_GetMMROpponents::MMROpponent damaged = *card->MMROpp();
        damaged.data = data;
        damaged.hclass = hclass;
        card->SetMMROpp(&damaged);
        StartFight();
        ASSERT_TRUE(UntilMessage("Error"));
        EXPECT_EQ(MessageContent(), "This opponent's hero cannot be read");
        // Lets pending work finish first; a request still on its way would otherwise be missed by
        // the count of zero.
        Settle();
        EXPECT_EQ(RequestCount("ksv/update_match_info"), 0u);
        EXPECT_FALSE(TestDriver::IsShown("UI/Popups/PopupCombat"));
        PressOk();
        EXPECT_TRUE(TestDriver::IsShown("UI/Panels/PanelMain"));
    }
    int64_t ArenaWins() { return UserManager::Current()->Tracking()->GetValue(HeroTracking::TK_ARENA_WIN); }
};

TEST_F(ArenaFight, TheSimulatedSeedIsPostedReplayedAndItsResultShown) {
    const long long opp = Prepare({{"EQ_IRON_HELM", 1}});
    // Read before the fight, because the test looks only at how far the counter moves.
    const int64_t winsBefore = ArenaWins();
    StartFight();
    ASSERT_TRUE(Until([] { return TestDriver::IsShown("UI/Popups/PopupCombat"); }));
    EXPECT_FALSE(TestDriver::IsShown("UI/Popups/PopupCombat/AttackTimes")) << "no fight counter in the arena";

    PopupFighting_Arena* arena = Arena();
    ASSERT_NE(arena, nullptr);
    // The replay is already on screen here, so the single post must have gone out before it,
    // carrying the seed and the winner of the simulation.
    const auto posted = server.Requests("ksv/update_match_info");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(GameServerProcess::FieldValue(posted[0], "def_uid"), std::to_string(opp));
    EXPECT_EQ(GameServerProcess::FieldValue(posted[0], "random"), std::to_string(arena->combatSeed));
    EXPECT_EQ(GameServerProcess::FieldValue(posted[0], "result"), std::to_string(arena->winner));
    // Taken from the posted winner and not from the replay, since the later checks on texts,
    // screens and counters all follow the posted result.
    const bool won = arena->winner == CombatManager::ATTACKER_WIN;

    // The server's match row and ratings agree with what the popup shows.
    const auto matches = server.Table("matches");
    ASSERT_EQ(matches.size(), 1u);
    const long long atk = matches[0]["atk_change"], def = matches[0]["def_change"];
    EXPECT_EQ(matches[0]["random"], arena->combatSeed);
    EXPECT_EQ(matches[0]["result"], arena->winner);
    EXPECT_EQ(ArenaRow(opp)["mmr"], 1000 + def);
    // Prepare returns only the opponent's uid, so the player's own comes from the match row. Both
    // began at 1000: with a change of 15 for a win the rows would read 1015 and 985.
    EXPECT_EQ(ArenaRow(matches[0]["atk_uid"].get<long long>())["mmr"], 1000 + atk);
    EXPECT_EQ(atk, -def) << "equal ratings move by the same size";
    // A negative number brings its own minus sign, so only the gain needs a plus put before it: 15
    // gives "+15", -15 stays "-15".
    EXPECT_EQ(Markup(kFight + "/Arena/MyMMR"), won ? "<color=green>+" + std::to_string(atk) + "</color>"
                                                   : "<color=red>" + std::to_string(atk) + "</color>");
    EXPECT_EQ(Markup(kFight + "/Arena/OppMMR"), won ? "<color=red>" + std::to_string(def) + "</color>"
                                                    : "<color=green>+" + std::to_string(def) + "</color>");

    // The replay runs out (60 s at speed 1.5), then the posted result shows.
    for (int t = 0; t < 120 && TestDriver::IsShown("UI/Popups/PopupCombat"); ++t) TestDriver::Advance(1.0f);
    // The loop also ends when its 120 steps run out, so this tells a finished replay from one
    // still showing. 60 s at speed 1.5 take 40 s, which leaves plenty of room.
    EXPECT_FALSE(TestDriver::IsShown("UI/Popups/PopupCombat"));
    EXPECT_EQ(TestDriver::IsShown(kFight + "/Victory"), won);
    EXPECT_EQ(TestDriver::IsShown(kFight + "/Defeat"), !won);
    EXPECT_EQ(ArenaWins(), winsBefore + (won ? 1 : 0));
    EXPECT_EQ(TestDriver::IsShown(Card(1)), !won) << "a beaten opponent's card goes";
    const std::string mine = TestDriver::TextOf(kFight + "/Arena/MyDamage");
    const std::string theirs = TestDriver::TextOf(kFight + "/Arena/OppDamage");
    // std::stoi throws on an empty text, so a missing number has to stop the test here.
    ASSERT_FALSE(mine.empty());
    const int m = std::stoi(mine), t = std::stoi(theirs);
    // The larger damage fills its bar and the smaller one shows its share: 300 against 900 gives a
    // third. The m >= t case also catches 0 against 0, which would otherwise divide by zero.
    EXPECT_FLOAT_EQ(TestDriver::FillOf(kFight + "/Arena/MyDamageBar"), m >= t ? 1.0f : float(m) / float(t));

    // The same seed and participants simulate to the posted winner again.
    EXPECT_EQ(CombatManager::Instance()->SimulateCombat(arena->combatSeed, arena->combatTimeLimit), arena->winner);
    ASSERT_TRUE(TestDriver::Click(kFight + "/Close"));
}

TEST_F(ArenaFight, AnErrorReplyShowsTheErrorAndReplaysNothing) {
    Prepare({});
    // Set after Prepare and for this one path, so login and opponents load as usual and only the
    // post of the result is refused.
    server.Fault("ksv/update_match_info", "state", {{"state", "0"}, {"msg", "Invalid opponent"}});
    const int64_t winsBefore = ArenaWins();
    StartFight();
    ASSERT_TRUE(UntilMessage("Error"));
    EXPECT_EQ(MessageContent(), "Invalid opponent");
    EXPECT_FALSE(TestDriver::IsShown("UI/Popups/PopupCombat"));
    EXPECT_FALSE(TestDriver::IsShown(kLoading));
    // The rating texts depend on the server's answer, so after a refusal they stay empty.
    EXPECT_EQ(TestDriver::TextOf(kFight + "/Arena/MyMMR"), "");
    EXPECT_TRUE(server.Table("matches").empty());
    PressOk();
    EXPECT_TRUE(TestDriver::IsShown("UI/Panels/PanelMain"));
    EXPECT_FALSE(TestDriver::IsShown(kFight));
    EXPECT_EQ(ArenaWins(), winsBefore);
}

// Two failures in one test. The first ends in the hub once OK is pressed, so the arena and its
// battle page must be opened again before the second.
TEST_F(ArenaFight, TheServerDownOrAGarbledReplySaysWhatHappened) {
    Prepare({});
    server.Fault("ksv/update_match_info", "not_json");
    StartFight();
    ASSERT_TRUE(UntilMessage("Error"));
    EXPECT_EQ(MessageContent(), "The server's reply could not be read.");
    PressOk();

    OpenArena();
    ASSERT_TRUE(Idle());
    OpenTab("Battle");
    ASSERT_TRUE(Idle());
    // Opening the arena needs a working server, so it goes down only when the card is ready and
    // the post is the first request to fail.
    server.Stop();
    StartFight();
    ASSERT_TRUE(UntilMessage("Error"));
    EXPECT_EQ(MessageContent(), "The server cannot be reached. Check the connection.");
    EXPECT_FALSE(TestDriver::IsShown("UI/Popups/PopupCombat"));
}

// The card's opponent replaced by one whose hero cannot be built.
TEST_F(ArenaFight, ADamagedSnapshotIsRefusedAndNothingIsPosted) { Refuse("1|2|3#x#y", 1); }
TEST_F(ArenaFight, AnUnknownClassIsRefusedAndNothingIsPosted) { Refuse("", 9); }

TEST_F(ArenaFight, TheResultScreenFollowsThePostedResultWhereTheReplayDiffers) {
    Prepare({});
    // The popup is opened directly, with no login, opponent or server, because only the handling
    // of the finished replay matters here.
    PopupFighting* popup = UISystem::ShowPopup<PopupFighting>();
    PopupFighting_Arena* arena = popup->ShowArenaFight();
    // Starts at -1 so that a callback that never ran differs from one that reported a loss (0).
    int told = -1;
    arena->SetCallback([&](bool isWin) { told = isWin ? 1 : 0; });
    const int64_t winsBefore = ArenaWins();
    // The two lines contradict each other on purpose: the posted winner says loss, the replay says
    // win. The posted one has to decide the screen, the callback and the win counter, or the
    // client would disagree with the server's ratings.
    arena->winner = CombatManager::DEFENDER_WIN;  // posted: a loss (a time-out)
    arena->OnCombatFinish(true);                  // the replay ended with the player alive
    EXPECT_TRUE(TestDriver::IsShown(kFight + "/Defeat"));
    EXPECT_FALSE(TestDriver::IsShown(kFight + "/Victory"));
    EXPECT_EQ(told, 0);
    EXPECT_EQ(ArenaWins(), winsBefore);
    EXPECT_FALSE(TestDriver::IsShown("UI/Popups/PopupAds"));
}

TEST(ArenaFightRules, RatingTextsAndDamageBars) {
    EXPECT_EQ(PopupFighting_Arena::GainText(15), "<color=green>+15</color>");
    // LossText takes the size of the loss and adds the minus itself, except for 0, which has no
    // sign.
    EXPECT_EQ(PopupFighting_Arena::LossText(12), "<color=red>-12</color>");
    EXPECT_EQ(PopupFighting_Arena::LossText(0), "<color=red>0</color>");
    struct Case {
        int mine, theirs;
        float myFill, theirFill;
    };
    // Covers the player ahead, behind, level and both at zero. 1200 against 800 gives 1 and 0.667;
    // 0 against 0 gives two full bars instead of an undefined ratio.
    for (const Case& c : {Case{1200, 800, 1.0f, 800.0f / 1200.0f}, Case{0, 0, 1.0f, 1.0f},
                          Case{300, 900, 300.0f / 900.0f, 1.0f}, Case{5, 5, 1.0f, 1.0f}}) {
        // No fill is negative, so an output that DamageFills left unwritten shows up as -1.
        float a = -1, b = -1;
        PopupFighting_Arena::DamageFills(c.mine, c.theirs, a, b);
        EXPECT_FLOAT_EQ(a, c.myFill) << c.mine << " vs " << c.theirs;
        EXPECT_FLOAT_EQ(b, c.theirFill) << c.mine << " vs " << c.theirs;
    }
}

}  // namespace
