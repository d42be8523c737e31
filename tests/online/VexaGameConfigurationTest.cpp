/*
 * Checks how the server address and its companions are loaded from the JSON asset and how an
 * environment variable replaces the address. ServerConfig gives each test its own data folder and
 * collects the logged errors, so a test writes a file, calls Load and looks at both the result and
 * the errors. A separate test reads the asset that ships with the game.
 */
#include "online/VexaGameConfiguration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/http/Http.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace {

// A data folder of its own, holding only the server configuration given (if any).
class ServerConfig : public ::testing::Test {
protected:
    void SetUp() override {
        // A variable left over from the shell would otherwise replace the address in the file
        // under test.
        unsetenv(VexaGameConfiguration::kServerUrlVariable);
        dir = std::filesystem::temp_directory_path() /
              ("vexa-config-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run under the same name may have left, so the case without a
        // file really has none.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Resources::SetRoot(dir.string());
        Log::SetEcho(false);
        Log::AddListener([this](LogLevel level, const std::string& message, const std::string& detail) {
            // Message and detail are joined, so ErrorMentions finds a text in either of them.
            if (level == LogLevel::Error) errors.push_back(message + " " + detail);
        });
    }
    void TearDown() override {
        unsetenv(VexaGameConfiguration::kServerUrlVariable);
        std::filesystem::remove_all(dir);
    }
    // The temporary stream closes at the end of the statement, so the file is complete before Load
    // reads it.
    void Write(const std::string& text) { std::ofstream(dir / "vexa-configuration-release.json") << text; }
    bool ErrorMentions(const std::string& part) const {
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path dir;
    std::vector<std::string> errors;
};

}  // namespace

TEST(VexaGameConfigurationAsset, ShippedAssetIsHttpsAndComplete) {
    unsetenv(VexaGameConfiguration::kServerUrlVariable);
    Resources::SetRoot(GAME_DATA_DIR);
    const auto& config = VexaGameConfiguration::GetInstance();
    EXPECT_EQ(config.domainURL.rfind("https://", 0), 0u) << config.domainURL;
    // PingURL and GetFullURL put a slash between address and path; one at the end here would give
    // a double slash.
    EXPECT_NE(config.domainURL.back(), '/');
    EXPECT_FALSE(config.pingSubdomain.empty());
    // The asset leaves the ping path to the route table: the one the local server answers.
    EXPECT_EQ(config.PingURL(), config.domainURL + "/vexa/ping");
    EXPECT_FALSE(config.gameCode.empty());
    // CheckUrl answers with an empty text when it has no objection to the address.
    EXPECT_EQ(Http::CheckUrl(config.PingURL()), "");
    EXPECT_EQ(config.GetFullURL("vexa/login"), config.domainURL + "/vexa/login");
}

TEST_F(ServerConfig, OverrideReplacesTheAddressWithoutTrailingSlash) {
    Write(R"({"fileMode":1,"domainURL":"https://a.example","pingSubdomain":"p/ping","gameCode":"g1"})");
    setenv(VexaGameConfiguration::kServerUrlVariable, "http://127.0.0.1:5000/", 1);
    auto config = VexaGameConfiguration::Load();
    EXPECT_EQ(config.domainURL, "http://127.0.0.1:5000");
    EXPECT_EQ(config.pingSubdomain, "p/ping");
    EXPECT_EQ(config.gameCode, "g1");
    EXPECT_EQ(config.PingURL(), "http://127.0.0.1:5000/p/ping");
    // Plain HTTP to the loopback address is accepted without an error, unlike plain HTTP to a
    // remote host.
    EXPECT_TRUE(errors.empty());
}

TEST_F(ServerConfig, BadAssetsAreLoggedNamingTheAsset) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"not json", "domainURL = x"},
        {"wrong type", R"({"domainURL":5})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Errors and file of the previous case are removed, so the message found below belongs to
        // this one.
        errors.clear();
        std::filesystem::remove(dir / "vexa-configuration-release.json");
        if (c.text) Write(c.text);
        auto config = VexaGameConfiguration::Load();
        // A failed load still returns a configuration, with an empty address, so the caller has to
        // cope with that.
        EXPECT_EQ(config.domainURL, "");
        EXPECT_TRUE(ErrorMentions("vexa-configuration-release"));
    }
}

TEST_F(ServerConfig, PlainHttpToARemoteHostIsLogged) {
    Write(R"({"domainURL":"http://api.example","pingSubdomain":"ping","gameCode":"g"})");
    auto config = VexaGameConfiguration::Load();
    // The address is logged but kept: loading reports the problem and does not blank the field.
    EXPECT_EQ(config.domainURL, "http://api.example");
    EXPECT_TRUE(ErrorMentions("http://api.example"));
}
