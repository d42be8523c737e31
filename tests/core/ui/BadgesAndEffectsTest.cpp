/*
 * Covers the badge counters that are pushed to widgets on a timer, and the visual effect
 * dictionaries that lend out pooled copies. Badge counts are stored at once but reach the
 * registered widgets only when the refresher fires, so those tests advance the engine. The effect
 * test starts the VisualSystem first, since a dictionary is then looked up there by its class.
 */
#include <gtest/gtest.h>

#include "core/ui/BaseVisualDictionary.h"
#include "core/ui/NotificationBadges.h"
#include "core/ui/VisualSystem.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "scenes/ui/UISceneParts.h"

namespace {

// Keeps every number it is sent, not just the last, so a test can see how many pushes arrived.
struct Widget : BadgeReceiveElement {
    std::string key;
    std::vector<int> received;
    explicit Widget(std::string k) : key(std::move(k)) {}
    std::string badgeKey() const override { return key; }
    void SendBadgeNumb(int numb) override { received.push_back(numb); }
};

TEST(NotificationBadgesTest, CountsByKey) {
    NotificationBadges badges;
    badges.Init();
    EXPECT_EQ(badges.GetBadgeCount("quests"), 0);
    badges.SetBadge("quests", 2);
    // A new value replaces the old one: 2 then 5 gives 5, not 7, and the key still has a single
    // entry.
    badges.SetBadge("quests", 5);
    EXPECT_EQ(badges.GetBadgeCount("quests"), 5);
    EXPECT_EQ(badges.badges.size(), 1u);
}

TEST(NotificationBadgesTest, PushesToEachWidgetOnceEveryFiveSeconds) {
    NotificationBadges badges;
    badges.Init();
    Widget quests("quests"), mail("mail");
    badges.AddReceiveElement(&quests);
    badges.AddReceiveElement(&quests);  // listed once
    badges.AddReceiveElement(&mail);
    badges.SetBadge("quests", 3);
    Engine::Advance(5.0f, 0.25f);  // the refresher counts down from 5 s
    EXPECT_TRUE(quests.received.empty());
    // Nothing arrives in the first 20 steps; the push comes within the next two. The widget
    // registered twice gets 3 once, and the one whose key has no badge gets 0.
    Engine::Advance(0.5f, 0.25f);
    EXPECT_EQ(quests.received, std::vector<int>{3});
    EXPECT_EQ(mail.received, std::vector<int>{0});
    badges.RemoveReceiveElement(&mail);
    // Long enough for a second push, which reaches only the widget that is still registered.
    Engine::Advance(5.25f, 0.25f);
    EXPECT_EQ(quests.received.size(), 2u);
    EXPECT_EQ(mail.received.size(), 1u);
}

TEST(NotificationBadgesTest, TheRefresherSurvivesASceneLoad) {
    Scenes::Register(0, [] { GameObject::Create("Scene0"); });
    NotificationBadges badges;
    badges.Init();
    // A Ref tests false once its object has been destroyed, so it can be checked after the load,
    // when a raw pointer could not.
    Ref<NotificationBadges::BadgeHelper> helper(badges.helper());
    Scenes::LoadImmediately(0);
    Engine::Advance(0.25f);
    EXPECT_TRUE(helper);
}

// These classes are empty because only their types matter: dictionaries are looked up by class,
// and effects by id and class.
class SparkEffect : public VisualEffect {};
class OtherEffect : public VisualEffect {};
class HitDictionary : public BaseVisualDictionary {};
class UnusedDictionary : public BaseVisualDictionary {};

TEST(VisualEffects, DictionariesRegisterAndPoolTheirEffects) {
    GameObject* system = Instantiate(VisualSystemTemplate());
    system->GetComponent<VisualSystem>()->ForceStart();

    GameObject* o = GameObject::Create("Effects");
    // The dictionary registers when its object becomes active, so the root and the entries are
    // filled in while it is still hidden.
    o->SetActive(false);
    auto* dict = o->AddComponent<HitDictionary>();
    dict->rootPosition = o;
    dict->infos = {{"spark", [](GameObject* p) {
                        GameObject* e = GameObject::Create("Spark", p);
                        e->AddComponent<SparkEffect>();
                        return e;
                    }}};
    o->SetActive(true);
    EXPECT_EQ(VisualSystem::GetVisualEffectDict<HitDictionary>(), dict);
    EXPECT_EQ(VisualSystem::GetVisualEffectDict<UnusedDictionary>(), nullptr);
    // The match is on the exact class: the registered HitDictionary is not returned for its base
    // class.
    EXPECT_EQ(VisualSystem::GetVisualEffectDict<BaseVisualDictionary>(), nullptr);

    EXPECT_EQ(dict->GetEffect<SparkEffect>("smoke"), nullptr);  // no entry for the id
    SparkEffect* first = dict->GetEffect<SparkEffect>("spark");
    ASSERT_TRUE(first);
    first->gameObject()->SetActive(false);  // copies start shown; a hidden copy is free
    EXPECT_EQ(dict->GetEffect<SparkEffect>("spark"), first);
    // Once spawned, the only copy is in use, so the next request has to create another and the
    // list for the id grows to 2.
    first->Spawn(10, 20, 0);
    SparkEffect* second = dict->GetEffect<SparkEffect>("spark");  // every copy busy
    EXPECT_NE(second, first);
    EXPECT_EQ(dict->dicts["spark"].size(), 2u);
    EXPECT_EQ(dict->GetEffect<OtherEffect>("spark"), nullptr);  // not that class
}

}  // namespace
