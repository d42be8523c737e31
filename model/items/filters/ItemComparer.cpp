/*
 * Reduces each item to one integer key, reading a missing rarity or definition as 0, and orders
 * items by comparing the keys.
 */
#include "model/items/filters/ItemComparer.h"

#include "model/items/Equipment.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"

namespace {

int OptionCountOf(const Equipment& e) { return e.Rarity() ? e.Rarity()->OptionCount() : 0; }

template <class T>
int DataIdOf(const T& item) {
    return item.Data() ? item.Data()->Id() : 0;
}

int Ascending(int x, int y) { return x > y ? 1 : (x < y ? -1 : 0); }

}  // namespace

int ItemEquipmentComparer::Compare(const Equipment& x, const Equipment& y) const {
    // The arguments are swapped to put larger counts first: with 3 options on x and 1 on y,
    // Ascending(1, 3) gives -1, so x comes first.
    return Ascending(OptionCountOf(y), OptionCountOf(x));
}

int ItemStoneComparer::Compare(const Stone& x, const Stone& y) const { return Ascending(DataIdOf(x), DataIdOf(y)); }

int ItemPropComparer::Compare(const Prop& x, const Prop& y) const { return Ascending(DataIdOf(x), DataIdOf(y)); }
