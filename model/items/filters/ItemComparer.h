#pragma once
// The sort orders of the older inventory tabs. Compare answers negative, zero or
// positive; the call operator is the "x before y" form for std::sort.
class Equipment;
class Stone;
class Prop;

// More extra properties (rarity option count) first; equal counts compare equal.
class ItemEquipmentComparer {
public:
    int Compare(const Equipment& x, const Equipment& y) const;
    bool operator()(const Equipment* x, const Equipment* y) const { return Compare(*x, *y) < 0; }
};

// Ascending definition id.
class ItemStoneComparer {
public:
    int Compare(const Stone& x, const Stone& y) const;
    bool operator()(const Stone* x, const Stone* y) const { return Compare(*x, *y) < 0; }
};

// Ascending definition id.
class ItemPropComparer {
public:
    int Compare(const Prop& x, const Prop& y) const;
    bool operator()(const Prop* x, const Prop* y) const { return Compare(*x, *y) < 0; }
};
