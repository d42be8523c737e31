#pragma once
// What one series of fights earns before it is paid out. The callers add to the four
// numbers directly. The reward owns its items until TakeItems hands them on.
#include <memory>
#include <vector>

class Item;
class Prop;
class Shard;
class Stone;

class FightingReward {
public:
    FightingReward();
    ~FightingReward();
    FightingReward(const FightingReward&) = delete;
    FightingReward& operator=(const FightingReward&) = delete;

    // Zeros the numbers and empties the list (its items go back to the item pool).
    void ClearRewards();

    // Equipment and shards are appended; a stone (prop) merges into the listed stone
    // (prop) of the same definition, without a cap, or is appended. None and other
    // kinds are ignored (and pooled).
    void AddItem(std::unique_ptr<Item> item);
    void AddItem(std::unique_ptr<Stone> item);
    void AddItem(std::unique_ptr<Prop> item);
    void AddItem(std::unique_ptr<Shard> item);

    const std::vector<std::unique_ptr<Item>>& Items() const { return items; }
    // Hands the listed items to the caller (the inventory) and empties the list.
    std::vector<std::unique_ptr<Item>> TakeItems();

    int gold = 0;
    int gem = 0;
    int soul = 0;
    int exp = 0;
    std::vector<std::unique_ptr<Item>> items;
};
