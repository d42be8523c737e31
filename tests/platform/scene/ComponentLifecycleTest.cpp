/*
 * Drives components through their life on real objects and compares the exact sequence of hooks
 * that results. Probe components append their hooks to one shared journal; a test changes the
 * world or steps the engine, then takes the journal, which also empties it, so each comparison
 * covers just the span since the previous take. Awake, OnEnable, OnDisable and OnDestroy are
 * expected from the call that causes them, while Start, Update and LateUpdate need a frame. Small
 * Probe subclasses change the world from inside a hook, and Ref handles show whether a target
 * still counts as alive.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneProbe.h"
#include "platform/time/Time.h"

namespace {

// The journal is a static shared by every test in the process, so lines left by an earlier test
// must be dropped before the first comparison.
class ComponentLifecycle : public ::testing::Test {
protected:
    void SetUp() override { TakeJournal(); }
};

TEST_F(ComponentLifecycle, FullHookOrderOfAnActiveObject) {
    GameObject* a = GameObject::Create("A");
    // No frame has run when the journal is read next, so Awake and OnEnable must come from inside
    // AddComponent.
    a->AddComponent<Probe>();
    EXPECT_EQ(TakeJournal(), (Lines{"A.Awake", "A.OnEnable"}));

    Engine::Step(0.25f);
    EXPECT_EQ(TakeJournal(), (Lines{"A.Start", "A.Update", "A.LateUpdate"}));
    Engine::Step(0.25f);
    EXPECT_EQ(TakeJournal(), (Lines{"A.Update", "A.LateUpdate"}));

    a->SetActive(false);
    // The frame runs before the journal is taken, so a lone OnDisable also proves that an inactive
    // object gets neither Update nor LateUpdate.
    Engine::Step(0.25f);
    EXPECT_EQ(TakeJournal(), (Lines{"A.OnDisable"}));

    a->SetActive(true);
    EXPECT_EQ(TakeJournal(), (Lines{"A.OnEnable"}));  // Awake and Start only once
    Destroy(a);
    EXPECT_EQ(TakeJournal(), (Lines{"A.OnDisable", "A.OnDestroy"}));
    Engine::Step(0.25f);
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(ComponentLifecycle, InactiveObjectAwakesOnFirstActivationThroughItsParent) {
    GameObject* parent = GameObject::Create("P");
    // Deactivated before the child exists, so the probe lands on an object whose own flag is true
    // while the hierarchy makes it inactive; that alone must hold Awake back.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent);
    child->AddComponent<Probe>();
    Engine::Step(0.25f);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(TakeJournal(), (Lines{"C.Awake", "C.OnEnable"}));
    Engine::Step(0.25f);
    EXPECT_EQ(TakeJournal(), (Lines{"C.Start", "C.Update", "C.LateUpdate"}));
}

TEST_F(ComponentLifecycle, NeverAwokenComponentGetsNoDestroyHook) {
    GameObject* a = GameObject::Create("A");
    a->SetActive(false);
    a->AddComponent<Probe>();
    Destroy(a);
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(ComponentLifecycle, DisabledComponentSkipsStartAndUpdateUntilEnabled) {
    GameObject* a = GameObject::Create("A");
    auto* p = a->AddComponent<Probe>();
    // Cleared before the first frame, so Start is still owed. It is paid in the first frame after
    // the component is enabled again, not lost and not run while disabled.
    p->SetEnabled(false);
    EXPECT_EQ(TakeJournal(), (Lines{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    Engine::Step(0.25f);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_FALSE(p->isActiveAndEnabled());

    p->SetEnabled(true);
    Engine::Step(0.25f);
    EXPECT_EQ(TakeJournal(), (Lines{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(ComponentLifecycle, ComponentAddedToInactiveObjectStaysDisabledWhenFlagCleared) {
    GameObject* a = GameObject::Create("A");
    a->SetActive(false);
    auto* p = a->AddComponent<Probe>();
    // The component never had OnEnable, so clearing the flag here must not write an OnDisable.
    p->SetEnabled(false);
    a->SetActive(true);
    EXPECT_EQ(TakeJournal(), (Lines{"A.Awake"}));  // Awake regardless of the enabled flag
}

// Creates another object with a probe from its Update.
class Spawner : public Probe {
public:
    void Update() override {
        Probe::Update();
        // The new object's Awake and OnEnable run nested in this call, before the next object's
        // Update; the flag limits it to one spawn.
        if (!spawned) GameObject::Create("Spawned")->AddComponent<Probe>();
        spawned = true;
    }
    bool spawned = false;
};

TEST_F(ComponentLifecycle, ObjectsUpdateInCreationOrderAndNewcomersStartNextFrame) {
    GameObject::Create("A")->AddComponent<Probe>();
    GameObject::Create("B")->AddComponent<Spawner>();
    GameObject* c = GameObject::Create("C");
    c->AddComponent<Probe>();
    TakeJournal();

    Engine::Step(0.25f);
    EXPECT_EQ(TakeJournal(), (Lines{"A.Start", "B.Start", "C.Start", "A.Update", "B.Update", "Spawned.Awake",
                                    "Spawned.OnEnable", "C.Update", "A.LateUpdate", "B.LateUpdate", "C.LateUpdate"}));
    Engine::Step(0.25f);
    EXPECT_EQ(TakeJournal(), (Lines{"Spawned.Start", "A.Update", "B.Update", "C.Update", "Spawned.Update",
                                    "A.LateUpdate", "B.LateUpdate", "C.LateUpdate", "Spawned.LateUpdate"}));
}

// Destroys a target object from its Update.
class Destroyer : public Probe {
public:
    void Update() override {
        Probe::Update();
        Destroy(target);
        // The component's own object is destroyed while this method is still running, which relies
        // on memory being kept until the end of the frame.
        Destroy(gameObject());
    }
    GameObject* target = nullptr;
};

TEST_F(ComponentLifecycle, DestroyDuringUpdateIsSafeAndImmediateForHooksAndRefs) {
    GameObject* a = GameObject::Create("A");
    auto* d = a->AddComponent<Destroyer>();
    GameObject* b = GameObject::Create("B");
    auto* pb = b->AddComponent<Probe>();
    d->target = b;
    Ref<GameObject> refA = a;
    Ref<Probe> refB = pb;
    TakeJournal();

    Engine::Step(0.25f);
    // B has started but is destroyed before its turn, so B.Update is absent; A destroys itself
    // during its Update, so A.LateUpdate is absent too.
    EXPECT_EQ(TakeJournal(),
              (Lines{"A.Start", "B.Start", "A.Update", "B.OnDisable", "B.OnDestroy", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refB);
    EXPECT_EQ(refB, nullptr);
    EXPECT_TRUE(GameObject::All().empty());
}

TEST_F(ComponentLifecycle, DestroyedObjectLeavesTheTreeAtOnceButStaysReadableUntilFrameEnd) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    GameObject* grandChild = GameObject::Create("Grand", child);
    Destroy(child);
    EXPECT_TRUE(child->isDestroyed());
    EXPECT_TRUE(grandChild->isDestroyed());
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_EQ(root->Find("Child"), nullptr);
    // The raw pointers may be read here only because no frame has been stepped since Destroy.
    EXPECT_EQ(child->name(), "Child");  // memory is released only at the end of the frame
    EXPECT_EQ(GameObject::All(), (std::vector<GameObject*>{root}));
}

TEST_F(ComponentLifecycle, DelayedDestroyCountsScaledTime) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Probe>();
    Ref<GameObject> ref = a;
    // Counts 0.75, then nothing for the 5.0 at scale 0, then 0.25, which reaches 1.0 exactly
    // because quarters have no rounding error in a float. The object still gets its Update and
    // LateUpdate in the frame that ends it.
    Destroy(a, 1.0f);
    Engine::Advance(0.75f);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(0);
    Engine::Advance(5.0f);
    EXPECT_TRUE(ref);  // frozen time does not count
    Time::SetTimeScale(1);
    TakeJournal();
    Engine::Step(0.25f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(TakeJournal(), (Lines{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(ComponentLifecycle, DestroyComponentLeavesTheObject) {
    GameObject* a = GameObject::Create("A");
    auto* p = a->AddComponent<Probe>();
    Ref<Probe> ref = p;
    TakeJournal();
    Destroy(p);
    EXPECT_EQ(TakeJournal(), (Lines{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(a->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(a->components().empty());
    Engine::Step(0.25f);
    EXPECT_FALSE(a->isDestroyed());
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(ComponentLifecycle, DelayedComponentDestroyAndRepeatedDestroys) {
    GameObject* a = GameObject::Create("A");
    auto* p = a->AddComponent<Probe>();
    Ref<Probe> ref = p;
    Destroy(p, 0.5f);
    Destroy(p, 2.0f);  // the earlier request wins
    Engine::Advance(0.25f);
    EXPECT_TRUE(ref);
    Engine::Advance(0.25f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(a->isDestroyed());
    TakeJournal();
    Destroy(ref.get());  // null once destroyed
    // Destroy takes objects and components alike, so the cast says which kind of null is meant.
    Destroy(static_cast<GameObject*>(nullptr));
    Destroy(a);
    Destroy(a);
    EXPECT_TRUE(TakeJournal().empty());  // no component left to notify, nothing twice
    // Runs past the 2.0 request, whose component went at 0.5 and whose object has gone as well.
    Engine::Advance(3.0f);
}

// Neither override calls Probe, so the journal has no T.Awake or T.Update; T.Start and
// T.LateUpdate show that a component which threw stays in the later passes.
class Thrower : public Probe {
public:
    void Awake() override { throw std::runtime_error("bad awake"); }
    void Update() override { throw std::runtime_error("bad update"); }
};

TEST_F(ComponentLifecycle, ThrowingHookIsReportedAndOthersCarryOn) {
    GameObject::Create("T")->AddComponent<Thrower>();
    GameObject::Create("B")->AddComponent<Probe>();
    TakeJournal();
    EXPECT_NO_THROW(Engine::Step(0.25f));
    EXPECT_EQ(TakeJournal(), (Lines{"T.Start", "B.Start", "B.Update", "T.LateUpdate", "B.LateUpdate"}));
}

// Deactivates its own object from OnEnable: the engine must settle without double hooks.
class SelfDeactivator : public Probe {
public:
    void OnEnable() override {
        Probe::OnEnable();
        // Re-enters the activity change while this component is still being enabled; the test
        // expects exactly one OnDisable, after OnEnable.
        gameObject()->SetActive(false);
    }
};

TEST_F(ComponentLifecycle, HookThatChangesActivitySettles) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<SelfDeactivator>();
    EXPECT_EQ(TakeJournal(), (Lines{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    EXPECT_FALSE(a->activeSelf());
}

}  // namespace
