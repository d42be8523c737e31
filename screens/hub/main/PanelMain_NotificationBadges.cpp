/*
 * Ties one badge mark to a registry under its key: the element registers once, shows itself for a
 * positive count and withdraws when destroyed.
 */
#include "screens/hub/main/PanelMain_NotificationBadges.h"

#include "core/systems/GameSystem.h"
#include "core/ui/ExtensionClass.h"
#include "core/ui/NotificationBadges.h"

NotificationBadges* PanelMain_NotificationBadges::Registry() const {
    return registry ? registry : GameSystem::Badges();
}

// An empty key never registers. The added_ flag stops a second registration and turns a repeated
// DestroyElement into a no-op.
void PanelMain_NotificationBadges::InitElement() {
    if (badge_key.empty() || added_) return;
    if (NotificationBadges* badges = Registry()) {
        badges->AddReceiveElement(this);
        added_ = true;
    }
}

void PanelMain_NotificationBadges::RefreshElement() {
    if (badge_key.empty()) return;
    if (NotificationBadges* badges = Registry()) SendBadgeNumb(badges->GetBadgeCount(badge_key));
}

void PanelMain_NotificationBadges::SendBadgeNumb(int numb) { ExtensionClass::SetActiveSelf(gameObject(), numb > 0); }

void PanelMain_NotificationBadges::DestroyElement() {
    if (!added_) return;
    if (NotificationBadges* badges = Registry()) badges->RemoveReceiveElement(this);
    added_ = false;
}
