#pragma once
// A server reward converted for crediting: an amount of a currency or one item.
#include <memory>
#include <string>

#include "model/items/Item.h"

enum ServerRewardEnum : int {
    CURRENCY_GEM = 0,
    CURRENCY_GOLD = 1,
    CURRENCY_SOUL = 2,
    ITEM_EQUIPMENT = 3,
    ITEM_STONE = 4,
    ITEM_PROP = 5,
};

struct ServerReward {
    std::string title;
    std::string msg;
    ServerRewardEnum rewardType = CURRENCY_GEM;
    int currency_Value = 0;
    // The item to credit; the inventory takes it when the reward is consumed.
    std::unique_ptr<Item> item;
    // A copy of the item for its page: the credited one may merge into a stack.
    std::unique_ptr<Item> shownItem;
    bool consumed = false;
    // Why the reward's content does not read (empty when it reads); such a reward is
    // never credited.
    std::string error;

    bool IsItem() const { return rewardType >= ITEM_EQUIPMENT && rewardType <= ITEM_PROP; }
    bool IsReadable() const { return error.empty(); }
};
