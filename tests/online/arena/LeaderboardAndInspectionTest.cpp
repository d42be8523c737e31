// The leaderboard page and the hero inspection it opens, against the local server.
#include "ArenaFixture.h"
#include "core/ui/UISystem.h"
#include "online/inspect/PopupHeroInspect.h"

using namespace arenatest;

namespace {

// Seeds arena players directly into the server, then drives the pages by clicks and compares
// texts, visibility and request counts. Each test logs in and seeds before OpenArena, so the first
// list the page asks for already holds the rivals. Replies land some frames after a click, hence
// the waits with Until, Idle or Settle ahead of checks that depend on one. The last two tests
// spoil a snapshot, a class or a reply and expect a closed popup or unchanged rows, with no
// message dialog.
class Leaderboard : public ArenaGame {
protected:
    // Eleven seeded players above and below the player's 1000 (top_count 11).
    void SeedEleven() {
        // Ten rivals and the player make 11 entries, so at five rows a page the list needs three
        // pages and the last one holds a single row.
        server.Hook("config", {{"key", "top_count"}, {"value", "11"}});
        for (int i = 0; i < 10; ++i) {
            // The rating falls by 50 a step, so seeding order is also rank order: RivalN stands at
            // place N. The level is 5 + i, which gives Rival2 (i = 1) level 6.
            const int mmr = 1500 - 50 * i;  // 1500 ... 1050, all above the player's 1000
            uids.push_back(SeedPlayer("Rival" + std::to_string(i + 1), 5 + i, mmr, 1 + i % 2,
                                      Snapshot({{"EQ_IRON_HELM", 3}, {"EQ_LONGSWORD", 2}}, true, 4, 2)));
        }
    }
    // Rows count from 1 and belong to the visible page, not to the rank: on page 3, Row(1) is the
    // eleventh place.
    std::string Row(int i) { return kBoard + "/Rows/Row" + std::to_string(i); }
    // Filled in seeding order and counted from 0, so uids[1] belongs to Rival2.
    std::vector<long long> uids;
};

TEST_F(Leaderboard, PagesTheTopListMarksTheOwnRowAndDecoratesThePodium) {
    LoginPlayer("player1");
    SeedEleven();
    OpenArena();
    ASSERT_TRUE(Idle());
    OpenTab("Leaderboard");
    ASSERT_TRUE(Until([&] { return TestDriver::TextOf(Row(1) + "/Name") == "Rival1"; }));
    ASSERT_TRUE(Until([&] { return TestDriver::TextOf(kBoard + "/NavigationPage/Page") == "01/03"; }))
        << TestDriver::TextOf(kBoard + "/NavigationPage/Page");
    // The player's own row is filled from a reply of its own, which may land after the list.
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Until([&] { return TestDriver::IsShown(kBoard + "/User"); }));
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(TestDriver::IsShown(Row(i)));
        EXPECT_EQ(TestDriver::TextOf(Row(i) + "/Rank"), std::to_string(i));
        // The medal depends on the rank: places 1 to 3 have one, places 4 and 5 do not.
        EXPECT_EQ(TestDriver::IsShown(Row(i) + "/Medal"), i <= 3) << "row " << i;
    }
    EXPECT_EQ(TestDriver::TextOf(Row(1) + "/MMR"), "1500");
    EXPECT_EQ(TestDriver::TextOf(Row(2) + "/Level"), "Level 6");

    // The player's own row apart, in cyan, at the place the server gives.
    EXPECT_TRUE(TestDriver::IsShown(kBoard + "/User"));
    EXPECT_EQ(Markup(kBoard + "/User/Name"), "<#00FFFF>player1</color>");
    // Ten rivals from 1500 down to 1050 stand above 1000, which leaves place 11.
    EXPECT_EQ(TestDriver::TextOf(kBoard + "/User/Rank"), "11");
    EXPECT_FALSE(TestDriver::IsShown(kBoard + "/User/Medal"));

    // Page 3 holds the eleventh place, the player, marked in the list as well.
    ASSERT_TRUE(TestDriver::Click(kBoard + "/NavigationPage/Next"));
    // Two presses lead from 01 to 03. The page number and rows are checked with no wait for a
    // reply.
    ASSERT_TRUE(TestDriver::Click(kBoard + "/NavigationPage/Next"));
    EXPECT_EQ(TestDriver::TextOf(kBoard + "/NavigationPage/Page"), "03/03");
    EXPECT_TRUE(TestDriver::IsShown(Row(1)));
    // Place 11 is the only entry left, so the other four rows must be hidden instead of keeping
    // the names of page 2.
    for (int i = 2; i <= 5; ++i) EXPECT_FALSE(TestDriver::IsShown(Row(i)));
    EXPECT_EQ(Markup(Row(1) + "/Name"), "<#00FFFF>player1</color>");
    EXPECT_FALSE(TestDriver::IsShown(Row(1) + "/Medal"));
    // Taken before the click, so that the comparison below shows that the click sent no request.
    const size_t asked = RequestCount("ksv/get_hero_info");
    ASSERT_TRUE(TestDriver::Click(Row(1)));
    EXPECT_FALSE(TestDriver::IsShown(kInspect)) << "the own row opens nothing";
    EXPECT_EQ(RequestCount("ksv/get_hero_info"), asked);
}

TEST_F(Leaderboard, ARowOpensTheInspectionWithThatHerosItemsSkillsAndAttributes) {
    LoginPlayer("player1");
    SeedEleven();
    OpenArena();
    ASSERT_TRUE(Idle());
    OpenTab("Leaderboard");
    ASSERT_TRUE(Until([&] { return TestDriver::TextOf(Row(2) + "/Name") == "Rival2"; }));
    ASSERT_TRUE(TestDriver::Click(Row(2)));
    // Checked both before and after Idle: the popup opens ahead of the reply, and a good reply
    // must not close it.
    ASSERT_TRUE(TestDriver::IsShown(kInspect));
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(TestDriver::IsShown(kInspect));
    // The latest request must carry the uid of the clicked row, not just any uid of the list.
    EXPECT_EQ(GameServerProcess::FieldValue(server.Requests("ksv/get_hero_info").back(), "uid"),
              std::to_string(uids[1]));
    EXPECT_TRUE(TestDriver::IsShown(kInspect + "/Overview"));
    EXPECT_EQ(TestDriver::TextOf(kInspect + "/Overview/Name"), "Rival2");
    EXPECT_EQ(TestDriver::TextOf(kInspect + "/Overview/Level"), "Level 6");

    ASSERT_TRUE(TestDriver::Click(kInspect + "/DetailsTab"));
    const std::string sheet = kInspect + "/Details";
    EXPECT_FALSE(TestDriver::IsShown(kInspect + "/Overview"));
    // Rival2 is seeded with class 1 + 1 % 2 = 2, which the title shows as Ranger.
    EXPECT_EQ(TestDriver::TextOf(sheet + "/Name"), "[Ranger Level 6] Rival2");
    // Worn: a helm and a sword; the other seven cells are empty.
    EXPECT_TRUE(TestDriver::IsShown(sheet + "/Equipment/Helm/UI"));
    // The 3 given with the helm in SeedEleven comes back as "+3".
    EXPECT_EQ(TestDriver::TextOf(sheet + "/Equipment/Helm/UI/Property"), "+3");
    EXPECT_TRUE(TestDriver::IsShown(sheet + "/Equipment/PrimaryWeapon/UI"));
    for (const char* empty : {"Armor", "Gloves", "Boots", "Amulet", "Accessory", "Charm", "SecondaryWeapon"})
        EXPECT_FALSE(TestDriver::IsShown(sheet + "/Equipment/" + empty + "/UI")) << empty;
    // The builder's values: 11 rows, the skills the snapshot equips.
    const auto* popup = UISystem::GetPopup<PopupHeroInspect>();
    ASSERT_NE(popup, nullptr);
    const HeroCombatInfoBuilder& hero = popup->HeroCombat();
    // Compared with the popup's own builder instead of fixed numbers, so a change of balance does
    // not break the test. The check for more than 0 rules out an empty hero that would match
    // itself.
    EXPECT_EQ(TestDriver::TextOf(sheet + "/STR"), std::to_string(hero.strength()));
    EXPECT_GT(hero.strength(), 0);
    EXPECT_TRUE(TestDriver::FindByText("Physical ATK"));
    EXPECT_TRUE(TestDriver::FindByText(std::to_string(hero.minPhysicalDamage()) + "-" +
                                       std::to_string(hero.maxPhysicalDamage())));
    EXPECT_TRUE(TestDriver::FindByText("HP Regenation"));
    EXPECT_TRUE(TestDriver::IsShown(sheet + "/Skills/AutoCast") || TestDriver::IsShown(sheet + "/Skills/ActiveLeft"))
        << "the player's default skills travel in the snapshot";

    // An item opens the read-only inspector; the back key leaves the popup open.
    ASSERT_TRUE(TestDriver::Click(sheet + "/Equipment/Helm/UI"));
    EXPECT_TRUE(TestDriver::IsShown("UI/Popups/PopupItemInspector"));
    ASSERT_TRUE(TestDriver::Back());
    EXPECT_TRUE(TestDriver::IsShown(kInspect));
    ASSERT_TRUE(TestDriver::Back());
    EXPECT_TRUE(TestDriver::IsShown(kInspect)) << "the back key does not close the inspection";
    ASSERT_TRUE(TestDriver::Click(kInspect + "/Close"));
    EXPECT_FALSE(TestDriver::IsShown(kInspect));
}

TEST_F(Leaderboard, AnUnreadableOrUnknownHeroClosesTheInspection) {
    LoginPlayer("player1");
    // Three entries are enough here: Broken at 1300, Stranger at 1200 and the player at 1000, so
    // Row(1) and Row(2) are the two seeded heroes.
    server.Hook("config", {{"key", "top_count"}, {"value", "3"}});
    SeedPlayer("Broken", 4, 1300, 1, "#;0;0;0;0#1,2,3,4,5");
    const long long unknown = SeedPlayer("Stranger", 4, 1200, 1, Snapshot({}));
    OpenArena();
    ASSERT_TRUE(Idle());
    OpenTab("Leaderboard");
    ASSERT_TRUE(Until([&] { return TestDriver::TextOf(Row(1) + "/Name") == "Broken"; }));
    ASSERT_TRUE(TestDriver::Click(Row(1)));
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(TestDriver::IsShown(kInspect)) << "a snapshot that does not read is never half shown";
    EXPECT_TRUE(TestDriver::IsShown(kBoard)) << "input is on again";

    // A class the game does not know (written behind the server's back).
    server.Hook("seed_arena", {{"uid", std::to_string(unknown)},
                               {"name", "Stranger"},
                               {"lvl", "4"},
                               {"mmr", "1200"},
                               {"hclass", "9"},
                               {"data", ""}});
    ASSERT_TRUE(TestDriver::Click(Row(2)));
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(TestDriver::IsShown(kInspect));

    // A failed reply closes it silently too.
    server.Fault("ksv/get_hero_info", "state", {{"state", "0"}, {"msg", "Player not found"}});
    ASSERT_TRUE(TestDriver::Click(Row(2)));
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(TestDriver::IsShown(kInspect));
    EXPECT_FALSE(MessageShown());
    ASSERT_TRUE(TestDriver::Click(kArena + "/Back")) << "input is not left off";
}

TEST_F(Leaderboard, FailuresLeaveTheRowsAsTheyWere) {
    LoginPlayer("player1");
    SeedPlayer("Only", 4, 1300, 1, Snapshot({}));
    OpenArena();
    ASSERT_TRUE(Idle());
    OpenTab("Leaderboard");
    ASSERT_TRUE(Until([&] { return TestDriver::TextOf(Row(1) + "/Name") == "Only"; }));
    ASSERT_TRUE(Until([&] { return TestDriver::TextOf(kBoard + "/NavigationPage/Page") == "01/01"; }))
        << TestDriver::TextOf(kBoard + "/NavigationPage/Page");
    // Only two entries exist, Only and the player, so the third row has nothing to show and one
    // page is enough.
    EXPECT_FALSE(TestDriver::IsShown(Row(3)));
    OpenTab("Info");
    ASSERT_TRUE(Idle());
    // Both replies of the page fail, each in its own way: one cannot be parsed, the other is well
    // formed but refused with state 0.
    server.Fault("ksv/get_top_10", "not_json");
    server.Fault("ksv/get_mmr_info", "state", {{"state", "0"}, {"msg", "busy"}});
    OpenTab("Leaderboard");
    ASSERT_TRUE(Idle());
    // The second request proves that coming back to the tab asked again. Without it, unchanged
    // rows would show nothing about the failure.
    EXPECT_EQ(RequestCount("ksv/get_top_10"), 2u);
    EXPECT_EQ(TestDriver::TextOf(Row(1) + "/Name"), "Only");
    EXPECT_FALSE(MessageShown()) << "the leaderboard's failures only log";
}

}  // namespace
