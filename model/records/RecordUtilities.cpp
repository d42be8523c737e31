/*
 * Ties the serializer and item pool types to their ids in the utility registry, so that later
 * lookups by id, such as the user manager's for its serializers, can find them.
 */
#include "model/records/RecordUtilities.h"

#include "core/records/GlobalSerializer.h"
#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "model/hero/HeroSerializer.h"
#include "model/items/ItemCreator.h"
#include "model/items/ItemSerializer.h"
#include "model/records/UserSerializer.h"

namespace RecordUtilities {

void Register() {
    // Creators are wiring: they survive engine resets, so once is enough.
    static bool registered = false;
    // The user manager calls this in its constructor and again before its serializer lookups;
    // those repeats end here.
    if (registered) return;
    registered = true;
    UtilsCenter::SetCreator<ItemSerializer>(UtilsId::ITEM_SERIALIZER);
    UtilsCenter::SetCreator<ItemCreator>(UtilsId::ITEM_CREATOR);
    UtilsCenter::SetCreator<UserSerializer>(UtilsId::USER_SERIALIZER);
    UtilsCenter::SetCreator<HeroSerializer>(UtilsId::HERO_SERIALIZER);
    UtilsCenter::SetCreator<GlobalSerializer>(UtilsId::GLOBAL_SERIALIZER);
}

}  // namespace RecordUtilities
