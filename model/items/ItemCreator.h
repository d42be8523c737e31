#pragma once
// The free pool of item objects, one first-in first-out list per kind. Generation
// takes objects from here and the inventory gives them back when items leave.
// An object handed out is as new in every field (id 0, position 0, no lock, no
// properties), so a new drop never inherits an old item's state.
#include <deque>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "core/utils/IUtils.h"
#include "model/items/Equipment.h"
#include "model/items/Jewel.h"
#include "model/items/Prop.h"
#include "model/items/Shard.h"
#include "model/items/Stone.h"

class ItemCreator : public IUtils {
public:
    // The registered pool (the utility registry creates it).
    static ItemCreator* Get();

    template <class T>
    std::unique_ptr<T> GetItem() {
        if constexpr (std::is_same_v<T, Equipment>)
            return Take(equipPool);
        else if constexpr (std::is_same_v<T, Stone>)
            return Take(stonePool);
        else if constexpr (std::is_same_v<T, Shard>)
            return Take(shardPool);
        else if constexpr (std::is_same_v<T, Prop>)
            return Take(propPool);
        else if constexpr (std::is_same_v<T, Jewel>)
            return Take(jewelPool);
        else
            return nullptr;
    }

    // By the object's actual kind; its id becomes 0. Other kinds are dropped.
    void AddItemToPool(std::unique_ptr<Item> item);

    std::size_t PooledCount() const {
        return equipPool.size() + stonePool.size() + shardPool.size() + propPool.size() + jewelPool.size();
    }

    std::deque<std::unique_ptr<Equipment>> equipPool;
    std::deque<std::unique_ptr<Stone>> stonePool;
    std::deque<std::unique_ptr<Shard>> shardPool;
    std::deque<std::unique_ptr<Prop>> propPool;
    std::deque<std::unique_ptr<Jewel>> jewelPool;

private:
    template <class T>
    static std::unique_ptr<T> Take(std::deque<std::unique_ptr<T>>& pool) {
        if (pool.empty()) return std::make_unique<T>();
        std::unique_ptr<T> item = std::move(pool.front());
        pool.pop_front();
        *item = T();
        return item;
    }
    template <class T>
    static bool Put(std::unique_ptr<Item>& item, std::deque<std::unique_ptr<T>>& pool) {
        if (typeid(*item) != typeid(T)) return false;
        item->id = 0;
        pool.emplace_back(static_cast<T*>(item.release()));
        return true;
    }
};
