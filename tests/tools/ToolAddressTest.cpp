// Every tool talks to the address it names and to nothing else. The game's own server
// address (KESTRIVON_SERVER_URL, which stands for the production address here) points
// at a second local server that must hear nothing from a tool: not while it runs, and
// not when the game clock's resynchronisation with the server falls due afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "core/utils/UtilsTimer.h"
#include "platform/Engine.h"
#include "platform/EngineHooks.h"
#include "platform/scene/Scenes.h"
#include "platform/testing/TestDriver.h"
#include "server/LocalServerTest.h"
#include "tools/balancing/BalancingCommand.h"
#include "tools/balancing/BalancingScene.h"
#include "tools/dev/DevCommand.h"
#include "tools/moderator/ModeratorCommand.h"
#include "tools/moderator/ModeratorScene.h"
#include "tools/moderator/ThreePlayers.h"

namespace {

class ToolAddress : public LocalServerTest {
protected:
    void SetUp() override {
        LocalServerTest::SetUp();  // `server` is the moderator API here
        game = std::make_unique<GameServerProcess>();
        setenv("KESTRIVON_SERVER_URL", game->Url().c_str(), 1);
        setenv("KESTRIVON_MODERATOR_URL", server->Url().c_str(), 1);
        setenv("KESTRIVON_MODERATOR_SECRET", server->ModeratorSecret().c_str(), 1);
        SeedThreePlayers(*server);
    }
    void TearDown() override {
        unsetenv("KESTRIVON_MODERATOR_URL");
        unsetenv("KESTRIVON_MODERATOR_SECRET");
        game.reset();
        LocalServerTest::TearDown();
    }

    // Paths of the requests a server received (its test hooks are not logged).
    static std::vector<std::string> Paths(GameServerProcess& s) {
        std::vector<std::string> paths;
        for (const auto& row : s.Table("request_log")) paths.push_back(row["path"].get<std::string>());
        return paths;
    }

    std::unique_ptr<GameServerProcess> game;
};

}  // namespace

TEST_F(ToolAddress, NoToolAsksTheGameServerForItsTimeOrAnythingElse) {
    struct Case {
        const char* what;
        std::function<bool()> run;  // false when the tool itself failed
    };
    std::ostringstream out, err;
    using Command = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);
    auto command = [&out, &err](Command run, std::vector<std::string> args) {
        return [&out, &err, run, args] { return run(args, out, err) == 0; };
    };
    auto gm = [&out, &err](std::vector<std::string> args) {
        return [&out, &err, args] { return ModeratorCommand::Run(args, out, err) == 0; };
    };
    auto scene = [](void (*registerScenes)(), int sceneIndex) {
        return [registerScenes, sceneIndex] {
            registerScenes();
            Scenes::LoadImmediately(0);
            for (int i = 0; i < 200 && Scenes::ActiveSceneIndex() != sceneIndex; ++i) TestDriver::Frame();
            return Scenes::ActiveSceneIndex() == sceneIndex;
        };
    };
    const Case cases[] = {
        {"gm check-secret", gm({"check-secret"})},
        // Uid 2 has no known class and is banned; 3 is clean.
        {"gm scan-id", gm({"scan-id", "--from", "1", "--to", "3"})},
        {"gm scan-name", gm({"scan-name", "--name", "Hero3"})},
        {"moderator scene", scene(RegisterModeratorScene, 0)},
        {"balancing scene", scene(RegisterBalancingScenes, 1)},
        {"sim", command(BalancingCommand::Sim,
                        {"--owner", "warrior:5", "--opponent", "ranger:5", "--fights", "3", "--seed", "1"})},
        {"dev inventory-conversion",
         command(DevCommand::Run, {"inventory-conversion", "--gold", "5", "--text", "|||||||"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.run()) << err.str();
        // Over five minutes of frames: the game clock's resynchronisation falls due.
        for (int i = 0; i < 310; ++i) Engine::Step(1.0f);
        if (auto* clock = UtilsCenter::Get<UtilsTimer>(UtilsId::TIMER)) clock->CheckServerTime();
        PumpFrames(100);
        EXPECT_EQ(Paths(*game), std::vector<std::string>{});
        for (const std::string& path : Paths(*server)) EXPECT_EQ(path.rfind("index.php/admin/", 0), 0u) << path;
        EngineHooks::ResetAll();
    }
    // The secret check, three lookups and a ban, the name lookup.
    EXPECT_EQ(Paths(*server).size(), 1u + 3u + 1u + 1u) << "the moderator tool did ask its own address";
}
