#include "core/utils/ServiceLocator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/ScreenRoutes.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"

namespace {

struct Counter {
    int value = 0;
};
struct OtherCounter {
    int value = 0;
};

class ServiceLocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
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

TEST_F(ServiceLocatorTest, EachTypeHoldsItsOwnValueAndASecondSetReplacesIt) {
    EXPECT_EQ(ServiceLocator::Get<Counter>(), nullptr);
    ServiceLocator::Set(Counter{3});
    ServiceLocator::Set(OtherCounter{7});
    ASSERT_NE(ServiceLocator::Get<Counter>(), nullptr);
    EXPECT_EQ(ServiceLocator::Get<Counter>()->value, 3);
    EXPECT_EQ(ServiceLocator::Get<OtherCounter>()->value, 7);
    ServiceLocator::Set(Counter{4});
    EXPECT_EQ(ServiceLocator::Get<Counter>()->value, 4);
    EXPECT_EQ(ServiceLocator::Get<OtherCounter>()->value, 7);
}

TEST_F(ServiceLocatorTest, TheEngineResetClearsEveryValueAndALaterSetIsClearedAgain) {
    ServiceLocator::Set(Counter{1});
    Routes::Set<Routes::Hub>([] {});
    EngineHooks::ResetAll();
    EXPECT_EQ(ServiceLocator::Get<Counter>(), nullptr);
    EXPECT_FALSE(Routes::Has<Routes::Hub>());

    // The reset forgets its hooks; the first value after it hooks the locator again.
    ServiceLocator::Set(Counter{2});
    EngineHooks::ResetAll();
    EXPECT_EQ(ServiceLocator::Get<Counter>(), nullptr);
}

TEST_F(ServiceLocatorTest, ARouteOpensItsScreenAndAMissingOneSaysSo) {
    int hub = 0;
    Routes::Set<Routes::Hub>([&] { ++hub; });
    EXPECT_TRUE(Routes::Open<Routes::Hub>("hub"));
    EXPECT_EQ(hub, 1);
    EXPECT_TRUE(warnings.empty());

    // Routes are types of their own: the hub's does not answer for the gem store.
    EXPECT_FALSE(Routes::Has<Routes::GemStore>());
    EXPECT_FALSE(Routes::Open<Routes::GemStore>("gem store"));
    EXPECT_EQ(warnings, std::vector<std::string>{"No gem store to show"});

    // An empty route is none.
    Routes::Set<Routes::GemStore>(nullptr);
    EXPECT_FALSE(Routes::Open<Routes::GemStore>("gem store"));
    EXPECT_EQ(hub, 1);
}

TEST_F(ServiceLocatorTest, ARouteMayBePluggedInAgainWhileItOpens) {
    int first = 0;
    int second = 0;
    Routes::Set<Routes::Arena>([&] {
        ++first;
        Routes::Set<Routes::Arena>([&] { ++second; });
    });
    EXPECT_TRUE(Routes::Open<Routes::Arena>("arena"));
    EXPECT_TRUE(Routes::Open<Routes::Arena>("arena"));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}
