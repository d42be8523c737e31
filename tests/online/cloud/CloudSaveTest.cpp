// The cloud-save info page through the account popup, against the local game server:
// the last-upload line, the server clock, upload, download on a second profile with
// the restart, damaged cloud copies, and the log-out.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "CloudFixture.h"
#include "core/managers/CloudText.h"
#include "core/managers/Managers.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroWallet.h"
#include "model/items/InventoryManager.h"
#include "model/records/UserManager.h"
#include "platform/EngineHooks.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "screens/hub/HubRecords.h"

using namespace cloudtest;

namespace {

// Uploads, downloads and clears the save through the info page, and compares the local store, the
// live records and the server's copy. ReachInfoPage is the usual start: it seeds the account once,
// reaches the hub and logs in. Upload then confirms its question, while Download stops at the
// question so that a test can answer either way. SwitchToFreshProfile swaps the local store but
// keeps the same server, which lets one test act as two machines. These keys are the records that
// a save is expected to hold.
const std::vector<std::string> kRecordKeys = {
    UserManager::KEY_HERO,       UserManager::KEY_USER,      UserManager::KEY_GLOBAL,     InventoryManager::KEY_EQUIP,
    InventoryManager::KEY_STONE, InventoryManager::KEY_PROP, InventoryManager::KEY_SHARD,
};

// Reads the store and not the live records, so comparing two results shows whether anything was
// saved in between.
std::map<std::string, std::string> StoredRecords() {
    std::map<std::string, std::string> out;
    for (const auto& key : kRecordKeys) out[key] = KeyValueStore::GetString(key);
    return out;
}

class CloudSave : public CloudGame {
protected:
    void TearDown() override {
        CloudGame::TearDown();
        // Only a test that switched profiles has a second directory. It is removed after the base
        // tear-down has run.
        if (!secondProfile.empty()) std::filesystem::remove_all(secondProfile);
    }

    // A hub with a chosen class and an account logged in on the info page.
    void ReachInfoPage(const std::string& username = "cloudy", const std::string& classEntry = "Class1") {
        // The account lives on the server and outlasts a change of profile, so a second call must
        // not seed it again. The flag ignores the name: within one test, a later call with another
        // username would find no account.
        if (!seeded) server.SeedAccount(username, "secret-pass");
        seeded = true;
        ReachHubWithClass(classEntry);
        LoginThroughPopup(username, "secret-pass");
    }
    void Upload() {
        ASSERT_TRUE(TestDriver::Click(kInfo + "/Upload")) << TestDriver::LastError();
        // The question has to be open before PressYes, and the report arrives only with the
        // server's reply, hence the wait that follows.
        ASSERT_TRUE(QuestionShown("Upload data?"));
        PressYes();
        ASSERT_TRUE(UntilMessage("Upload report")) << MessageTitle() << ": " << MessageContent();
        EXPECT_EQ(MessageContent(), "Upload successful!");
        PressOk();
    }
    std::string CloudData() {
        auto rows = server.Table("cloud_saves");
        return rows.empty() ? "<none>" : rows.back()["data"].get<std::string>();
    }
    // The game on another machine: a fresh store, started from the start-up scene.
    void SwitchToFreshProfile() {
        // The order matters: the first game's hooks are reset and its store closed before the new
        // store opens, and the scenes are registered before the start-up scene loads.
        EngineHooks::ResetAll();
        KeyValueStore::Close();
        secondProfile = profile.string() + "-second";
        // Leftovers of an earlier run would make the profile anything but fresh.
        std::filesystem::remove_all(secondProfile);
        std::filesystem::create_directories(secondProfile);
        ASSERT_TRUE(KeyValueStore::Open((std::filesystem::path(secondProfile) / "store.db").string()));
        Resources::SetRoot(GAME_DATA_DIR);
        Device::SetOpenUrlEnabled(false);
        RegisterGameScenes();
        Scenes::LoadImmediately(GameScenes::kStartupScene);
    }
    void Download() {
        ASSERT_TRUE(TestDriver::Click(kInfo + "/Download")) << TestDriver::LastError();
        // Waits for either outcome, so that an error dialog ends the wait at once and its text
        // appears in the failure.
        ASSERT_TRUE(Until([&] { return QuestionShown("Apply data?") || MessageShown(); }));
        ASSERT_TRUE(QuestionShown("Apply data?")) << MessageTitle() << ": " << MessageContent();
        EXPECT_EQ(TestDriver::TextOf(kQuestion + "/Content"),
                  "All your current data will be overwritten with the data from server.\nDo you want to continue?");
    }

    // Set by ReachInfoPage, or by a test that seeds the account itself.
    bool seeded = false;
    // Stays empty until SwitchToFreshProfile runs, which is how TearDown knows whether there is
    // something to remove.
    std::string secondProfile;
};

TEST_F(CloudSave, InfoPageShowsNoUploadYetAndTheServerClockTicking) {
    // A fixed server time makes the clock line predictable: 05:06:07 is first shown as 05:06:08,
    // and one advanced second makes it 05:06:09. The date is written day first, so 2026-03-04
    // reads 04/03/2026.
    server.Hook("clock", {{"fixed", "2026-03-04 05:06:07"}});
    ReachInfoPage();
    ASSERT_TRUE(Until([] { return TestDriver::TextOf(kInfo + "/UploadTime") == "None"; }));
    // No upload means no device name, so nothing stands between the two blanks.
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/UploadDevice"), "Device :  (other device)");
    // TextOf returns the text without its markup, so the colour has to be looked up in the Text
    // component.
    EXPECT_NE(TestDriver::Find(kInfo + "/UploadDevice")->GetComponent<Text>()->text().find("<color=red>"),
              std::string::npos);
    // The first value shown is the server's time plus one second, then it counts on.
    ASSERT_TRUE(Until([] { return TestDriver::TextOf(kInfo + "/ServerTime") == "05:06:08\n04/03/2026"; }));
    TestDriver::Advance(1.0f);
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/ServerTime"), "05:06:09\n04/03/2026");
    EXPECT_EQ(server.Requests("ksv/get_latest_upload_info").size(), 1u);
    EXPECT_GE(server.Requests("vexa/get_server_time").size(), 1u);
}

TEST_F(CloudSave, UploadStoresTheWholeSaveAndTheLineShowsThisDevice) {
    ReachInfoPage();
    HubRecords::Wallet()->SetGold(12345);
    GiveEquipment("EQ_IRON_HELM", 2, 1, 3);

    // "No" sends nothing.
    ASSERT_TRUE(TestDriver::Click(kInfo + "/Upload"));
    ASSERT_TRUE(QuestionShown("Upload data?"));
    EXPECT_EQ(TestDriver::TextOf(kQuestion + "/Content"),
              "All your current data will be saved to our server, and will override everything you've uploaded "
              "before.\nDo you want to continue?");
    PressNo();
    PumpFrames(5);  // fixed: shows that no upload is sent
    EXPECT_EQ(server.Requests("ksv/upload_data").size(), 0u);

    // The save as it is at the moment of confirmation (the play clock moves on after).
    ASSERT_TRUE(TestDriver::Click(kInfo + "/Upload"));
    // Collected while the question is open, so it can be compared with the server's copy character
    // by character.
    const std::string expected = HubRecords::Registry()->CollectUploadData();
    PressYes();
    ASSERT_TRUE(UntilMessage("Upload report")) << MessageContent();
    EXPECT_EQ(MessageContent(), "Upload successful!");
    PressOk();
    EXPECT_EQ(CloudData(), expected);
    auto entries = CloudText::Unpack(CloudData());
    ASSERT_TRUE(entries);
    for (const auto& key : kRecordKeys) EXPECT_TRUE(entries->count(key)) << key;
    // rfind with position 0 tests only the start of the text: the user record begins with the
    // gold, here "12345,".
    EXPECT_EQ(entries->at(UserManager::KEY_USER).rfind("12345,", 0), 0u);
    // Index 0 is the confirmed upload, since the refused one sent no request.
    EXPECT_EQ(GameServerProcess::FieldValue(server.Requests("ksv/upload_data")[0], "device_uid"), Device::UniqueId());

    // The line was asked again after the upload.
    ASSERT_TRUE(Until([] {
        return TestDriver::TextOf(kInfo + "/UploadDevice") == "Device : " + Device::DeviceName() + " (this device)";
    }));
    EXPECT_NE(TestDriver::Find(kInfo + "/UploadDevice")->GetComponent<Text>()->text().find("<color=green>"),
              std::string::npos);
    EXPECT_NE(TestDriver::TextOf(kInfo + "/UploadTime"), "None");
}

TEST_F(CloudSave, AnotherDevicesUploadIsMarkedAndItsNameShownAsWritten) {
    ReachInfoPage();
    // Posted past the game with the player's own token, so the server holds a copy that this
    // device did not send. The name carries markup that has to appear as plain characters.
    server.Post("ksv/upload_data", {{"access_token", VexaManager::Instance().Token()},
                                    {"data", "x"},
                                    {"device_uid", "another-device"},
                                    {"device_update", "<b>Tab</b><color=green>"}});
    server.Hook("clock", {{"fixed", "2026-01-02 03:04:05"}});
    // Reopened: the page asks again.
    ASSERT_TRUE(TestDriver::Click(kCloud + "/Close"));
    OpenCloud();
    ASSERT_TRUE(Until([] {
        return TestDriver::TextOf(kInfo + "/UploadDevice") == "Device : <b>Tab</b><color=green> (other device)";
    })) << TestDriver::TextOf(kInfo + "/UploadDevice");
    EXPECT_NE(TestDriver::TextOf(kInfo + "/UploadTime"), "None");
}

TEST_F(CloudSave, DownloadOnAFreshProfileReplacesEveryRecordAndRestarts) {
    ReachInfoPage();
    // Gold 24680 and level 7 serve as marks of the first profile, to be found again after the
    // restart.
    HubRecords::Wallet()->SetGold(24680);
    HubRecords::Stats()->SetHeroLevel(7);
    GiveEquipment("EQ_IRON_HELM", 2, 1, 3);
    Upload();
    const auto uploaded = CloudText::Unpack(CloudData());
    ASSERT_TRUE(uploaded);

    SwitchToFreshProfile();
    // Another class than on the first profile, so the local hero differs from the uploaded one and
    // the download has something to replace.
    ReachInfoPage("cloudy", "Class2");
    // The name is the same because the machine is, yet the line says "other device": the new store
    // brings a different device id.
    ASSERT_TRUE(Until([] {
        return TestDriver::TextOf(kInfo + "/UploadDevice") == "Device : " + Device::DeviceName() + " (other device)";
    })) << "another store is another device";
    // Makes sure that the gold found after the download cannot have been there before it.
    ASSERT_NE(HubRecords::Wallet()->Gold(), 24680);

    // "No" keeps everything.
    const auto before = StoredRecords();
    Download();
    PressNo();
    PumpFrames(5);  // fixed: shows that nothing is downloaded
    EXPECT_EQ(StoredRecords(), before);

    Download();
    PressYes();
    // Replaced and saved before the restart is even offered.
    for (const auto& key : kRecordKeys) EXPECT_EQ(KeyValueStore::GetString(key), uploaded->at(key)) << key;
    EXPECT_TRUE(TestDriver::IsShown("UI/Popups/PopupLoading_Old"));
    ASSERT_TRUE(UntilMessage("System"));
    EXPECT_EQ(MessageContent(), "System will now restart!");
    EXPECT_FALSE(TestDriver::IsShown("UI/Popups/PopupLoading_Old"));
    // The dialog alone must not change the scene; the records are replaced, but the old game is
    // still on screen.
    EXPECT_EQ(Scenes::ActiveSceneIndex(), GameScenes::kMainScene) << "only Ok restarts";
    ASSERT_TRUE(TestDriver::Back());
    EXPECT_TRUE(MessageShown()) << "the back key does not dismiss it";

    PressOk();
    TestDriver::Frame();
    // ReachHub and not ReachHubWithClass: the class comes with the downloaded hero, so there must
    // be nothing to choose.
    ReachHub();
    EXPECT_EQ(HubRecords::Wallet()->Gold(), 24680);
    EXPECT_EQ(HubRecords::Stats()->HeroLevel(), 7);
    EXPECT_TRUE(HubRecords::Stats()->IsSelectClass());
    EXPECT_FALSE(TestDriver::IsShown("UI/Popups/PopupChooseClass"));
    // The restarted game runs on the downloaded records (the user record's clocks move on).
    auto now = CloudText::Unpack(HubRecords::Registry()->CollectUploadData());
    ASSERT_TRUE(now);
    for (const auto& key : kRecordKeys)
        if (key != UserManager::KEY_USER) {
            EXPECT_EQ(now->at(key), uploaded->at(key)) << key;
        }
}

TEST_F(CloudSave, ADamagedOrEmptyCloudCopyChangesNoLocalRecord) {
    ReachInfoPage();
    // Saved first, so that the snapshot holds the current records and a later difference can only
    // come from a download.
    HubRecords::Registry()->SaveData();
    const auto before = StoredRecords();
    // A hero text that reads well, so that the "repeated key" case does not fail on a damaged
    // hero.
    const std::string goodHero = KeyValueStore::GetString(UserManager::KEY_HERO);
    struct Case {
        std::string name, data;
    };
    // An entry is a key and its value with "##key##" between them, and "@@cloudSep@@" parts the
    // entries. The cases go from no entries at all, through unknown keys, to known keys with bad
    // or doubled content.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"no record keys", "some text that is no save at all"},
        {"foreign keys only", "other##key##1@@cloudSep@@more##key##2"},
        {"damaged hero", std::string(UserManager::KEY_HERO) + "##key##not a hero at all@@cloudSep@@" +
                             UserManager::KEY_USER + "##key##%%%"},
        {"repeated key", std::string(UserManager::KEY_HERO) + "##key##" + goodHero + "@@cloudSep@@" +
                             UserManager::KEY_HERO + "##key##" + goodHero},
    };
    for (const Case& c : cases) {
        auto reply = server.Post("ksv/upload_data", {{"access_token", VexaManager::Instance().Token()},
                                                     {"data", c.data},
                                                     {"device_uid", "elsewhere"},
                                                     {"device_update", "Elsewhere"}});
        // The server takes any text, so it is the game that has to refuse these copies.
        ASSERT_EQ(reply.value("state", 0), 1) << c.name << ": " << reply.dump();
        ASSERT_TRUE(TestDriver::Click(kInfo + "/Download"));
        ASSERT_TRUE(Until([&] { return QuestionShown("Apply data?") || MessageShown(); })) << c.name;
        // A copy may be refused before the question or after the confirmation. Both are accepted,
        // as long as the same error follows.
        if (QuestionShown("Apply data?")) PressYes();
        ASSERT_TRUE(UntilMessage("Download error")) << c.name << ": " << MessageTitle();
        EXPECT_FALSE(MessageContent().empty()) << c.name;
        PressOk();
        PumpFrames(40);  // fixed: shows that no restart follows
        EXPECT_FALSE(MessageShown()) << c.name << ": no restart follows";
        EXPECT_FALSE(TestDriver::IsShown("UI/Popups/PopupLoading_Old")) << c.name;
        EXPECT_EQ(StoredRecords(), before) << c.name;
        EXPECT_EQ(Scenes::ActiveSceneIndex(), GameScenes::kMainScene);
    }
}

TEST_F(CloudSave, NothingUploadedYetIsADownloadError) {
    ReachInfoPage();
    ASSERT_TRUE(TestDriver::Click(kInfo + "/Download"));
    // The error comes without a question first, as there is nothing that could be applied.
    ASSERT_TRUE(UntilMessage("Download error"));
    EXPECT_EQ(MessageContent(), "No cloud data found");
}

TEST_F(CloudSave, ARevokedSessionShowsTheErrorOnTheInfoPage) {
    // Seeded here instead of in ReachInfoPage, because the uid is needed to revoke the session.
    const long long uid = server.SeedAccount("cloudy", "secret-pass");
    // Keeps ReachInfoPage from seeding the same account a second time.
    seeded = true;
    ReachInfoPage();
    ASSERT_TRUE(TestDriver::Click(kCloud + "/Close"));
    // Revoked on the server only: the game still holds its token and learns of it with the next
    // request.
    server.Hook("revoke_tokens", {{"uid", std::to_string(uid)}});
    OpenCloud();
    ASSERT_TRUE(UntilMessage("Error!"));
    EXPECT_EQ(MessageContent(), "Error! Please login again!");
    PressOk();
    // The page stays usable after the error, and the upload still asks its question. The refusal
    // comes only with the reply, under its own title.
    ASSERT_TRUE(TestDriver::Click(kInfo + "/Upload"));
    PressYes();
    ASSERT_TRUE(UntilMessage("Upload error"));
    EXPECT_EQ(MessageContent(), "Error! Please login again!");
}

TEST_F(CloudSave, LogOutClearsTheTokenAndTheLocalSaveThenRestarts) {
    ReachInfoPage();
    HubRecords::Wallet()->SetGold(999);
    // Writes the save to the store, so that the log-out has something on disk to clear as well as
    // in memory.
    HubRecords::Registry()->SaveData();

    ASSERT_TRUE(TestDriver::Click(kInfo + "/LogOut"));
    ASSERT_TRUE(QuestionShown("Log Out?"));
    EXPECT_EQ(TestDriver::TextOf(kQuestion + "/Content"),
              "Please upload data before log out!Log out will clear all data from your machine,do you want to "
              "continue?");
    PressNo();
    EXPECT_TRUE(VexaManager::Instance().IsTokenLoaded());
    EXPECT_EQ(HubRecords::Wallet()->Gold(), 999);

    ASSERT_TRUE(TestDriver::Click(kInfo + "/LogOut"));
    PressYes();
    // Checked before the restart is offered: the token, the stored name and the records go as soon
    // as Yes is pressed.
    EXPECT_FALSE(VexaManager::Instance().IsTokenLoaded());
    EXPECT_FALSE(KeyValueStore::HasKey(VexaManager::KEY_TOKEN));
    EXPECT_FALSE(KeyValueStore::HasKey(VexaManager::KEY_USERNAME));
    EXPECT_FALSE(HubRecords::Stats()->IsSelectClass()) << "every record is its default";
    EXPECT_NE(HubRecords::Wallet()->Gold(), 999);
    // Backing out of the busy popup and closing the account popup does not stop the
    // restart: the save is gone already.
    ASSERT_TRUE(TestDriver::IsShown("UI/Popups/PopupLoading_Old"));
    ASSERT_TRUE(TestDriver::Back());
    ASSERT_TRUE(TestDriver::Click(kCloud + "/Close")) << TestDriver::LastError();
    EXPECT_FALSE(TestDriver::IsShown(kCloud));
    ASSERT_TRUE(UntilMessage("System"));
    EXPECT_EQ(MessageContent(), "System will now restart!");
    PressOk();
    TestDriver::Frame();
    ReachHub();
    ASSERT_TRUE(TestDriver::IsShown("UI/Popups/PopupChooseClass")) << "a new player again";
    // The class choice has to be completed, with its confirmation, before the test turns to the
    // cloud button.
    ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupChooseClass/Class1"));
    ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupChooseClass/Accept"));
    ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupDialog/Options/Confirm"));
    TestDriver::Frame();
    OpenCloud();
    EXPECT_TRUE(TestDriver::IsShown(kLogin)) << "logged out";
}

}  // namespace

namespace {

TEST_F(CloudSave, ALongDeviceNameStaysInsideItsLine) {
    ReachInfoPage();
    const std::string name = "Workstation-of-the-guild-master-in-the-northern-tower-42";
    server.Post("ksv/upload_data", {{"access_token", VexaManager::Instance().Token()},
                                    {"data", "x"},
                                    {"device_uid", "another-device"},
                                    {"device_update", name}});
    ASSERT_TRUE(TestDriver::Click(kCloud + "/Close"));
    OpenCloud();
    const std::string line = kInfo + "/UploadDevice";
    // The full name has to be in the text, so cutting it short does not count as fitting.
    ASSERT_TRUE(Until([&] { return TestDriver::TextOf(line) == "Device : " + name + " (other device)"; }));
    // A frame passes before measuring, so that the layout can follow the new text.
    TestDriver::Frame();
    const Rect rect = TestDriver::RectOf(line);
    const Rect box = TestDriver::TextBoxOf(line);
    // The box of the drawn text must lie within the line's rectangle on all four sides.
    EXPECT_GE(box.x, rect.x);
    EXPECT_LE(box.x + box.width, rect.x + rect.width);
    EXPECT_GE(box.y, rect.y);
    EXPECT_LE(box.y + box.height, rect.y + rect.height);
    // Shrinking the text to fit is accepted only down to size 14.
    EXPECT_GE(TestDriver::FontSizeOf(line), 14);
}

}  // namespace
