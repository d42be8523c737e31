/*
 * Checks a registry in which a service is a type and at most one function is plugged in per type.
 * The tests plug lambdas in, call them directly or through Routes::Open, and look at what comes
 * back and what gets logged. Plugged functions are kept outside the fixture, so they last until
 * something replaces, empties or resets them. The fixture gathers warnings through a log listener,
 * because a call to an unset service shows itself as a default result plus a warning.
 */
#include "core/utils/ServiceLocator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PlugIns.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"

namespace {

// The type itself is the key. Halver below has the same int(int) signature, so a registry that
// told services apart by signature would mix the two up.
struct Doubler : PlugIn<int(int)> {
    static constexpr const char* name = "Doubler";
};
struct Halver : PlugIn<int(int)> {
    static constexpr const char* name = "Halver";
};

class ServiceLocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // The listener captures this, so TearDown has to remove it before the fixture object is
        // destroyed.
        listener_ = Log::AddListener([this](LogLevel level, const std::string& message, const std::string&) {
            if (level == LogLevel::Warning) warnings.push_back(message);
        });
    }
    void TearDown() override {
        Log::RemoveListener(listener_);
        Log::SetEcho(true);
    }
    std::vector<std::string> warnings;

private:
    int listener_ = -1;
};

}  // namespace

TEST_F(ServiceLocatorTest, EachServiceHoldsItsOwnFunctionAndASecondPlugReplacesIt) {
    EXPECT_FALSE(ServiceLocator::IsPlugged<Doubler>());
    ServiceLocator::Plug<Doubler>([](int v) { return 2 * v; });
    ServiceLocator::Plug<Halver>([](int v) { return v / 2; });
    EXPECT_EQ(ServiceLocator::Call<Doubler>(10), 20);
    EXPECT_EQ(ServiceLocator::Call<Halver>(10), 5);
    // Replacing one service must leave the other alone: Doubler now gives 3 x 10 = 30 while Halver
    // still gives 5.
    ServiceLocator::Plug<Doubler>([](int v) { return 3 * v; });
    EXPECT_EQ(ServiceLocator::Call<Doubler>(10), 30);
    EXPECT_EQ(ServiceLocator::Call<Halver>(10), 5);
}

TEST_F(ServiceLocatorTest, TheEngineResetClearsEveryServiceAndALaterPlugIsClearedAgain) {
    ServiceLocator::Plug<Doubler>([](int v) { return 2 * v; });
    ServiceLocator::Plug<Routes::Hub>([] {});
    EngineHooks::ResetAll();
    EXPECT_FALSE(ServiceLocator::IsPlugged<Doubler>());
    EXPECT_FALSE(ServiceLocator::IsPlugged<Routes::Hub>());

    // The reset forgets its hooks; the first service after it hooks the locator again.
    ServiceLocator::Plug<Doubler>([](int v) { return 2 * v; });
    EngineHooks::ResetAll();
    EXPECT_FALSE(ServiceLocator::IsPlugged<Doubler>());
}

TEST_F(ServiceLocatorTest, APluggedServiceRunsAndAnUnsetOneWarnsWithItsName) {
    int hub = 0;
    ServiceLocator::Plug<Routes::Hub>([&] { ++hub; });
    EXPECT_TRUE(Routes::Open<Routes::Hub>());
    EXPECT_EQ(hub, 1);
    ServiceLocator::Plug<Doubler>([](int v) { return 2 * v; });
    EXPECT_EQ(ServiceLocator::Call<Doubler>(21), 42);
    EXPECT_TRUE(warnings.empty());

    // Services are types of their own: the hub's does not answer for the gem store.
    // Unset, each kind warns the same way: nothing runs, and a result is a default one.
    EXPECT_FALSE(Routes::Open<Routes::GemStore>());
    EXPECT_FALSE(ServiceLocator::Call<HubVersionCheck>());
    // The default int, not 21 / 2 = 10, shows that no function ran.
    EXPECT_EQ(ServiceLocator::Call<Halver>(21), 0);
    EXPECT_EQ(ServiceLocator::Call<GameTrackingCreator>(), nullptr);
    // Comparing the whole vector fixes the order of the calls and also rules out an extra warning
    // from the successful calls above.
    EXPECT_EQ(warnings, (std::vector<std::string>{"Not plugged in: Routes::GemStore", "Not plugged in: HubVersionCheck",
                                                  "Not plugged in: Halver", "Not plugged in: GameTrackingCreator"}));

    // An empty function is unset.
    ServiceLocator::Plug<Routes::Hub>(nullptr);
    EXPECT_FALSE(ServiceLocator::IsPlugged<Routes::Hub>());
    EXPECT_FALSE(Routes::Open<Routes::Hub>());
    EXPECT_EQ(hub, 1);
}

TEST_F(ServiceLocatorTest, AServiceMayBePluggedInAgainWhileItRuns) {
    int first = 0;
    int second = 0;
    ServiceLocator::Plug<Routes::Arena>([&] {
        ++first;
        // This replaces the function that is running at that moment. The first Open finishes in
        // the outer lambda and the second reaches the inner one, so each counter ends at 1.
        ServiceLocator::Plug<Routes::Arena>([&] { ++second; });
    });
    EXPECT_TRUE(Routes::Open<Routes::Arena>());
    EXPECT_TRUE(Routes::Open<Routes::Arena>());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(ServiceLocatorTest, AListNamesItsUnpluggedServicesInOrder) {
    using Three = ServiceLocator::List<Routes::Hub, Doubler, Routes::Cloud>;
    // The list carries its services as template arguments; the empty object passed here only
    // selects the types.
    EXPECT_EQ(ServiceLocator::Unplugged(Three{}),
              (std::vector<std::string>{"Routes::Hub", "Doubler", "Routes::Cloud"}));
    ServiceLocator::Plug<Doubler>([](int v) { return v; });
    EXPECT_EQ(ServiceLocator::Unplugged(Three{}), (std::vector<std::string>{"Routes::Hub", "Routes::Cloud"}));
    EXPECT_TRUE(warnings.empty()) << "asking is not calling";
}
