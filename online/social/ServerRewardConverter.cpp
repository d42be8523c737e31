/*
 * Picks the reward type from the message's type word, then reads the content as an amount or as an
 * item. Failures are not thrown or logged here: they are written to the reward's error, which the
 * caller tests through IsReadable. Title and text are copied first, so a refused reward carries
 * them too.
 */
#include "online/social/ServerRewardConverter.h"

#include "model/items/Equipment.h"
#include "model/items/ItemSerializer.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"
#include "platform/text/TextFormat.h"

namespace {

// "250" sets currency_Value to 250 and "0" is accepted too. On an error the value keeps its
// default of 0.
void ReadAmount(const std::string& content, ServerReward& reward) {
    int amount = 0;
    if (!Str::TryParseInt(content, amount)) {
        reward.error = "amount \"" + content + "\" is not a whole number";
    } else if (amount < 0) {
        reward.error = "amount " + content + " is negative";
    } else {
        reward.currency_Value = amount;
    }
}

// Parses the text twice to get two separate objects, one for the inventory to take and one for the
// page to draw. The reward ends up with both or with neither.
template <class Parse>
void ReadItem(const std::string& content, ServerReward& reward, Parse parse) {
    std::string why;
    reward.item = parse(content, &why);
    if (reward.item) reward.shownItem = parse(content, nullptr);
    if (!reward.item || !reward.shownItem) {
        reward.item.reset();
        reward.shownItem.reset();
        reward.error = "item \"" + content + "\" does not read: " + why;
    }
}

}  // namespace

ServerReward ServerRewardConverter::GetServerReward(const ServerRewardMsg& msg) const {
    // rewardType starts as CURRENCY_GEM and keeps that value for an unknown type word, so it means
    // nothing until IsReadable has been tested.
    ServerReward reward;
    reward.title = msg.title;
    reward.msg = msg.msg;
    ItemSerializer* serializer = ItemSerializer::Get();
    const auto strict = ItemSerializer::Mode::Strict;
    if (msg.type == "gold") {
        reward.rewardType = CURRENCY_GOLD;
        ReadAmount(msg.content, reward);
    } else if (msg.type == "gem") {
        reward.rewardType = CURRENCY_GEM;
        ReadAmount(msg.content, reward);
    } else if (msg.type == "soul") {
        reward.rewardType = CURRENCY_SOUL;
        ReadAmount(msg.content, reward);
    } else if (msg.type == "equip" || msg.type == "stone" || msg.type == "prop") {
        // Tested only for items, so currencies still convert when there is no item reader.
        if (!serializer) {
            reward.error = "no item reader";
            return reward;
        }
        if (msg.type == "equip") {
            reward.rewardType = ITEM_EQUIPMENT;
            // The declared return type turns the specific item pointer into one to Item, so
            // ReadItem can assign it whichever kind was parsed.
            ReadItem(msg.content, reward, [&](const std::string& t, std::string* e) -> std::unique_ptr<Item> {
                return serializer->DeserializeEquipment(t, e, strict);
            });
        } else if (msg.type == "stone") {
            reward.rewardType = ITEM_STONE;
            ReadItem(msg.content, reward, [&](const std::string& t, std::string* e) -> std::unique_ptr<Item> {
                return serializer->DeserializeStone(t, e, strict);
            });
        } else {
            reward.rewardType = ITEM_PROP;
            ReadItem(msg.content, reward, [&](const std::string& t, std::string* e) -> std::unique_ptr<Item> {
                return serializer->DeserializeProp(t, e, strict);
            });
        }
    } else {
        // A kind this game does not know (a later one, "ruby"): the server marks it
        // delivered all the same, so it is kept aside like any reward that does not read.
        reward.error = "type \"" + msg.type + "\" is not a reward this game knows";
    }
    return reward;
}
