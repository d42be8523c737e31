#pragma once
// The benchmarks' game: the real main scene, headless, on a fresh profile in a
// temporary folder, after a new warrior was made (the hub on show). `ready` is false
// when the way there failed.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/utils/UtilsTimer.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"
#include "scenes/GameScenes.h"

struct BenchHub {
    std::filesystem::path dir;
    bool ready = false;

    explicit BenchHub(const std::string& name) {
        Log::SetEcho(false);
        dir = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        KeyValueStore::Open((dir / "store.db").string());
        Resources::SetRoot(GAME_DATA_DIR);
        UtilsTimer::SetServerTimeRequestForTests([](UtilsTimer::ServerTimeAnswer) {});
        RegisterGameScenes();
        Scenes::LoadImmediately(GameScenes::kStartupScene);
        for (int i = 0; i < 4000 && !TestDriver::FindByText("Tap to continue..."); ++i) TestDriver::Frame();
        TestDriver::Frame();
        ready = TestDriver::Tap() && TestDriver::Click("UI/Popups/PopupChooseClass/Class1") &&
                TestDriver::Click("UI/Popups/PopupChooseClass/Accept") &&
                TestDriver::Click("UI/Popups/PopupDialog/Options/Confirm");
        TestDriver::Frame();
    }
    ~BenchHub() {
        KeyValueStore::Close();
        EngineHooks::ResetAll();
        std::filesystem::remove_all(dir);
    }
    BenchHub(const BenchHub&) = delete;
    BenchHub& operator=(const BenchHub&) = delete;
};
