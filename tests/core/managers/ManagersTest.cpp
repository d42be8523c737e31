/*
 * Tests the owner of the player's managers: loading them, packing their records into one cloud
 * text, taking such a text back, and saving to the key-value store by hand or by timer. Records
 * must be loaded before they are collected, replaced or saved, which LoadedManagers takes care of.
 * The tests tell saved from unsaved by looking into the store, so they need it to be empty at the
 * start.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/managers/ManagerAutoSave.h"
#include "core/managers/Managers.h"
#include "model/items/InventoryManager.h"
#include "model/records/PlayerManagers.h"
#include "model/records/UserManager.h"
#include "platform/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "platform/time/Time.h"

namespace {

// The game plugs the player's managers into the registry at start; so do these tests.
[[maybe_unused]] const bool kPlayerManagersPlugged = (PlayerManagers::Register(), true);

// The order matters: it is the order in which CollectUploadData must write the records.
const char* const kKeys[] = {"__USER_MNG_HERO__", "__USER_MNG_USER__", "__USER_MNG_GLOBAL__", "__INV_MNG_EQUIP__",
                             "__INV_MNG_STONE__", "__INV_MNG_PROP__",  "__INV_MNG_SHARD__"};

std::unique_ptr<Managers> LoadedManagers() {
    auto managers = std::make_unique<Managers>();
    managers->LoadData();
    return managers;
}

}  // namespace

TEST(Managers, RegistersBothManagersUnderTheirIds) {
    Managers managers;
    EXPECT_NE(managers.Get<UserManager>(ManagerId::USER_MANAGER), nullptr);
    EXPECT_NE(managers.Get<InventoryManager>(ManagerId::INVENTORY_MANAGER), nullptr);
    // A registered id asked for with the wrong class gives null rather than a miscast pointer, and
    // so does an id with no manager, even when asked for as the base class.
    EXPECT_EQ(managers.Get<UserManager>(ManagerId::INVENTORY_MANAGER), nullptr);
    EXPECT_EQ(managers.Get<BaseManager>(ManagerId::NOTIFICATION_BADGE_MANAGER), nullptr);
}

TEST(Managers, CollectsTheSevenKeysInOrder) {
    auto managers = LoadedManagers();
    const std::string text = managers->CollectUploadData();
    std::string expected;
    for (const char* key : kKeys) {
        if (!expected.empty()) expected += "@@cloudSep@@";
        // The values are taken from the collected text itself, so the comparison pins down the
        // keys, their order and the separators, not what the records contain.
        expected += std::string(key) + "##key##" + CloudText::Unpack(text)->at(key);
    }
    EXPECT_EQ(text, expected);
    EXPECT_EQ(CloudText::Unpack(text)->size(), 7u);
}

TEST(Managers, CloudTextRoundTrips) {
    auto managers = LoadedManagers();
    const std::string text = managers->CollectUploadData();

    auto other = LoadedManagers();
    ASSERT_TRUE(other->PopulateDownloadData(text).success);
    EXPECT_EQ(other->CollectUploadData(), text);
    // The download was saved: every key now holds its text.
    const auto pairs = CloudText::Unpack(text);
    // Some records may be empty texts, so the fallback "unset" separates a key that was never
    // written from one stored as empty.
    for (const char* key : kKeys) EXPECT_EQ(KeyValueStore::GetString(key, "unset"), pairs->at(key)) << key;
}

TEST(Managers, DownloadsThatWouldLoseTheSaveChangeNothing) {
    auto managers = LoadedManagers();
    const std::string before = managers->CollectUploadData();
    const std::string heroText = CloudText::Unpack(before)->at("__USER_MNG_HERO__");
    const std::string refused[] = {
        "",                        // empty cloud copy
        "A##key##1@@cloudSep@@B",  // neither hero nor user
        "__USER_MNG_HERO__##key##" + heroText + "@@cloudSep@@__USER_MNG_HERO__##key##" + heroText,
        "__USER_MNG_HERO__##key##not a hero",  // a record that cannot be read
    };
    for (const auto& text : refused) {
        EXPECT_FALSE(managers->PopulateDownloadData(text).success) << text;
        EXPECT_EQ(managers->CollectUploadData(), before) << text;
        // Loading alone writes nothing, so a key present here could only come from a refused
        // download that was saved anyway.
        EXPECT_FALSE(KeyValueStore::HasKey("__USER_MNG_HERO__")) << "nothing saved for " << text;
    }
}

TEST(Managers, DownloadMissingKeysBecomeDefaultsAndAreSaved) {
    auto managers = LoadedManagers();
    const auto defaults = *CloudText::Unpack(managers->CollectUploadData());
    // Only the hero record is supplied. The other six must be written with their default texts,
    // not left out of the store.
    ASSERT_TRUE(managers->PopulateDownloadData("__USER_MNG_HERO__##key##" + defaults.at("__USER_MNG_HERO__")).success);
    for (const char* key : kKeys) EXPECT_EQ(KeyValueStore::GetString(key, "unset"), defaults.at(key)) << key;
}

TEST(Managers, AutosaveRunsOnlyAfterMoreThan300Seconds) {
    auto managers = LoadedManagers();
    auto* autoSave = managers->autoSaveHelper();
    ASSERT_NE(autoSave, nullptr);
    // The limit is strict: 299.75 + 0.25 is exactly 300 and does not save, while the next step
    // reaches 300.25, saves and sets the clock back to 0. Quarters are exact in a float, so
    // rounding cannot blur the boundary.
    autoSave->clock_time = 299.75f;
    Engine::Step(0.25f);  // exactly 300: no save
    EXPECT_FALSE(KeyValueStore::HasKey("__USER_MNG_HERO__"));
    EXPECT_FLOAT_EQ(autoSave->clock_time, 300.0f);
    Engine::Step(0.25f);
    EXPECT_TRUE(KeyValueStore::HasKey("__USER_MNG_HERO__"));
    EXPECT_FLOAT_EQ(autoSave->clock_time, 0.0f);
}

TEST(Managers, AutosaveCountsUnscaledTimeAndSaveDataRestartsIt) {
    auto managers = LoadedManagers();
    auto* autoSave = managers->autoSaveHelper();
    // Scaled time stands still from here, so the 0.25 counted below has to be unscaled time.
    Time::SetTimeScale(0.0f);
    Engine::Step(0.25f);
    EXPECT_FLOAT_EQ(autoSave->clock_time, 0.25f);
    // Saving a single manager leaves the countdown running; only the full SaveData restarts it.
    managers->SaveIndividual<UserManager>();
    EXPECT_FLOAT_EQ(autoSave->clock_time, 0.25f);
    managers->SaveData();
    EXPECT_FLOAT_EQ(autoSave->clock_time, 0.0f);
}

TEST(Managers, ClearAllDataEmptiesEveryKey) {
    KeyValueStore::SetString("__USER_MNG_USER__", "user");
    auto managers = LoadedManagers();
    managers->ClearAllData();
    // Loading again after the clear checks that empty texts are accepted and that nothing from the
    // old records is written back. The keys stay present with empty values instead of being
    // removed.
    managers->LoadData();
    for (const char* key : kKeys) {
        EXPECT_TRUE(KeyValueStore::HasKey(key)) << key;
        EXPECT_EQ(KeyValueStore::GetString(key, "x"), "") << key;
    }
}
