// Server rewards against the local server, handed to the popup as the arena's info
// tab does: each kind credited once and saved, clashing item ids, damaged entries kept
// aside while the rest of their page is credited.
#include <memory>
#include <string>

#include "SocialFixture.h"
#include "core/data/Datas.h"
#include "core/ui/UISystem.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemRarity.h"
#include "model/hero/HeroWallet.h"
#include "model/items/ItemSerializer.h"
#include "online/messages/NetworkMsg_Social.h"
#include "online/social/PopupServerReward.h"
#include "online/social/ServerRewardConverter.h"
#include "platform/json/Json.h"
#include "platform/store/KeyValueStore.h"
#include "platform/text/TextFormat.h"

using socialtest::SocialGame;

namespace {

const std::string kReward = "UI/Popups/PopupServerReward";
const std::string kDialog = "UI/Popups/PopupDialog/Confirmation";

class ServerRewards : public SocialGame {
protected:
    void SetUp() override {
        // The base fixture is set up before the login, and the login supplies the uid that Seed
        // addresses its rewards to.
        SocialGame::SetUp();
        uid = LoginAs("alice");
    }
    // Leaves a reward waiting on the server for this account. The game knows nothing of it until
    // Collect asks.
    void Seed(const std::string& type, const std::string& content, const std::string& title = "Gift") {
        server.Hook("seed_reward", {{"uid", std::to_string(uid)},
                                    {"title", title},
                                    {"msg", "From the team"},
                                    {"type", type},
                                    {"content", content}});
    }
    // What the arena's info tab does: ask, then hand a successful list to the popup.
    void Collect() {
        bool done = false;
        VexaManager::Instance().GetRewards([&](const NetworkMsg& msg) {
            // Set before the assertion below, which on failure leaves only this lambda. The wait
            // then still ends at once, and the real error is reported instead of a timeout alone.
            done = true;
            auto* reply = msg.As<NetworkMsg_GetRewards>();
            ASSERT_TRUE(msg.isSuccess && reply) << msg.error;
            // The popup is shown before it gets the list because an empty or wholly unreadable
            // list makes it close itself again.
            if (auto* popup = UISystem::ShowPopup<PopupServerReward>()) popup->SetRewards(reply->rewardList.rewards);
        });
        // The callback refers to a local variable, so Collect must not return before the reply has
        // come.
        ASSERT_TRUE(Until([&] { return done; }));
        TestDriver::Frame();
    }
    // The game's own serializer writes the content, so the test follows the item format without
    // spelling it out. The caller picks the id, which lets a test stage a clash with an item
    // already held.
    static std::string EquipmentText(const std::string& codeId, int id) {
        Equipment item;
        item.SetData(Datas::GetDict<ItemDataDictionary>()->GetEquipmentData(codeId));
        item.SetRarity(Datas::GetDict<ItemRarityDictionary>()->Get(1));
        item.SetGrade(Datas::GetDict<ItemGradeDictionary>()->GetGradeWithValue(1));
        item.SetLevel(3);
        item.id = id;
        item.position = 1;
        return ItemSerializer::Get()->SerializeEquipment(item);
    }
    static std::string StoneText(const std::string& codeId, int quantity) {
        Stone item;
        item.SetData(Datas::GetDict<ItemDataDictionary>()->GetStoneData(codeId));
        item.SetQuantity(quantity);
        // A fixed id is enough for stones, since the tests count them by code and not by id.
        item.id = 424242;
        item.position = 1;
        return ItemSerializer::Get()->SerializeStone(item);
    }
    static std::string PropText(const std::string& codeId, int quantity) {
        Prop item;
        item.SetData(Datas::GetDict<ItemDataDictionary>()->GetPropData(codeId));
        item.SetQuantity(quantity);
        item.id = 434343;
        item.position = 1;
        return ItemSerializer::Get()->SerializeProp(item);
    }
    std::string Page() { return TestDriver::TextOf(kReward + "/NavigationPage/Page"); }
    void Next() { ASSERT_TRUE(TestDriver::Click(kReward + "/NavigationPage/Next")) << TestDriver::LastError(); }
    PopupServerReward* Popup() { return UISystem::GetPopup<PopupServerReward>(); }
    static HeroWallet* Wallet() { return HubRecords::Wallet(); }

    long long uid = 0;
};

TEST_F(ServerRewards, EachOfTheSixKindsIsCreditedOnceSavedAndShownPageByPage) {
    // The starting amounts are noted and the checks below look at the difference, so they hold
    // whatever the account begins with.
    const int gold = Wallet()->Gold(), gem = Wallet()->Gem(), soul = Wallet()->Soul();
    const size_t equipment = HubRecords::Inventory()->Equipments().size();
    Seed("gold", "500", "Gold gift");
    Seed("gem", "50", "Gem gift");
    Seed("soul", "7", "Soul gift");
    Seed("equip", EquipmentText("EQ_IRON_HELM", 777001), "A helm");
    Seed("stone", StoneText("STONE_ARMOR_T1_R1", 3), "Stones");
    Seed("prop", PropText("PROP_ANCIENT_COIN", 2), "Coins");
    Collect();

    ASSERT_TRUE(TestDriver::IsShown(kReward));
    // Everything is checked while the first page is still showing: the credit comes with the list
    // and does not wait for the player to page through it.
    EXPECT_EQ(Wallet()->Gold(), gold + 500);
    EXPECT_EQ(Wallet()->Gem(), gem + 50);
    EXPECT_EQ(Wallet()->Soul(), soul + 7);
    EXPECT_EQ(HubRecords::Inventory()->Equipments().size(), equipment + 1);
    // Stones and coins are compared with the bare count, so the bag must hold none of them at the
    // start.
    EXPECT_EQ(HubRecords::Inventory()->CountStoneWithId("STONE_ARMOR_T1_R1"), 3);
    EXPECT_EQ(HubRecords::Inventory()->CountPropWithId("PROP_ANCIENT_COIN"), 2);
    EXPECT_TRUE(WalletSaved());
    EXPECT_TRUE(InventorySaved());

    // Paging only shows.
    struct Shown {
        const char* title;
        const char* amount;  // null: an item page
        const char* icon;
    };
    const Shown pages[] = {{"Gold gift", "x500", "icon_gold"}, {"Gem gift", "x50", "icon_gem"},
                           {"Soul gift", "x7", "icon_soul"},   {"A helm", nullptr, nullptr},
                           {"Stones", nullptr, nullptr},       {"Coins", nullptr, nullptr}};
    for (int p = 0; p < 6; ++p) {
        const Shown& want = pages[p];
        // The page number counts from 1 with two digits: p = 0 gives "01/06" and p = 5 gives
        // "06/06". The fixed "0" in front is enough for fewer than ten pages.
        EXPECT_EQ(Page(), "0" + std::to_string(p + 1) + "/06");
        EXPECT_EQ(TestDriver::TextOf(kReward + "/Reward/RewardTitle"), want.title);
        EXPECT_EQ(TestDriver::TextOf(kReward + "/Reward/Content"), "From the team");
        // The amount decides which half of the page is expected. Exactly one of the currency and
        // item panels may be visible.
        EXPECT_EQ(TestDriver::IsShown(kReward + "/Reward/Currency"), want.amount != nullptr) << want.title;
        EXPECT_EQ(TestDriver::IsShown(kReward + "/Reward/Item"), want.amount == nullptr) << want.title;
        if (want.amount) {
            EXPECT_EQ(TestDriver::TextOf(kReward + "/Reward/Currency/Amount"), want.amount);
            EXPECT_EQ(Popup()->rewardUI->image_currency->sprite, want.icon);
        } else {
            EXPECT_FALSE(Popup()->rewardUI->image_icon->sprite.empty()) << want.title;
        }
        // The last page is not left, so the loop ends on the coins, whose count is read next.
        if (p < 5) Next();
    }
    EXPECT_EQ(TestDriver::TextOf(kReward + "/Reward/Item/Property"), "x2") << "the stack's count";
    EXPECT_EQ(Wallet()->Gold(), gold + 500) << "paging credits nothing";

    // The server delivered each once.
    for (const auto& row : server.Table("rewards")) EXPECT_EQ(row["delivered"], 1);
    EXPECT_EQ(server.Table("reward_deliveries").size(), 6u);

    ASSERT_TRUE(TestDriver::Click(kReward + "/Close"));
    // The server has nothing left to give, so a second round must leave the wallet and the bag as
    // they were.
    Collect();
    EXPECT_FALSE(TestDriver::IsShown(kReward)) << "nothing waits: the popup closes at once";
    EXPECT_EQ(Wallet()->Gold(), gold + 500);
    EXPECT_EQ(HubRecords::Inventory()->CountStoneWithId("STONE_ARMOR_T1_R1"), 3);
}

TEST_F(ServerRewards, AnItemWhoseIdTheBagHoldsIsStillReceivedWithAFreshId) {
    Equipment* held = GiveEquipment("EQ_IRON_HELM");
    // Copied now because the item is compared with it later: if the clash were settled by
    // renumbering the held item, held->id would have changed.
    const int heldId = held->id;
    const size_t before = HubRecords::Inventory()->Equipments().size();
    // The greaves carry the helm's id but a different code, so the two can be told apart however
    // the ids turn out.
    Seed("equip", EquipmentText("EQ_IRON_GREAVES", heldId), "Greaves");
    Collect();
    const auto& list = HubRecords::Inventory()->Equipments();
    ASSERT_EQ(list.size(), before + 1);
    // The pointer is still good after the bag has grown, because the list owns its items through
    // smart pointers and only those move.
    EXPECT_EQ(held->id, heldId) << "the held item keeps its id";
    // A received item is added at the end of the list.
    const Equipment* received = list.back().get();
    EXPECT_EQ(received->Data()->CodeId(), "EQ_IRON_GREAVES");
    EXPECT_NE(received->id, heldId);
    EXPECT_GT(received->id, 0);
    EXPECT_EQ(received->position, 1) << "in the bag";
    EXPECT_TRUE(InventorySaved());
}

TEST_F(ServerRewards, ReadableEntriesAreCreditedAndEachUnreadableOneIsKeptAsideAndNamed) {
    struct Case {
        const char* type;
        const char* content;
        const char* why;
    };
    // Each reason is matched against the log word for word. "12abc" shows that leading digits are
    // not taken as an amount, and "Gold" that type words are matched with their case.
    const Case bad[] = {{"gold", "12abc", "amount \"12abc\" is not a whole number"},
                        {"gem", "-5", "amount -5 is negative"},
                        {"equip", "not an item", "item \"not an item\" does not read"},
                        {"stone", "UNKNOWN,1,0,1,2,0", "item \"UNKNOWN,1,0,1,2,0\" does not read"},
                        // A kind of reward this game does not know is kept, not lost.
                        {"ruby", "5", "type \"ruby\" is not a reward this game knows"},
                        {"Gold", "100", "type \"Gold\" is not a reward this game knows"}};
    // Counts the rewards kept aside over the whole test. Its value is also the number in the next
    // storage key, so each seeded unreadable entry has to add one here.
    int kept = 0;
    for (const Case& c : bad) {
        SCOPED_TRACE(std::string(c.type) + " " + c.content);
        const int gold = Wallet()->Gold();
        const size_t equipment = HubRecords::Inventory()->Equipments().size();
        Seed("gold", "100", "Gold gift");
        // The bad entry sits between two good ones, to show that it stops neither the one before
        // it nor the one after.
        Seed(c.type, c.content, "Broken <b>gift</b>");
        // The same id arrives on all six passes, so a later helm can clash with an earlier one.
        // The bag must still grow by one each time.
        Seed("equip", EquipmentText("EQ_IRON_HELM", 5151), "A helm");
        Collect();
        // The two that read are credited, saved and shown.
        ASSERT_TRUE(TestDriver::IsShown(kReward));
        // Two pages for three rewards: the unreadable one takes up no page.
        EXPECT_EQ(Page(), "01/02");
        EXPECT_EQ(TestDriver::TextOf(kReward + "/Reward/RewardTitle"), "Gold gift");
        EXPECT_EQ(Wallet()->Gold(), gold + 100);
        EXPECT_EQ(HubRecords::Inventory()->Equipments().size(), equipment + 1);
        EXPECT_TRUE(WalletSaved());
        EXPECT_TRUE(InventorySaved());
        // The one that does not is named to the player ...
        ASSERT_TRUE(TestDriver::IsShown(kDialog));
        EXPECT_EQ(TestDriver::TextOf(kDialog + "/Title"), PopupServerReward::NOT_RECEIVED_TITLE);
        // The markup in the title has to appear literally in the dialog too.
        EXPECT_EQ(TestDriver::TextOf(kDialog + "/Content"),
                  "These rewards could not be read and were not received: \"Broken <b>gift</b>\". They are kept on "
                  "this device.");
        // ... and kept whole under a key of its own, with a log line.
        const std::string key = Str::Format(PopupServerReward::UNREAD_KEY_FORMAT, ++kept);
        // The original title, type and content are all stored, so nothing of the reward is lost by
        // failing to read it.
        auto record = Json::Parse(KeyValueStore::GetString(key));
        ASSERT_TRUE(record.has_value()) << key;
        EXPECT_EQ((*record)["title"], "Broken <b>gift</b>");
        EXPECT_EQ((*record)["type"], c.type);
        EXPECT_EQ((*record)["content"], c.content);
        EXPECT_TRUE(Logged(std::string("is refused: ") + c.why)) << c.why;
        EXPECT_TRUE(Logged("kept under " + key));
        // Both windows are closed so that the next pass cannot find them open and mistake them for
        // its own.
        ASSERT_TRUE(TestDriver::Click(kDialog + "/Confirm"));
        ASSERT_TRUE(TestDriver::Click(kReward + "/Close"));
    }

    // A page of which nothing reads closes at once and still names and keeps it.
    const std::string savedUser = KeyValueStore::GetString(UserManager::KEY_USER);
    // The title is empty, so the dialog falls back on a number and calls this entry "Reward 1".
    Seed("soul", "many", "");
    Collect();
    EXPECT_FALSE(TestDriver::IsShown(kReward));
    ASSERT_TRUE(TestDriver::IsShown(kDialog));
    EXPECT_EQ(TestDriver::TextOf(kDialog + "/Content"),
              "These rewards could not be read and were not received: \"Reward 1\". They are kept on this device.");
    // The saved user record must be identical to the text read before the call.
    EXPECT_EQ(KeyValueStore::GetString(UserManager::KEY_USER), savedUser) << "nothing credited";
    ASSERT_TRUE(TestDriver::Click(kDialog + "/Confirm"));
    ++kept;

    // Many are named in part, so that the dialog holds them.
    for (const char* title : {"One", "Two", "Three", "Four"}) Seed("gem", "x", title);
    // The first two titles are written out and the rest are counted: 4 - 2 gives "and 2 more". All
    // four are kept on the device all the same.
    Collect();
    EXPECT_EQ(TestDriver::TextOf(kDialog + "/Content"),
              "These rewards could not be read and were not received: \"One\", \"Two\" and 2 more. They are kept on "
              "this device.");
    // Six from the loop, one without a title and these four make 11, so the keys from 1 to 11 must
    // exist.
    kept += 4;

    // Every one of them was written to the file, not only to memory.
    const std::string path = KeyValueStore::OpenPath();
    // Closing and opening the store again drops what was held in memory, so a key found afterwards
    // was read from the file. The path has to be asked for before the close.
    KeyValueStore::Close();
    ASSERT_TRUE(KeyValueStore::Open(path));
    for (int n = 1; n <= kept; ++n)
        EXPECT_TRUE(KeyValueStore::HasKey(Str::Format(PopupServerReward::UNREAD_KEY_FORMAT, n))) << n;
}

TEST_F(ServerRewards, TextsShowAsWritten) {
    const int gem = Wallet()->Gem();
    Seed("gem", "3", "<color=#FF0000>Red</color>");
    Collect();
    ASSERT_TRUE(TestDriver::IsShown(kReward));
    EXPECT_EQ(Page(), "01/01");
    EXPECT_EQ(TestDriver::TextOf(kReward + "/Reward/RewardTitle"), "<color=#FF0000>Red</color>");
    // The amount still shows beside a title full of markup, so the tags did not disturb the rest
    // of the page.
    EXPECT_EQ(TestDriver::TextOf(kReward + "/Reward/Currency/Amount"), "x3");
    EXPECT_EQ(Popup()->rewardUI->image_currency->sprite, "icon_gem");
    EXPECT_EQ(Wallet()->Gem(), gem + 3);
}

TEST_F(ServerRewards, AFailedRequestShowsNothing) {
    // A reward is waiting, so if the popup stays away it is because the request failed and not
    // because the list was empty.
    Seed("gold", "100");
    server.Fault("ksv/get_rewards", "http500");
    // success starts out true, so the check below passes only if the callback really reported a
    // failure.
    bool done = false, success = true;
    // Calls the manager directly because Collect asserts that the request succeeds.
    VexaManager::Instance().GetRewards([&](const NetworkMsg& msg) {
        done = true;
        success = msg.isSuccess;
    });
    ASSERT_TRUE(Until([&] { return done; }));
    EXPECT_FALSE(success);
    EXPECT_FALSE(TestDriver::IsShown(kReward));
}

// A plain test without the fixture: the converter needs neither a server nor a login.
TEST(ServerRewardConverterRules, TypeWordsAreExactAndAmountsWhole) {
    ServerRewardConverter converter;
    struct Case {
        const char* type;
        const char* content;
        ServerRewardEnum kind;
        int amount;
        bool readable;
    };
    // 2147483647 is the largest int and is accepted, while 99999999999 is refused and not wrapped
    // or cut to fit. The space and the plus sign, which the C number functions would let through,
    // are refused as well. Zero is a valid amount.
    const Case cases[] = {
        {"gold", "500", CURRENCY_GOLD, 500, true},
        {"gem", "0", CURRENCY_GEM, 0, true},
        {"soul", "2147483647", CURRENCY_SOUL, 2147483647, true},
        {"gold", " 5", CURRENCY_GOLD, 0, false},
        {"gold", "+5", CURRENCY_GOLD, 0, false},
        {"gem", "99999999999", CURRENCY_GEM, 0, false},
        {"soul", "", CURRENCY_SOUL, 0, false},
        {"Gold", "500", CURRENCY_GEM, 0, false},
        {"coins", "5", CURRENCY_GEM, 0, false},
        {"ruby", "5", CURRENCY_GEM, 0, false},
        {"", "5", CURRENCY_GEM, 0, false},
    };
    for (const Case& c : cases) {
        ServerReward reward = converter.GetServerReward({"t", "m", c.type, c.content});
        // An unknown type leaves the kind at CURRENCY_GEM, and a readable gem reward can have an
        // amount of 0. Neither field shows a failure by itself, so callers must ask IsReadable
        // before crediting.
        EXPECT_EQ(reward.rewardType, c.kind) << c.type << " " << c.content;
        EXPECT_EQ(reward.currency_Value, c.amount) << c.type << " " << c.content;
        EXPECT_EQ(reward.IsReadable(), c.readable) << c.type << " " << c.content;
        // The title and message survive even when the content does not read; the popup needs the
        // title to name the reward to the player.
        EXPECT_EQ(reward.title, "t");
        EXPECT_EQ(reward.msg, "m");
    }
}

}  // namespace
