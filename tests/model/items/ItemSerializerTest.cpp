/*
 * Pins down the text format in which ItemSerializer stores equipment, stones and props. Lines go
 * through the matching Deserialize method in lenient or strict mode, ids in them are resolved
 * against the records that RecordsTest provides as `data`, and the result is written back and
 * compared. Lines broken in form give null in both modes. Lines that are well formed but name
 * something unknown or exceed a game range still read leniently and are refused only by the strict
 * reading.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/items/Equipment.h"
#include "model/items/ItemSerializer.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"
#include "model/items/fixture/RecordsFixture.h"

namespace {

using Mode = ItemSerializer::Mode;

class ItemSerializerTest : public RecordsTest {
protected:
    ItemSerializer& serializer() { return *ItemSerializer::Get(); }
};

}  // namespace

TEST_F(ItemSerializerTest, EveryItemTextRoundTripsByteForByte) {
    // Ten comma fields come first: definition id, item id, locked flag, position, level, grade
    // value, rarity id, repair state, durability, sellable flag. Three sections follow after
    // semicolons, holding base, enchant and extra properties as id,value pairs. So
    // "4,15,9,3;;21,6" means base property 4 worth 15 and 9 worth 3, no enchants, and extra
    // property 21 worth 6. An empty section still needs its semicolon.
    const char* const equipment[] = {
        "12,305,0,1,7,2,3,0,40,1;4,15,9,3;;21,6",  // no enchant, one extra
        "12,1,1,2,1,1,1,1,0,0;;;",                 // no property at all
        "14,9999999,0,1,10,3,6,255,-5,1;0,1;5,2,5,3;1,1,2,2,3,3,4,4,5,5",
        "15,42,1,0,15,1,2,3,2147483647,0;30,-2147483648;;",  // limits, position 0
    };
    for (const char* text : equipment) {
        // Strict mode may only refuse more lines; what it accepts has to come back as the same
        // bytes as in lenient mode.
        for (Mode mode : {Mode::Lenient, Mode::Strict}) {
            std::string error;
            auto item = serializer().DeserializeEquipment(text, &error, mode);
            ASSERT_NE(item, nullptr) << text << ": " << error;
            EXPECT_EQ(serializer().SerializeEquipment(*item), text);
        }
    }
    // Stones and props share a shorter line of six fields: definition id, item id, locked flag,
    // position, quantity, sellable flag. A negative item id and the largest int quantity are legal
    // even in strict mode.
    for (const char* text : {"7,12,1,1,250,0", "8,3,0,2,1,1", "7,-4,0,0,2147483647,1"}) {
        auto stone = serializer().DeserializeStone(text, nullptr, Mode::Strict);
        ASSERT_NE(stone, nullptr) << text;
        EXPECT_EQ(serializer().SerializeStone(*stone), text);
    }
    for (const char* text : {"30,77,0,1,50,1", "30,78,1,2,999,0"}) {
        auto prop = serializer().DeserializeProp(text, nullptr, Mode::Strict);
        ASSERT_NE(prop, nullptr) << text;
        EXPECT_EQ(serializer().SerializeProp(*prop), text);
    }
}

TEST_F(ItemSerializerTest, ReadsEveryFieldIntoTheItem) {
    auto item = serializer().DeserializeEquipment("12,305,0,1,7,2,3,0,40,1;4,15,9,3;;21,6");
    ASSERT_NE(item, nullptr);
    // Pointer equality: the item refers to the shared definition record and does not carry a copy
    // of it.
    EXPECT_EQ(item->Data(), data->Equipment(12));
    EXPECT_EQ(item->Id(), 305);
    EXPECT_FALSE(item->IsLocked());
    EXPECT_EQ(item->Position(), 1);
    EXPECT_EQ(item->Level(), 7);
    EXPECT_EQ(item->Grade()->GradeValue(), 2);
    EXPECT_EQ(item->Rarity()->Id(), 3);
    EXPECT_EQ(item->RepairState(), 0);
    EXPECT_EQ(item->CurrentDurability(), 40);
    EXPECT_TRUE(item->Sellable());
    ASSERT_EQ(item->BaseProperties().size(), 2u);
    EXPECT_EQ(item->BaseProperties()[1].Property()->Id(), 9);
    EXPECT_EQ(item->BaseProperties()[1].Value(), 3);
    EXPECT_FALSE(item->HasEnchantProperties());
    EXPECT_EQ(item->ExtraProperties()[0].Property()->Id(), 21);

    auto stone = serializer().DeserializeStone("7,12,1,1,250,0");
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->Data(), data->StoneDef(7));
    EXPECT_EQ(stone->Id(), 12);
    EXPECT_TRUE(stone->IsLocked());
    EXPECT_EQ(stone->Position(), 1);
    // The stack cap acts when quantity is added, not here, so a saved stack above it keeps its
    // size.
    EXPECT_EQ(stone->Quantity(), 250) << "no cap on reading";
    EXPECT_FALSE(stone->Sellable());
}

TEST_F(ItemSerializerTest, LenientReadingKeepsTheGamesOwnRules) {
    // No mode is passed, and the flag of 2 that strict refuses gets through, so the default
    // reading is the lenient one.
    auto item = serializer().DeserializeEquipment("12,5,2,1,1,1,1,0,0,1;4,15,9,3,8;;");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->IsLocked()) << "a flag of 2 reads false";
    EXPECT_TRUE(item->Sellable());
    EXPECT_EQ(item->BaseProperties().size(), 2u) << "the fifth number is ignored";

    // Definition 99, grade value 7, rarity 42 and property 77 are unknown here. Three of these
    // become null pointers while the grade falls back to the first one. A caller of the lenient
    // reading must therefore test CanWrite before serializing, since a null reference has no id to
    // write.
    auto unknown = serializer().DeserializeEquipment("99,5,0,1,1,7,42,0,0,1;77,1;;");
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->Data(), nullptr);
    EXPECT_EQ(unknown->Rarity(), nullptr);
    EXPECT_EQ(unknown->Grade()->GradeValue(), 1) << "an unknown grade value gives the first grade";
    EXPECT_EQ(unknown->BaseProperties()[0].Property(), nullptr);
    EXPECT_FALSE(ItemSerializer::CanWrite(*unknown));
}

// Lines the text format reads, in both modes or only leniently. `written` is what a
// line that reads is written back as (the ignored parts gone); a strict refusal must
// come with a reason.
TEST_F(ItemSerializerTest, LineCasesReadAsTheFormatSaysAndStrictRefusesOnlyBadReferencesAndRanges) {
    enum Kind { E, S, P };
    struct Case {
        Kind kind;
        const char* text;
        bool strict;          // read by the strict reading too
        // Null marks a line whose lenient item has a missing reference and so cannot be written
        // back.
        const char* written;  // the text written back from the lenient reading
    };
    // Surplus at the end of a line is dropped at three levels: a lone number closing a property
    // section, fields after the last one expected, and sections after the third. Surplus fields
    // and sections are not even parsed, so "77,x" passes there, whereas a leftover piece inside a
    // property section must still be a number.
    const Case cases[] = {
        // Ignored by both readings.
        {E, "12,5,0,1,1,1,1,0,0,1;4,15,9;;", true, "12,5,0,1,1,1,1,0,0,1;4,15;;"},  // unpaired last number
        {E, "12,5,0,1,1,1,1,0,0,1;4;9;21", true, "12,5,0,1,1,1,1,0,0,1;;;"},        // lone numbers
        {E, "12,5,0,1,1,1,1,0,0,1;4,15,9,3,8;5,2,6;21,6,7", true, "12,5,0,1,1,1,1,0,0,1;4,15,9,3;5,2;21,6"},
        {E, "12,5,0,1,1,1,1,0,0,1,77,x;4,15;;", true, "12,5,0,1,1,1,1,0,0,1;4,15;;"},       // extra fields
        {E, "12,5,0,1,1,1,1,0,0,1;4,15;;;", true, "12,5,0,1,1,1,1,0,0,1;4,15;;"},           // a fifth section
        {E, "12,5,0,1,1,1,1,0,0,1;;;21,6;later;x,y", true, "12,5,0,1,1,1,1,0,0,1;;;21,6"},  // more sections
        {S, "7,12,1,1,250,0,9", true, "7,12,1,1,250,0"},
        {S, "7,12,1,1,250,0,,x;y", true, "7,12,1,1,250,0"},
        {P, "30,77,0,1,50,1,1,1", true, "30,77,0,1,50,1"},
        // Refused by the strict reading only: references and ranges the game cannot hold.
        {E, "99,5,0,1,1,1,1,0,0,1;;;", false, nullptr},                              // unknown definition
        {E, "12,5,0,1,1,7,1,0,0,1;;;", false, "12,5,0,1,1,1,1,0,0,1;;;"},            // unknown grade value: the first
        {E, "12,5,0,1,1,1,42,0,0,1;;;", false, nullptr},                             // unknown rarity
        {E, "12,5,0,1,1,1,1,0,0,1;;;77,1", false, nullptr},                          // unknown property
        {E, "12,5,0,1,1,1,1,0,0,1;4,15,77;;", true, "12,5,0,1,1,1,1,0,0,1;4,15;;"},  // ...not in the ignored piece
        {E, "12,5,2,1,1,1,1,0,0,1;;;", false, "12,5,0,1,1,1,1,0,0,1;;;"},            // flag 2 (reads false)
        {E, "12,5,0,1,1,1,1,0,0,-1;;;", false, "12,5,0,1,1,1,1,0,0,0;;;"},
        {E, "12,5,0,3,1,1,1,0,0,1;;;", false, "12,5,0,3,1,1,1,0,0,1;;;"},  // position 3
        {S, "7,12,1,1,0,0", false, "7,12,1,1,0,0"},                        // quantity 0
        {S, "7,12,1,1,-3,0", false, "7,12,1,1,-3,0"},
        {S, "9,12,1,1,5,0", false, nullptr},  // no such stone
        {S, "7,12,1,4,5,0", false, "7,12,1,4,5,0"},
        {S, "7,12,1,1,5,2", false, "7,12,1,1,5,0"},
        {P, "7,12,1,1,5,0", false, nullptr},  // a stone id is no prop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        for (Mode mode : {Mode::Lenient, Mode::Strict}) {
            std::string error;
            // Stays empty when nothing could be read or written, which is what a null expectation
            // is compared with below.
            std::string written;
            bool read = false;
            if (c.kind == E) {
                auto item = serializer().DeserializeEquipment(c.text, &error, mode);
                // The assignment records the outcome for the checks below, and the && keeps a null
                // item from being dereferenced.
                if ((read = item != nullptr) && ItemSerializer::CanWrite(*item))
                    written = serializer().SerializeEquipment(*item);
            } else if (c.kind == S) {
                auto item = serializer().DeserializeStone(c.text, &error, mode);
                // A stone or prop line refers to one record only, its definition, so testing
                // Data() does the job that CanWrite does for equipment.
                if ((read = item != nullptr) && item->Data()) written = serializer().SerializeStone(*item);
            } else {
                auto item = serializer().DeserializeProp(c.text, &error, mode);
                if ((read = item != nullptr) && item->Data()) written = serializer().SerializeProp(*item);
            }
            if (mode == Mode::Lenient) {
                EXPECT_TRUE(read) << error;
                EXPECT_EQ(written, c.written ? c.written : "");
            } else {
                EXPECT_EQ(read, c.strict) << error;
                // The message is filled exactly when the strict reading refuses. `error` is
                // declared anew for each mode, so nothing is left over from the lenient pass.
                EXPECT_EQ(error.empty(), c.strict);
                // Lines refused by strict may have a null `written`, and comparing a std::string
                // with a null char pointer is undefined behaviour.
                if (c.strict) {
                    EXPECT_EQ(written, c.written);
                }
            }
        }
    }
}

TEST_F(ItemSerializerTest, TextsOutOfFormatGiveNoItemInEitherMode) {
    // These break the form itself, so leniency does not help. Position and repair state must fit 0
    // to 255: position 256 fails here in both modes, while position 3 fits the byte and is refused
    // by strict alone.
    const char* const equipment[] = {
        "",
        "12,5,0,1,1,1,1,0,0,1",        // no property sections
        "12,5,0,1,1,1,1,0,0;;;",       // nine fields
        "12,5,0,1,x,1,1,0,0,1;;;",     // not a number
        "12,5,0,1,1.5,1,1,0,0,1;;;",   // not a whole number
        "12,5,0,256,1,1,1,0,0,1;;;",   // position out of byte range
        "12,5,0,1,1,1,1,-1,0,1;;;",    // repair state out of byte range
        "12,5,0,1,1,1,1,0,0,1;4,a;;",  // property value not a number
        // A damaged unpaired last piece: only an unpaired number is ignored.
        "12,5,0,1,1,1,1,0,0,1;4,15,x;;",
        "12,5,0,1,1,1,1,0,0,1;4,15,7a;;",
        "12,5,0,1,1,1,1,0,0,1;4,15,;;",
        "12,5,0,1,1,1,1,0,0,1;;;21,6,\x01",
        "12,5,0,1,1,1,1,0,0,1;;;-",
        "12,99999999999,0,1,1,1,1,0,0,1;;;",  // beyond 32 bits
        " 12,5,0,1,1,1,1,0,0,1;;;",
    };
    for (const char* text : equipment) {
        for (Mode mode : {Mode::Lenient, Mode::Strict}) {
            std::string error;
            EXPECT_EQ(serializer().DeserializeEquipment(text, &error, mode), nullptr) << text;
            EXPECT_FALSE(error.empty()) << text;
        }
    }
    // Too few fields, a plus sign and an exponent are all refused. Definition 7 is no prop, yet a
    // lenient prop reading tolerates that, so the null result for props comes from the form of the
    // text.
    for (const char* text : {"", "7,12,1,1,250", "7,12,1,+1,250,0", "7,12,1,1,2e2,0"}) {
        EXPECT_EQ(serializer().DeserializeStone(text), nullptr) << text;
        EXPECT_EQ(serializer().DeserializeProp(text), nullptr) << text;
    }
}
