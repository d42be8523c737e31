/*
 * Stores counts by key and pushes them to the registered widgets on a timer. Init creates an
 * object whose helper counts down each frame and then calls RefreshBadges. SetBadge changes only
 * the stored number, so widgets learn of it at the next refresh.
 */
#include "core/ui/NotificationBadges.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"

void NotificationBadges::BadgeHelper::Init(NotificationBadges* registry) {
    badge = registry;
    current_refreshTime = registry ? registry->refresh_Time : 0;
}

void NotificationBadges::BadgeHelper::Update() {
    if (!badge) return;
    // Tested before the countdown, so the refresh comes in the frame after the time has run out.
    if (current_refreshTime <= 0) {
        current_refreshTime = badge->refresh_Time;
        badge->RefreshBadges();
    } else {
        current_refreshTime -= Time::deltaTime();
    }
}

NotificationBadges::~NotificationBadges() {
    // The refresher must not outlive the registry it points at.
    if (BadgeHelper* h = helper_.get()) h->badge = nullptr;
}

void NotificationBadges::Init() {
    badges.clear();
    GameObject* object = GameObject::Create("NotificationBadges");
    auto* h = object->AddComponent<BadgeHelper>();
    h->Init(this);
    DontDestroyOnLoad(object);
    helper_ = h;
    // Widgets must register after Init, since it empties the list.
    receives.clear();
}

int NotificationBadges::GetBadgeCount(const std::string& key) const {
    auto it = badges.find(key);
    return it == badges.end() ? 0 : it->second;
}

void NotificationBadges::SetBadge(const std::string& key, int numb) { badges[key] = numb; }

void NotificationBadges::AddReceiveElement(BadgeReceiveElement* element) {
    // Ignores null and repeats, so a widget gets its count once per refresh.
    if (element && std::find(receives.begin(), receives.end(), element) == receives.end()) receives.push_back(element);
}

// The list holds raw pointers, so a widget has to be removed before it is destroyed.
void NotificationBadges::RemoveReceiveElement(BadgeReceiveElement* element) { std::erase(receives, element); }

void NotificationBadges::CollectBadgeIntoElement(BadgeReceiveElement* element) const {
    if (element) element->SendBadgeNumb(GetBadgeCount(element->badgeKey()));
}

void NotificationBadges::RefreshBadges() const {
    // A widget may register or remove receivers while it handles its count, which would invalidate
    // a loop over the list itself.
    auto copy = receives;
    for (BadgeReceiveElement* element : copy) CollectBadgeIntoElement(element);
}
