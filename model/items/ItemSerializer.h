#pragma once
// The save strings of items: one line of text per equipment, stone or prop.
//
// Equipment: ten fields "data,id,locked,position,level,grade,rarity,repair,durability,
// sellable", then ";" base list ";" enchant list ";" extra list, each list a flat
// "propertyId,value,..." sequence (the empty text when empty).
// Stone and prop: "data,id,locked,position,quantity,sellable".
//
// Reading, as the game always did: an unknown definition, rarity or property leaves
// that reference empty, an unknown grade value gives the first grade, and a flag is
// true only for 1. Fields after the tenth (the sixth for stacks), sections after the
// fourth and an unpaired last number of a property list are ignored. A text that is
// not in the format (missing field or section, not a whole number, a byte out of
// 0..255) gives null and a reason.
//
// The strict reading is for stored and downloaded items: it also refuses unknown
// references and grade values, positions other than 0, 1, 2, flags other than 0, 1
// and quantities below 1, so that such a line can be kept aside instead of held.
// Everything the lenient reading ignores, it ignores too.
#include <memory>
#include <string>
#include <string_view>

#include "core/utils/IUtils.h"

class Equipment;
class Stone;
class Prop;

class ItemSerializer : public IUtils {
public:
    enum class Mode { Lenient, Strict };

    std::string SerializeEquipment(const Equipment& item);
    std::string SerializeStone(const Stone& item);
    std::string SerializeProp(const Prop& item);

    // Appending forms, for joining long lists without copies.
    void AppendEquipment(const Equipment& item, std::string& out) const;
    void AppendStone(const Stone& item, std::string& out) const;
    void AppendProp(const Prop& item, std::string& out) const;

    std::unique_ptr<Equipment> DeserializeEquipment(std::string_view text, std::string* error = nullptr,
                                                    Mode mode = Mode::Lenient) const;
    std::unique_ptr<Stone> DeserializeStone(std::string_view text, std::string* error = nullptr,
                                            Mode mode = Mode::Lenient) const;
    std::unique_ptr<Prop> DeserializeProp(std::string_view text, std::string* error = nullptr,
                                          Mode mode = Mode::Lenient) const;

    // Whether an item can be written: its definition (and for equipment its grade,
    // rarity and every property) is set. Saving leaves out items that cannot.
    static bool CanWrite(const Equipment& item);
    template <class Stack>
    static bool CanWriteStack(const Stack& item) {
        return item.Data() != nullptr;
    }

    // The registered instance (created by the utility registry).
    static ItemSerializer* Get();
    // Plugs the item serializer and the item pool into the utility registry.
    static void RegisterUtilities();

private:
    std::string builder_;
};
