/*
 * Checks how the game's settings are read from their JSON asset, refused when a value is bad, and
 * handed out to callers. Most inputs are the shipped asset with a small edit, so a refusal can be
 * traced to that edit. Tests of loading go through the resource root and the static accessors,
 * which load on demand and share one instance in the process. The others parse into a local
 * object, and the last of them installs that object as the shared instance.
 */
#include "core/config/GlobalConfiguration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"

namespace {

namespace fs = std::filesystem;

// Reads the file anew on each call, so one test's edits do not reach another. The parser throws
// when the file is missing or malformed, which fails the calling test at once.
nlohmann::json ShippedAsset() {
    std::ifstream in(std::string(GAME_DATA_DIR) + "/Config/global-config.json");
    return nlohmann::json::parse(in);
}

std::string ParseError(const nlohmann::json& asset) {
    GlobalConfiguration config;
    std::string error;
    EXPECT_FALSE(GlobalConfiguration::Parse(asset.dump(), config, &error));
    return error;
}

// Points the resource root at an empty directory, so the asset is missing until Write is called.
// The process id in the name keeps test processes running side by side apart, and a leftover
// directory of the same name is removed first. Keep one object alive at a time, as two in a
// process would share the directory.
class TempDataRoot {
public:
    TempDataRoot() {
        root_ = fs::temp_directory_path() / ("config-test-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "Config");
        Resources::SetRoot(root_.string());
    }
    ~TempDataRoot() { fs::remove_all(root_); }
    // The stream is a temporary that closes at the end of the statement, so the whole text is
    // written before the next read.
    void Write(const std::string& text) { std::ofstream(root_ / "Config" / "global-config.json") << text; }

private:
    fs::path root_;
};

}  // namespace

TEST(GlobalConfiguration, ShippedAssetLoadsWithTheGameScale) {
    Resources::SetRoot(GAME_DATA_DIR);
    ASSERT_TRUE(GlobalConfiguration::EnsureLoaded()) << GlobalConfiguration::LastError();
    EXPECT_EQ(GlobalConfiguration::Hero().MAX_LEVEL(), 75);
    EXPECT_EQ(GlobalConfiguration::Hero().ATTRIBUTE_POINT_PER_LEVEL(), 5);
    EXPECT_EQ(GlobalConfiguration::Hero().SKILL_POINT_PER_LEVEL(), 1);
    EXPECT_EQ(GlobalConfiguration::Alchemy().MAX_GRADE(), 10);
    EXPECT_EQ(GlobalConfiguration::Alchemy().MAX_ENHANCE_LEVEL(), 15);
    EXPECT_EQ(GlobalConfiguration::Alchemy().MAX_OPTION_COUNT(), 5);
    EXPECT_EQ(GlobalConfiguration::Quest().QUEST_STACK(), 5);
    EXPECT_EQ(GlobalConfiguration::Version().GetStoreLink(), GlobalConfiguration::Version().ANDROID_STORE_LINK());
    // Every store product sells a positive number of gems.
    for (const char* pack : {"tinygempack", "smallgempack", "mediumgempack", "biggempack", "specialgempack"}) {
        // An unknown pack code answers 0, so this also catches a product that has no entry in the
        // asset.
        EXPECT_GT(GlobalConfiguration::IAP().GetGemFromIAPPackGem(std::string("com.vexa.kestrivon.") + pack), 0)
            << pack;
    }
    EXPECT_TRUE(GlobalConfiguration::LastError().empty());
}

TEST(GlobalConfiguration, MissingAssetNamesItAndIsRetriedOnTheNextRead) {
    Log::SetEcho(false);
    TempDataRoot root;
    EXPECT_FALSE(GlobalConfiguration::EnsureLoaded());
    EXPECT_NE(GlobalConfiguration::LastError().find("\"Config/global-config\" is missing"), std::string::npos)
        << GlobalConfiguration::LastError();
    EXPECT_EQ(GlobalConfiguration::Instance(), nullptr);
    EXPECT_EQ(GlobalConfiguration::Hero().MAX_LEVEL(), 0);  // a failed read answers an empty section

    root.Write(ShippedAsset().dump());
    // No explicit load comes before this read: the accessor tries again by itself, because the
    // earlier failure was not kept as a final answer. The success also clears the stored error.
    EXPECT_EQ(GlobalConfiguration::Hero().MAX_LEVEL(), 75);
    EXPECT_TRUE(GlobalConfiguration::LastError().empty());
    Log::SetEcho(true);
}

TEST(GlobalConfiguration, BrokenAssetStopsLoadingWithTheField) {
    Log::SetEcho(false);
    TempDataRoot root;
    auto asset = ShippedAsset();
    asset["hero"]["m_lvl"] = "75";
    root.Write(asset.dump());
    EXPECT_FALSE(GlobalConfiguration::EnsureLoaded());
    EXPECT_NE(GlobalConfiguration::LastError().find("Config/global-config"), std::string::npos);
    EXPECT_NE(GlobalConfiguration::LastError().find("hero.m_lvl"), std::string::npos)
        << GlobalConfiguration::LastError();
    Log::SetEcho(true);
}

TEST(GlobalConfiguration, ParseRejectsBadValuesNamingTheField) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> edit;
        const char* field;
    };
    // Each field text is searched for inside the message, so it can be a bare path or, as for the
    // huge level cap, the rule as well. 4294967296 is 2 to the power 32, which would turn into 0
    // if it were narrowed to 32 bits before the check.
    const Case cases[] = {
        {"missing section", [](nlohmann::json& a) { a.erase("ads"); }, "ads"},
        {"missing field", [](nlohmann::json& a) { a["shop"].erase("nsra"); }, "shop.nsra"},
        {"text for int", [](nlohmann::json& a) { a["alchemy"]["m_gr"] = "10"; }, "alchemy.m_gr"},
        {"fraction for int", [](nlohmann::json& a) { a["quest"]["q_st"] = 5.5; }, "quest.q_st"},
        {"int out of range", [](nlohmann::json& a) { a["chest"]["crt"] = 4294967296LL; }, "chest.crt"},
        {"text for float", [](nlohmann::json& a) { a["attribute"]["vit_hp"] = "20"; }, "attribute.vit_hp"},
        {"negative float", [](nlohmann::json& a) { a["attribute"]["agi_eva"] = -1.0; }, "attribute.agi_eva"},
        {"negative count", [](nlohmann::json& a) { a["quest"]["q_add_cs"] = -1; }, "quest.q_add_cs"},
        {"zero level cap", [](nlohmann::json& a) { a["hero"]["m_lvl"] = 0; }, "hero.m_lvl"},
        {"min above max",
         [](nlohmann::json& a) {
             // Both bounds are set, so the case does not rest on the shipped values; the conflict
             // is reported on the upper one.
             a["iap"]["mn_f_g"] = 20;
             a["iap"]["mx_f_g"] = 10;
         },
         "iap.mx_f_g"},
        {"zero divisor", [](nlohmann::json& a) { a["ads"]["b_fq"] = 0; }, "ads.b_fq"},
        {"bad gem entry", [](nlohmann::json& a) { a["iap"]["iap_g"][1]["value"] = "x"; }, "iap.iap_g[1].value"},
        {"section not object", [](nlohmann::json& a) { a["arena"] = 3; }, "arena"},
        // Values whose products or sums later leave 32 bits.
        {"huge level cap", [](nlohmann::json& a) { a["hero"]["m_lvl"] = 2147483647; },
         "hero.m_lvl: 2147483647 is above the maximum 1000"},
        {"huge points per level", [](nlohmann::json& a) { a["hero"]["a_p_l"] = 30000000; }, "hero.a_p_l"},
        {"huge stat per point", [](nlohmann::json& a) { a["attribute"]["vit_hp"] = 1e30; }, "attribute.vit_hp"},
        {"huge refresh time", [](nlohmann::json& a) { a["chest"]["crt"] = 2147483647; }, "chest.crt"},
    };
    for (const Case& c : cases) {
        auto asset = ShippedAsset();
        c.edit(asset);
        std::string error = ParseError(asset);
        EXPECT_NE(error.find(c.field), std::string::npos) << c.what << ": " << error;
    }

    GlobalConfiguration config;
    std::string error;
    EXPECT_FALSE(GlobalConfiguration::Parse("{ not json", config, &error));
    EXPECT_NE(error.find("not JSON"), std::string::npos) << error;
    // Valid JSON, but a list is not accepted as the top level.
    EXPECT_FALSE(GlobalConfiguration::Parse("[]", config, &error));
}

TEST(GlobalConfiguration, RandomGemCoversBothBoundsAndEqualBounds) {
    auto asset = ShippedAsset();
    asset["iap"]["mn_f_g"] = 3;
    asset["iap"]["mx_f_g"] = 5;
    GlobalConfiguration config;
    std::string error;
    ASSERT_TRUE(GlobalConfiguration::Parse(asset.dump(), config, &error)) << error;
    std::set<int> seen;
    // Both ends belong to the range. With three equally likely values, the chance that 300 draws
    // miss one is about 3 * (2/3)^300, far below one in 10^50, so luck does not fail the test.
    for (int i = 0; i < 300; ++i) seen.insert(config.iap.GetRandomGem());
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));

    asset["iap"]["mn_f_g"] = 7;
    asset["iap"]["mx_f_g"] = 7;
    ASSERT_TRUE(GlobalConfiguration::Parse(asset.dump(), config, &error)) << error;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(config.iap.GetRandomGem(), 7);
}

// A repeated code is not refused: both pack.a entries load, and the first, 10, hides the 99. The
// lookup respects case, and an unknown code answers 0 instead of an error.
TEST(GlobalConfiguration, GemPackLookupIsExactAndFirstMatchWins) {
    auto asset = ShippedAsset();
    asset["iap"]["iap_g"] = nlohmann::json::array({
        {{"code", "pack.a"}, {"value", 10}},
        {{"code", "pack.a"}, {"value", 99}},
        {{"code", "pack.b"}, {"value", 20}},
    });
    GlobalConfiguration config;
    std::string error;
    ASSERT_TRUE(GlobalConfiguration::Parse(asset.dump(), config, &error)) << error;
    EXPECT_EQ(config.iap.GetGemFromIAPPackGem("pack.a"), 10);
    EXPECT_EQ(config.iap.GetGemFromIAPPackGem("pack.b"), 20);
    EXPECT_EQ(config.iap.GetGemFromIAPPackGem("PACK.A"), 0);
    EXPECT_EQ(config.iap.GetGemFromIAPPackGem(""), 0);
}

TEST(GlobalConfiguration, UpgradeSwitchesPickTheUpgradedValues) {
    auto asset = ShippedAsset();
    // The six values are set by hand and all differ, so a getter that reads the wrong field or
    // ignores its flag cannot pass.
    asset["quest"]["q_st"] = 5;
    asset["quest"]["q_st_up"] = 8;
    asset["quest"]["q_cd"] = 1800;
    asset["quest"]["q_cd_up"] = 900;
    asset["shop"]["srt"] = 3600;
    asset["shop"]["srtu"] = 1200;
    GlobalConfiguration config;
    std::string error;
    ASSERT_TRUE(GlobalConfiguration::Parse(asset.dump(), config, &error)) << error;
    GlobalConfiguration::SetInstanceForTests(config);
    EXPECT_EQ(GlobalConfiguration::Quest().GetQuestStack(false), 5);
    EXPECT_EQ(GlobalConfiguration::Quest().GetQuestStack(true), 8);
    EXPECT_EQ(GlobalConfiguration::Quest().GetQuestCdTime(false), 1800);
    EXPECT_EQ(GlobalConfiguration::Quest().GetQuestCdTime(true), 900);
    EXPECT_EQ(GlobalConfiguration::Shop().GetShopRefreshTime(false), 3600);
    EXPECT_EQ(GlobalConfiguration::Shop().GetShopRefreshTime(true), 1200);
}
