// Instances (keys, gem reward, missing keys), the combat view following a fight, the
// floating texts and their setting, and the reward rule's arithmetic.
#include <algorithm>
#include "AdventureFixture.h"
#include "combat/CombatParticipant.h"
#include "core/ui/UISystem.h"
#include "model/data/maps/MapDataDictionary.h"
#include "model/hero/HeroWallet.h"
#include "model/items/InventoryManager.h"
#include "model/records/UserManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Text.h"
#include "screens/adventure/FightSteps.h"
#include "screens/adventure/PopupCombat.h"
#include "screens/adventure/PopupCombat_ParticipantUI.h"
#include "screens/hub/HubRecords.h"

using advtest::AdventureGame;
using advtest::kCombat;
using advtest::kFighting;

namespace {
// Path of the first instance's card. The tests pair it with InstanceNormalMaps().front(), so the
// first card and the first map in that list must stay the same instance.
const char* const kCard = "UI/Panels/PanelInstance/Maps/Instance1";

// Forwards to the real view and keeps what the engine last sent each side.
class RecordingSide : public ICombatParticipantUI {
public:
    // Keeps a plain pointer and owns nothing, so the real side must outlive this object.
    explicit RecordingSide(ICombatParticipantUI* real) : real(real) {}
    // The numbers are stored as sent, not clamped, and then passed on unchanged, so the widgets
    // behave as they would without the recorder. Share does the clamping when the two are
    // compared.
    void VisualizeHpBar(int c, int m) override {
        hp = {c, m};
        ++events;
        real->VisualizeHpBar(c, m);
    }
    void VisualizeStaminaBar(float c, float m) override {
        stamina = {c, m};
        ++events;
        real->VisualizeStaminaBar(c, m);
    }
    void VisualizeEffectDuration(const std::vector<CombatEffect*>& e) override {
        effects = static_cast<int>(e.size());
        real->VisualizeEffectDuration(e);
    }
    void VisualizeSkillCooldown(const CombatSkill_AutoCast& a, const CombatSkill_Active& l, const CombatSkill_Active& r,
                                const CombatSkill_Trigger& t) override {
        real->VisualizeSkillCooldown(a, l, r, t);
    }
    void VisualizeSkill(const CombatSkill_AutoCast& a, const CombatSkill_Active& l, const CombatSkill_Active& r,
                        const CombatSkill_Trigger& t) override {
        real->VisualizeSkill(a, l, r, t);
    }
    ICombatParticipantUI* real;
    std::pair<int, int> hp{0, 0};
    std::pair<float, float> stamina{0, 0};
    int effects = 0;
    int events = 0;
};

// Stands in for the popup as the engine's combat view. Each side and the timer are recorded and
// then forwarded to the popup, so a test can compare what was sent with what the widgets show.
class RecordingView : public ICombatView {
public:
    explicit RecordingView(PopupCombat* real)
        : real(real), left(real->LeftParticipant()), right(real->RightParticipant()) {}
    // Hands out the recording side and not the popup's own. Returning the real one would keep the
    // fight running but leave the record at its starting zeros.
    ICombatParticipantUI* LeftParticipant() override { return &left; }
    ICombatParticipantUI* RightParticipant() override { return &right; }
    void UpdateTimer(int s) override {
        timers.push_back(s);
        real->UpdateTimer(s);
    }
    PopupCombat* real;
    // The engine gets the addresses of these members, so the view must not be copied or moved
    // while a fight uses it.
    RecordingSide left, right;
    std::vector<int> timers;
};

// The fill a bar should show for current and maximum: 30 of 120 gives 0.25, and -5 of 100 is
// clamped to 0. The casts come before the division because integer division would give 0 for
// anything below full. The maximum must not be zero, so a side's starting 0/0 can't be compared.
float Share(std::pair<int, int> v) {
    return std::clamp(static_cast<float>(v.first) / static_cast<float>(v.second), 0.0f, 1.0f);
}

// Counts the children under the texts' root, or gives -1 when the root is not found. Callers start
// their maximum at 0, so -1 never raises it.
int FloatingTexts() {
    GameObject* root = TestDriver::Find("UI/Combat/Texts");
    return root ? static_cast<int>(root->children().size()) : -1;
}
}  // namespace

TEST_F(AdventureGame, AnInstanceWithoutItsKeysSaysHowManyAreMissingAndTakesNothing) {
    ReachHubWithClass();
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Instances")) << TestDriver::LastError();
    const auto* map = Datas::GetDict<MapDataDictionary>()->InstanceNormalMaps().front().get();
    // The key tests depend on this: MakeKey and the count by kKey only mean something while the
    // first map asks for that same item.
    ASSERT_EQ(map->ItemRequireId(), advtest::kKey);
    // The owned count is red while below the requirement.
    EXPECT_NE(
        TestDriver::Find(std::string(kCard) + "/KeyName")->GetComponent<Text>()->text().find("<color=red>0</color>"),
        std::string::npos);
    ASSERT_TRUE(TestDriver::Click(kCard)) << TestDriver::LastError();
    EXPECT_TRUE(WaitForText("Not enough items", 1));
    // No key was added, so the number missing is the whole requirement. The text stops at the
    // bracket, which leaves the item's name out of the comparison.
    const std::string needed = "You need " + std::to_string(map->ItemRequireAmount()) + " more [";
    bool found = false;
    // rfind with position 0 can match only at the start of the text, so this is a starts-with
    // test. The second search checks the end of the sentence after the item's name.
    for (const auto& t : TestDriver::VisibleTexts())
        found |= t.rfind(needed, 0) == 0 && t.find("to go to this instance.") != std::string::npos;
    EXPECT_TRUE(found);
    EXPECT_FALSE(TestDriver::IsShown(kFighting));
    ASSERT_TRUE(TestDriver::Click("Ok")) << TestDriver::LastError();
}

// Weakened instance monsters (one hit point, no damage): the row is won; the key is
// spent and saved at entry; the gems are the monsters' plus the map's reward.
TEST_F(AdventureGame, AnInstanceTakesItsKeysAndPaysItsGemReward) {
    ReachHubWithClass();
    const auto* map = Datas::GetDict<MapDataDictionary>()->InstanceNormalMaps().front().get();
    int monsterGems = 0;
    // The gems are added once per entry in the row, so a monster listed twice counts twice, as it
    // is fought twice.
    for (const auto& code : map->Monsters()) {
        MonsterData* m = Monster(code);
        m->baseHp = 1;
        m->baseMinPhysicalDamage = m->baseMaxPhysicalDamage = 0;
        monsterGems += m->Gem();
    }
    // Exactly the amount one entry costs, so the count after entering must be 0 and the card has
    // no reason to show red.
    auto keys = MakeKey(map->ItemRequireAmount());
    ASSERT_TRUE(HubRecords::Inventory()->AddItem(keys));
    const int gem0 = HubRecords::Wallet()->Gem();
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Instances")) << TestDriver::LastError();
    EXPECT_EQ(TestDriver::Find(std::string(kCard) + "/KeyName")->GetComponent<Text>()->text().find("color=red"),
              std::string::npos);
    ASSERT_TRUE(TestDriver::Click(kCard)) << TestDriver::LastError();
    // Checked before the fight is run to its end: the keys must go at entry, not with the result.
    // The next check compares the stored text with the inventory's current text, which shows that
    // the loss was also written.
    EXPECT_EQ(HubRecords::Inventory()->CountPropWithId(advtest::kKey), 0);
    EXPECT_EQ(KeyValueStore::GetString(InventoryManager::KEY_PROP),
              HubRecords::Inventory()->Text(InventoryManager::KEY_PROP));
    // The leading zero is typed in, so this holds for rows of one to nine monsters. Five monsters
    // would read 01/05.
    EXPECT_EQ(TestDriver::TextOf(std::string(kCombat) + "/AttackTimes/Text"),
              "01/0" + std::to_string(map->Monsters().size()));
    ASSERT_TRUE(RunToResult());
    ASSERT_TRUE(TestDriver::IsShown(std::string(kFighting) + "/Victory"));
    EXPECT_TRUE(TestDriver::IsShown(std::string(kFighting) + "/Instance/Won"));
    EXPECT_EQ(TestDriver::TextOf(std::string(kFighting) + "/Instance/Rewards/Gem"),
              std::to_string(monsterGems + map->GemReward()));
    // One soul for each monster in the row, so the total equals the row's length.
    EXPECT_EQ(TestDriver::TextOf(std::string(kFighting) + "/Instance/Rewards/Soul"),
              std::to_string(map->Monsters().size()));
    // gem0 was read before entry, so the wallet must have grown by exactly the sum the result
    // screen shows, with nothing paid twice.
    EXPECT_EQ(HubRecords::Wallet()->Gem(), gem0 + monsterGems + map->GemReward());
    EXPECT_EQ(KeyValueStore::GetString(UserManager::KEY_USER), HubRecords::User()->Text(UserManager::KEY_USER));
}

// What the engine sends and what the widgets show agree while the fight runs; the timer
// counts down from 90; floating texts appear.
TEST_F(AdventureGame, TheCombatViewFollowsTheFightAndFloatingTextsAppear) {
    ReachHubWithClass();
    auto* view = UISystem::GetPopup<PopupCombat>();
    auto* manager = CombatManager::Instance();
    ASSERT_TRUE(view && manager);
    RecordingView recorder(view);
    // The recorder goes in before the series starts. Put in later, it would miss the opening timer
    // value, and the check that the first one is 90 would fail.
    manager->popupCombat = &recorder;
    manager->SetParticipants(manager->LeftParticipant(), manager->RightParticipant());
    StartSeries(1);
    int maxTexts = 0;
    int checks = 0;
    // 4000 frames of 1/32 second are 125 seconds of game time, more than the 90 on the timer. A
    // fight that runs out of time still ends inside the loop, and one that never ends can't hang
    // the test.
    for (int i = 0; i < 4000 && TestDriver::IsShown(kCombat); ++i) {
        TestDriver::Frame(1.0f / 32.0f);
        maxTexts = std::max(maxTexts, FloatingTexts());
        // The frame just run may have closed the view, so it is looked at again. Until the first
        // timer value arrives there is nothing to compare, and back() on an empty vector would be
        // undefined.
        if (!TestDriver::IsShown(kCombat) || recorder.timers.empty()) continue;
        EXPECT_EQ(TestDriver::TextOf(std::string(kCombat) + "/Timer"), std::to_string(recorder.timers.back()));
        EXPECT_FLOAT_EQ(TestDriver::FillOf(std::string(kCombat) + "/Right/HpBar"), Share(recorder.right.hp));
        EXPECT_FLOAT_EQ(TestDriver::FillOf(std::string(kCombat) + "/Left/HpBar"), Share(recorder.left.hp));
        EXPECT_FLOAT_EQ(TestDriver::FillOf(std::string(kCombat) + "/Left/StaminaBar"),
                        std::clamp(recorder.left.stamina.first / recorder.left.stamina.second, 0.0f, 1.0f));
        ++checks;
    }
    // Without this the test would pass even if the loop had skipped its comparisons.
    EXPECT_GT(checks, 10);
    ASSERT_FALSE(recorder.timers.empty());
    EXPECT_EQ(recorder.timers.front(), 90);
    // Read backwards the values must not fall, so in time order they never rise. Repeats are
    // allowed: 90, 89, 89, 88 passes, while 88 followed by 89 fails.
    EXPECT_TRUE(std::is_sorted(recorder.timers.rbegin(), recorder.timers.rend()));
    EXPECT_LT(recorder.right.hp.first, recorder.right.hp.second);
    EXPECT_GT(maxTexts, 0);
    EXPECT_EQ(TestDriver::TextOf(std::string(kCombat) + "/Right/Level"), "Lvl: 1");
    EXPECT_EQ(TestDriver::TextOf(std::string(kCombat) + "/ExternalInfo/Name"), "Giant Rat");
}

TEST_F(AdventureGame, WithCombatTextOffAFightShowsNoFloatingTextButItsBarsMove) {
    ReachHubWithClass();
    // Turned off before the series starts, so the first blow is covered too.
    HubRecords::User()->MutableGlobal()->SetShowCombatText(false);
    StartSeries(1);
    int maxTexts = 0;
    float lowestRightHp = 1;
    for (int i = 0; i < 4000 && TestDriver::IsShown(kCombat); ++i) {
        TestDriver::Frame(1.0f / 32.0f);
        maxTexts = std::max(maxTexts, FloatingTexts());
        // The lowest fill seen shows that blows did land. Otherwise a fight without a hit would
        // also show no text and prove nothing about the setting.
        if (TestDriver::IsShown(kCombat))
            lowestRightHp = std::min(lowestRightHp, TestDriver::FillOf(std::string(kCombat) + "/Right/HpBar"));
    }
    EXPECT_EQ(maxTexts, 0);
    EXPECT_LT(lowestRightHp, 1.0f);
}

TEST(FightRewardRule, BonusIsAppliedInSinglePrecisionAndTruncated) {
    // The bonus counts in thousandths: 37 with 250 is 46.25, cut to 46, and 3 with 333 is 3.999,
    // cut to 3. The negative case shows that the total is cut, not the bonus alone: 7 with -500 is
    // 3.5 and gives 3, while 7 plus a bonus cut to -3 would give 4.
    struct Case {
        int value, bonus, expected;
    } cases[] = {{37, 250, 46}, {37, 0, 37}, {0, 500, 0}, {1, 999, 1}, {3, 333, 3}, {100, 1000, 200}, {7, -500, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(FightSteps::WithBonus(c.value, c.bonus), c.expected) << c.value << " +" << c.bonus;
}

// Two entries in a row: after each the card shows the keys still held, and a lost row
// after a won one shows nothing paid.
TEST_F(AdventureGame, TheInstanceCardShowsTheKeysHeldAndALostRowShowsNothingPaid) {
    ReachHubWithClass();
    const auto* map = Datas::GetDict<MapDataDictionary>()->InstanceNormalMaps().front().get();
    const int need = map->ItemRequireAmount();
    // With a requirement of 0 the three counts expected below would all be 0, and the test could
    // not tell a spent key from a kept one.
    ASSERT_GT(need, 0);
    for (const auto& code : map->Monsters()) {
        Monster(code)->baseHp = 1;
        Monster(code)->baseMinPhysicalDamage = Monster(code)->baseMaxPhysicalDamage = 0;
    }
    auto keys = MakeKey(2 * need);
    ASSERT_TRUE(HubRecords::Inventory()->AddItem(keys));
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Instances")) << TestDriver::LastError();
    const std::string keyName = std::string(kCard) + "/KeyName";
    // Reads the card anew at each call and returns what stands between the last "( " and " )". For
    // "( 12 )" open is 0 and close is 4, so two characters are taken from position 2. A missing
    // bracket gives "?", which equals no expected count.
    auto held = [&] {
        const std::string shown = TestDriver::TextOf(keyName);
        const auto open = shown.rfind("( "), close = shown.rfind(" )");
        return open == std::string::npos || close == std::string::npos ? std::string("?")
                                                                       : shown.substr(open + 2, close - open - 2);
    };
    EXPECT_EQ(held(), std::to_string(2 * need));

    ASSERT_TRUE(TestDriver::Click(kCard)) << TestDriver::LastError();
    ASSERT_TRUE(RunToResult());
    ASSERT_TRUE(TestDriver::IsShown(std::string(kFighting) + "/Victory"));
    // The won row must leave a total above zero on the screen. If it did not, the zeros after the
    // lost row could not show that old totals are cleared.
    ASSERT_NE(TestDriver::TextOf(std::string(kFighting) + "/Instance/Rewards/Soul"), "0");
    ASSERT_TRUE(TestDriver::Click(std::string(kFighting) + "/Close")) << TestDriver::LastError();
    ASSERT_TRUE(TestDriver::IsShown(kCard));
    EXPECT_EQ(held(), std::to_string(need));

    // The same monsters are now made far too strong, between the two entries, so that the second
    // row is lost.
    for (const auto& code : map->Monsters()) {
        MonsterData* m = Monster(code);
        m->baseHp = 1000000;
        m->baseMinPhysicalDamage = m->baseMaxPhysicalDamage = 100000;
        m->baseAttackRating = 100000;
    }
    ASSERT_TRUE(TestDriver::Click(kCard)) << TestDriver::LastError();
    ASSERT_TRUE(RunToResult());
    ASSERT_TRUE(TestDriver::IsShown(std::string(kFighting) + "/Defeat"));
    EXPECT_TRUE(TestDriver::IsShown(std::string(kFighting) + "/Instance/Lost"));
    // These labels last showed the won row, so a total that is not reset would appear here as a
    // payment.
    for (const char* total : {"Gold", "Gem", "Soul", "Exp"})
        EXPECT_EQ(TestDriver::TextOf(std::string(kFighting) + "/Instance/Rewards/" + total), "0") << total;
    EXPECT_FALSE(TestDriver::IsShown(std::string(kFighting) + "/Instance/Items/Item1"));
    ASSERT_TRUE(TestDriver::Click(std::string(kFighting) + "/Close")) << TestDriver::LastError();
    // A lost row still costs its keys: two entries have used up 2 * need.
    EXPECT_EQ(held(), "0");
    // held() gives the bare number, so the red tag has to be looked for in the component's own
    // text.
    EXPECT_NE(TestDriver::Find(keyName)->GetComponent<Text>()->text().find("<color=red>0</color>"), std::string::npos);
}
