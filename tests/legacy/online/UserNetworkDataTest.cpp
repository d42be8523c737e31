// The stored first-generation account record.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "legacy/online/UserNetworkData.h"
#include "platform/store/KeyValueStore.h"

namespace {

// Constructing a UserNetworkData loads the stored record, so these tests write the raw string
// first and then read both the object and the store. The password lives in memory only, while the
// other fields survive the rewrite.
TEST(UserNetworkDataTest, ARecordWithAPasswordIsKeptInMemoryAndRewrittenWithoutIt) {
    KeyValueStore::SetString(UserNetworkData::KEY,
                             R"({"uid":42,"username":"hunter7","password":"secret1","updateHash":"5|x","iaps":["a"]})");
    UserNetworkData data;
    EXPECT_EQ(data.connectData.uid, 42);
    EXPECT_EQ(data.connectData.password, "secret1");
    EXPECT_TRUE(data.connectData.CanConnect());
    auto stored = nlohmann::json::parse(KeyValueStore::GetString(UserNetworkData::KEY));
    EXPECT_EQ(stored["password"], "");
    EXPECT_EQ(stored["uid"], 42);
    EXPECT_EQ(stored["updateHash"], "5|x");
    EXPECT_EQ(stored["iaps"], nlohmann::json::array({"a"}));
}

// The first block needs a store without the key, and loading must not create one. Its object is
// gone before the broken text is written.
TEST(UserNetworkDataTest, EmptyOrUnreadableRecordsStartEmpty) {
    {
        UserNetworkData data;
        EXPECT_EQ(data.connectData.uid, 0);
        EXPECT_FALSE(data.connectData.CanConnect());
        EXPECT_FALSE(KeyValueStore::HasKey(UserNetworkData::KEY));
    }
    KeyValueStore::SetString(UserNetworkData::KEY, "{broken");
    UserNetworkData data;
    EXPECT_EQ(data.connectData.uid, 0);
    // Text that doesn't parse is kept unchanged under the key plus ".bak".
    EXPECT_EQ(KeyValueStore::GetString(std::string(UserNetworkData::KEY) + ".bak"), "{broken");
}

TEST(UserNetworkDataTest, ClearForgetsTheAccount) {
    UserNetworkData data;
    data.UpdateConnectData("hunter7", "secret1", 7);
    data.UpdateHashHeroData("1|");
    // Confirms the updates reached the store, so the missing key below is the work of Clear.
    ASSERT_TRUE(KeyValueStore::HasKey(UserNetworkData::KEY));
    data.Clear();
    EXPECT_EQ(data.connectData.uid, 0);
    EXPECT_TRUE(data.connectData.username.empty());
    EXPECT_FALSE(KeyValueStore::HasKey(UserNetworkData::KEY));
}

}  // namespace
