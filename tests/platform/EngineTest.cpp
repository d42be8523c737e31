/*
 * Steps the engine by hand and compares the journal that probes, routines, services and scene
 * builders write to, so both the calls and their order are checked. Tests empty the journal after
 * their setup, which leaves only lines from the calls under test.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/EngineHooks.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneProbe.h"
#include "platform/scene/Scenes.h"
#include "platform/time/Time.h"

namespace {

// Records the routine stages and asks for a scene load in its first Update.
class Stager : public Probe {
public:
    void Update() override {
        Probe::Update();
        // Only the first frame asks for the load. The scene is built after the frame's other
        // stages, not inside this call.
        if (Time::frameCount() == 1) Scenes::LoadScene(0);
    }
    Routine Stages() {
        co_await NextFrame{};
        Note("next-frame");
        co_await EndOfFrame{};
        Note("end-of-frame");
    }
};

TEST(EngineFrame, StagesRunInFrameOrder) {
    Scenes::Register(0, [] { Journal().push_back("scene 0 built"); });
    GameObject* s = GameObject::Create("S");
    // Keeps S through the scene load, so it is the one object left at the end.
    DontDestroyOnLoad(s);
    auto* stager = s->AddComponent<Stager>();
    stager->StartRoutine(stager->Stages());
    GameObject* doomed = GameObject::Create("Doomed");
    doomed->AddComponent<Probe>();
    // The delay equals the step below, so the object falls due in that same frame, yet still gets
    // its Start, Update and LateUpdate first.
    Destroy(doomed, 0.25f);
    EngineHooks::AddFrameService("test", [] { Journal().push_back("service"); });
    TakeJournal();

    Engine::Step(0.25f);
    EXPECT_EQ(TakeJournal(),
              (Lines{"service", "S.Start", "Doomed.Start", "S.Update", "Doomed.Update", "S.next-frame", "S.LateUpdate",
                     "Doomed.LateUpdate", "S.end-of-frame", "Doomed.OnDisable", "Doomed.OnDestroy", "scene 0 built"}));
    EXPECT_EQ(Scenes::ActiveSceneIndex(), 0);
    EXPECT_EQ(GameObject::All(), (std::vector<GameObject*>{s}));
}

TEST(EngineFrame, PauseAndQuitReachAwokenComponentsOfActiveObjects) {
    GameObject::Create("A")->AddComponent<Probe>();
    GameObject* hidden = GameObject::Create("Hidden");
    // Inactive before the component is added, so that probe never awakes and hears nothing. "Off"
    // has only its component disabled and is still told.
    hidden->SetActive(false);
    hidden->AddComponent<Probe>();
    GameObject* off = GameObject::Create("Off");
    off->AddComponent<Probe>()->SetEnabled(false);
    TakeJournal();
    Engine::ApplicationPause(true);
    Engine::ApplicationPause(false);
    Engine::ApplicationQuit();
    EXPECT_EQ(TakeJournal(), (Lines{"A.Pause", "Off.Pause", "A.Resume", "Off.Resume", "A.Quit", "Off.Quit"}));
}

Routine Forever() {
    struct Local {
        // The loop never ends, so this line appears only when the suspended routine itself is
        // destroyed.
        ~Local() { Journal().push_back("local~"); }
    } local;
    for (;;) co_await NextFrame{};
}

TEST(EngineFrame, ResetDropsEverythingWithoutGameHooks) {
    GameObject* a = GameObject::Create("A");
    auto* p = a->AddComponent<Probe>();
    p->StartRoutine(Forever());
    Ref<Probe> ref = p;
    Scenes::Register(3, [] {});
    Engine::Advance(1.0f);
    TakeJournal();

    Engine::Reset();
    EXPECT_EQ(TakeJournal(), (Lines{"local~"}));  // routine locals die, no OnDestroy
    EXPECT_FALSE(ref);
    EXPECT_TRUE(GameObject::All().empty());
    EXPECT_FALSE(Scenes::IsRegistered(3));
    EXPECT_EQ(Time::frameCount(), 0);
    // A further step stays silent, which shows that no probe or routine survived the reset.
    Engine::Step(0.25f);
    EXPECT_TRUE(TakeJournal().empty());
}

TEST(EngineFrame, TestIsolationResetRunsThroughEngineHooks) {
    GameObject::Create("Leftover");
    Time::SetTimeScale(4);
    EngineHooks::ResetAll();
    EXPECT_TRUE(GameObject::All().empty());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    GameObject::Create("Again");
    EngineHooks::ResetAll();  // registered again on the next use
    EXPECT_TRUE(GameObject::All().empty());
}

}  // namespace
