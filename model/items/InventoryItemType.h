#pragma once
// Kind selector of the inventory's list queries.
namespace InventoryItemType {
constexpr int ALL = 0;
constexpr int EQUIPMENT = 1;
constexpr int STONE = 2;
constexpr int SHARD = 3;
constexpr int PROP = 4;
constexpr int JEWEL = 5;
}  // namespace InventoryItemType
