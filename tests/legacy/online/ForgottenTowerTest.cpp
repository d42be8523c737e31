// The Forgotten Tower as a player uses it, against the local game server: the account
// page, the leaderboard, purchase restore, opponents, the paid unlock and a match.
#include <nlohmann/json.hpp>

#include "core/config/DeveloperOptions.h"
#include "core/managers/Managers.h"
#include "core/systems/GameSystem.h"
#include "legacy/NetworkSystem.h"
#include "legacy/combat/PopupCombat_Old.h"
#include "legacy/online/ForgottenTowerFixture.h"
#include "legacy/online/PopupNews.h"
#include "legacy/online/TabForgottenTowerLeaderboard.h"
#include "legacy/online/TabForgottenTowerLogin.h"
#include "legacy/online/TabForgottenTowerMMRBattle.h"
#include "legacy/screens/PopupCombatResult.h"
#include "model/hero/HeroWallet.h"
#include "platform/render/TextLayout.h"
#include "platform/store/KeyValueStore.h"
#include "platform/text/TextFormat.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/hub/LongestItem.h"

namespace towertest {
namespace {

using Statement = TabForgottenTowerLogin::Statement;
using hubtest::longest::Inside;

TEST(ForgottenTowerRules, RegistrationLocalChecks) {
    struct Case {
        std::string username, password, refusal;
    };
    // An empty refusal means the input may be sent. The limits match those of the server: 5 to 15
    // characters, letters and digits, no leading digit in the name. A trailing line break counts
    // toward the length, so "abcd\n" passes that check and is refused for its characters.
    const std::vector<Case> cases = {
        {"a1b2c", "abcde", ""},
        {"1abcd", "abcde", Statement::REGISTER_FAIL_UN_REQUIREMENT},
        {"abcd", "abcde", Statement::REGISTER_FAIL_UN_PW_LENGTH},
        {"abcde", "abc de", Statement::REGISTER_FAIL_PW_REQUIREMENT},
        {"abcdefghijklmno", "abcde", ""},
        {"abcdefghijklmnop", "abcde", Statement::REGISTER_FAIL_UN_PW_LENGTH},
        {"ab_cd", "abcde", Statement::REGISTER_FAIL_UN_REQUIREMENT},
        {"abcde", "abcd\n", Statement::REGISTER_FAIL_PW_REQUIREMENT},
        {"abcd\n", "abcde", Statement::REGISTER_FAIL_UN_REQUIREMENT},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TabForgottenTowerLogin::CheckRegistration(c.username, c.password), c.refusal) << c.username;
}

// The leaderboard's two columns hold `lines` lines, line for line, with these rows.
struct Row {
    size_t line;
    std::string name, points;
};
// Text ending in a line break splits into one piece more than it has rows, so `lines` must count
// that empty piece.
void ExpectRows(const std::string& names, const std::string& points, size_t lines, const std::vector<Row>& rows) {
    const auto left = Str::Split(names, "\n"), right = Str::Split(points, "\n");
    // Both sizes are asserted because the rows below index straight into the two lists.
    ASSERT_EQ(left.size(), lines);
    ASSERT_EQ(right.size(), lines) << "line for line";
    for (const Row& row : rows) {
        EXPECT_EQ(left[row.line], row.name) << row.line;
        EXPECT_EQ(right[row.line], row.points) << row.line;
    }
}

TEST(ForgottenTowerRules, LeaderboardColumns) {
    MMRRankAPI rank;
    // Entry i gets 2000 - i points, so P1 has 1999 and P10 has 1990.
    for (int i = 1; i <= 10; ++i) rank.datas.push_back({i, "P" + std::to_string(i), 2000 - i});
    UserBattleData own;
    own.name = "Me";
    own.rank = 14;
    own.mmr = 900;
    // Uid 99 is not among the ten, which is what brings in the dots and the player's own line,
    // taken from the separate battle record.
    auto columns = TabForgottenTowerLeaderboard::BuildColumns(rank, 99, &own);
    // 10, "...", own, and the empty piece after the last break.
    ExpectRows(columns.names, columns.points, 13,
               {{0, " 1. P1", "1999p"},
                {9, "10. P10", "1990p"},
                {10, "...", ""},
                {11, "<color=#9AEF3F>14. Me</color>", "<color=#9AEF3F>900p</color>"}});
    // Listed: the line is highlighted in both columns, nothing added.
    columns = TabForgottenTowerLeaderboard::BuildColumns(rank, 3, &own);
    // Ten rows and the empty last piece. The highlighted line shows the listed 1997 points and
    // place 3, not the 900 and 14 of the own record.
    EXPECT_EQ(Str::Split(columns.names, "\n").size(), 11u);
    EXPECT_EQ(Str::Split(columns.names, "\n")[2], "<color=#9AEF3F> 3. P3</color>");
    EXPECT_EQ(Str::Split(columns.points, "\n")[2], "<color=#9AEF3F>1997p</color>");
    // Nine entries without the player: only the nine.
    rank.datas.pop_back();
    // The own line is added only below a full ten, so a short list stays as it is even though uid
    // 99 is missing from it.
    EXPECT_EQ(Str::Split(TabForgottenTowerLeaderboard::BuildColumns(rank, 99, &own).names, "\n").size(), 10u);
    // A name is shown as written, never as markup.
    rank.datas = {{1, "<b>Bold</b>", 1000}};
    // Plain drops real markup. The tags survive it only because the builder marks the name as
    // literal text.
    EXPECT_EQ(RichText::Plain(TabForgottenTowerLeaderboard::BuildColumns(rank, 99, &own).names), " 1. <b>Bold</b>\n");
}

class ForgottenTowerTest : public TowerGame {};

TEST_F(ForgottenTowerTest, ServerDownShowsOfflineAndRetries) {
    // Set before the page opens, because opening it triggers the first ping. The fault covers that
    // one request, so the retry gets the real answer.
    server.Fault("kestrivonre/services/api/ping.php", "http500");
    OpenTower();
    ASSERT_TRUE(Status("Server is offline..."));
    EXPECT_TRUE(TestDriver::IsShown(kLogin + "/Refresh"));
    EXPECT_FALSE(TestDriver::IsInteractable(kLogin + "/Login"));
    EXPECT_FALSE(TestDriver::IsInteractable(kLogin + "/Register"));
    ASSERT_TRUE(TestDriver::Click(kLogin + "/Refresh"));
    ASSERT_TRUE(Status("Server is online..."));
    EXPECT_FALSE(TestDriver::IsShown(kLogin + "/Refresh"));
    EXPECT_TRUE(TestDriver::IsInteractable(kLogin + "/Login"));
    ASSERT_TRUE(TestDriver::Click(kPanel + "/Back"));
    EXPECT_TRUE(TestDriver::IsShown("UI/Panels/PanelMain_Old"));
    EXPECT_FALSE(TestDriver::IsShown(kPanel));
}

TEST_F(ForgottenTowerTest, RegistrationThroughThePage) {
    OpenTower();
    ASSERT_TRUE(Status("Server is online..."));
    Type("1abcd", "abcde");
    ASSERT_TRUE(TestDriver::Click(kLogin + "/Register"));
    EXPECT_TRUE(DialogShown("Register"));
    EXPECT_EQ(DialogText(), Statement::REGISTER_FAIL_UN_REQUIREMENT);
    PressOk();
    // The refusal came from the local check: nothing was sent to the account endpoint.
    EXPECT_TRUE(server.Requests("kestrivonre/connection.php").empty());

    Type("hunter7", "secret1");
    ASSERT_TRUE(TestDriver::Click(kLogin + "/Register"));
    ASSERT_TRUE(Status("Register success!"));
    EXPECT_TRUE(DialogShown("Kestrivon"));
    PressOk();
    // The fields still hold hunter7, so the second press sends a name that is now taken.
    ASSERT_TRUE(TestDriver::Click(kLogin + "/Register"));
    ASSERT_TRUE(Status("Username exists"));
    // A refusal the page does not name leaves it as it is.
    server.Fault("kestrivonre/connection.php", "body", {{"msg", R"({"rs":1004,"msg":""})"}});
    ASSERT_TRUE(TestDriver::Click(kLogin + "/Register"));
    // No change is expected, so there is no text to wait for; the game simply gets time to handle
    // the reply.
    Settle();
    EXPECT_EQ(TestDriver::TextOf(kLogin + "/Status"), "Username exists");
}

// The field being typed in shows it: a frame and a caret after its text, at the
// window's scale; the focus moves with a click and ends with Enter.
TEST_F(ForgottenTowerTest, TheFieldBeingTypedInShowsAFrameAndACaret) {
    // One unit becomes 0.5625 output pixels. Text widths depend on this scale, and the caret has
    // to follow the width actually drawn.
    TextLayout::SetDrawScale(405.0f / 720.0f);
    OpenTower();
    ASSERT_TRUE(Status("Server is online..."));
    const std::string name = kLogin + "/Username", password = kLogin + "/Password";
    EXPECT_FALSE(TestDriver::ShowsFocusFrame(name));
    ASSERT_TRUE(TestDriver::Click(name)) << TestDriver::LastError();
    EXPECT_TRUE(TestDriver::ShowsFocusFrame(name));
    const Rect start = TestDriver::CaretOf(name);
    // In an empty field the caret stands at the left edge of the text area.
    EXPECT_NEAR(start.x, TestDriver::RectOf(name + "/Text").x, 0.01f);
    // Goes to whichever field has the focus, unlike TestDriver::Type, which names its target.
    EventSystem::TypeText("hunter7");
    const Rect typed = TestDriver::TextBoxOf(name + "/Text");
    EXPECT_NEAR(TestDriver::CaretOf(name).x, typed.x + typed.width, 0.01f);
    ASSERT_TRUE(TestDriver::Click(password));
    EXPECT_FALSE(TestDriver::ShowsFocusFrame(name));
    // A field without focus has no caret at all, given as an empty rectangle.
    EXPECT_TRUE(TestDriver::CaretOf(name).empty());
    EventSystem::TypeText("secret1");
    // The stars end where the caret stands.
    const Rect stars = TestDriver::TextBoxOf(password + "/Text");
    // Measured on the masked text; using the width of the typed characters would put the caret in
    // the wrong place.
    EXPECT_NEAR(TestDriver::CaretOf(password).x, stars.x + stars.width, 0.01f);
    EventSystem::Submit();
    EXPECT_FALSE(TestDriver::ShowsFocusFrame(password));
    // Ending the input keeps what was typed.
    EXPECT_EQ(TestDriver::TextOf(name), "hunter7");
}

TEST_F(ForgottenTowerTest, LoginShowsBattleStatisticsAndUploads) {
    SeedAccount("hunter7", "secret1", {{"name", "Hunter"}, {"mmr", "1100"}, {"win", "2"}, {"total", "3"}});
    OpenTower();
    ASSERT_TRUE(Status("Server is online..."));
    Type("hunter7", "wrong11");
    ASSERT_TRUE(TestDriver::Click(kLogin + "/Login"));
    ASSERT_TRUE(Status("Login failed!"));
    EXPECT_FALSE(TestDriver::IsShown(kLoading));
    // A refused login must close the loading popup and enable the button again, or the next
    // attempt would be impossible.
    EXPECT_TRUE(TestDriver::IsInteractable(kLogin + "/Login"));

    LoginThroughPage("hunter7", "secret1");
    EXPECT_FALSE(TestDriver::IsShown(kLoading));
    EXPECT_EQ(TestDriver::TextOf(kUser + "/Name"), "Hunter");
    // Losses are total minus wins, 3 - 2 = 1, and the rate is 2 / 3, shown with two decimals.
    EXPECT_EQ(TestDriver::TextOf(kUser + "/BattleStats"), "Total: 3\nWin: 2\nLose: 1\nWR: 66.67%\n");
    EXPECT_EQ(TestDriver::TextOf(kUser + "/MmrStats"), "Point: 1100\nFloor: 1\n");
    // Reclaim stays hidden because this account has no purchases.
    EXPECT_FALSE(TestDriver::IsShown(kUser + "/Reclaim"));

    ASSERT_TRUE(TestDriver::Click(kUser + "/Upload"));
    ASSERT_TRUE(Until([&] { return DialogShown("Upload"); }));
    EXPECT_EQ(DialogText(), "Upload data success");
    EXPECT_FALSE(TestDriver::IsShown(kLoading));
    PressOk();
    // An answer that cannot be read ends in the same failure dialog as a refusal, with the loading
    // popup closed before it.
    server.Fault("kestrivonre/connection.php", "not_json");
    ASSERT_TRUE(TestDriver::Click(kUser + "/Upload"));
    ASSERT_TRUE(Until([&] { return DialogShown("Upload"); }));
    EXPECT_EQ(DialogText(), "Upload data fail");
}

TEST_F(ForgottenTowerTest, BattleDataFailureAfterLogin) {
    SeedAccount("hunter7", "secret1");
    OpenTower();
    ASSERT_TRUE(Status("Server is online..."));
    Type("hunter7", "secret1");
    // The login passes, the battle data that follows does not read.
    ASSERT_TRUE(TestDriver::Click(kLogin + "/Login"));
    // The fault may only be set once the login request is in the log. Set earlier, it would hit
    // the login itself and the battle data request would never be sent.
    ASSERT_TRUE(Until([&] { return server.Requests("kestrivonre/connection.php").size() >= 1; }));
    server.Fault("kestrivonre/connection.php", "not_json", {}, 2);
    ASSERT_TRUE(Status(Statement::RETRIEVE_DATA_FAIL));
    Settle();
    EXPECT_FALSE(TestDriver::IsShown(kLoading));
    // The account view must not open on a login whose data is missing.
    EXPECT_FALSE(TestDriver::IsShown(kUser));
}

TEST_F(ForgottenTowerTest, LeaderboardMarksTheOwnLineAndWaitsBetweenRefreshes) {
    // Ten accounts with 2000 down to 1991 points fill the board, so the player's 900 puts him in
    // eleventh place, below the dots.
    for (int i = 0; i < 10; ++i)
        SeedAccount("top" + std::to_string(10 + i), "secret1",
                    {{"name", "Top" + std::to_string(i)}, {"mmr", std::to_string(2000 - i)}});
    SeedAccount("hunter7", "secret1", {{"name", "Hunter"}, {"mmr", "900"}});
    OpenTower();
    LoginThroughPage("hunter7", "secret1");
    ASSERT_TRUE(TestDriver::Click(kUser + "/Leaderboard"));
    ASSERT_TRUE(Until([] { return TestDriver::TextOf(kBoard + "/List").find("Hunter") != std::string::npos; }));
    // 13 pieces: ten rows, the dots, the own row and the empty end. The shown text comes without
    // colour tags, so the own row is compared bare.
    ExpectRows(TestDriver::TextOf(kBoard + "/List"), TestDriver::TextOf(kBoard + "/List/Points"), 13,
               {{0, " 1. Top0", "2000p"}, {10, "...", ""}, {11, "11. Hunter", "900p"}});
    // In the window the points are a right-aligned column beside the names, their lines
    // side by side (one font, the same heights), clear of the names.
    TextLayout::SetDrawScale(405.0f / 720.0f);
    const Rect nameBox = TestDriver::TextBoxOf(kBoard + "/List"),
               pointBox = TestDriver::TextBoxOf(kBoard + "/List/Points");
    const Rect column = TestDriver::RectOf(kBoard + "/List/Points");
    // Right edges must meet, while the left edge of the points moves with their width.
    EXPECT_NEAR(pointBox.x + pointBox.width, column.x + column.width, 0.01f);
    EXPECT_NEAR(pointBox.y, nameBox.y, 0.01f);
    EXPECT_NEAR(pointBox.height, nameBox.height, 0.01f);
    EXPECT_LE(nameBox.x + nameBox.width, pointBox.x);
    EXPECT_TRUE(Inside(pointBox, TestDriver::RectOf(kBoard + "/List")));

    // Starts the wait from a known moment: 10 seconds into a 60 second wait leave the 50 in the
    // message.
    UISystem::GetPanel<PanelForgottenTower>()->GetTab<TabForgottenTowerLeaderboard>(1)->lastUpdateTime = Time::time();
    TestDriver::Advance(10.0f);
    ASSERT_TRUE(TestDriver::Click(kBoard + "/List"));
    EXPECT_TRUE(DialogShown("Leaderboard"));
    EXPECT_EQ(DialogText(), "Need to wait 50s to refresh leaderboard");
    PressOk();

    // Together with the 10 seconds already passed this makes 61, just beyond the wait, so the
    // click sends a request again.
    TestDriver::Advance(51.0f);
    server.Fault("kestrivonre/connection.php", "http500");
    ASSERT_TRUE(TestDriver::Click(kBoard + "/List"));
    ASSERT_TRUE(Until([] {
        return TestDriver::TextOf(kBoard + "/List") == TabForgottenTowerLeaderboard::Statement::FAIL_TO_RETRIEVE;
    }));
    // The points are cleared as well; old scores would otherwise stand beside the error text.
    EXPECT_EQ(TestDriver::TextOf(kBoard + "/List/Points"), "");
}

TEST_F(ForgottenTowerTest, ReclaimCreditsOnceSavedAndNotOnASecondDevice) {
    const int uid = SeedAccount("hunter7", "secret1");
    // Only the two gem packs add up to the 240 below. The unknown package is accepted by the
    // server but credits nothing.
    server.Hook("seed_fg_purchase", {{"uid", std::to_string(uid)}, {"package", "com.vexa.kestrivon.tinygempack"}});
    server.Hook("seed_fg_purchase", {{"uid", std::to_string(uid)}, {"package", "com.vexa.kestrivon.smallgempack"}});
    server.Hook("seed_fg_purchase", {{"uid", std::to_string(uid)}, {"package", "unknown.pack"}});
    OpenTower();
    LoginThroughPage("hunter7", "secret1");
    // The button appears only after the purchase check has been answered, which happens after the
    // login.
    ASSERT_TRUE(Until([] { return TestDriver::IsShown(kUser + "/Reclaim"); }));
    const int before = Gems();
    ASSERT_TRUE(TestDriver::Click(kUser + "/Reclaim"));
    // Hidden by the click itself, before the reply arrives, so a second press cannot send another
    // claim.
    EXPECT_FALSE(TestDriver::IsShown(kUser + "/Reclaim"));
    ASSERT_TRUE(Until([&] { return DialogShown("Reclaim successfully"); }));
    EXPECT_EQ(DialogText(), "Thanks for your purchase. You get 240 gems back.");
    EXPECT_EQ(Gems(), before + 240);
    // Saved at once.
    const std::string stored = KeyValueStore::GetString(UserManager::KEY_USER);
    // Looks for the new gem total in the saved user text, which proves the credit was written
    // without any further save.
    EXPECT_NE(stored.find(std::to_string(before + 240)), std::string::npos);
    PressOk();

    // The same account on another device: the server has nothing left to hand back.
    KeyValueStore::DeleteKey(UserNetworkData::KEY);
    // Imitates a device that fetched its purchase list before the first one reclaimed it.
    NetworkSystem::UserData()->connectData.iaps = {"com.vexa.kestrivon.tinygempack"};
    auto* tab = UISystem::GetPanel<PanelForgottenTower>()->GetTab<TabForgottenTowerLogin>(0);
    // Feeds the page a successful check directly, so the button shows without asking the server,
    // which would answer that nothing is left.
    tab->OnCheckIAPCallback(1007);
    ASSERT_TRUE(TestDriver::Click(kUser + "/Reclaim"));
    Settle();
    EXPECT_FALSE(DialogShown("Reclaim successfully"));
    // The credit depends on the server's answer to the claim, not on the list held in memory.
    EXPECT_EQ(Gems(), before + 240);
}

TEST_F(ForgottenTowerTest, OpponentsUnlockAndAMatchReplayedAsTheServerSays) {
    SeedAccount("hunter7", "secret1", {{"name", "Hunter"}, {"lvl", "30"}});
    SeedAccount("rival01", "secret1",
                {{"name", "Rival"}, {"lvl", "12"}, {"mmr", "1010"}, {"win", "1"}, {"total", "4"}});
    SeedAccount("rival02", "secret1", {{"name", "Other"}, {"lvl", "2"}, {"mmr", "1020"}});
    SeedAccount("rival03", "secret1", {{"name", "Third"}, {"lvl", "5"}, {"mmr", "1030"}, {"total", "0"}});
    OpenTower();
    LoginThroughPage("hunter7", "secret1");
    ASSERT_TRUE(TestDriver::Click(kPanel + "/Tabs/Opponents"));
    ASSERT_TRUE(
        Until([] { return TestDriver::TextOf(kBattle + "/Info") == "Select one opponent to reveal his/her name"; }));
    EXPECT_FALSE(TestDriver::IsShown(kLoading));
    // Cards are dealt face down: name and level stay hidden until a card is selected.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(TestDriver::TextOf(kBattle + "/Cards/Card" + std::to_string(i) + "/Name"), "?");
        EXPECT_EQ(TestDriver::TextOf(kBattle + "/Cards/Card" + std::to_string(i) + "/Level"), "Level ?");
    }
    EXPECT_EQ(TestDriver::TextOf(kBattle + "/Cards/Card4/Name"), "");
    // Three opponents leave the fourth card empty, and clicking it must not select anything or
    // offer a fight.
    ASSERT_TRUE(TestDriver::Click(kBattle + "/Cards/Card4"));
    EXPECT_FALSE(TestDriver::IsShown(kBattle + "/Fight"));

    // Too early for a refresh.
    UISystem::GetPanel<PanelForgottenTower>()->GetTab<TabForgottenTowerMMRBattle>(2)->curTime = Time::time();
    TestDriver::Advance(3.0f);
    ASSERT_TRUE(TestDriver::Click(kBattle + "/Refresh"));
    EXPECT_TRUE(DialogShown("Refresh MMR"));
    EXPECT_EQ(DialogText(), "You need to wait 7s to refresh");
    PressOk();

    ASSERT_TRUE(TestDriver::Click(kBattle + "/Cards/Card1"));
    EXPECT_EQ(TestDriver::TextOf(kBattle + "/Cards/Card1/Name"), "Rival");
    EXPECT_EQ(TestDriver::TextOf(kBattle + "/Cards/Card1/Level"), "Level 12");
    // Selecting reveals the name and level for free; the battle statistics still cost gems.
    EXPECT_EQ(TestDriver::TextOf(kBattle + "/Info"), "Pay 5 gems to get more information");
    EXPECT_TRUE(TestDriver::IsShown(kBattle + "/Fight"));

    // Four gems: "Get more".
    UserManager::Current()->Wallet()->SetGem(4);
    ASSERT_TRUE(TestDriver::Click(kBattle + "/Unlock"));
    EXPECT_TRUE(DialogShown("Not enough Gems"));
    ASSERT_TRUE(TestDriver::Click(kDialog + "/Options/Cancel"));
    // Five: confirmed, 0 left, saved at once, the statistics shown.
    UserManager::Current()->Wallet()->SetGem(5);
    ASSERT_TRUE(TestDriver::Click(kBattle + "/Unlock"));
    EXPECT_TRUE(DialogShown("Unlock Information"));
    EXPECT_EQ(DialogText(), "Do you want to pay 5 gems to get more information of [Rival] ?");
    PressOk();
    EXPECT_EQ(Gems(), 0);
    // Losses are 4 - 1 = 3 and the rate is 1 / 4.
    EXPECT_EQ(TestDriver::TextOf(kBattle + "/Info"), "MMR: 1010\nTotal: 4\nWin: 1\nLose: 3\nWinrate : 25.00%\n");
    // Reloads from the store: had the payment been made only in memory, the five gems would be
    // back.
    GameSystem::Manager()->LoadData();
    EXPECT_EQ(Gems(), 0);

    // The match: the hero's state is uploaded first, then the server fights and the
    // duel replays its turns over the match popup.
    ASSERT_TRUE(TestDriver::Click(kBattle + "/Fight"));
    ASSERT_TRUE(Until([] { return TestDriver::IsShown(kDuel); })) << DialogText();
    EXPECT_FALSE(TestDriver::IsShown(kLoading));
    auto matches = server.Table("fg_matches");
    ASSERT_EQ(matches.size(), 1u);
    const bool won = matches[0]["result"] == 1;
    // The server keeps the turns as a JSON text holding one flat list, ten integers to a turn.
    const auto turns = nlohmann::json::parse(matches[0]["cb"].get<std::string>()).size() / 10;
    ASSERT_GT(turns, 0u);
    // The duel plays turn by turn before the result appears, hence the long limit.
    ASSERT_TRUE(Until([] { return TestDriver::IsShown(kResult); }, 60.0));
    auto* duel = UISystem::GetPopup<PopupCombat_Old>();
    ASSERT_NE(duel, nullptr);
    // CurrentTurn counts from zero, so the last of n turns is n - 1.
    EXPECT_EQ(static_cast<size_t>(duel->CurrentTurn()) + 1, turns);
    EXPECT_FALSE(duel->IsFighting());
    EXPECT_EQ(TestDriver::TextOf(kDuel + "/Info/Top/Turn"), std::to_string(turns));  // the last turn's number
    EXPECT_EQ(TestDriver::TextOf(kResult + "/Header"), "Battle Report");
    // Adds a plus to zero and gains; a negative number already brings its sign.
    auto signed_ = [](long long v) { return (v < 0 ? "" : "+") + std::to_string(v); };
    EXPECT_EQ(TestDriver::TextOf(kResult + "/Report/MyPoint"),
              "Your point " + signed_(matches[0]["atk_change"].get<long long>()));
    EXPECT_EQ(TestDriver::TextOf(kResult + "/Report/OppPoint"),
              "Opp's point " + signed_(matches[0]["def_change"].get<long long>()));
    auto* result = UISystem::GetPopup<PopupCombatResult>();
    // The expected picture follows the server's verdict, so the test holds for either outcome of
    // the fight.
    EXPECT_EQ(result->logo->sprite, won ? result->logoWin : result->logoLose);
    // The result's Continue closes the duel onto the match popup's summary.
    ASSERT_TRUE(Until([] { return TestDriver::IsInteractable(kResult + "/Buttons/Continue"); }));
    ASSERT_TRUE(TestDriver::Click(kResult + "/Buttons/Continue")) << TestDriver::LastError();
    EXPECT_FALSE(TestDriver::IsShown(kDuel));
    EXPECT_TRUE(TestDriver::IsShown(kPanel));
    ASSERT_TRUE(TestDriver::IsShown(kMatch));
    EXPECT_NE(TestDriver::TextOf(kMatch + "/Replay").find("Points"), std::string::npos);
    const std::string replay = TestDriver::TextOf(kMatch + "/Replay");
    EXPECT_NE(replay.find(won ? "Victory" : "Defeat"), std::string::npos) << replay;
    // The account was seeded with level 30, but the upload before the match replaced that with the
    // level of the local hero, 1.
    EXPECT_NE(replay.find("Hunter (Lv 1,"), std::string::npos) << replay;
    auto stored = nlohmann::json::parse(KeyValueStore::GetString(UserNetworkData::KEY));
    EXPECT_EQ(stored["password"], "");
    // A position of 0 means the hash begins with the level and a separator.
    EXPECT_EQ(stored["updateHash"].get<std::string>().rfind("1|", 0), 0u);  // the new hero's level
    // Only a win retires the opponent, which takes the Fight button away until another card is
    // selected.
    if (won) {
        EXPECT_EQ(TestDriver::TextOf(kBattle + "/Info"), "Goodjob ! Choose another opponent !");
        EXPECT_FALSE(TestDriver::IsShown(kBattle + "/Fight"));
    }
    ASSERT_TRUE(TestDriver::Click(kMatch + "/Close"));

    // Unchanged hero: the second match goes straight to the match request.
    ASSERT_TRUE(TestDriver::Click(kBattle + "/Cards/Card2"));
    // Counts the hero uploads so far by their act value; a single one belongs to the first match.
    const size_t uploads = [&] {
        size_t n = 0;
        for (const auto& r : server.Requests("kestrivonre/connection.php"))
            n += GameServerProcess::FieldValue(r, "act") == "updata";
        return n;
    }();
    EXPECT_EQ(uploads, 1u);
    ASSERT_TRUE(TestDriver::Click(kBattle + "/Fight"));
    // Waiting for the second row proves that the match took place, so the unchanged upload count
    // means skipped, not unfinished.
    ASSERT_TRUE(Until([&] { return server.Table("fg_matches").size() == 2; }));
    Settle();
    size_t uploadsAfter = 0;
    for (const auto& r : server.Requests("kestrivonre/connection.php"))
        uploadsAfter += GameServerProcess::FieldValue(r, "act") == "updata";
    // The stored hash still equals the hero's current one, so no new upload was needed.
    EXPECT_EQ(uploadsAfter, 1u);
}

TEST_F(ForgottenTowerTest, MatchFailuresCloseTheOverlayAndShowTheDialog) {
    SeedAccount("hunter7", "secret1");
    SeedAccount("rival01", "secret1", {{"name", "Rival"}});
    OpenTower();
    LoginThroughPage("hunter7", "secret1");
    ASSERT_TRUE(TestDriver::Click(kPanel + "/Tabs/Opponents"));
    ASSERT_TRUE(Until([] { return TestDriver::TextOf(kBattle + "/Cards/Card1/Name") == "?"; }));
    ASSERT_TRUE(TestDriver::Click(kBattle + "/Cards/Card1"));
    // Upload refused.
    server.Fault("kestrivonre/connection.php", "body", {{"msg", R"({"rs":1008,"msg":""})"}});
    ASSERT_TRUE(TestDriver::Click(kBattle + "/Fight"));
    ASSERT_TRUE(Until([&] { return DialogShown("Match"); }));
    EXPECT_EQ(DialogText(), "Failed to get match! Please try again!");
    EXPECT_FALSE(TestDriver::IsShown(kLoading));
    EXPECT_FALSE(TestDriver::IsShown(kMatch));
    // A refused upload must not store the hash. Otherwise the next Fight would take the hero as
    // known and skip sending it.
    EXPECT_FALSE(KeyValueStore::HasKey(UserNetworkData::KEY));
    PressOk();
    // A short match record (six stat values): the same, nothing replayed.
    nlohmann::json j = {{"atk", {{"hname", "A"}, {"ilvl", 1}, {"inf", {1, 2, 3, 4, 5, 6}}}},
                        {"def", {{"hname", "B"}, {"ilvl", 1}, {"inf", {1, 2, 3, 4, 5, 6, 7}}}},
                        {"cb", std::vector<int>(10, 2)},
                        {"mymmr", 5},
                        {"opmmr", -5}};
    // One answer for the upload (its rs is all it reads) and the match.
    server.Fault("kestrivonre/connection.php", "body",
                 {{"msg", nlohmann::json{{"rs", 1007}, {"msg", j.dump()}}.dump()}}, 2);
    // The upload runs again and passes, because it reads only the 1007. The match then gets the
    // same answer and fails on the attacker's six stats, as the ten turn integers form a whole
    // turn.
    ASSERT_TRUE(TestDriver::Click(kBattle + "/Fight"));
    ASSERT_TRUE(Until([&] { return DialogShown("Match"); }));
    EXPECT_FALSE(TestDriver::IsShown(kLoading));
    EXPECT_EQ(TestDriver::TextOf(kBattle + "/Cards/Card1/Name"), "Rival");  // not beaten
}

const std::string kNewsText = "UI/Popups/PopupNews/Scroll/Content/Text";

class NewsTest : public TowerGame {
protected:
    void LongTextScrollsToItsLastLine(float scale);
    void SetUp() override {
        // The option and the text must be in place before the game starts, since the news is
        // fetched once at scene start.
        DeveloperOptions::SetEnabled(true);
        server.Hook("config", {{"key", "news"}, {"value", "Season <b>3</b> is here"}});
        TowerGame::SetUp();
    }
    void TearDown() override {
        TowerGame::TearDown();
        // The option outlives the fixture, so it is switched off again for the tests that follow.
        DeveloperOptions::SetEnabled(false);
    }
};

TEST_F(NewsTest, TheNewsTextArrivesOnceAtSceneStartAsWritten) {
    ReachHubWithClass();
    // The text arrives while the popup is still closed. The null check comes first because the
    // popup may not exist in the early frames.
    ASSERT_TRUE(Until([] {
        return UISystem::GetPopup<PopupNews>() &&
               UISystem::GetPopup<PopupNews>()->text_news->plainText() == "Season <b>3</b> is here";
    }));
    UISystem::ShowPopup<PopupNews>();
    Settle();
    EXPECT_EQ(TestDriver::TextOf(kNewsText), "Season <b>3</b> is here");
    // Showing the popup does not fetch again; the one request from the scene start is reused.
    EXPECT_EQ(server.Requests("index.php/news").size(), 1u);
}

// Labels are laid out as the window draws them (0.5625 output pixels per unit) or at one
// pixel per unit; the text is sized once, when it arrives.
void NewsTest::LongTextScrollsToItsLastLine(float scale) {
    // Must precede the arrival of the text: a later change of scale would not size it again.
    TextLayout::SetDrawScale(scale);
    std::string news;
    for (int i = 1; i <= 28; ++i)
        news += "Line " + std::to_string(i) + ": the new season brings monsters and chests.\n";
    news += "The last line: see you in the tower!";
    ASSERT_GT(news.size(), 1400u);
    // Takes the place of the short text from SetUp, in time because the hub has not been reached
    // yet.
    server.Hook("config", {{"key", "news"}, {"value", news}});
    ReachHubWithClass();
    ASSERT_TRUE(Until([] {
        return UISystem::GetPopup<PopupNews>() &&
               UISystem::GetPopup<PopupNews>()->text_news->plainText().rfind("Line 1:", 0) == 0;
    }));
    UISystem::ShowPopup<PopupNews>();
    Settle();
    const Rect frame = TestDriver::RectOf("UI/Popups/PopupNews/Scroll");
    const Rect close = TestDriver::RectOf("UI/Popups/PopupNews/Close");
    const Rect window = TestDriver::RectOf("UI/Popups/PopupNews/Window");
    // Vertical positions grow downward: the scroll frame ends above the Close button, which itself
    // lies inside the window.
    EXPECT_LE(frame.y + frame.height, close.y);
    EXPECT_LE(close.y + close.height, window.y + window.height);
    // The text is longer than its frame and starts at the frame's top ...
    Rect lines = TestDriver::TextBoxOf(kNewsText);
    EXPECT_GT(lines.height, frame.height);
    EXPECT_NEAR(lines.y, frame.y, 4.0f);
    EXPECT_LE(lines.width, frame.width);
    // ... and the wheel scrolls it until its last line sits in the frame.
    for (int turn = 0; turn < 40; ++turn) ASSERT_TRUE(TestDriver::Scroll(kNewsText, 60.0f)) << TestDriver::LastError();
    // One frame passes so that the new position is in effect when measured.
    TestDriver::Frame();
    lines = TestDriver::TextBoxOf(kNewsText);
    EXPECT_LE(lines.y + lines.height, frame.y + frame.height + 1.0f);
    // Together with the line above this pins the text's end to the last 40 units of the frame, so
    // it was neither left short nor scrolled past.
    EXPECT_GT(lines.y + lines.height, frame.y + frame.height - 40.0f);
    EXPECT_TRUE(TestDriver::Click("UI/Popups/PopupNews/Close")) << TestDriver::LastError();
}

TEST_F(NewsTest, ALongTextScrollsToItsLastLineInTheWindow) { LongTextScrollsToItsLastLine(405.0f / 720.0f); }

TEST_F(NewsTest, ALongTextScrollsToItsLastLineAtOnePixelPerUnit) { LongTextScrollsToItsLastLine(1.0f); }

TEST_F(NewsTest, AnUnreachableNewsHostShowsALineSayingSo) {
    TextLayout::SetDrawScale(405.0f / 720.0f);
    // The connection breaks instead of delivering an error page, and the popup must say so and not
    // stay empty.
    server.Fault("index.php/news", "reset");
    ReachHubWithClass();
    ASSERT_TRUE(Until([] {
        return UISystem::GetPopup<PopupNews>() &&
               UISystem::GetPopup<PopupNews>()->text_news->plainText() == PopupNews::Statement::UNREACHABLE;
    }));
    UISystem::ShowPopup<PopupNews>();
    Settle();
    EXPECT_EQ(TestDriver::TextOf(kNewsText), PopupNews::Statement::UNREACHABLE);
    // Read whole inside the frame: wrapped within its width, from its top.
    const Rect frame = TestDriver::RectOf("UI/Popups/PopupNews/Scroll");
    const Rect lines = TestDriver::TextBoxOf(kNewsText);
    EXPECT_LE(lines.width, frame.width);
    // An empty label would pass both size checks, so some height is required.
    EXPECT_GT(lines.height, 0.0f);
    // The line has to fit without scrolling.
    EXPECT_LE(lines.y + lines.height, frame.y + frame.height);
}

}  // namespace
}  // namespace towertest
