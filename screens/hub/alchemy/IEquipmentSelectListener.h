#pragma once
// Told whenever the alchemy list's selection changes (null when nothing is selected).
class Equipment;

class IEquipmentSelectListener {
public:
    virtual ~IEquipmentSelectListener() = default;
    virtual void OnSelect(Equipment* equip) = 0;
};
