/*
 * Checks the text form of a player's records: the default texts, round trips that must match byte
 * for byte, and what becomes of a text that cannot be read. Tests that go through UserManager hand
 * SetInfo the hero, user and settings texts in that order and write one back with Text; the others
 * call a serializer directly. The last section of a user text is the game clock, which lives in
 * the UtilsTimer shared through UtilsCenter and not in the manager. Loading a user text can
 * therefore move that clock, and a text written later carries whatever it reads then.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/records/GlobalSerializer.h"
#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "core/utils/UtilsTimer.h"
#include "model/items/fixture/RecordsFixture.h"
#include "model/records/UserManager.h"
#include "model/records/UserSerializer.h"
#include "platform/store/KeyValueStore.h"

namespace {

// The leading comma lets it be appended straight to the five numbers before it: "0,0,0,0,0" plus
// this gives thirteen fields. A filled slot takes more than one field, so a section with goods in
// it is longer.
const std::string kEmptyShop = ",0,0,0,0,0,0,0,0";  // eight empty shop slots

class UserRecordsTest : public RecordsTest {
protected:
    UtilsTimer* Clock() { return UtilsCenter::Get<UtilsTimer>(UtilsId::TIMER); }
    // Builds the clock section in the layout a user text ends with, so an expected text can be
    // completed with whatever the shared clock reads at that moment.
    std::string ClockText() {
        std::string server;
        int64_t actual = 0;
        int play = 0;
        Clock()->GetTimeData(server, actual, play);
        return server + "," + std::to_string(actual) + "," + std::to_string(play);
    }
};

}  // namespace

TEST_F(UserRecordsTest, DefaultRecordsWriteTheirDefaultTexts) {
    UserManager manager;
    manager.SetInfo("", "", "");
    EXPECT_EQ(manager.Text(UserManager::KEY_HERO), ",1,0,0;0,0,0,0,0,0;0,0,0,0,0,0");
    EXPECT_EQ(manager.Text(UserManager::KEY_USER),
              "0,0,0;1;0,0,0,0,0,4,0,0,0;;0,0,0,0,0" + kEmptyShop + ";;" + ClockText());
    EXPECT_EQ(manager.Text(UserManager::KEY_GLOBAL), "1,1,1,1,0");
    // The 4 is the number after the five quest slots in the user text above.
    EXPECT_EQ(manager.Quest()->StackRemaining(), 4);
    EXPECT_EQ(manager.Progress()->MonsterUnlockedLevel(), 1);
    EXPECT_EQ(manager.Wallet()->Gold(), 0);
    EXPECT_EQ(manager.Wallet()->Gem(), 0);
    EXPECT_FALSE(manager.Stats()->IsSelectClass());
    EXPECT_TRUE(manager.Global()->ShowAds());
    EXPECT_FALSE(manager.Global()->AskBeforeShowAds());
}

TEST_F(UserRecordsTest, UserTextsRoundTripByteForByteThroughTheClock) {
    // The second text fills the sections the first leaves empty. It holds a negative wallet
    // amount, and 9000000000, which does not fit in 32 bits and so would be cut if that field were
    // kept as a plain int.
    const std::string texts[] = {
        "0,0,0;1;0,0,0,0,0,4,0,0,0;;0,0,0,0,0" + kEmptyShop + ";;0001-01-01 00:00:00,0,0",
        "1500,-20,7;12;0,0,0,0,0,2,1700,2200,1;tk_lv,12,tk_reset_sk,2;3,9000000000,10,20,30,0,1,1207,3,2,150,0,0,0,0,0,"
        "0;"
        "ach_a,ach_b;2024-05-06 07:08:09,86400,3600",
    };
    for (const std::string& text : texts) {
        UserManager manager;
        manager.SetInfo("", text, "");
        // The clock part survives only by way of the shared clock: SetInfo puts it there and Text
        // reads it back. Each round has a new manager but the same clock, so the second text must
        // overwrite what the first one set.
        EXPECT_EQ(manager.Text(UserManager::KEY_USER), text);
    }
}

TEST_F(UserRecordsTest, SixSectionsLeaveTheClockAloneAndASeventhSetsIt) {
    // These values differ from a fresh clock, so both a reset and an overwrite would show.
    Clock()->SetTimeData("2023-01-01 00:00:00", 500, 60);
    const std::string before = ClockText();
    UserManager manager;
    // The final semicolon opens an empty sixth section; one more semicolon is what makes a clock
    // section exist.
    manager.SetInfo("", "5,6,7;2;0,0,0,0,0,4,0,0,0;;0,0,0,0,0" + kEmptyShop + ";", "");
    EXPECT_EQ(ClockText(), before);
    EXPECT_EQ(manager.Wallet()->Soul(), 7);

    manager.SetInfo("", "5,6,7;2;0,0,0,0,0,4,0,0,0;;0,0,0,0,0" + kEmptyShop + ";;2024-02-03 04:05:06,1000,30", "");
    EXPECT_EQ(ClockText(), "2024-02-03 04:05:06,1000,30");
    // The current time is the sum of the last two clock fields: 1000 + 30 = 1030.
    EXPECT_EQ(Clock()->GetCurrentTime(), 1030);

    // An empty clock section restores a fresh clock; one that cannot be read counts as unset.
    manager.SetInfo("", "5,6,7;2;0,0,0,0,0,4,0,0,0;;0,0,0,0,0" + kEmptyShop + ";;", "");
    EXPECT_EQ(ClockText(), "0001-01-01 00:00:00,0,0");
    LogErrors errors;
    manager.SetInfo("", "5,6,7;2;0,0,0,0,0,4,0,0,0;;0,0,0,0,0" + kEmptyShop + ";;x,y,z", "");
    EXPECT_EQ(ClockText(), "0001-01-01 00:00:00,0,0");
    EXPECT_EQ(manager.Wallet()->Gold(), 5) << "the record itself is read";
    EXPECT_TRUE(errors.Contains("game clock"));
}

TEST_F(UserRecordsTest, AStoredTextThatCannotBeReadIsLoggedBackedUpAndDefaulted) {
    LogErrors errors;
    // The store holds another settings text than the one handed to SetInfo, so the backup checked
    // below can only be a copy of the text that was passed in.
    KeyValueStore::SetString(UserManager::KEY_GLOBAL, "0,0,0,0,0");
    UserManager manager;
    // The hero text lacks its later sections, and the settings text ends in a package name with no
    // count after it.
    manager.SetInfo("warrior,1", "", "1,1,1,1,0,noads");
    EXPECT_TRUE(errors.Contains("__USER_MNG_HERO__ cannot be read"));
    EXPECT_TRUE(errors.Contains("__USER_MNG_GLOBAL__ cannot be read"));
    EXPECT_EQ(KeyValueStore::GetString("__USER_MNG_HERO__.bak"), "warrior,1");
    EXPECT_EQ(KeyValueStore::GetString("__USER_MNG_GLOBAL__.bak"), "1,1,1,1,0,noads");
    // An empty user text leaves no backup, although the serializer itself returns no record for
    // one.
    EXPECT_FALSE(KeyValueStore::HasKey("__USER_MNG_USER__.bak"));
    EXPECT_EQ(manager.Text(UserManager::KEY_HERO), ",1,0,0;0,0,0,0,0,0;0,0,0,0,0,0");
    EXPECT_EQ(manager.Text(UserManager::KEY_GLOBAL), "1,1,1,1,0");
}

TEST_F(UserRecordsTest, UserTextsThatCannotBeReadGiveNoRecord) {
    UserSerializer serializer;
    const std::string shop = "0,0,0,0,0" + kEmptyShop;
    // Each non-empty entry breaks one rule of the valid six-section form, so a failure points at
    // the check that let it through.
    const std::string texts[] = {
        "",
        "0,0,0;1;0,0,0,0,0,4,0,0,0;;" + shop,      // five sections
        "0,0;1;0,0,0,0,0,4,0,0,0;;" + shop + ";",  // two wallet fields
        "0,0,x;1;0,0,0,0,0,4,0,0,0;;" + shop + ";",
        "0,0,0;1.5;0,0,0,0,0,4,0,0,0;;" + shop + ";",
        "0,0,0;1;0,0,0,0,4,0,0,0;;" + shop + ";",  // four quest slots
        "0,0,0;1;0,0,0,0,0,4,0,0,0;tk_lv,a;" + shop + ";",
        "0,0,0;1;0,0,0,0,0,4,0,0,0;;0,0,0,0,0,0;",  // one shop slot of eight
    };
    for (const std::string& text : texts) {
        std::string error;
        EXPECT_EQ(serializer.Deserialize(text, &error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST_F(UserRecordsTest, SettingsTextsRoundTripAndAFlagOf2ReadsFalse) {
    GlobalSerializer serializer;
    // After the five flags come pairs of package name and purchase count, as many as there are.
    for (const char* text : {"1,1,1,1,0", "0,1,0,1,1,com.kestrivon.noads,1,gems_100,3", "0,0,0,0,0"}) {
        auto global = serializer.Deserialize(text);
        ASSERT_NE(global, nullptr) << text;
        EXPECT_EQ(serializer.Serialize(global.get()), text);
    }
    auto two = serializer.Deserialize("2,1,1,1,2");
    ASSERT_NE(two, nullptr);
    EXPECT_FALSE(two->ShowAds());
    EXPECT_FALSE(two->AskBeforeShowAds());
    // Only 1 reads as true, and flags are written as 0 or 1, so "2,1,1,1,2" comes back as
    // "0,1,1,1,0" and not as it was read.
    EXPECT_EQ(serializer.Serialize(two.get()), "0,1,1,1,0");

    GlobalInfo bought;
    bought.AddPurchasedPackage("com.kestrivon.noads");
    bought.AddPurchasedPackage("gems_100");
    // Buying the same package again raises its count to 2 instead of adding a second pair to the
    // text.
    bought.AddPurchasedPackage("com.kestrivon.noads");
    bought.SetAskBeforeShowAds(false);
    EXPECT_EQ(bought.PurchaseCount("com.kestrivon.noads"), 2);
    EXPECT_EQ(serializer.Serialize(&bought), "1,1,1,1,0,com.kestrivon.noads,2,gems_100,1");

    // The tail must consist of whole pairs with an integer count: a lone "noads", a count of x and
    // a count of 1.5 each refuse the entire text.
    for (const char* bad : {"", "1,1,1,1", "1,1,1,1,0,noads", "1,1,1,1,0,noads,x", "a,1,1,1,0", "1,1,1,1,0,p,1.5"}) {
        std::string error;
        EXPECT_EQ(serializer.Deserialize(bad, &error), nullptr) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}
