/*
 * Tests the command-line parser and whole headless runs of the app. Each run gets a folder of its
 * own and a small scene registered for the test, whose component stores the game time on quit.
 * After the run the tests look at the result, at the screenshots and at the store reopened from
 * the profile folder, so they see what a player would find afterwards.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/AppOptions.h"
#include "app/AppRunner.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scenes.h"
#include "platform/store/KeyValueStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace fs = std::filesystem;

namespace {

// Saves on quit, as the game's managers do.
struct SaveOnQuit : Component {
    // The stored time proves two things at once: that the quit event reached the components, and
    // when it did.
    void OnApplicationQuit() override {
        KeyValueStore::SetString("quit-at", std::to_string(Time::time()));
        KeyValueStore::Save();
    }
};

// Scene 0 is the one the app starts with. The label, button and input field carry the names and
// texts that the scripts below use, so renaming one breaks those scripts.
void RegisterTestScenes() {
    Scenes::Register(0, [] {
        GameObject* root = UIFactory::CreateCanvas("Root");
        root->AddComponent<SaveOnQuit>();
        UIFactory::CreateBackground("Bg", root, Color::Rgb8(20, 40, 80));
        Text* status = UIFactory::CreateLabel("Status", root, {0, 100, 720, 80}, "Welcome");
        Button* start = UIFactory::CreateButton("Start", root, {160, 600, 400, 120}, "Start");
        // The new text has colour tags around the word, while the script expects plain "Started".
        start->onClick.AddListener([status] { status->SetText("<#00FF00>Started</color>"); });
        UIFactory::CreateInputField("Name", root, {160, 800, 400, 80}, "Your name");
    });
}

// The process id and the test's name make the folder unique among test programs running at once.
// It can only be made inside a running test, as current_test_info is null elsewhere. Folders left
// by an earlier run are removed first.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("app-test-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string Write(const std::string& name, const std::string& content) const {
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the path is returned.
        std::ofstream(path / name) << content;
        return (path / name).string();
    }
};

// The profile folder is only named here, not created, so each run has to make it. The data folder
// is the temporary folder itself, which exists.
AppOptions Headless(const TempDir& dir) {
    AppOptions o;
    o.headless = true;
    o.profileDir = (dir.path / "profile").string();
    o.dataDir = dir.path.string();
    return o;
}

// Call it after the run has ended. The path repeats the profile folder set in Headless, and the
// store is closed again before the folder is removed.
std::string StoredValue(const TempDir& dir, const std::string& key) {
    KeyValueStore::Open((dir.path / "profile" / "store.db").string());
    std::string v = KeyValueStore::GetString(key);
    KeyValueStore::Close();
    return v;
}

}  // namespace

TEST(AppOptions, ParsesTheCommandLine) {
    AppOptions o;
    std::string error;
    // The seed is the largest unsigned 64-bit number, which a signed or floating-point parse would
    // not keep.
    ASSERT_TRUE(AppOptions::Parse({"--headless", "--seconds", "3", "--profile", "/p", "--data", "/d", "--screenshot",
                                   "out.png", "--script", "s.txt", "--seed", "18446744073709551615"},
                                  &o, &error));
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seconds, 3.0);
    EXPECT_EQ(o.profileDir, "/p");
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.script, "s.txt");

    // Each row holds the arguments and the piece of text the error must name: the option when its
    // value is missing, otherwise the bad value. The last seed is one above the largest unsigned
    // 64-bit number, so it must be refused and not wrap to 0.
    struct Bad {
        std::vector<std::string> args;
        const char* error;
    } bad[] = {
        {{"--seconds"}, "--seconds"},
        {{"--seconds", "soon"}, "soon"},
        {{"--seconds", "-1"}, "-1"},
        {{"--profile"}, "--profile"},
        {{"--fullscreen"}, "--fullscreen"},
        {{"--seed"}, "--seed"},
        {{"--seed", "-3"}, "-3"},
        {{"--seed", "12x"}, "12x"},
        {{"--seed", "18446744073709551616"}, "18446744073709551616"},
    };
    for (const Bad& b : bad) {
        EXPECT_FALSE(AppOptions::Parse(b.args, &o, &error)) << b.error;
        EXPECT_NE(error.find(b.error), std::string::npos) << error;
    }
}

TEST(AppRunner, HeadlessRunForSecondsQuitsAsAPlayerAndSaves) {
    TempDir dir;
    AppOptions o = Headless(dir);
    o.seconds = 2.0;
    AppRunResult r = AppRunner::Run(o, RegisterTestScenes);
    EXPECT_EQ(r.exitCode, 0) << r.message;
    EXPECT_FALSE(r.windowed);
    // The limit is counted in game time, so the result does not depend on how fast the machine
    // runs the frames.
    EXPECT_NEAR(r.gameSeconds, 2.0, 1e-4);
    EXPECT_TRUE(fs::exists(dir.path / "profile" / "store.db"));
    EXPECT_NEAR(std::stod(StoredValue(dir, "quit-at")), 2.0, 1e-3);
}

TEST(AppRunner, UnusableProfileFolderIsAClearError) {
    TempDir dir;
    AppOptions o = Headless(dir);
    // A file where the folder should be: no folder can be made there.
    o.profileDir = dir.Write("not-a-folder", "x") + "/profile";
    o.seconds = 1.0;
    AppRunResult r = AppRunner::Run(o, RegisterTestScenes);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.message.find("not-a-folder"), std::string::npos) << r.message;
}

TEST(AppRunner, ScriptDrivesTheGameAndTakesScreenshots) {
    TempDir dir;
    AppOptions o = Headless(dir);
    std::string shot = (dir.path / "shot.png").string();
    // No number of seconds is set: the run ends when the script does.
    o.script = dir.Write("play.txt",
                         "# a short session\n"
                         "wait 0.5\n"
                         "expect Welcome\n"
                         "click Start\n"
                         "wait 0.1\n"
                         "expect Started\n"
                         "type Root/Name Arwen\n"
                         "screenshot " +
                             shot + "\n");
    o.screenshot = (dir.path / "end.png").string();
    AppRunResult r = AppRunner::Run(o, RegisterTestScenes);
    EXPECT_EQ(r.exitCode, 0) << r.message;
    // The two waits make 0.5 + 0.1 = 0.6 seconds. The other steps together may add no more than
    // 0.05.
    EXPECT_NEAR(r.gameSeconds, 0.6, 0.05);
    // One picture comes from the script's step, the other from the option at the end of the run.
    // Both must have the same size.
    for (const std::string& png : {shot, o.screenshot}) {
        SDL_Surface* s = IMG_Load(png.c_str());
        ASSERT_NE(s, nullptr) << png;
        EXPECT_EQ(s->w, 405);
        EXPECT_EQ(s->h, 720);
        SDL_FreeSurface(s);
    }
    EXPECT_FALSE(StoredValue(dir, "quit-at").empty());  // quit saved after the script
}

TEST(AppRunner, AStepThatCannotBeDoneStopsWithItsLineNumber) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"wait 0.1\n\nclick No Such Button\nclick Start\n", "line 3: click \"No Such Button\""},
        {"expect Started\n", "line 1: expected text \"Started\""},
        {"wait 0.1\njump\n", "line 2: unknown step \"jump\""},
        {"wait soon\n", "line 1: wait needs a number"},
    };
    for (const Case& c : cases) {
        // Made anew for each case: the path is the same each time, and the destructor has emptied
        // it before the next case begins.
        TempDir dir;
        AppOptions o = Headless(dir);
        o.script = dir.Write("play.txt", c.script);
        AppRunResult r = AppRunner::Run(o, RegisterTestScenes);
        EXPECT_EQ(r.exitCode, 1) << c.script;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
        EXPECT_NE(r.message.find("play.txt"), std::string::npos) << r.message;
    }
}

TEST(AppRunner, MissingDataFolderOrSceneFails) {
    TempDir dir;
    AppOptions o = Headless(dir);
    o.dataDir = (dir.path / "nowhere").string();
    EXPECT_EQ(AppRunner::Run(o, RegisterTestScenes).exitCode, 1);
    // The data folder is put back, so that the second failure can only come from the missing
    // scene.
    o.dataDir = dir.path.string();
    AppRunResult r = AppRunner::Run(o, [] {});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.message.find("start-up scene"), std::string::npos);
}
