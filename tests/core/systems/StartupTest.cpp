/*
 * Runs the start scene through its fades and system loading until scene 1 is active, then does it
 * again to show that systems are created once. Scene 0 is rebuilt by BuildStartup at each load,
 * while the probe system outlives the load. Time advances in steps of 0.25 s, so the measured
 * durations are multiples of that.
 */
#include <gtest/gtest.h>

#include "core/systems/Loading.h"
#include "core/systems/SU_SingletonSystem.h"
#include "core/systems/SystemGenerator.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "platform/time/Time.h"

namespace {

// The counter is static so that it adds up over all instances and scene loads. It therefore also
// lasts from test to test, and the fixture has to reset it.
class StartupProbe : public SU_SingletonSystem<StartupProbe> {
public:
    void InitSystem() override {
        SU_SingletonSystem::InitSystem();
        ++created;
    }
    static inline int created = 0;
};

void BuildStartup() {
    auto* generator = GameObject::Create("SystemGenerator")->AddComponent<SystemGenerator>();
    generator->systemObjects = {[](GameObject* parent) {
        auto* object = GameObject::Create("Probe", parent);
        object->AddComponent<StartupProbe>();
        return object;
    }};
    auto* holder = GameObject::Create("Loading");
    // Loading must not wake before its generator is set, so its object is activated last.
    holder->SetActive(false);
    auto* loading = holder->AddComponent<Loading>();
    loading->generator = generator;
    holder->SetActive(true);
}

// Steps until scene 1 is active; the game time it took.
float TimeToMainScene(float limit) {
    // If the scene is never reached, the loop ends and the result is about `limit`; callers must
    // check the active scene as well as the time.
    const float start = Time::time();
    while (Scenes::ActiveSceneIndex() != 1 && Time::time() - start < limit) Engine::Step(0.25f);
    return Time::time() - start;
}

class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        StartupProbe::created = 0;
        Scenes::Register(0, BuildStartup);
        Scenes::Register(1, [] { GameObject::Create("Main"); });
        Scenes::LoadImmediately(0);
    }
};

}  // namespace

TEST_F(Startup, FadesLoadsSystemsAndReachesTheMainScene) {
    Engine::Step(0.25f);
    auto* loading = GameObject::FindPath("Loading")->GetComponent<Loading>();
    EXPECT_GT(loading->overlayAlpha(), 0.5f);  // fading in from black
    EXPECT_EQ(StartupProbe::created, 0);       // systems wait for the fade and the data

    // The step taken above is not part of this figure, which is why 0.25 is added back below. The
    // phases sum to 3 s, and the bounds leave two steps below that and one above.
    const float took = TimeToMainScene(10.0f);
    EXPECT_EQ(Scenes::ActiveSceneIndex(), 1);
    // Fade in (1 s), 0.5 s wait, at least 0.5 s with the systems, fade out (1 s),
    // the steps overlapping at frame ends.
    EXPECT_GE(took + 0.25f, 2.5f);
    EXPECT_LE(took + 0.25f, 3.25f);
    EXPECT_EQ(StartupProbe::created, 1);
    EXPECT_NE(GameObject::FindPath("Main"), nullptr);
    EXPECT_NE(GameObject::FindPath("Probe"), nullptr);  // kept across the load
}

TEST_F(Startup, RestartCreatesNoSystemAndReachesTheMainSceneAgain) {
    const float first = TimeToMainScene(10.0f);
    ASSERT_EQ(Scenes::ActiveSceneIndex(), 1);

    Scenes::LoadScene(0);
    // LoadScene takes effect during a step, unlike LoadImmediately. That step belongs to the
    // second run, so 0.25 is added before the two times are compared.
    Engine::Step(0.25f);
    ASSERT_EQ(Scenes::ActiveSceneIndex(), 0);
    const float second = TimeToMainScene(10.0f);

    EXPECT_EQ(Scenes::ActiveSceneIndex(), 1);
    EXPECT_EQ(StartupProbe::created, 1);
    // The static counter shows that no second probe was made; this shows that the first one is
    // still alive and alone.
    EXPECT_EQ(FindObjectsOfType<StartupProbe>().size(), 1u);
    EXPECT_NEAR(second + 0.25f, first, 0.5f);
}
