/*
 * Turns the ticked boxes into a 32-bit mask, once per filter call, and removes the items whose id
 * has no bit in it. The subclasses choose which id of an item is tested. Tick states are cached
 * and restored by position, so the order of toggles must not change between the two.
 */
#include "screens/hub/inventory/filter/PopupInventoryFilter_ToggleFilter.h"

#include <algorithm>

#include "model/data/items/ItemData.h"
#include "model/data/items/ItemRarity.h"
#include "model/items/Equipment.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"
#include "screens/hub/inventory/filter/PopupInventoryFilter_Toggle.h"

void PopupInventoryFilter_ToggleFilter::Init() {
    PopupInventoryFilter_FilterTab::Init();
    // All false until CacheCurrentState runs, so a revert before that would untick every box.
    cacheToggles.assign(toggles.size(), false);
    DoReset();
}

void PopupInventoryFilter_ToggleFilter::DoReset() {
    for (PopupInventoryFilter_Toggle* toggle : toggles)
        if (toggle) toggle->SetIsToggle(true);
}

void PopupInventoryFilter_ToggleFilter::CacheCurrentState() {
    cacheToggles.resize(toggles.size());
    // A null toggle is stored as false rather than skipped, which keeps the positions aligned.
    for (std::size_t i = 0; i < toggles.size(); ++i) cacheToggles[i] = toggles[i] && toggles[i]->IsToggle();
}

void PopupInventoryFilter_ToggleFilter::RevertState() {
    // Boxes added after the caching have no stored state and keep their current one.
    for (std::size_t i = 0; i < toggles.size() && i < cacheToggles.size(); ++i)
        if (toggles[i]) toggles[i]->SetIsToggle(cacheToggles[i]);
}

bool PopupInventoryFilter_ToggleFilter::IsNarrowing() const {
    return std::any_of(toggles.begin(), toggles.end(),
                       [](const PopupInventoryFilter_Toggle* toggle) { return toggle && !toggle->IsToggle(); });
}

uint32_t PopupInventoryFilter_ToggleFilter::GetBitCheck() const {
    // Starting from bit 0 lets id 0 through with no box ticked. With boxes 2 and 5 ticked the
    // result is 1 + 4 + 32 = 37.
    uint32_t mask = 1;
    for (const PopupInventoryFilter_Toggle* toggle : toggles)
        if (toggle && toggle->IsToggle()) mask |= 1u << (static_cast<uint32_t>(toggle->Value()) & 31u);
    return mask;
}

bool PopupInventoryFilter_ToggleFilter::Passes(uint32_t mask, int id) {
    // The id is reduced as in GetBitCheck, which also keeps the shift below 32, where it is
    // defined. Mask 37 passes id 5 (37 >> 5 is 1) and fails id 3 (37 >> 3 is 4, whose low bit is
    // 0).
    return ((mask >> (static_cast<uint32_t>(id) & 31u)) & 1u) != 0;
}

void PopupInventoryFilter_EquipmentTypeFilter::DoFilterItems(std::vector<Item*>& items) {
    const uint32_t mask = GetBitCheck();
    std::erase_if(items, [mask](Item* item) {
        const auto* equip = dynamic_cast<const Equipment*>(item);
        return equip && !Passes(mask, equip->TypeId());
    });
}

bool PopupInventoryFilter_RarityFilter::CheckRarityMatch(const ItemRarity* rarity) const {
    return Passes(GetBitCheck(), rarity ? rarity->Id() : 0);
}

void PopupInventoryFilter_RarityFilter::DoFilterItems(std::vector<Item*>& items) {
    const uint32_t mask = GetBitCheck();
    std::erase_if(items, [mask](Item* item) {
        // A missing rarity is tested as id 0 and so passes.
        if (const auto* equip = dynamic_cast<const Equipment*>(item))
            return !Passes(mask, equip->Rarity() ? equip->Rarity()->Id() : 0);
        // A stone or prop without a definition has no rarity to test and stays in the list.
        if (const auto* stone = dynamic_cast<const Stone*>(item))
            return stone->Data() && !Passes(mask, stone->Data()->RarityId());
        if (const auto* prop = dynamic_cast<const Prop*>(item))
            return prop->Data() && !Passes(mask, prop->Data()->RarityId());
        return false;
    });
}
