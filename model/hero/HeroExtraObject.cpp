/*
 * Stores the chest and shop timers with the shop's stock, and converts them to and from one
 * comma-separated text. The constructor fixes the number of slots, and Deserialize fills exactly
 * that many, so the record must be built with the right size before reading. Copies duplicate the
 * items, so two records never share one.
 */
#include "model/hero/HeroExtraObject.h"

#include "core/config/GlobalConfiguration.h"
#include "core/serializers/TextFields.h"

HeroExtraObject::HeroExtraObject() : HeroExtraObject(GlobalConfiguration::Shop().NORMAL_SHOP_REFRESH_AMOUNT()) {}

// A zero or negative count gives no slots; the others start as null, meaning empty.
HeroExtraObject::HeroExtraObject(int shopSlots) { shopItems.resize(shopSlots > 0 ? shopSlots : 0); }

HeroExtraObject::HeroExtraObject(const HeroExtraObject& other) { *this = other; }

HeroExtraObject& HeroExtraObject::operator=(const HeroExtraObject& other) {
    // Without this test, self-assignment would clear the very items it is about to copy.
    if (this == &other) return *this;
    freeChestCount = other.freeChestCount;
    nextFreeChestTime = other.nextFreeChestTime;
    currentChestTime = other.currentChestTime;
    nextNormalShopRefreshTime = other.nextNormalShopRefreshTime;
    currentNormalShopRefreshTime = other.currentNormalShopRefreshTime;
    shopItems.clear();
    // Null entries are copied as null, so empty slots keep their positions.
    for (const auto& item : other.shopItems) shopItems.push_back(item ? std::make_unique<ShopItem>(*item) : nullptr);
    return *this;
}

void HeroExtraObject::Serialize(std::string& builder) const {
    builder += std::to_string(freeChestCount);
    builder += ',';
    builder += std::to_string(nextFreeChestTime);
    builder += ',';
    builder += std::to_string(currentChestTime);
    builder += ',';
    // For the shop the current time comes before the next one, the reverse of the chest times;
    // Deserialize relies on this order.
    builder += std::to_string(currentNormalShopRefreshTime);
    builder += ',';
    builder += std::to_string(nextNormalShopRefreshTime);
    for (const auto& item : shopItems) {
        if (!item) {
            builder += ",0";
            continue;
        }
        builder += ",1,";
        builder += std::to_string(item->item_id);
        builder += ',';
        builder += std::to_string(item->amount);
        builder += ',';
        builder += std::to_string(item->priceTag);
        builder += ',';
        builder += std::to_string(item->priceAmount);
    }
}

// Values are stored as they are read, so after false the record may be partly changed.
bool HeroExtraObject::Deserialize(const std::string& text, std::string* error) {
    const auto f = TextFields::Split(text, ',');
    if (!TextFields::ReadInt(f, 0, freeChestCount, error, "free chest count") ||
        !TextFields::ReadInt64(f, 1, nextFreeChestTime, error, "next free chest time") ||
        !TextFields::ReadInt64(f, 2, currentChestTime, error, "current chest time") ||
        !TextFields::ReadInt64(f, 3, currentNormalShopRefreshTime, error, "current shop time") ||
        !TextFields::ReadInt64(f, 4, nextNormalShopRefreshTime, error, "next shop time"))
        return false;
    // Slots start after the five leading fields and vary in width. For slots "0,1,7,3,1,90" the
    // cursor goes from 5 to 6 past the empty one, then to 11 past item 7.
    std::size_t cursor = 5;
    for (auto& slot : shopItems) {
        int tag = 0;
        if (!TextFields::ReadInt(f, cursor, tag, error, "shop slot")) return false;
        if (tag == 0) {
            slot.reset();
            cursor += 1;
            continue;
        }
        auto item = std::make_unique<ShopItem>();
        if (!TextFields::ReadInt(f, cursor + 1, item->item_id, error, "shop item id") ||
            !TextFields::ReadInt(f, cursor + 2, item->amount, error, "shop amount") ||
            !TextFields::ReadInt(f, cursor + 3, item->priceTag, error, "shop price tag") ||
            !TextFields::ReadInt(f, cursor + 4, item->priceAmount, error, "shop price"))
            return false;
        // The slot is replaced only once all four item fields have been read.
        slot = std::move(item);
        cursor += 5;
    }
    return true;
}
