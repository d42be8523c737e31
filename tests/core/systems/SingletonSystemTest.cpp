/*
 * Checks the rules for singleton systems, for the database look-up by type and for the generator
 * that creates systems from templates. Small counting classes record how often their hooks run, so
 * a repeated start shows up as a count above 1. ForceStart and StartSystemAsync are called
 * directly; Engine::Step is needed only where a destroyed object must really be gone.
 */
#include <gtest/gtest.h>

#include "core/systems/DatabaseSystem.h"
#include "core/systems/SystemGenerator.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace {

// Counts its start-up hooks. InitSystem calls the base version first, so the singleton's own
// set-up still takes place.
class CounterSystem : public SU_SingletonSystem<CounterSystem> {
public:
    void InitSystem() override {
        SU_SingletonSystem::InitSystem();
        ++inits;
    }
    void StartSystem() override { ++starts; }
    int inits = 0;
    int starts = 0;
};

class TableA : public BaseDatabase {
public:
    void Init() override { ++inits; }
    int inits = 0;
};
// Adds nothing to TableA; it exists to be a different type that still is a TableA.
class TableB : public TableA {};

Template CounterTemplate() {
    return [](GameObject* parent) {
        auto* object = GameObject::Create("CounterSystem", parent);
        object->AddComponent<CounterSystem>();
        return object;
    };
}

}  // namespace

TEST(SingletonSystem, FirstInstanceWinsAndDuplicateRemovesItself) {
    auto* first = GameObject::Create("A")->AddComponent<CounterSystem>();
    auto* second = GameObject::Create("B")->AddComponent<CounterSystem>();
    first->ForceStart();
    // The slot is already taken, so this instance is never initialized, its progress stays at 0
    // and its game object is marked destroyed at once, without an engine step.
    second->ForceStart();
    first->ForceStart();  // a second call does nothing

    EXPECT_EQ(CounterSystem::Instance(), first);
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(second->inits, 0);
    EXPECT_FLOAT_EQ(first->progress(), 1.0f);
    EXPECT_FLOAT_EQ(second->progress(), 0.0f);
    EXPECT_TRUE(second->gameObject()->isDestroyed());
    EXPECT_FALSE(first->gameObject()->isDestroyed());
}

TEST(SingletonSystem, InstanceIsFoundAgainAfterItsObjectIsDestroyed) {
    auto* first = GameObject::Create("A")->AddComponent<CounterSystem>();
    first->ForceStart();
    // This one is never started, so it does not claim the slot itself; Instance can return it only
    // by searching the live objects.
    auto* other = GameObject::Create("B")->AddComponent<CounterSystem>();
    Destroy(first->gameObject());
    Engine::Step(0.25f);
    // The slot was cleared; the look-up finds the live object of the type.
    EXPECT_EQ(CounterSystem::Instance(), other);
}

TEST(SingletonSystem, InitAtStartForceStartsOnCreation) {
    auto* object = GameObject::Create("A");
    // The object stays inactive until initAtStart is set, because activation is the moment at
    // which the flag is read. On an active object the component would wake with the default value.
    object->SetActive(false);
    auto* system = object->AddComponent<CounterSystem>();
    system->initAtStart = true;
    object->SetActive(true);
    EXPECT_EQ(system->inits, 1);
    EXPECT_EQ(CounterSystem::Instance(), system);
}

TEST(DatabaseSystem, GetMatchesTheExactTypeOnly) {
    auto* system = GameObject::Create("Db")->AddComponent<DatabaseSystem>();
    // A TableB is also a TableA, so a look-up by dynamic_cast would find it under both types. The
    // table goes in before ForceStart, which is what runs its Init.
    system->databases.push_back(std::make_unique<TableB>());
    system->ForceStart();
    EXPECT_EQ(DatabaseSystem::Get<TableA>(), nullptr);
    ASSERT_NE(DatabaseSystem::Get<TableB>(), nullptr);
    EXPECT_EQ(DatabaseSystem::Get<TableB>()->inits, 1);
}

TEST(SystemGenerator, EmptyListIsLoaded) {
    auto* generator = GameObject::Create("Gen")->AddComponent<SystemGenerator>();
    generator->StartSystemAsync();
    EXPECT_FLOAT_EQ(SystemGenerator::GetLoadingProgress(), 1.0f);
    EXPECT_TRUE(SystemGenerator::IsLoadingDone());
}

TEST(SystemGenerator, CreatesOncePerProcessAndDropsDuplicates) {
    auto* generator = GameObject::Create("Gen")->AddComponent<SystemGenerator>();
    // Only the first of the three entries is kept: the second is a duplicate of the same system
    // and the third makes an object with no system on it. The second StartSystemAsync call must
    // not create or start anything again, hence the counts of 1.
    generator->systemObjects = {CounterTemplate(), CounterTemplate(),
                                [](GameObject* parent) { return GameObject::Create("NoSystem", parent); }};
    generator->StartSystemAsync();
    generator->StartSystemAsync();

    ASSERT_EQ(SystemGenerator::Systems().size(), 1u);
    EXPECT_TRUE(SystemGenerator::IsLoadingDone());
    auto* system = CounterSystem::Instance();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->inits, 1);
    EXPECT_EQ(system->starts, 1);
    // Lets pending destruction finish, so that the dropped object can no longer be found by its
    // path.
    Engine::Step(0.25f);
    EXPECT_EQ(GameObject::FindPath("NoSystem"), nullptr);
}
