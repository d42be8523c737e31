#pragma once
// The base of every item the player owns or is about to own.
#include <cstdint>

#include "core/serializers/SerializeUnit.h"
#include "model/data/items/ItemEnums.h"

class Item : public SerializeUnit {
public:
    // 0 while the item is not held by the inventory.
    int Id() const { return id; }
    void SetId(int value) { id = value; }
    // ItemPositionEnum: 0 not placed, 1 in the bag, 2 worn.
    uint8_t Position() const { return position; }
    void SetPosition(uint8_t value) { position = value; }
    bool Sellable() const { return sellable; }
    void SetSellable(bool value) { sellable = value; }
    bool IsLocked() const { return isLocked; }
    void SetIsLocked(bool value) { isLocked = value; }

    // Sell prices come from the item drawer; no kind overrides these.
    virtual int GoldPrice() const { return 0; }
    virtual int GemPrice() const { return 0; }

    int id = 0;
    uint8_t position = ItemPositionEnum::INVALID;
    bool sellable = false;
    bool isLocked = false;
};

// An item bound to its definition (a shared static-data row, never owned).
template <class T>
class ItemFromData : public Item {
public:
    using DataType = T;
    T* Data() const { return data; }
    void SetData(T* value) { data = value; }

    T* data = nullptr;
};

template <class T>
class UnstackableItem : public ItemFromData<T> {};
