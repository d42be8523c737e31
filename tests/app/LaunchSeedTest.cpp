// The game's draws per launch, through the executable itself: a new player opens the
// shop; two launches with one --seed stock it alike, two launches without differ.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/records/UserManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/text/TextFormat.h"

namespace fs = std::filesystem;

namespace {

// A new warrior from the intro to the shop and back to the hub.
const char* const kToTheShop = R"(wait 11.5
expect Tap to continue...
tap
wait 0.5
click UI/Popups/PopupChooseClass/Class1
click Accept
wait 0.3
click Ok
wait 0.5
click UI/Panels/PanelMain/Buttons/Shop
wait 1
expect New stock in
click UI/Panels/PanelShop/Back
wait 0.5
)";

class LaunchSeed : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("launch-seed-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "shop.txt") << kToTheShop;
    }
    void TearDown() override { fs::remove_all(dir); }

    // One launch on a fresh profile; the shop's slots as saved on quit ("item,amount,
    // priceTag,price" each, or "0"), empty when the run failed.
    std::string ShopStock(const std::string& extraArgs) {
        const fs::path profile = dir / ("profile-" + std::to_string(++launches));
        const std::string command = std::string(KESTRIVON_GAME_EXE) + " --headless --data " GAME_DATA_DIR +
                                    " --profile " + profile.string() + " --script " + (dir / "shop.txt").string() +
                                    " " + extraArgs + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        if (!KeyValueStore::Open((profile / "store.db").string())) return {};
        const std::string user = KeyValueStore::GetString(UserManager::KEY_USER);
        KeyValueStore::Close();
        // The fifth section: the chest and shop times (the clock's, which differ per
        // launch), then the slots.
        const std::vector<std::string> sections = Str::Split(user, ";");
        if (sections.size() < 5) return {};
        std::vector<std::string> fields = Str::Split(sections[4], ",");
        if (fields.size() <= 5) return {};
        std::string stock;
        for (size_t i = 5; i < fields.size(); ++i) stock += fields[i] + ",";
        return stock;
    }

    fs::path dir;
    int launches = 0;
};

}  // namespace

TEST_F(LaunchSeed, ANamedSeedRepeatsTheShopStockAndEveryOtherLaunchDrawsAnew) {
    const std::string seeded = ShopStock("--seed 4242");
    ASSERT_FALSE(seeded.empty());
    EXPECT_NE(seeded.find("1,"), std::string::npos) << "the shop was stocked: " << seeded;
    EXPECT_EQ(ShopStock("--seed 4242"), seeded);

    const std::string first = ShopStock(""), second = ShopStock("");
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second) << "two launches without a seed stocked the shop alike";
}
