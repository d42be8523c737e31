/*
 * Checks how one scene replaces another. A builder is registered under an index; LoadImmediately
 * runs it on the spot, while LoadScene leaves a pending request that is carried out at the end of
 * a frame. The first scene's Loader makes such a request from its Update, so a single step covers
 * both the request and the switch. The switch destroys the old objects except the trees marked to
 * be kept, then builds the new scene.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneProbe.h"
#include "platform/scene/Scenes.h"

namespace {

// Asks for a scene load from its Update once.
class Loader : public Probe {
public:
    void Update() override {
        Probe::Update();
        if (target >= 0) Scenes::LoadScene(target);
        // A negative target means there is nothing to request, so resetting it keeps a later
        // Update from asking again.
        target = -1;
    }
    int target = -1;
};

// Reads in Awake whether the rest of the scene exists yet.
class SceneReader : public Probe {
public:
    void Awake() override { Note(GameObject::FindPath("Second") ? "Awake:whole" : "Awake:partial"); }
};

void BuildFirst() { GameObject::Create("First")->AddComponent<Loader>()->target = 1; }

void BuildSecond() {
    // The reader comes before "Second" on purpose: it can note "whole" only if Awake waits until
    // the builder has finished.
    GameObject::Create("Reader")->AddComponent<SceneReader>();
    GameObject::Create("Second")->AddComponent<Probe>();
}

class ScenesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Scenes::Register(0, BuildFirst);
        Scenes::Register(1, BuildSecond);
        TakeJournal();
    }
};

TEST_F(ScenesFixture, LoadTakesEffectAtTheEndOfTheFrameAndKeepsMarkedRoots) {
    EXPECT_EQ(Scenes::ActiveSceneIndex(), -1);
    ASSERT_TRUE(Scenes::LoadImmediately(0));
    EXPECT_EQ(Scenes::ActiveSceneIndex(), 0);
    GameObject* kept = GameObject::Create("Kept");
    kept->AddComponent<Probe>();
    GameObject* keptChild = GameObject::Create("KeptChild", kept);
    DontDestroyOnLoad(keptChild);  // keeps its whole tree
    Ref<GameObject> first = GameObject::FindPath("First");
    TakeJournal();

    Engine::Step(0.25f);
    EXPECT_EQ(TakeJournal(), (Lines{"First.Start", "Kept.Start", "First.Update", "Kept.Update", "First.LateUpdate",
                                    "Kept.LateUpdate",  // the frame finishes first
                                    "First.OnDisable", "First.OnDestroy", "Reader.Awake:whole", "Reader.OnEnable",
                                    "Second.Awake", "Second.OnEnable"}));
    EXPECT_EQ(Scenes::ActiveSceneIndex(), 1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(kept->isDestroyed());
    EXPECT_TRUE(kept->keptOnLoad());
    EXPECT_EQ(kept->Find("KeptChild"), keptChild);
    // The three roots are Kept, Reader and Second.
    EXPECT_EQ(GameObject::Roots().size(), 3u);

    Engine::Step(0.25f);
    // Kept has already started under the first scene, so it gets no second Start, and being the
    // oldest it updates first.
    EXPECT_EQ(TakeJournal(), (Lines{"Reader.Start", "Second.Start", "Kept.Update", "Reader.Update", "Second.Update",
                                    "Kept.LateUpdate", "Reader.LateUpdate", "Second.LateUpdate"}));
}

TEST_F(ScenesFixture, UnknownSceneChangesNothingAndLastRequestWins) {
    Scenes::LoadImmediately(1);
    EXPECT_FALSE(Scenes::LoadScene(7));
    EXPECT_FALSE(Scenes::LoadImmediately(7));
    // A refused load leaves no request behind; -1 stands for none pending.
    EXPECT_EQ(Scenes::PendingSceneIndex(), -1);
    EXPECT_EQ(Scenes::ActiveSceneIndex(), 1);

    int built = 0;
    Scenes::Register(2, [&built] { ++built; });
    Scenes::LoadScene(0);
    // Replaces the request for scene 0, whose builder never runs. Scene 2 creates no objects, so
    // the world ends up empty.
    Scenes::LoadScene(2);
    EXPECT_EQ(Scenes::PendingSceneIndex(), 2);
    Engine::Step(0.25f);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(Scenes::ActiveSceneIndex(), 2);
    EXPECT_TRUE(GameObject::All().empty());
}

TEST_F(ScenesFixture, ReloadingTheSameSceneMakesFreshObjects) {
    Scenes::LoadImmediately(1);
    Ref<GameObject> before = GameObject::FindPath("Second");
    // Copied now because the Ref is empty after the reload. The serial is compared and not the
    // address, since a new object may be given freed memory.
    const auto beforeSerial = before->serial();
    Scenes::LoadScene(1);
    Engine::Step(0.25f);
    GameObject* after = GameObject::FindPath("Second");
    ASSERT_NE(after, nullptr);
    EXPECT_FALSE(before);
    EXPECT_NE(after->serial(), beforeSerial);
    EXPECT_EQ(GameObject::All().size(), 2u);
}

}  // namespace
