#pragma once
// The reward a fight series gathers before it is paid: four 32-bit sums and the rolled
// items, in the order they were rolled (a stone, prop or shard of a definition already
// in the list adds to that entry). Bonus percentages are thousandths (1000 = 100 %).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/items/Item.h"

class SeriesReward {
public:
    int32_t gold = 0;
    int32_t gem = 0;
    int32_t soul = 0;
    int32_t exp = 0;
    std::vector<std::unique_ptr<Item>> items;

    void AddItem(std::unique_ptr<Item> item);
    // All sums to 0 and the item list emptied.
    void ClearRewards();

    // truncate(float(value * (1000 + bonus)) * 0.001f): the product in wrapping 32-bit
    // arithmetic, the scaling in single precision.
    static int32_t WithBonus(int32_t value, int32_t bonusThousandths);
    // 32-bit sums wrap as the game's do.
    static int32_t Add(int32_t a, int32_t b);
};

// The item a won fight rolls from one of the monster's treasure chests: the game's item
// generator when it is plugged in, else nothing. Tests plug in their own roll.
namespace FightItemRoll {
using Roller = std::function<std::unique_ptr<Item>(const std::string& chestCodeId, int magicFind)>;
void SetRoller(Roller roller);
std::unique_ptr<Item> Roll(const std::string& chestCodeId, int magicFind);
}  // namespace FightItemRoll
