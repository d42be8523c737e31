// The frame passes call only the components that have something to do, yet in the same
// order and with the same results as a walk over every object would: these tests change
// the world from inside the passes, where the lists of live components are walked.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneProbe.h"

namespace {

class FramePasses : public ::testing::Test {
protected:
    void SetUp() override { TakeJournal(); }
};

// Runs one action from its Update (once), then notes its Update as a probe does.
class Actor : public Probe {
public:
    std::function<void()> act;
    void Update() override {
        Probe::Update();
        if (auto a = std::move(act)) a();
    }
};

// Each case: five objects A..E with a probe each (C has an actor first), all started;
// C's Update changes the world; the journal of the next two frames' updates.
struct MidPassCase {
    const char* what;
    std::function<void(GameObject* const* o, Probe* const* p)> change;
    Lines frame1, frame2;
};

TEST_F(FramePasses, ChangesMadeDuringUpdateReachLaterComponentsAtOnceAndEarlierOnesNextFrame) {
    const Lines all{"A.Update", "B.Update", "C.Update", "C.Update", "D.Update", "E.Update"};
    const std::vector<MidPassCase> cases{
        {"disable a later one",
         [](GameObject* const*, Probe* const* p) { p[3]->SetEnabled(false); },
         {"A.Update", "B.Update", "C.Update", "D.OnDisable", "C.Update", "E.Update"},
         {"A.Update", "B.Update", "C.Update", "C.Update", "E.Update"}},
        {"disable an earlier one and enable it again at once",
         [](GameObject* const*, Probe* const* p) {
             p[0]->SetEnabled(false);
             p[0]->SetEnabled(true);
         },
         {"A.Update", "B.Update", "C.Update", "A.OnDisable", "A.OnEnable", "C.Update", "D.Update", "E.Update"},
         all},
        {"deactivate its own object: its later component is skipped",
         [](GameObject* const* o, Probe* const*) { o[2]->SetActive(false); },
         {"A.Update", "B.Update", "C.Update", "C.OnDisable", "C.OnDisable", "D.Update", "E.Update"},
         {"A.Update", "B.Update", "D.Update", "E.Update"}},
        {"destroy a later object and an earlier one",
         [](GameObject* const* o, Probe* const*) {
             Destroy(o[4]);
             Destroy(o[0]);
         },
         {"A.Update", "B.Update", "C.Update", "E.OnDisable", "E.OnDestroy", "A.OnDisable", "A.OnDestroy", "C.Update",
          "D.Update"},
         {"B.Update", "C.Update", "C.Update", "D.Update"}},
        {"move a later object under an earlier one, then deactivate that one",
         [](GameObject* const* o, Probe* const*) {
             o[3]->SetParent(o[1]);
             o[1]->SetActive(false);
         },
         {"A.Update", "B.Update", "C.Update", "B.OnDisable", "D.OnDisable", "C.Update", "E.Update"},
         {"A.Update", "C.Update", "C.Update", "E.Update"}},
        {"add a component to a later object: it starts next frame",
         [](GameObject* const* o, Probe* const*) { o[4]->AddComponent<Probe>(); },
         {"A.Update", "B.Update", "C.Update", "E.Awake", "E.OnEnable", "C.Update", "D.Update", "E.Update"},
         {"E.Start", "A.Update", "B.Update", "C.Update", "C.Update", "D.Update", "E.Update", "E.Update"}},
    };
    for (const MidPassCase& t : cases) {
        SCOPED_TRACE(t.what);
        GameObject* o[5];
        Probe* p[5];
        Actor* actor = nullptr;
        for (int i = 0; i < 5; ++i) {
            o[i] = GameObject::Create(std::string(1, static_cast<char>('A' + i)));
            if (i == 2) actor = o[i]->AddComponent<Actor>();
            p[i] = o[i]->AddComponent<Probe>();
        }
        Engine::Step(0.25f);
        TakeJournal();
        actor->act = [&] { t.change(o, p); };
        auto updates = [] {
            Lines out;
            for (auto& line : TakeJournal())
                if (line.find("LateUpdate") == std::string::npos) out.push_back(line);
            return out;
        };
        Engine::Step(0.25f);
        EXPECT_EQ(updates(), t.frame1);
        Engine::Step(0.25f);
        EXPECT_EQ(updates(), t.frame2);
        for (GameObject* g : GameObject::Roots()) Destroy(g);
        Engine::Step(0.25f);
        TakeJournal();
    }
}

// Enables a component that sits before or after it, from its LateUpdate.
class LateEnabler : public Probe {
public:
    Component* target = nullptr;
    void LateUpdate() override {
        Probe::LateUpdate();
        if (target) target->SetEnabled(true);
        target = nullptr;
    }
};

TEST_F(FramePasses, ComponentEnabledDuringAPassJoinsItOnlyWhenItComesLater) {
    GameObject* a = GameObject::Create("A");
    auto* early = a->AddComponent<Probe>();
    GameObject* b = GameObject::Create("B");
    auto* enabler = b->AddComponent<LateEnabler>();
    GameObject* c = GameObject::Create("C");
    auto* late = c->AddComponent<Probe>();
    Engine::Step(0.25f);
    early->SetEnabled(false);
    late->SetEnabled(false);
    TakeJournal();

    enabler->target = late;
    Engine::Step(0.25f);
    EXPECT_EQ(TakeJournal(), (Lines{"B.Update", "B.LateUpdate", "C.OnEnable", "C.LateUpdate"}));
    enabler->target = early;
    Engine::Step(0.25f);
    EXPECT_EQ(TakeJournal(), (Lines{"B.Update", "C.Update", "B.LateUpdate", "A.OnEnable", "C.LateUpdate"}));
    Engine::Step(0.25f);
    EXPECT_EQ(TakeJournal(),
              (Lines{"A.Update", "B.Update", "C.Update", "A.LateUpdate", "B.LateUpdate", "C.LateUpdate"}));
}

// Only the hooks a type overrides are called, however it overrides them.
struct OnlyLate : Component {
    int lates = 0;
    void LateUpdate() override { ++lates; }
};
struct OnlyStart : Component {
    int starts = 0;
    void Start() override { ++starts; }
};
class HiddenUpdate : public Component {
public:
    int updates = 0;

private:
    void Update() override { ++updates; }
};
struct InheritsHiddenUpdate : HiddenUpdate {};

TEST_F(FramePasses, HooksAreCalledWhateverWayTheTypeDeclaresThem) {
    static_assert(Component::FrameHooksOf<Component>() == 0);
    static_assert(Component::FrameHooksOf<OnlyLate>() == Component::kLateUpdateHook);
    static_assert(Component::FrameHooksOf<InheritsHiddenUpdate>() & Component::kUpdateHook);

    GameObject* o = GameObject::Create("O");
    auto* late = o->AddComponent<OnlyLate>();
    auto* start = o->AddComponent<OnlyStart>();
    auto* hidden = o->AddComponent<InheritsHiddenUpdate>();
    Engine::Step(0.25f);
    Engine::Step(0.25f);
    EXPECT_EQ(late->lates, 2);
    EXPECT_EQ(start->starts, 1);
    EXPECT_EQ(hidden->updates, 2);

    o->SetActive(false);
    Engine::Step(0.25f);
    o->SetActive(true);
    Engine::Step(0.25f);
    EXPECT_EQ(late->lates, 3);
    EXPECT_EQ(start->starts, 1);
    EXPECT_EQ(hidden->updates, 3);
}

// Destroys its own object and every other one it knows from Update: the lists lose
// members they are walking, and the memory goes at the end of the frame.
class Wrecker : public Component {
public:
    std::vector<GameObject*> victims;
    int* updates = nullptr;
    void Update() override {
        ++*updates;
        for (GameObject* v : victims) Destroy(v);
        victims.clear();
    }
};

TEST_F(FramePasses, DestroyingManyObjectsFromInsideThePassVisitsNoneOfThem) {
    int updates = 0;
    std::vector<Wrecker*> wreckers;
    for (int i = 0; i < 50; ++i) {
        auto* w = GameObject::Create("W" + std::to_string(i))->AddComponent<Wrecker>();
        w->updates = &updates;
        wreckers.push_back(w);
    }
    Engine::Step(0.25f);
    ASSERT_EQ(updates, 50);
    // The 10th destroys itself, every object after it and the five before it.
    for (int i = 4; i < 50; ++i) wreckers[9]->victims.push_back(wreckers[i]->gameObject());
    updates = 0;
    Engine::Step(0.25f);
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(GameObject::All().size(), 4u);
    updates = 0;
    Engine::Step(0.25f);
    EXPECT_EQ(updates, 4);
}

// Any sequence of activity changes and moves leaves each object's cached flag equal to
// what its own flag and its ancestors' say.
TEST(ActiveInHierarchy, CachedFlagFollowsEveryChangeOfActivityAndParent) {
    std::mt19937 rng(44);
    std::vector<GameObject*> objects;
    for (int i = 0; i < 60; ++i) {
        GameObject* parent = objects.empty() || rng() % 5 == 0 ? nullptr : objects[rng() % objects.size()];
        objects.push_back(GameObject::Create("O" + std::to_string(i), parent));
    }
    auto climbed = [](const GameObject* o) {
        for (; o; o = o->parent())
            if (!o->activeSelf()) return false;
        return true;
    };
    for (int step = 0; step < 3000; ++step) {
        GameObject* o = objects[rng() % objects.size()];
        switch (rng() % 3) {
            case 0:
            case 1: o->SetActive(!o->activeSelf()); break;
            default:
                o->SetParent(rng() % 6 == 0 ? nullptr : objects[rng() % objects.size()]);  // cycles are refused
                break;
        }
        for (GameObject* x : objects) ASSERT_EQ(x->activeInHierarchy(), climbed(x)) << "step " << step;
    }
}

// Hooks that run while a subtree changes see the new state everywhere in it.
class Watcher : public Probe {
public:
    GameObject* watched = nullptr;
    void OnDisable() override { Journal().push_back(watched->activeInHierarchy() ? "sees active" : "sees inactive"); }
};

TEST(ActiveInHierarchy, HooksOfADeactivatedTreeSeeTheWholeTreeInactive) {
    TakeJournal();
    GameObject* root = GameObject::Create("Root");
    GameObject* first = GameObject::Create("First", root);
    GameObject* deep = GameObject::Create("Deep", GameObject::Create("Mid", root));
    first->AddComponent<Watcher>()->watched = deep;
    TakeJournal();
    root->SetActive(false);
    EXPECT_EQ(TakeJournal(), (Lines{"sees inactive"}));
    EXPECT_FALSE(deep->activeInHierarchy());
    Destroy(root);
    EXPECT_FALSE(first->activeInHierarchy());
}

}  // namespace
