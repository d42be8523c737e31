#pragma once
// Badge counts by text key, pushed to the registered badge widgets every refresh_Time
// seconds by a refresher object that is kept across scene loads.
#include <map>
#include <string>
#include <vector>

#include "core/ui/BadgeReceiveElement.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class NotificationBadges {
public:
    // The refresher component.
    class BadgeHelper : public Component {
    public:
        NotificationBadges* badge = nullptr;
        float current_refreshTime = 0;

        void Init(NotificationBadges* registry);

    protected:
        void Update() override;
    };

    std::map<std::string, int> badges;
    std::vector<BadgeReceiveElement*> receives;
    float refresh_Time = 5.0f;

    NotificationBadges() = default;
    ~NotificationBadges();
    NotificationBadges(const NotificationBadges&) = delete;
    NotificationBadges& operator=(const NotificationBadges&) = delete;

    void Init();
    int GetBadgeCount(const std::string& key) const;
    void SetBadge(const std::string& key, int numb);
    void AddReceiveElement(BadgeReceiveElement* element);
    void RemoveReceiveElement(BadgeReceiveElement* element);
    void CollectBadgeIntoElement(BadgeReceiveElement* element) const;
    void RefreshBadges() const;

    BadgeHelper* helper() const { return helper_.get(); }

private:
    Ref<BadgeHelper> helper_;
};

class NotificationBadgesEnum {};
