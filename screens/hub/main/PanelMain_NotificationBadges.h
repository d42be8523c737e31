#pragma once
// A badge mark of the hub: its own object is shown while the count of badge_key is
// above 0.
#include <string>

#include "core/ui/BadgeReceiveElement.h"
#include "core/ui/ComponentElement.h"

class NotificationBadges;

class PanelMain_NotificationBadges : public ComponentElement, public BadgeReceiveElement {
public:
    std::string badge_key;
    // The badge registry; the game system's when left empty.
    NotificationBadges* registry = nullptr;

    std::string badgeKey() const override { return badge_key; }
    void SendBadgeNumb(int numb) override;
    void InitElement() override;
    void RefreshElement() override;
    void DestroyElement() override;

protected:
    void OnDestroy() override { DestroyElement(); }

private:
    NotificationBadges* Registry() const;
    bool added_ = false;
};
