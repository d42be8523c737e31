/*
 * Runs an equipment item through the rarity, grade and type checks, stopping at the first that
 * fails.
 */
#include "model/items/filters/ItemFilter.h"

#include "model/items/Equipment.h"

bool EquipmentItemFilter::IsItemMatchRequirement(const Equipment& equipment) const {
    if (rarityFilter != -1) {
        const ItemRarity* rarity = equipment.Rarity();
        if (!rarity || !CheckRaritySuitable(rarity->OptionCount())) return false;
    }
    // The window has no accept-all value, so an item without a grade fails here.
    const ItemGrade* grade = equipment.Grade();
    if (!grade || !CheckGradeSuitable(grade->GradeValue())) return false;
    return CheckTypeSuitable(equipment.TypeId());
}
