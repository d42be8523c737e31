/*
 * Checks the centre that creates the game's shared utilities by id and hands them out by id and
 * class. Creation runs on Init or on the first Get, in one fixed order, using creators that other
 * modules plug in plus three built-in time utilities. The tests plug in fakes that record their
 * own construction, then compare that record with the centre's list. Creators stay registered from
 * one test to the next, so the fixture removes them afterwards.
 */
#include "core/utils/UtilsCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/GameplayTimer.h"
#include "core/utils/TimeConverter.h"
#include "core/utils/UtilsId.h"
#include "core/utils/UtilsTimer.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace {

// A global, because the fakes are built inside the centre's creators, where the fixture is out of
// reach.
std::vector<uint8_t> g_made;  // ids in the order the fake utilities were constructed

struct FakeUtility : IUtils {
    explicit FakeUtility(uint8_t id) : id(id) { g_made.push_back(id); }
    uint8_t id;
};

// A second class without an id, used to tell whether a new creator has displaced an existing
// FakeUtility.
struct OtherUtility : IUtils {};

// The thirteen ids whose creators come from outside. With the time converter, the gameplay timer
// and the timer they make up the sixteen of the creation order.
const uint8_t kOwnerIds[] = {
    UtilsId::ITEM_SERIALIZER,  UtilsId::ITEM_CREATOR,      UtilsId::USER_SERIALIZER,   UtilsId::ITEM_DRAWER,
    UtilsId::ITEM_FORGING,     UtilsId::ITEM_GENERATOR,    UtilsId::HERO_SERIALIZER,   UtilsId::UNIT_PROPERTY_DRAWER,
    UtilsId::QUEST_CREATOR,    UtilsId::GLOBAL_SERIALIZER, UtilsId::HERO_INFO_BUILDER, UtilsId::GENERAL_UTILITIES,
    UtilsId::VERSION_CHECKING,
};

class UtilsCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_made.clear();
        Log::SetEcho(false);
        listener_ = Log::AddListener([this](LogLevel level, const std::string& message, const std::string&) {
            // Warnings and errors both count as problems; only plain information is let through.
            if (level != LogLevel::Info) problems.push_back(message);
        });
    }
    void TearDown() override {
        // Creators outlive the reset between tests: put the real wiring back.
        for (uint8_t id : kOwnerIds) UtilsCenter::RemoveCreator(id);
        Log::RemoveListener(listener_);
        Log::SetEcho(true);
    }
    void PlugAllOwners() {
        for (uint8_t id : kOwnerIds) {
            // The id is captured by value, since the creator runs long after this loop variable is
            // gone.
            UtilsCenter::SetCreator(id, [id] { return std::unique_ptr<IUtils>(std::make_unique<FakeUtility>(id)); });
        }
    }
    std::vector<std::string> problems;

private:
    int listener_ = -1;
};

}  // namespace

TEST_F(UtilsCenterTest, FirstUseCreatesAllSixteenInTheFixedOrder) {
    PlugAllOwners();
    const std::vector<uint8_t> expected = {1, 2, 3, 4, 5, 6, 7, 8, 20, 21, 9, 10, 30, 99, 22, 100};
    EXPECT_EQ(UtilsCenter::CreationOrder(), expected);

    UtilsCenter::Init();
    EXPECT_EQ(UtilsCenter::Instance().CreatedIds(), expected);
    // The fakes were constructed in that order too (built-ins in between).
    std::vector<uint8_t> fakesExpected;
    for (uint8_t id : expected) {
        // The built-in utilities are real classes that do not write to g_made, so they are left
        // out of the expected record.
        if (id != UtilsId::TIME_CONVERTER && id != UtilsId::GAMEPLAY_TIMER && id != UtilsId::TIMER)
            fakesExpected.push_back(id);
    }
    EXPECT_EQ(g_made, fakesExpected);
    EXPECT_TRUE(problems.empty());

    // Created once: a second read makes nothing new.
    UtilsCenter::Init();
    EXPECT_EQ(g_made.size(), fakesExpected.size());
    ASSERT_NE(UtilsCenter::Get<FakeUtility>(UtilsId::QUEST_CREATOR), nullptr);
    EXPECT_EQ(UtilsCenter::Get<FakeUtility>(UtilsId::QUEST_CREATOR)->id, UtilsId::QUEST_CREATOR);
}

TEST_F(UtilsCenterTest, BuiltInTimeUtilitiesAndTheirHolders) {
    // This first read triggers creation. The reads after it find everything made, which is why the
    // warning about missing owners appears once.
    EXPECT_NE(UtilsCenter::Get<TimeConverter>(UtilsId::TIME_CONVERTER), nullptr);
    EXPECT_NE(UtilsCenter::Get<GameplayTimer>(UtilsId::GAMEPLAY_TIMER), nullptr);
    UtilsTimer* clock = UtilsCenter::Get<UtilsTimer>(UtilsId::TIMER);
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->GetCurrentTime(), 0);
    EXPECT_TRUE(clock->server_time().IsMin());
    EXPECT_NE(GameObject::FindPath("__UTILS_TIMER__"), nullptr);
    EXPECT_NE(GameObject::FindPath("___TIMER___"), nullptr);
    // Without the owners plugged in, the missing ids are named once.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("1, 2, 3"), std::string::npos) << problems[0];
}

TEST_F(UtilsCenterTest, LookupsAnswerNullForUnknownIdsAndWrongClasses) {
    PlugAllOwners();
    // No utility has id 50, and asking for it is answered with null and no log line.
    EXPECT_EQ(UtilsCenter::Get<FakeUtility>(50), nullptr);
    EXPECT_TRUE(problems.empty());
    // Here the id exists but holds a UtilsTimer, so the class mismatch is logged with the id.
    EXPECT_EQ(UtilsCenter::Get<TimeConverter>(UtilsId::TIMER), nullptr);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("utility 22"), std::string::npos) << problems[0];
}

TEST_F(UtilsCenterTest, CreatorPluggedInLateCreatesAtOnce) {
    UtilsCenter::Init();
    EXPECT_EQ(UtilsCenter::Get<FakeUtility>(UtilsId::ITEM_DRAWER), nullptr);
    UtilsCenter::SetCreator(UtilsId::ITEM_DRAWER, [] {
        return std::unique_ptr<IUtils>(std::make_unique<FakeUtility>(UtilsId::ITEM_DRAWER));
    });
    ASSERT_NE(UtilsCenter::Get<FakeUtility>(UtilsId::ITEM_DRAWER), nullptr);
    // A late utility goes to the end of the list, whatever its place in the fixed order.
    EXPECT_EQ(UtilsCenter::Instance().CreatedIds().back(), UtilsId::ITEM_DRAWER);

    // Replacing the creator of a utility that exists keeps the existing one.
    UtilsCenter::SetCreator<OtherUtility>(UtilsId::ITEM_DRAWER);
    // Had OtherUtility taken the place, this lookup by the FakeUtility class would answer null.
    EXPECT_NE(UtilsCenter::Get<FakeUtility>(UtilsId::ITEM_DRAWER), nullptr);
}
