// Every record the start-up reads, damaged twice in a row on the real store: each
// damaged copy is kept (".bak", then ".bak-2"), none twice, and no warning or error
// line quotes what the record holds (each damaged text carries a password-like word).
#include <gtest/gtest.h>

#include <string>

#include "legacy/migration/ConvertedStoreFixture.h"
#include "platform/store/KeyValueStore.h"

namespace {

using legacytest::ConvertedStore;

constexpr const char* kSecret = "hunter2";

TEST_F(ConvertedStore, EachDamagedCopyOfARecordIsKeptAndNoLineQuotesIt) {
    struct Case {
        const char* key;
        const char* first;
        const char* second;
        bool lines;  // an item list: its unreadable lines are added to one backup
    };
    const Case cases[] = {
        {"__USER_MNG_HERO__", "warrior,hunter2,0,1;0,0,0,0,0,0;0,0,0,0,0,0", "hunter2;x;y", false},
        {"__USER_MNG_USER__", "hunter2", "1,2;hunter2", false},
        {"__USER_MNG_GLOBAL__", "1,1,hunter2", "hunter2,0,0,0,0", false},
        {"__Settings__", R"({"isShowAds":"hunter2"})", R"({"isShowAds":true,"hunter2)", false},
        {"___Tracking___", R"({"HERO_HIGHEST_LEVEL":"hunter2"})", "hunter2", false},
        {"__UserNetworkData__", R"({"username":"old","password":"hunter2)", R"({"username":"old","password":hunter2})",
         false},
        {"__LOCAL__", R"({"name":"hunter2)", R"(["hunter2"])", false},
        {"__INV_MNG_EQUIP__", "hunter2,1,0,1,1,1,1,0,0,1;;;", "12,1,0,1,hunter2,1,1,0,0,1;;;", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string backup = std::string(c.key) + ".bak";
        StartOn({{c.key, c.first}});
        EXPECT_EQ(KeyValueStore::GetString(backup), c.first);
        EXPECT_FALSE(AnyWarningContains(kSecret));

        // The game goes on; later the record is damaged again, another way.
        KeyValueStore::SetString(c.key, c.second);
        ASSERT_TRUE(KeyValueStore::Save());
        KillAndStart();
        if (c.lines) {
            EXPECT_EQ(KeyValueStore::GetString(backup), std::string(c.first) + "|" + c.second);
        } else {
            EXPECT_EQ(KeyValueStore::GetString(backup), c.first) << "a backup is never overwritten";
            EXPECT_EQ(KeyValueStore::GetString(backup + "-2"), c.second);
        }
        EXPECT_FALSE(AnyWarningContains(kSecret));

        // The same damage met again is not kept twice.
        KeyValueStore::SetString(c.key, c.second);
        ASSERT_TRUE(KeyValueStore::Save());
        KillAndStart();
        EXPECT_FALSE(KeyValueStore::HasKey(backup + "-3"));
        if (c.lines) {
            EXPECT_FALSE(KeyValueStore::HasKey(backup + "-2"));
        }
        EXPECT_FALSE(AnyWarningContains(kSecret));
    }
}

}  // namespace
