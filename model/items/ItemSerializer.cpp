/*
 * Writes equipment, stones and props as separator-joined text and reads them back. Writing appends
 * to a caller's string or to a reused builder; reading splits the text into per-thread scratch
 * lists of views, fills a new item field by field and looks up definitions, grade, rarity and
 * properties by number. The first field that fails ends the read with null and a reason. Field
 * order is fixed by position alone, so each writer and its reader must change together.
 */
#include "model/items/ItemSerializer.h"

#include <string_view>
#include <vector>

#include "core/data/Datas.h"
#include "core/serializers/TextFields.h"
#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/items/Equipment.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"
#include "model/records/RecordUtilities.h"
#include "platform/text/TextFormat.h"

using TextFields::Fail;

namespace {

// Taking long long means that byte fields such as position and repairState are written as numbers
// rather than as characters.
void AppendInt(std::string& out, long long value) { out += std::to_string(value); }

// Properties 3 with value 10 and 7 with value 5 give "3,10,7,5". A missing property is written as
// id 0 and not skipped, so ids and values stay paired.
void AppendList(std::string& out, const Equipment::Properties& list) {
    bool first = true;
    for (const ItemPropertyValue& value : list) {
        if (!first) out += ',';
        first = false;
        AppendInt(out, value.property ? value.property->Id() : 0);
        out += ',';
        AppendInt(out, value.value);
    }
}

// A strict flag is 0 or 1; a lenient one is true only for 1.
using Fields = std::vector<std::string_view>;

// The pieces of the text being read, kept from one text to the next so that reading a
// whole bag does not allocate them again for every line: sections, the first section's
// fields, one property list.
struct Scratch {
    Fields sections, fields, pieces;
};
// One scratch per thread keeps parallel reads apart. Within a thread every read shares it, so its
// contents last only until the same list is split into again. The entries are views into the text
// being read, which must outlive their use.
Scratch& ReadScratch() {
    thread_local Scratch scratch;
    return scratch;
}

// In lenient mode a flag of 2 is accepted and becomes false; in strict mode it is refused. The
// message may use f[i] because ReadInt has already succeeded on that field.
bool ReadFlag(const Fields& f, std::size_t i, bool& out, std::string* error, const char* what,
              ItemSerializer::Mode mode) {
    int value = 0;
    if (!TextFields::ReadInt(f, i, value, error, what)) return false;
    if (mode == ItemSerializer::Mode::Strict && value != 0 && value != 1)
        return Fail(error, std::string(what) + " is not 0 or 1: " + std::string(f[i]));
    out = value == 1;
    return true;
}

// ReadByte sets the range in lenient mode, so a position of 200 is kept there, while strict mode
// stops above HERO_EQUIP.
bool ReadPosition(const Fields& f, std::size_t i, uint8_t& out, std::string* error, ItemSerializer::Mode mode) {
    if (!TextFields::ReadByte(f, i, out, error, "position")) return false;
    if (mode == ItemSerializer::Mode::Strict && out > ItemPositionEnum::HERO_EQUIP)
        return Fail(error, "position is not 0, 1 or 2: " + std::string(f[i]));
    return true;
}

// Reads one flat id,value list, replacing what out held. Empty text is a valid empty list. For
// "3,10,7" there is one pair, 3 with 10, and the 7 only has to be a number. A failure midway
// leaves the earlier pairs in out, so the caller must drop the item, as DeserializeEquipment does.
bool ReadPropertyList(std::string_view text, Equipment::Properties& out, std::string* error,
                      ItemSerializer::Mode mode) {
    out.clear();
    if (text.empty()) return true;
    Fields& pieces = ReadScratch().pieces;
    TextFields::SplitViewsInto(text, ',', pieces);
    auto* properties = Datas::TryGetDict<ItemPropertyDictionary>();
    // An unpaired last number is ignored, as it always was; an unpaired piece that is
    // not a number is damage, and the line is refused like any other damaged piece.
    const std::size_t pairs = pieces.size() / 2;
    if (pieces.size() % 2 == 1) {
        int64_t ignored = 0;
        if (!TextFields::ReadInt64(pieces, pieces.size() - 1, ignored, error, "unpaired last piece")) return false;
    }
    out.reserve(pairs);
    for (std::size_t k = 0; k < pairs; ++k) {
        int propertyId = 0;
        int value = 0;
        if (!TextFields::ReadInt(pieces, 2 * k, propertyId, error, "property id")) return false;
        if (!TextFields::ReadInt(pieces, 2 * k + 1, value, error, "property value")) return false;
        const ItemProperty* property = properties ? properties->Get(propertyId) : nullptr;
        if (!property && mode == ItemSerializer::Mode::Strict)
            return Fail(error, "unknown property id " + std::string(pieces[2 * k]));
        // In lenient mode an unknown id is stored with a null property and its value, so code
        // walking the list must check for null. CanWrite later reports such an item as not
        // writable.
        out.emplace_back(property, value);
    }
    return true;
}

// Shared reader of stones and props; find maps a definition id to the definition of the right
// kind, or to null. For "12,5,0,1,30,1" it gives definition 12, item id 5, unlocked, position 1,
// quantity 30 and sellable. An early return frees the half-filled item, so callers get a complete
// one or null.
template <class Stack, class Find>
std::unique_ptr<Stack> ReadStack(std::string_view text, std::string* error, ItemSerializer::Mode mode, const char* kind,
                                 Find find) {
    Fields& f = ReadScratch().fields;
    TextFields::SplitViewsInto(text, ',', f);
    auto item = std::make_unique<Stack>();
    int dataId = 0;
    if (!TextFields::ReadInt(f, 0, dataId, error, "data id")) return nullptr;
    item->data = find(dataId);
    if (!item->data && mode == ItemSerializer::Mode::Strict) {
        Fail(error, std::string("unknown ") + kind + " definition id " + std::string(f[0]));
        return nullptr;
    }
    if (!TextFields::ReadInt(f, 1, item->id, error, "item id")) return nullptr;
    if (!ReadFlag(f, 2, item->isLocked, error, "locked", mode)) return nullptr;
    if (!ReadPosition(f, 3, item->position, error, mode)) return nullptr;
    if (!TextFields::ReadInt(f, 4, item->quantity, error, "quantity")) return nullptr;
    // Lenient mode lets zero and negative quantities through, so code using such an item cannot
    // count on at least one piece.
    if (mode == ItemSerializer::Mode::Strict && item->quantity < 1) {
        Fail(error, "quantity is below 1: " + std::string(f[4]));
        return nullptr;
    }
    if (!ReadFlag(f, 5, item->sellable, error, "sellable", mode)) return nullptr;
    return item;
}

// Must write the fields in the order ReadStack takes them by index. A missing definition becomes
// id 0, which loses the original id.
template <class Stack>
void AppendStackText(const Stack& item, std::string& out) {
    AppendInt(out, item.data ? item.data->Id() : 0);
    out += ',';
    AppendInt(out, item.id);
    out += item.isLocked ? ",1," : ",0,";
    AppendInt(out, item.position);
    out += ',';
    AppendInt(out, item.quantity);
    out += item.sellable ? ",1" : ",0";
}

}  // namespace

// Writes the ten fields and then the three lists. Missing definition, grade or rarity are written
// as 0, so CanWrite should be asked first if the text has to identify them again.
void ItemSerializer::AppendEquipment(const Equipment& item, std::string& out) const {
    AppendInt(out, item.data ? item.data->Id() : 0);
    out += ',';
    AppendInt(out, item.id);
    out += item.isLocked ? ",1," : ",0,";
    AppendInt(out, item.position);
    out += ',';
    AppendInt(out, item.level);
    out += ',';
    AppendInt(out, item.grade ? item.grade->GradeValue() : 0);
    out += ',';
    AppendInt(out, item.rarity ? item.rarity->Id() : 0);
    out += ',';
    AppendInt(out, item.repairState);
    out += ',';
    AppendInt(out, item.currentDurability);
    out += item.sellable ? ",1" : ",0";
    out += ';';
    AppendList(out, item.baseProperties);
    out += ';';
    // Only the list depends on the check, never the separator. An item with no properties still
    // ends in ";;;", which gives the four sections the reader demands.
    if (item.HasEnchantProperties()) AppendList(out, item.enchantProperties);
    out += ';';
    if (item.HasExtraProperties()) AppendList(out, item.extraProperties);
}

void ItemSerializer::AppendStone(const Stone& item, std::string& out) const { AppendStackText(item, out); }
void ItemSerializer::AppendProp(const Prop& item, std::string& out) const { AppendStackText(item, out); }

std::string ItemSerializer::SerializeEquipment(const Equipment& item) {
    // The builder is a member reused between calls, so one serializer must not run these functions
    // on two threads at once. The result is a copy, and a later call does not change it. The
    // Append functions do not touch the builder.
    builder_.clear();
    AppendEquipment(item, builder_);
    return builder_;
}

std::string ItemSerializer::SerializeStone(const Stone& item) {
    builder_.clear();
    AppendStone(item, builder_);
    return builder_;
}

std::string ItemSerializer::SerializeProp(const Prop& item) {
    builder_.clear();
    AppendProp(item, builder_);
    return builder_;
}

// Splits by ";" first, then the first section by ",". Both lists stay in use together, which is
// why they are separate members of the scratch.
std::unique_ptr<Equipment> ItemSerializer::DeserializeEquipment(std::string_view text, std::string* error,
                                                                Mode mode) const {
    Fields& sections = ReadScratch().sections;
    TextFields::SplitViewsInto(text, ';', sections);
    if (sections.size() < 4) {
        Fail(error, "equipment text has " + std::to_string(sections.size()) + " sections, not 4");
        return nullptr;
    }
    Fields& f = ReadScratch().fields;
    TextFields::SplitViewsInto(sections[0], ',', f);
    auto item = std::make_unique<Equipment>();
    auto* items = Datas::TryGetDict<ItemDataDictionary>();

    int dataId = 0;
    if (!TextFields::ReadInt(f, 0, dataId, error, "data id")) return nullptr;
    // Without an item dictionary every definition counts as unknown: strict mode refuses the text
    // and lenient mode goes on with a null definition.
    item->data = items ? items->GetEquipmentData(dataId) : nullptr;
    if (!item->data && mode == Mode::Strict) {
        Fail(error, "unknown equipment definition id " + std::string(f[0]));
        return nullptr;
    }
    if (!TextFields::ReadInt(f, 1, item->id, error, "item id")) return nullptr;
    if (!ReadFlag(f, 2, item->isLocked, error, "locked", mode)) return nullptr;
    if (!ReadPosition(f, 3, item->position, error, mode)) return nullptr;
    if (!TextFields::ReadInt(f, 4, item->level, error, "level")) return nullptr;

    int gradeValue = 0;
    if (!TextFields::ReadInt(f, 5, gradeValue, error, "grade value")) return nullptr;
    auto* grades = Datas::TryGetDict<ItemGradeDictionary>();
    if (grades) {
        item->grade = grades->GetGradeWithValue(gradeValue);
        // The lookup can answer an unknown value with the first grade, so a null check is not
        // enough. Comparing the value back exposes the substitution, and strict mode refuses it.
        if (mode == Mode::Strict && (!item->grade || item->grade->GradeValue() != gradeValue)) {
            Fail(error, "unknown grade value " + std::string(f[5]));
            return nullptr;
        }
    } else if (mode == Mode::Strict) {
        Fail(error, "no grade table for grade value " + std::string(f[5]));
        return nullptr;
    }

    int rarityId = 0;
    if (!TextFields::ReadInt(f, 6, rarityId, error, "rarity id")) return nullptr;
    auto* rarities = Datas::TryGetDict<ItemRarityDictionary>();
    item->rarity = rarities ? rarities->Get(rarityId) : nullptr;
    if (!item->rarity && mode == Mode::Strict) {
        Fail(error, "unknown rarity id " + std::string(f[6]));
        return nullptr;
    }
    if (!TextFields::ReadByte(f, 7, item->repairState, error, "repair state")) return nullptr;
    if (!TextFields::ReadInt(f, 8, item->currentDurability, error, "durability")) return nullptr;
    if (!ReadFlag(f, 9, item->sellable, error, "sellable", mode)) return nullptr;

    // The sections are still intact here because ReadPropertyList splits into the third scratch
    // list. Splitting into sections there would destroy the lists yet to be read.
    if (!ReadPropertyList(sections[1], item->baseProperties, error, mode)) return nullptr;
    if (!ReadPropertyList(sections[2], item->enchantProperties, error, mode)) return nullptr;
    if (!ReadPropertyList(sections[3], item->extraProperties, error, mode)) return nullptr;
    return item;
}

// The lookup goes through GetStoneData, so an id is accepted in strict mode only if that call
// finds a stone definition for it.
std::unique_ptr<Stone> ItemSerializer::DeserializeStone(std::string_view text, std::string* error, Mode mode) const {
    auto* items = Datas::TryGetDict<ItemDataDictionary>();
    return ReadStack<Stone>(text, error, mode, "stone",
                            [items](int id) { return items ? items->GetStoneData(id) : nullptr; });
}

std::unique_ptr<Prop> ItemSerializer::DeserializeProp(std::string_view text, std::string* error, Mode mode) const {
    auto* items = Datas::TryGetDict<ItemDataDictionary>();
    return ReadStack<Prop>(text, error, mode, "prop",
                           [items](int id) { return items ? items->GetPropData(id) : nullptr; });
}

// Each reference tested here would otherwise be written as 0. Lenient reading can leave null
// properties inside the lists, so every entry is checked and not just the item's own fields.
bool ItemSerializer::CanWrite(const Equipment& item) {
    if (!item.data || !item.grade || !item.rarity) return false;
    for (const ItemPropertyValue& value : item.baseProperties)
        if (!value.property) return false;
    for (const ItemPropertyValue& value : item.enchantProperties)
        if (!value.property) return false;
    for (const ItemPropertyValue& value : item.extraProperties)
        if (!value.property) return false;
    return true;
}

// Registration comes before the lookup on every call, so callers need no set-up step of their own.
ItemSerializer* ItemSerializer::Get() {
    RegisterUtilities();
    return UtilsCenter::Get<ItemSerializer>(UtilsId::ITEM_SERIALIZER);
}

void ItemSerializer::RegisterUtilities() { RecordUtilities::Register(); }
