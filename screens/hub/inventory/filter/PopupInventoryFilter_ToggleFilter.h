#pragma once
// A filter page of tick boxes over row ids (equipment types, rarities): the ids of the
// ticked boxes pass, and id 0 always does.
#include <cstdint>
#include <vector>

#include "screens/hub/inventory/filter/PopupInventoryFilter_FilterTab.h"

class PopupInventoryFilter_Toggle;

class PopupInventoryFilter_ToggleFilter : public PopupInventoryFilter_FilterTab {
public:
    std::vector<PopupInventoryFilter_Toggle*> toggles;
    std::vector<bool> cacheToggles;

    void Init() override;
    void DoReset() override;
    void CacheCurrentState() override;
    void RevertState() override;
    bool IsNarrowing() const override;  // a box is unticked

    // Bit 0 always set, then bit (value mod 32) of every ticked box.
    uint32_t GetBitCheck() const;
    static bool Passes(uint32_t mask, int id);
};

class PopupInventoryFilter_EquipmentTypeFilter : public PopupInventoryFilter_ToggleFilter {
public:
    bool CheckTypeMatch(int type) const { return Passes(GetBitCheck(), type); }
    // Equipment whose type fails is removed; other kinds pass.
    void DoFilterItems(std::vector<Item*>& items) override;
};

class ItemRarity;

class PopupInventoryFilter_RarityFilter : public PopupInventoryFilter_ToggleFilter {
public:
    bool CheckRarityMatch(const ItemRarity* rarity) const;
    // Equipment by its own rarity, stones and props by their definition's; shards pass.
    void DoFilterItems(std::vector<Item*>& items) override;
};
