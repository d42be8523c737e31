/*
 * Hands out the registered item pool and files returned items under their exact class; Put empties
 * the pointer only on a match, ending the chain there.
 */
#include "model/items/ItemCreator.h"

#include <typeinfo>

#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "model/items/ItemSerializer.h"

ItemCreator* ItemCreator::Get() {
    ItemSerializer::RegisterUtilities();
    return UtilsCenter::Get<ItemCreator>(UtilsId::ITEM_CREATOR);
}

void ItemCreator::AddItemToPool(std::unique_ptr<Item> item) {
    if (!item) return;
    item->id = 0;
    if (Put(item, equipPool) || Put(item, stonePool) || Put(item, shardPool) || Put(item, propPool) ||
        Put(item, jewelPool))
        return;
}
