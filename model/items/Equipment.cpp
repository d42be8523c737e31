/*
 * Derives numbers from level, grade, definition and rolled properties, giving 0 where a needed row
 * is absent.
 */
#include "model/items/Equipment.h"

#include "model/data/items/EquipmentType.h"

int Equipment::GetILevel() const {
    if (!grade) return 0;
    // Level 1 at grade value 1 gives 0; level 5 at grade value 3 gives 24.
    return level + 10 * grade->GradeValue() - 11;
}

int Equipment::TypeId() const {
    if (!data) return 0;
    const EquipmentType* type = data->GetEquipmentType();
    return type ? type->Id() : 0;
}

uint16_t Equipment::GetPropertyValue(int propertyId, const Properties& arr) {
    // Wraps at 65536: 65530 + 10 gives 4.
    uint16_t sum = 0;
    for (const ItemPropertyValue& value : arr) {
        // Modulo 2^16 in unsigned arithmetic: a saved value near the int range cannot overflow.
        if (value.property && value.property->Id() == propertyId)
            sum = static_cast<uint16_t>(sum + static_cast<uint16_t>(value.value));
    }
    return sum;
}
