/*
 * Shows the prizes of an open-all in a row of cells. LoadItems draws every prize at once and hides
 * the cells again, and the Reveal routine then switches them on at intervals. The item pointers
 * are used only during LoadItems, so the caller may give the prizes away as soon as it returns.
 */
#include "screens/adventure/chest/PopupChest_OpenMultiply.h"

#include <algorithm>

#include "core/ui/ExtensionClass.h"
#include "core/ui/UISystem.h"
#include "platform/scene/GameObject.h"
#include "screens/hub/items/ItemDrawer.h"

void PopupChest_RewardUI::Load(const Item* item) {
    if (!item) {
        ExtensionClass::SetActiveSelf(gameObject(), false);
        return;
    }
    ExtensionClass::SetActiveSelf(gameObject(), true);
    if (ItemDrawer* drawer = ItemDrawer::Current()) drawer->DrawItemIconElement(item, *this);
}

void PopupChest_OpenMultiply::Open() { ExtensionClass::SetActiveSelf(gameObject(), true); }
void PopupChest_OpenMultiply::Close() { ExtensionClass::SetActiveSelf(gameObject(), false); }

void PopupChest_OpenMultiply::LoadItems(const std::vector<const Item*>& items) {
    // Drawn now, while the prizes are certainly alive, and shown one by one.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (!rewards[i]) continue;
        rewards[i]->Load(i < items.size() ? items[i] : nullptr);
        // Load has just switched the cell on; it is hidden again to wait for its turn.
        ExtensionClass::SetActiveSelf(rewards[i]->gameObject(), false);
    }
    // An earlier reveal is stopped first, so two never run over the same cells. With 15 prizes and
    // 12 cells the new one counts to 12.
    StopRoutine(reveal_);
    reveal_ = StartRoutine(Reveal(static_cast<int>(std::min(items.size(), rewards.size()))));
}

Routine PopupChest_OpenMultiply::Reveal(int count) {
    revealing_ = true;
    UISystem::EnableUIInteractive(false);
    co_await Wait{0.2f};
    for (int i = 0; i < count; ++i) {
        if (!rewards[i]) continue;
        ExtensionClass::SetActiveSelf(rewards[i]->gameObject(), true);
        co_await Wait{0.2f};
    }
    revealing_ = false;
    UISystem::EnableUIInteractive(true);
}

void PopupChest_OpenMultiply::OnDisable() {
    // A reveal cut short (a restart) must not leave the input off.
    if (revealing_) {
        revealing_ = false;
        UISystem::EnableUIInteractive(true);
    }
}
