// A first-generation save converts exactly once on the real store and the real
// start-up: a kill at any point of the conversion's write, or a lost or damaged
// version marker on a converted and played store, never converts it again. Each
// field the conversion changes or leaves out is named in the log, in words.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "core/managers/Managers.h"
#include "legacy/migration/ConvertedStoreFixture.h"
#include "model/data/LevelData.h"
#include "model/hero/HeroProgress.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroWallet.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"
#include "model/records/UserManager.h"
#include "platform/regex/Regex.h"
#include "platform/store/StoreDamage.h"
#include "screens/hub/HubRecords.h"

namespace {

using legacytest::ConvertedStore;

// The tests write a whole store file with StartOn, disturb the run or the file, then start again
// with KillAndStart and compare what the records hold. Whether a conversion ran is read from the
// log: KillAndStart empties the captured lines before it starts the game, so a count of
// kConverting speaks for the latest start alone. StartOn ends in that same restart, so its count
// covers the first start on the new file. Two tests share the expected totals of full_store.json,
// one reads the levels and wording of the log, and the last one alters small profiles built in
// memory.
const char* kConverting = "Save conversion: converting the first-generation save";

class ConvertOnce : public ConvertedStore {
protected:
    // Static, unlike the fixture's Bag(), because the check lambdas below capture no this and can
    // reach the bag only through ConvertOnce::.
    static size_t BagSize() {
        std::vector<Equipment*> items;
        HubRecords::Inventory()->FetchListItems(items);
        return items.size();
    }
    static Equipment* BagAt(size_t i) {
        std::vector<Equipment*> items;
        HubRecords::Inventory()->FetchListItems(items);
        // EXPECT_LT records the failure but does not leave the function, so the next line tests
        // the index again and gives null instead of reading past the end.
        EXPECT_LT(i, items.size());
        return i < items.size() ? items[i] : nullptr;
    }
    // What exactly one conversion of full_store.json gives (see SaveConversionStoreTest).
    void ExpectOneConversionOfTheFullStore(size_t bag = 10, int gold = 56789) {
        EXPECT_EQ(Bag().size(), bag);
        EXPECT_EQ(HubRecords::Wallet()->Gold(), gold);
        EXPECT_EQ(HubRecords::Wallet()->Gem(), 321);
        // Totals are compared per rarity because one rarity can be spread over several stacks and
        // stone ids. Rarity 2 is 1500 + 4 and rarity 3 is 30 + 6 + 16 + 1200.
        EXPECT_EQ(StonesByRarity(), (std::map<int, long long>{{1, 12}, {2, 1504}, {3, 1252}}));
        // Guards the index on the next line. A fatal assertion leaves just this helper, so the
        // calling test goes on with its next step.
        ASSERT_EQ(HubRecords::Inventory()->Props().size(), 1u);
        EXPECT_EQ(HubRecords::Inventory()->Props()[0]->Quantity(), 17);
        // Both keys hold a JSON array with one element per item kept aside: here the unknown
        // equipment 4343 and the material 1030, and below it the item whose lock flag is no
        // boolean.
        EXPECT_EQ(nlohmann::json::parse(KeyValueStore::GetString("__LOCAL__.undefined")).size(), 2u);
        EXPECT_EQ(nlohmann::json::parse(KeyValueStore::GetString("__LOCAL__.unreadable")).size(), 1u);
        // A finished conversion leaves three traces: the numeric marker, the version text and
        // __LOCAL__.converted. The damage cases further down remove or spoil some of them.
        EXPECT_EQ(KeyValueStore::GetInt("__VERSION_VAL__"), 2);
        EXPECT_EQ(KeyValueStore::GetString("__VERSION__"), "2.0.0");
        EXPECT_EQ(KeyValueStore::GetString("__LOCAL__.converted"), "2.0.0");
    }
};

// The kill falls inside the conversion, at each point of its final write (the test
// seam closes the store there: nothing more reaches the file). Before the commit the
// file holds nothing of the conversion, which runs again whole at the next start;
// after it, the next start converts nothing.
TEST_F(ConvertOnce, AKillAtAnyPointOfTheWriteLeavesExactlyOneConversion) {
    // The point is compared with the text the conversion hands to faultHook. The flag tells
    // whether the file already holds the conversion when the store closes there.
    struct Case {
        const char* point;
        bool committed;
    };
    for (const Case& c : {Case{"records written", false}, Case{"marker written", false}, Case{"committed", true}}) {
        SCOPED_TRACE(c.point);
        bool killed = false;
        // Has to be set before StartOn, since the conversion runs during that start. The lambda
        // holds references to killed and c, which end with this iteration; if an assertion leaves
        // the test early, TearDown clears the hook.
        DataConversion1v4_2v0::faultHook = [&](const std::string& point) {
            if (point != c.point || killed) return;
            killed = true;
            KeyValueStore::Close();
        };
        StartOn(FixtureStore("full_store.json"));
        // Proves that the point was reached. Without this, the "committed" case would also pass
        // when no kill happened, because an undisturbed conversion leaves nothing to convert at
        // the next start either.
        ASSERT_TRUE(killed);
        DataConversion1v4_2v0::faultHook = nullptr;

        KillAndStart();
        // An uncommitted write leaves the old save in place, so this start converts and logs 1.
        // After the commit it logs 0. The totals have to be the same both ways.
        EXPECT_EQ(LogContaining(kConverting), c.committed ? 0 : 1);
        ExpectOneConversionOfTheFullStore();
        // By now every case has a committed conversion, so a further start has to log 0 whichever
        // point was hit.
        KillAndStart();
        EXPECT_EQ(LogContaining(kConverting), 0);
        ExpectOneConversionOfTheFullStore();
    }
}

// A converted store, played on (gold earned, an item sold), then its marker damaged
// behind the game's back: three starts in a row convert nothing, keep what was played
// and write the marker again.
TEST_F(ConvertOnce, ALostOrDamagedMarkerNeverConvertsAPlayedStoreAgain) {
    struct Case {
        const char* name;
        const char* sql;
    };
    // No row removes all three traces, so at least one besides the numeric marker is left in the
    // file. The out of range number is 2 * 4294967296 + 2: cut down to 32 bits it would read as 2
    // and pass for a valid marker. The lowest number is the smallest 32-bit int.
    const Case cases[] = {
        {"deleted", "DELETE FROM kv WHERE key = '__VERSION_VAL__'"},
        {"both version keys deleted", "DELETE FROM kv WHERE key IN ('__VERSION_VAL__', '__VERSION__')"},
        {"marker and proof deleted", "DELETE FROM kv WHERE key IN ('__VERSION_VAL__', '__LOCAL__.converted')"},
        {"another kind", "UPDATE kv SET kind = 7 WHERE key = '__VERSION_VAL__'"},
        {"a text", "UPDATE kv SET kind = 1, text = '2', num = NULL WHERE key = '__VERSION_VAL__'"},
        {"out of range", "UPDATE kv SET num = 8589934594 WHERE key = '__VERSION_VAL__'"},
        {"below 2", "UPDATE kv SET num = 1 WHERE key = '__VERSION_VAL__'"},
        {"the lowest number", "UPDATE kv SET num = -2147483648 WHERE key = '__VERSION_VAL__'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row begins with a new file and a conversion of its own, so damage from the row
        // before cannot carry over. The assertion below makes sure there is a converted store to
        // damage.
        StartOn(FixtureStore("full_store.json"));
        ASSERT_EQ(LogContaining(kConverting), 1);
        HubRecords::Wallet()->SetGold(999999);
        // Selling one item takes the bag from 10 to 9, a count that a repeated conversion of the
        // old save would not give.
        Equipment* sold = Bag().back();
        ASSERT_TRUE(HubRecords::Inventory()->SellItem(sold));
        // Set again after the sale, so that the gold expected below does not depend on what the
        // sale does to the wallet.
        HubRecords::Wallet()->SetGold(999999);
        // KillAndStart drops whatever is not saved, so the played state must reach the file here.
        // The store is then closed before the SQL edits the file directly.
        ASSERT_TRUE(HubRecords::Registry()->SaveData());
        KeyValueStore::Close();
        ASSERT_TRUE(StoreDamage::Exec(path, c.sql));

        for (int start = 1; start <= 3; ++start) {
            SCOPED_TRACE(start);
            KillAndStart();
            EXPECT_EQ(LogContaining(kConverting), 0);
            // The first start finds the damage and repairs it, which logs 1. Starts 2 and 3 find
            // the repaired marker and log 0, which shows that the repair itself was stored.
            EXPECT_EQ(LogContaining("the marker is written again"), start == 1 ? 1 : 0);
            ExpectOneConversionOfTheFullStore(9, 999999);
            EXPECT_EQ(HubRecords::Stats()->HeroLevel(), 34);
        }
    }
}

// A normal conversion's notes are info lines in words; none is an error.
TEST_F(ConvertOnce, NormalNotesAreInfoLinesInWords) {
    StartOn(FixtureStore("full_store.json"));
    EXPECT_EQ(LinesContaining(LogLevel::Info, "a first-generation save waits to be converted (stored version 0)"), 2);
    EXPECT_EQ(LinesContaining(LogLevel::Info, "Save conversion: item template 5015 has a current definition"), 1);
    EXPECT_EQ(LinesContaining(LogLevel::Info, "Save conversion: the converted save is written"), 1);
    EXPECT_EQ(LinesContaining(LogLevel::Error, "Save conversion"), 0);
    // Matches a whole line that is nothing but an integer, or True or False followed by one: "True
    // 34" and "-7" match, "level 34" does not. The \A and \z anchors keep numbers inside a
    // sentence from matching.
    const Regex bare(R"(\A(?:(True|False) -?\d+|-?\d+)\z)");
    for (const auto& line : lines)
        if (line.level == LogLevel::Error) {
            EXPECT_FALSE(bare.IsMatch(line.text)) << line.text;
        }
    // The restart clears the captured lines, so the count below belongs to the second start.
    KillAndStart();
    EXPECT_EQ(LinesContaining(LogLevel::Info, "Save conversion: the store is at version 2; nothing to convert"), 1);
}

// A profile of one worn amulet, one bag item and one material, for the cases below to
// change.
nlohmann::ordered_json BaseProfile() {
    // The key names and nesting are those of the old save. The zero propertyId and value under
    // enchantP fill the field where a case has no interest in enchantments.
    auto item = [](int templateId, nlohmann::ordered_json base, nlohmann::ordered_json extra) {
        return nlohmann::ordered_json{
            {"templateId", templateId}, {"ilevel", 4},    {"iGrade", 2},
            {"isLocked", false},        {"basePs", base}, {"enchantP", {{"propertyId", 0}, {"value", 0}}},
            {"extraPs", extra}};
    };
    auto prop = [](int id, int value) { return nlohmann::ordered_json{{"propertyId", id}, {"value", value}}; };
    nlohmann::ordered_json inventory = {
        {"head", nullptr},
        {"armor", nullptr},
        {"shield", nullptr},
        {"amulet", item(5012, {prop(5, 10)}, {prop(11, 3)})},
        {"leftRing", nullptr},
        {"rightRing", nullptr},
        {"weapon", nullptr},
        {"charm", nullptr},
        {"equipItems", {item(5003, {prop(3, 18)}, nlohmann::ordered_json::array())}},
        {"miscItems", {{{"templateId", 1002}, {"ilevel", 1}, {"iGrade", 1}, {"isLocked", false}, {"quantity", 10}}}}};
    // nlohmann turns a braced list of pairs that each begin with a string into an object, so this
    // returns one profile object. The later checks rest on these values: 1000 gold, 2 pieces of
    // equipment and 10 of material 1002.
    return {{"name", "Old"},
            {"level", 12},
            {"exp", 345},
            {"gold", 1000},
            {"gem", 50},
            {"unlock", 7},
            {"heroInventory", inventory}};
}

// Returns a reference into the profile, so an assignment through it changes p itself. The base
// profile has one bag item, at index 0; in the converted bag it comes after the worn amulet, at
// index 1.
nlohmann::ordered_json& Bagged(nlohmann::ordered_json& p, size_t i) { return p["heroInventory"]["equipItems"][i]; }
nlohmann::ordered_json Props(std::initializer_list<std::pair<int, int>> list) {
    // Starting from an explicit array makes an empty list come out as [] and not as null, and lets
    // each push_back append one object.
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (auto [id, value] : list) out.push_back({{"propertyId", id}, {"value", value}});
    return out;
}

// Each case changes the base profile one way; the start converts it, names every field
// it changes with both values, and carries the rest over.
TEST_F(ConvertOnce, EachChangedOrLeftOutFieldIsNamedAndTheRestConverts) {
    const int highest = GlobalConfiguration::Hero().MAX_LEVEL();
    struct Case {
        const char* name;
        std::function<void(nlohmann::ordered_json&)> change;
        // Parts of warning lines. Each has to appear in exactly one warning of the converting
        // start.
        std::vector<std::string> logged;
        std::function<void()> check;
        // Needed for text that the JSON library would not write itself, such as half of a
        // surrogate pair. The case puts a placeholder in the profile and swaps it after dump(); an
        // empty first string means no replacement.
        std::pair<std::string, std::string> rawText = {};  // replaced in the written text
    };
    const std::vector<Case> cases = {
        {"a level above the maximum",
         [](auto& p) {
             p["level"] = 500;
             p["exp"] = 999999999;
         },
         {"level 500 becomes " + std::to_string(highest) + " (the highest level)", "experience 999999999 becomes "},
         [&] {
             EXPECT_EQ(HubRecords::Stats()->HeroLevel(), highest);
             const auto& tables = Datas::GetDict<LevelDataDictionary>()->Datas();
             // The experience is cut to the table's entry for the highest level, so 999999999 ends
             // as exps[highest] of the first row.
             EXPECT_EQ(HubRecords::Stats()->Exp(), tables.front()->exps[static_cast<size_t>(highest)]);
         }},
        {"a null level and gold, no gems",
         [](auto& p) {
             p["level"] = nullptr;
             p["gold"] = nullptr;
             // Erased and not set to null, because the log tells the two apart ("missing" and
             // "null") although both end at the default.
             p.erase("gem");
         },
         {"level: null; the field keeps its default 1", "gold: null; the field keeps its default 0",
          "gem: missing; the field keeps its default 0"},
         [] {
             EXPECT_EQ(HubRecords::Stats()->HeroLevel(), 1);
             EXPECT_EQ(HubRecords::Wallet()->Gold(), 0);
             EXPECT_EQ(HubRecords::Wallet()->Gem(), 0);
             EXPECT_EQ(ConvertOnce::BagSize(), 2u);
         }},
        {"an unknown material",
         [](auto& p) { p["heroInventory"]["miscItems"][0]["templateId"] = 1000; },
         {"item template 1000 (materials) has no current definition; the item is kept aside under __LOCAL__.undefined"},
         [] {
             EXPECT_TRUE(HubRecords::Inventory()->Stones().empty());
             const auto kept = nlohmann::json::parse(KeyValueStore::GetString("__LOCAL__.undefined"));
             ASSERT_EQ(kept.size(), 1u);
             // The kept element is a string that holds the item's old JSON text, so it takes a
             // second parse to reach the quantity.
             EXPECT_EQ(nlohmann::json::parse(kept[0].get<std::string>())["quantity"], 10);
         }},
        {"grades below and above the table",
         [](auto& p) {
             p["heroInventory"]["amulet"]["iGrade"] = 0;
             Bagged(p, 0)["iGrade"] = 12;
         },
         {"item 5012: grade 0 becomes 1 (the lowest grade)", "item 5003: grade 12 becomes 10 (the highest grade)"},
         [] {
             // Ends this lambda on a wrong count, before BagAt could hand out a null pointer to
             // the lines below.
             ASSERT_EQ(ConvertOnce::BagSize(), 2u);
             EXPECT_EQ(ConvertOnce::BagAt(0)->Grade()->GradeValue(), 1);
             EXPECT_EQ(ConvertOnce::BagAt(1)->Grade()->GradeValue(), 10);
         }},
        {"an equipment among the materials",
         [](auto& p) {
             p["heroInventory"]["miscItems"][0] = {
                 {"templateId", 5003}, {"ilevel", 2}, {"iGrade", 1}, {"isLocked", false}, {"quantity", 2}};
         },
         {"material 5003 is equipment now; it becomes 2 item(s) without properties"},
         [] {
             // The 2 items of the base profile plus one for each of the quantity of 2. The new
             // ones follow at indices 2 and 3, each with the old level 2.
             ASSERT_EQ(ConvertOnce::BagSize(), 4u);
             for (size_t i : {2u, 3u}) {
                 EXPECT_EQ(ConvertOnce::BagAt(i)->Data()->Id(), 5003);
                 EXPECT_EQ(ConvertOnce::BagAt(i)->Level(), 2);
                 EXPECT_TRUE(ConvertOnce::BagAt(i)->BaseProperties().empty());
             }
             EXPECT_TRUE(HubRecords::Inventory()->Stones().empty());
         }},
        {"a material among the equipment",
         [](auto& p) { Bagged(p, 0)["templateId"] = 1005; },
         {"item template 1005 of the equipment is a material now; it is carried over as a material of quantity 1"},
         [] {
             EXPECT_EQ(ConvertOnce::BagSize(), 1u);
             // The base profile's 10 of rarity 1 plus the 1 that came out of the equipment. The
             // bag drops from 2 to 1 for the same reason.
             EXPECT_EQ(StonesByRarity(), (std::map<int, long long>{{1, 11}}));
             EXPECT_FALSE(KeyValueStore::HasKey("__LOCAL__.undefined"));
         }},
        {"extras without an equivalent",
         [](auto& p) {
             p["heroInventory"]["amulet"]["extraPs"] = Props({{23, 40}, {21, 5}});
         },
         {"item 5012 has stat 23 without a current equivalent", "item 5012 has stat 21 without a current equivalent"},
         [] {
             EXPECT_TRUE(ConvertOnce::BagAt(0)->ExtraProperties().empty());
             // The rarity follows the extras that were kept, not those in the old save: both were
             // dropped, so it stands at 0 options and not 2.
             EXPECT_EQ(ConvertOnce::BagAt(0)->Rarity()->OptionCount(), 0) << "the rarity of the extras kept";
         }},
        {"seven extras",
         [](auto& p) {
             Bagged(p, 0)["extraPs"] = Props({{3, 1}, {5, 2}, {7, 3}, {9, 4}, {11, 5}, {13, 6}, {16, 7}});
         },
         {"item 5003: 7 extra properties are more than a rarity stands for; the rarity is Mythic, the highest"},
         [] {
             // All seven extras are kept; the limit applies to the rarity alone, which stops at
             // Mythic.
             EXPECT_EQ(ConvertOnce::BagAt(1)->ExtraProperties().size(), 7u);
             EXPECT_EQ(ConvertOnce::BagAt(1)->Rarity()->Name(), "Mythic");
         }},
        {"an item level and an unlock level at the int's limit",
         [](auto& p) {
             Bagged(p, 0)["ilevel"] = 2147483647;
             p["unlock"] = 2147483647;
         },
         {"item 5003: level 2147483647 becomes 15 (the highest enhance level)",
          "unlock 2147483647 becomes 75 (the highest monster level)"},
         [] {
             EXPECT_EQ(ConvertOnce::BagAt(1)->Level(), GlobalConfiguration::Alchemy().MAX_ENHANCE_LEVEL());
             EXPECT_EQ(HubRecords::User()->Progress()->MonsterUnlockedLevel(), 75);
         }},
        {"a name cut inside an emoji",
         [](auto& p) { p["name"] = "@name@"; },
         {"the profile holds 1 half of a character cut in two (a name cut inside an emoji); each is read as U+FFFD"},
         [] {
             // The broken name must not cost the rest of the profile: gold, both items and the 10
             // materials arrive as in the base profile.
             EXPECT_EQ(HubRecords::Wallet()->Gold(), 1000);
             EXPECT_EQ(ConvertOnce::BagSize(), 2u);
             EXPECT_EQ(StonesByRarity(), (std::map<int, long long>{{1, 10}}));
         },
         {"@name@", "Old \\ud83d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::ordered_json profile = BaseProfile();
        c.change(profile);
        std::string text = profile.dump();
        // The placeholder must occur in the dumped text, since replace throws when find returns
        // npos.
        if (!c.rawText.first.empty())
            text.replace(text.find(c.rawText.first), c.rawText.first.size(), c.rawText.second);
        // The file holds the profile and no version key, which is how a save that was not yet
        // converted looks to the start-up.
        StartOn({{"__LOCAL__", text}});
        EXPECT_EQ(LogContaining(kConverting), 1);
        for (const std::string& part : c.logged) EXPECT_EQ(LinesContaining(LogLevel::Warning, part), 1) << part;
        // Changed or left out fields are warnings; an error line about the conversion fails the
        // case.
        EXPECT_EQ(LinesContaining(LogLevel::Error, "Save conversion"), 0);
        c.check();
        EXPECT_EQ(KeyValueStore::GetInt("__VERSION_VAL__"), 2);
        KillAndStart();
        EXPECT_EQ(LogContaining(kConverting), 0);
    }
}

}  // namespace
