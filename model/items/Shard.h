#pragma once
#include "model/data/items/ItemData.h"
#include "model/items/StackableItem.h"

// A stackable shard. Nothing creates shards and they have no save text.
class Shard : public StackableItem<ShardData> {
public:
    int level = 0;  // kept; nothing reads it
};
