#pragma once
// The gold an item sells for: one rule that the item cards show and the sale pays, so
// a card can never promise what the sale does not pay.
//
// Current rule: equipment BaseCost + item level × CostPerLevel; a stone, a prop or a
// shard BaseCost × Quantity; no item, no definition or any other kind 0. A shard is
// priced like the other stacks: the drawer's rule is the one the sale is meant to
// follow, and a shard's definition carries a gold value for exactly this. (Nothing in
// the game creates shards today, so no player has ever been paid 0 for one.)
//
// The first-generation item tabs sell with the classic caps: the item level counts up
// to 99 and a stack only up to its definition's MaxQuantity.
//
// Computed in 64 bits and kept within 0 … INT_MAX: data at its limits cannot wrap, and
// a sale never takes gold (a broken save can hold a negative level or quantity).
class Item;

namespace ItemPrice {
enum class Rule { Current, Classic };

// The item level the classic tabs count up to.
inline constexpr int CLASSIC_LEVEL_CAP = 99;

int Sale(const Item* item, Rule rule = Rule::Current);
inline int ClassicSale(const Item* item) { return Sale(item, Rule::Classic); }
}  // namespace ItemPrice
