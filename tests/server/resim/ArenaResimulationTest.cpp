// The server's check of reported arena fights: for 100 fights the game simulated and
// posted, the server's stored heroes and seeds, fought again with the game's combat
// library, give the winner the game posted.
#include <map>

#include "ArenaRefight.h"
#include "combat/CombatManager.h"
#include "combat/CombatParticipant.h"
#include "core/ui/UISystem.h"
#include "online/arena/ArenaFightReport.h"
#include "online/arena/ArenaFixture.h"
#include "online/arena/PanelArena_MMRBattle_Unit.h"
#include "screens/adventure/PopupAds.h"
#include "screens/adventure/PopupCombat.h"
#include "screens/adventure/PopupFighting.h"
#include "screens/adventure/PopupFighting_Arena.h"

using namespace arenatest;

namespace {

class ArenaResimulation : public ArenaGame {};

// Takes the columns the refight needs from a row of the arena table; get throws when one has
// another type, which fails the test.
ArenaRefight::StoredHero FromRow(const nlohmann::json& row) {
    return {row["name"].get<std::string>(), row["lvl"].get<int>(), row["hclass"].get<int>(),
            row["data"].get<std::string>()};
}

// The server's own re-fight, on a fight ring of its own.
int Refight(const ArenaRefight::StoredHero& atk, const ArenaRefight::StoredHero& def, int seed) {
    // Manager and fighters are local to the call, so no state carries over from one refight to the
    // next.
    CombatManager manager;
    CombatParticipant left, right;
    manager.SetParticipants(&left, &right);
    return ArenaRefight::Fight(manager, atk, def, seed);
}

TEST_F(ArenaResimulation, HundredPostedFightsReplayToThePostedWinnerOnTheServer) {
    const long long self = LoginPlayer("player1");
    // A level-20 player against a weaker, an equal and a stronger hero, so that the
    // fights go both ways.
    UserManager::Current()->Stats()->SetHeroLevel(20);
    UserManager::Current()->Stats()->Attributes().SetDistributedStrength(30);
    UserManager::Current()->Stats()->Attributes().SetDistributedVitality(20);
    SeedPlayer("Weakling", 8, 1000, 2, Snapshot({{"EQ_LEATHER_HOOD", 2}}, false, 0, 3));
    SeedPlayer("Twin", 20, 1005, 1, Snapshot({}, true, 30, 20));
    SeedPlayer("Giant", 30, 990, 1, Snapshot({{"EQ_IRON_HELM", 5}, {"EQ_LONGSWORD", 5}}, true, 60, 50));
    OpenArena();
    ASSERT_TRUE(Idle());
    OpenTab("Battle");
    ASSERT_TRUE(Idle());
    // Copied by value, so the fights below don't depend on the cards staying on screen.
    std::vector<NetworkMsg_GetMMROpponents::MMROpponent> opponents;
    for (int i = 1; i <= 3; ++i) {
        auto* card =
            TestDriver::Find(kBattle + "/Cards/Card" + std::to_string(i))->GetComponent<PanelArena_MMRBattle_Unit>();
        ASSERT_TRUE(card && card->MMROpp());
        opponents.push_back(*card->MMROpp());
    }

    std::map<int, int> posted;  // seed -> winner, as the game simulated them
    for (int fight = 0; fight < 100; ++fight) {
        PopupFighting* popup = UISystem::ShowPopup<PopupFighting>();
        PopupFighting_Arena* arena = popup->ShowArenaFight();
        arena->combatSpeed = 60.0f;  // the replay's speed changes nothing posted
        // Counted before the fight, so the check below shows that this fight posted exactly one
        // result, not merely that some were posted.
        const size_t before = RequestCount("ksv/update_match_info");
        // The opponents take turns: fights 0, 3, 6 up to 99 meet the first card's hero (34
        // fights), the other two get 33 each.
        ArenaFightReport::Fight(*arena, opponents[static_cast<size_t>(fight) % opponents.size()]);
        ASSERT_TRUE(Until([] { return TestDriver::IsShown("UI/Popups/PopupCombat"); })) << "fight " << fight;
        ASSERT_EQ(RequestCount("ksv/update_match_info"), before + 1);
        posted[arena->combatSeed] = arena->winner;
        // Bounded at 60 steps of 0.5, so a popup that never closes fails the assertion below
        // instead of hanging the test.
        for (int t = 0; t < 60 && TestDriver::IsShown("UI/Popups/PopupCombat"); ++t) TestDriver::Advance(0.5f);
        ASSERT_FALSE(TestDriver::IsShown("UI/Popups/PopupCombat")) << "fight " << fight;
        UISystem::ClosePopup<PopupAds>();
        popup->Close();
        TestDriver::Frame();
    }

    const auto matches = server.Table("matches");
    ASSERT_EQ(matches.size(), 100u);
    // Hero rows by uid, read once after the last fight. The refights therefore rely on the fights
    // leaving the stored heroes unchanged.
    std::map<long long, nlohmann::json> rows;
    for (auto& row : server.Table("arena")) rows[row["uid"].get<long long>()] = row;
    int attackerWins = 0;
    for (const auto& match : matches) {
        ASSERT_EQ(match["atk_uid"], self);
        const int seed = match["random"].get<int>();
        const int result = match["result"].get<int>();
        // Checked before the lookup below, since operator[] would add an unknown seed with winner
        // 0.
        ASSERT_TRUE(posted.count(seed)) << "the seed posted is one the game simulated";
        // Two separate comparisons: here the stored result against the winner the game showed, and
        // below the server's refight against that stored result.
        EXPECT_EQ(result, posted[seed]);
        const auto atk = FromRow(rows.at(self));
        const auto def = FromRow(rows.at(match["def_uid"].get<long long>()));
        EXPECT_EQ(Refight(atk, def, seed), result) << "seed " << seed << " against " << def.name;
        // Adds 1 when the attacker won (result 1) and 0 otherwise.
        attackerWins += result == 1;
    }
    RecordProperty("attacker_wins", attackerWins);
    // Both outcomes must occur; if one side won all 100, a refight that always named that side
    // would pass unnoticed.
    EXPECT_GT(attackerWins, 0) << "some fights won";
    EXPECT_LT(attackerWins, 100) << "some fights lost";
}

}  // namespace
