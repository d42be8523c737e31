#pragma once
// What a series of first-generation duels collects before it is paid: experience, gold,
// gems, souls and items, added fight by fight. It owns its items until they are paid
// into the inventory or handed back to the item pool.
#include <memory>
#include <vector>

class HeroInventory;
class Item;
class MonsterData;

class CombatReward {
public:
    int expAdd = 0, goldAdd = 0, gemAdd = 0, soulAdd = 0;
    std::vector<std::unique_ptr<Item>> items;

    CombatReward();
    ~CombatReward();
    CombatReward(const CombatReward&) = delete;
    CombatReward& operator=(const CombatReward&) = delete;

    // Amounts to 0 and the list emptied (its items are dropped, not pooled).
    void Clear();
    void AddExp(int value);
    void AddGold(int value);
    void AddGem(int value);
    void AddSoul(int value);
    // A stone merges into the last listed stone of its definition while that one is
    // below its maximum; the surplus, if any, is appended.
    void AddItem(std::unique_ptr<Item> item);

    // One won fight: a roll on each of the monster's normal chests with the worn magic
    // find, experience and gold raised by the worn bonuses, the monster's gems, and one
    // soul when the hero is at most 20 levels above the monster.
    void AddFightRewards(const MonsterData& monster, const HeroInventory* inventory, int heroLevel, int monsterLevel);
    // A lost fight: every item back to the free pool of its kind, then Clear.
    void DropToPool();
};
