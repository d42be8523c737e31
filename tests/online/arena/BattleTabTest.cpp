// The battle page against the local server: the offered opponents, the refresh
// timer and the gem unlock.
#include "ArenaFixture.h"
#include "model/hero/HeroWallet.h"
#include "online/arena/PanelArena_MMRBattle_Unit.h"
#include "platform/http/Http.h"
#include "platform/store/KeyValueStore.h"

using namespace arenatest;

namespace {

// Opens the battle page the way a player does, through the info page, and waits for each page's
// requests to end before going on.
class BattleTab : public ArenaGame {
protected:
    std::string Card(int i) { return kBattle + "/Cards/Card" + std::to_string(i); }
    void OpenBattle() {
        OpenArena();
        ASSERT_TRUE(Idle());
        OpenTab("Battle");
        ASSERT_TRUE(Idle());
    }
    // Fetched anew on each call, so a test that reloads the user reads the wallet of the reloaded
    // record and not an old pointer.
    HeroWallet* Wallet() { return UserManager::Current()->Wallet(); }
};

TEST_F(BattleTab, ShowsTheOfferedOpponentsNearestFirst) {
    LoginPlayer();
    // The player stands at 1000, so the distances are 25 for Near, 30 for Below (970) and 400 for
    // Far. Sorting by plain rating in either direction would give another order.
    SeedPlayer("Near", 3, 1025, 1, Snapshot({}), 2, 5);
    SeedPlayer("Below", 2, 975 - 5, 2, Snapshot({}, false));
    SeedPlayer("Far", 9, 1400, 1, Snapshot({{"EQ_IRON_HELM", 5}}));
    // At 1001 this one would be the nearest of all, so finding Near on the first card proves that
    // it was left out.
    SeedPlayer("NoHero", 9, 1001, 1, "");  // nothing published: never offered
    OpenBattle();
    EXPECT_TRUE(TestDriver::IsShown(Card(1)));
    EXPECT_EQ(TestDriver::TextOf(Card(1) + "/Name"), "Near");
    EXPECT_EQ(TestDriver::TextOf(Card(1) + "/Level"), "3");
    EXPECT_EQ(TestDriver::TextOf(Card(1) + "/MMR"), "1025");
    EXPECT_EQ(Markup(Card(1) + "/MMRDiff"), "<color=green>+25</color>");
    EXPECT_EQ(TestDriver::TextOf(Card(2) + "/Name"), "Below");
    EXPECT_EQ(Markup(Card(2) + "/MMRDiff"), "<color=red>-30</color>");
    EXPECT_EQ(TestDriver::TextOf(Card(3) + "/Name"), "Far");
    // Three opponents can be offered, so the remaining two cards stay hidden.
    EXPECT_FALSE(TestDriver::IsShown(Card(4)));
    EXPECT_FALSE(TestDriver::IsShown(Card(5)));
    EXPECT_TRUE(TestDriver::IsShown(Card(1) + "/InfoLock"));
    EXPECT_FALSE(TestDriver::IsShown(Card(1) + "/Unlock")) << "the unlock button only on the selected card";
    EXPECT_TRUE(TestDriver::IsShown(kBattle + "/Stats/Locked"));
    EXPECT_EQ(TestDriver::TextOf(kBattle + "/Stats/Locked/Hint"), "Click ? and pay 10 gems to unlock more information");
}

// Follows the request count through three openings and one press of the button. Each newly seeded
// opponent is there to make an unexpected or missing request visible on the first card.
TEST_F(BattleTab, AsksAgainOnlyAfterTheRefreshTime) {
    LoginPlayer();
    SeedPlayer("First", 3, 1025, 1, Snapshot({}));
    OpenBattle();
    EXPECT_EQ(RequestCount("ksv/get_mmr_opponents"), 1u);
    EXPECT_FALSE(TestDriver::IsInteractable(kBattle + "/Refresh"));

    // Selected and unlocked, then away and back before the time: no request, the
    // selection cleared, the unlock kept.
    Wallet()->SetGem(50);
    ASSERT_TRUE(TestDriver::Click(Card(1)));
    ASSERT_TRUE(TestDriver::Click(Card(1) + "/Unlock"));
    PressYes();
    EXPECT_TRUE(TestDriver::IsShown(kBattle + "/Stats/Unlocked"));
    OpenTab("Info");
    ASSERT_TRUE(Idle());
    // Closer to 1000 than First, so it would take the first card if coming back to the page asked
    // the server again.
    SeedPlayer("Second", 3, 1010, 1, Snapshot({}));
    OpenTab("Battle");
    ASSERT_TRUE(Idle());
    EXPECT_EQ(RequestCount("ksv/get_mmr_opponents"), 1u);
    EXPECT_FALSE(TestDriver::IsShown(Card(1) + "/Highlight"));
    EXPECT_TRUE(TestDriver::IsShown(Card(1) + "/InfoUnlock"));
    EXPECT_TRUE(TestDriver::IsShown(kBattle + "/Stats/Locked")) << "nothing selected";

    // The timer runs while the page shows: the button turns usable, and pressing it
    // asks at once.
    TestDriver::Advance(61.0f);
    EXPECT_TRUE(TestDriver::IsInteractable(kBattle + "/Refresh"));
    ASSERT_TRUE(TestDriver::Click(kBattle + "/Refresh"));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(RequestCount("ksv/get_mmr_opponents"), 2u);
    EXPECT_EQ(TestDriver::TextOf(Card(1) + "/Name"), "Second");
    // The unlock belongs to the opponent and not to the card: the same card was open for First and
    // is locked again for Second.
    EXPECT_TRUE(TestDriver::IsShown(Card(1) + "/InfoLock")) << "a new opponent starts locked";

    // Away and back after the time: the opening asks itself.
    OpenTab("Info");
    ASSERT_TRUE(Idle());
    // This time passes while the info page shows, so the waiting time counts away from the battle
    // page too.
    TestDriver::Advance(61.0f);
    OpenTab("Battle");
    ASSERT_TRUE(Idle());
    EXPECT_EQ(RequestCount("ksv/get_mmr_opponents"), 3u);
}

TEST_F(BattleTab, RevealsAnOpponentForGemsAndSavesTheGems) {
    LoginPlayer();
    SeedPlayer("Veteran", 3, 1025, 1, Snapshot({}), 1, 3);
    OpenBattle();
    // Exactly the price, the edge where a strict "more than" comparison would refuse the unlock.
    Wallet()->SetGem(10);
    ASSERT_TRUE(TestDriver::Click(Card(1)));
    EXPECT_TRUE(TestDriver::IsShown(Card(1) + "/Highlight"));
    ASSERT_TRUE(TestDriver::Click(Card(1) + "/Unlock"));
    ASSERT_TRUE(QuestionShown("Unlock Info"));
    EXPECT_EQ(TestDriver::TextOf(cloudtest::kQuestion + "/Content"),
              "Do you want to spend 10 gems to unlock more information about [Veteran] ?");
    PressYes();
    EXPECT_EQ(Wallet()->Gem(), 0) << "exactly the cost is enough";
    EXPECT_TRUE(TestDriver::IsShown(Card(1) + "/InfoUnlock"));
    EXPECT_FALSE(TestDriver::IsShown(Card(1) + "/Unlock"));
    EXPECT_TRUE(TestDriver::IsShown(kBattle + "/Stats/Unlocked"));
    EXPECT_EQ(TestDriver::TextOf(kBattle + "/Stats/Unlocked/Text"), "Total: 3\nWin: 1\nLose: 2\nWin Rate: 33.33%\n");
    // The spent gems reached the store file at once: an unsaved change is lost when
    // the record is read back from a reopened store.
    Wallet()->SetGem(99);
    // Closing and reopening the file means that the following Load gets what was really written,
    // not what the open store still had at hand.
    KeyValueStore::Close();
    ASSERT_TRUE(KeyValueStore::Open((profile / "store.db").string()));
    UserManager::Current()->Load();
    ASSERT_NE(Wallet(), nullptr);
    EXPECT_EQ(Wallet()->Gem(), 0);
}

TEST_F(BattleTab, TooFewGemsOffersTheGemStoreAndTakesNothing) {
    LoginPlayer();
    SeedPlayer("Veteran", 3, 1025, 1, Snapshot({}));
    OpenBattle();
    // 4 of the 10 gems needed, which is where the 6 in the offer comes from.
    Wallet()->SetGem(4);
    ASSERT_TRUE(TestDriver::Click(Card(1)));
    ASSERT_TRUE(TestDriver::Click(Card(1) + "/Unlock"));
    PressYes();
    ASSERT_TRUE(QuestionShown("Not enough gems"));
    EXPECT_EQ(TestDriver::TextOf(cloudtest::kQuestion + "/Content"),
              "You only need 6 more gems to complete this action! Do you want to get more?");
    // Declining the store must leave both the gems and the lock untouched.
    PressNo();
    EXPECT_EQ(Wallet()->Gem(), 4);
    EXPECT_TRUE(TestDriver::IsShown(Card(1) + "/InfoLock"));
}

// With a single opponent seeded the second card is empty and hidden, so the completion callback is
// called directly. The 30 gems would cover the price, so a refusal can only come from the missing
// opponent.
TEST_F(BattleTab, ACardWithoutAnOpponentCannotBeUnlocked) {
    LoginPlayer();
    SeedPlayer("Veteran", 3, 1025, 1, Snapshot({}));
    OpenBattle();
    Wallet()->SetGem(30);
    auto* unit = TestDriver::Find(Card(2))->GetComponent<PanelArena_MMRBattle_Unit>();
    ASSERT_NE(unit, nullptr);
    unit->CallbackUnlockComplete();
    EXPECT_EQ(Wallet()->Gem(), 30);
    EXPECT_FALSE(unit->IsUnlocked());
}

TEST_F(BattleTab, AFailedRequestKeepsTheCardsSaysWhatHappenedAndOffersToTryAgain) {
    LoginPlayer();
    SeedPlayer("Veteran", 3, 1025, 1, Snapshot({}));
    OpenBattle();
    // Shortened after the page has loaded, so the first requests run under the usual limit and
    // only the "hang" case has to wait it out.
    Http::SetTotalTimeout(2.0);  // a reply that never comes is a time-out soon
    struct Case {
        const char* what;
        std::string kind;
        HookFields extra;
        std::string said;
    };
    // A refusal passes on the server's own words, "busy"; the other kinds are worded by the
    // client. The garbled and the wrongly shaped reply share one text.
    const Case cases[] = {
        {"a refusal", "state", {{"state", "0"}, {"msg", "busy"}}, "busy"},
        {"a garbled reply", "not_json", {}, "The server's reply could not be read."},
        {"a reply of the wrong shape", "wrong_payload", {}, "The server's reply could not be read."},
        {"an HTTP error", "http500", {}, "The server could not handle the request."},
        {"a time-out", "hang", {}, "The server did not answer in time."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The button is usable only after the refresh time, so each round has to let it pass
        // before it can click.
        TestDriver::Advance(61.0f);
        server.Fault("ksv/get_mmr_opponents", c.kind, c.extra);
        ASSERT_TRUE(TestDriver::Click(kBattle + "/Refresh"));
        ASSERT_TRUE(Until([] { return TestDriver::IsShown(cloudtest::kQuestion); }));
        EXPECT_EQ(TestDriver::TextOf(cloudtest::kQuestion + "/Title"), "No opponents");
        EXPECT_EQ(TestDriver::TextOf(cloudtest::kQuestion + "/Content"),
                  "The opponents could not be loaded. " + c.said);
        EXPECT_FALSE(TestDriver::IsShown(kLoading));
        EXPECT_EQ(TestDriver::TextOf(Card(1) + "/Name"), "Veteran") << "the cards stay";
        // Closes the question, so that the wait in the next round finds a new one and not this one
        // left open.
        PressNo();
    }
    // One line for five failures: the refusal is the only case whose words are "busy".
    EXPECT_EQ(LogCount("Damn it? Can't find mmr opps? busy"), 1);

    // Trying again asks at once, and the answer fills the cards.
    TestDriver::Advance(61.0f);
    server.Fault("ksv/get_mmr_opponents", "not_json");
    ASSERT_TRUE(TestDriver::Click(kBattle + "/Refresh"));
    ASSERT_TRUE(Until([] { return TestDriver::IsShown(cloudtest::kQuestion); }));
    // Seeded between the failure and the retry, and nearer than Veteran, so its name on the first
    // card shows that the retry's answer was used.
    SeedPlayer("Newcomer", 3, 1001, 1, Snapshot({}));
    // Counted after the failed request, so the one more expected below is the retry alone. No time
    // is advanced before it: trying again does not wait for the refresh timer.
    const size_t asked = RequestCount("ksv/get_mmr_opponents");
    PressYes();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(RequestCount("ksv/get_mmr_opponents"), asked + 1);
    EXPECT_EQ(TestDriver::TextOf(Card(1) + "/Name"), "Newcomer");
    EXPECT_FALSE(TestDriver::IsShown(cloudtest::kQuestion));
}

TEST(BattleCardText, RatingDifference) {
    // The text turns the sign of its argument: -25 reads "+25" in green, for an opponent rated 25
    // higher, as with 1000 - 1025. Equal ratings count as green and show "+0".
    EXPECT_EQ(PanelArena_MMRBattle_Unit::MMRDiffText(0), "<color=green>+0</color>");
    EXPECT_EQ(PanelArena_MMRBattle_Unit::MMRDiffText(-25), "<color=green>+25</color>");
    EXPECT_EQ(PanelArena_MMRBattle_Unit::MMRDiffText(25), "<color=red>-25</color>");
}

}  // namespace
