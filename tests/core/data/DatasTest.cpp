/*
 * Checks a process-wide registry that maps a table's class to one live table, and the row tables
 * that are put into it. The registry is static state, so its tests count on starting with nothing
 * registered and no mark set, and they hand it pointers to tables that mostly live on the test's
 * stack. The remaining tests fill tables directly, by Emplace, by ReadData from JSON or through
 * the datas list, and pin down how each lookup treats duplicates, spaces, case, missing keys and
 * null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/BaseDataDictionary1.h"
#include "core/data/BaseDataDictionaryGeneric.h"
#include "core/data/DataUnit.h"
#include "core/data/Datas.h"
#include "core/data/TipData.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace {

struct Thing : DataUnit {
    Thing() = default;
    Thing(int i, std::string c) {
        id = i;
        codeId = std::move(c);
    }
};
// All three tables hold the same row type, so only the class of the table itself can tell them
// apart in the registry.
struct ThingDictionary : BaseDataDictionaryGeneric<Thing> {};
struct SpecialThingDictionary : ThingDictionary {};
struct OtherDictionary : BaseDataDictionaryGeneric<Thing> {};

}  // namespace

TEST(Datas, RegistersByExactRunTimeType) {
    SpecialThingDictionary special;
    OtherDictionary other;
    // The static type here is the base class, so the key has to come from the object's dynamic
    // type, SpecialThingDictionary, for the typed lookup below to find it.
    BaseDataDictionary* asBase = &special;
    EXPECT_TRUE(Datas::AddDict(asBase));
    EXPECT_TRUE(Datas::AddDict(&other));

    EXPECT_EQ(Datas::GetDict<SpecialThingDictionary>(), &special);
    EXPECT_EQ(Datas::GetDict<OtherDictionary>(), &other);
    EXPECT_EQ(Datas::GetDict<ThingDictionary>(), nullptr) << "the base class is not the registered key";
    // The vectors compare element by element, so this also fixes the order: tables are listed as
    // they were added.
    EXPECT_EQ(Datas::All(), (std::vector<BaseDataDictionary*>{&special, &other}));
}

TEST(Datas, ASecondTableOfOneClassIsRefusedAndTheFirstStays) {
    ThingDictionary first, second;
    std::vector<std::string> errors;
    // The listener captures a local vector by reference, so it has to be removed before the test
    // returns.
    int id = Log::AddListener([&](LogLevel level, const std::string& m, const std::string&) {
        if (level == LogLevel::Error) errors.push_back(m);
    });
    EXPECT_TRUE(Datas::AddDict(&first));
    EXPECT_FALSE(Datas::AddDict(&second));
    EXPECT_FALSE(Datas::AddDict(nullptr));
    Log::RemoveListener(id);
    EXPECT_EQ(Datas::GetDict<ThingDictionary>(), &first);
    // One error comes from the duplicate and one from the null pointer; the accepted first table
    // logs nothing.
    EXPECT_EQ(errors.size(), 2u);
}

TEST(Datas, AnUnregisteredTableIsNullWithAnErrorLog) {
    int errors = 0;
    int id = Log::AddListener([&](LogLevel level, const std::string&, const std::string&) {
        if (level == LogLevel::Error) ++errors;
    });
    EXPECT_EQ(Datas::GetDict<ThingDictionary>(), nullptr);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(Datas::TryGetDict<ThingDictionary>(), nullptr);
    EXPECT_EQ(errors, 1) << "TryGetDict does not log";
    Log::RemoveListener(id);
}

TEST(Datas, InitMarksOnlyAFreshRegistry) {
    EXPECT_FALSE(Datas::IsInited());
    Datas::Init();
    EXPECT_TRUE(Datas::IsInited());
}

TEST(Datas, ARegistryCreatedByALookupStaysUnmarkedByInit) {
    // Even a lookup that finds nothing brings the registry into being. Init then meets an existing
    // registry and leaves the mark unset, so only MarkInited can set it.
    Datas::TryGetDict<ThingDictionary>();
    Datas::Init();
    EXPECT_FALSE(Datas::IsInited());
    Datas::MarkInited();
    EXPECT_TRUE(Datas::IsInited());
}

TEST(Datas, ResetForgetsTablesAndTheMark) {
    ThingDictionary dict;
    Datas::AddDict(&dict);
    Datas::MarkInited();
    // The registry is cleared through the engine's common reset, not by a call on Datas, and loses
    // both the table and the mark.
    EngineHooks::ResetAll();
    EXPECT_FALSE(Datas::IsInited());
    EXPECT_EQ(Datas::TryGetDict<ThingDictionary>(), nullptr);
}

TEST(Datas, ADestroyedTableReadsAsUnregisteredAndCanBeReplaced) {
    GameObject* obj = GameObject::Create("Things");
    auto* dict = obj->AddComponent<ThingDictionary>();
    ASSERT_TRUE(Datas::AddDict(dict));
    // The entry for the destroyed component reads as null from here on, so the class counts as
    // free and AddDict accepts another table, which it refuses while the first one is alive.
    Destroy(obj);
    EXPECT_EQ(Datas::TryGetDict<ThingDictionary>(), nullptr);
    ThingDictionary replacement;
    EXPECT_TRUE(Datas::AddDict(&replacement));
    EXPECT_EQ(Datas::GetDict<ThingDictionary>(), &replacement);
}

// Id 1 and code B both occur twice. Get(1) stops at the row with code A, not C, and Get("B") stops
// at id 2, not 3. At takes a zero-based position instead of an id: with four rows, 3 is the last
// valid one, and 4 and -1 give null.
TEST(BaseDataDictionaryGeneric, LookupsScanInListOrderFirstMatchWins) {
    ThingDictionary d;
    d.Emplace(1, "A");
    d.Emplace(2, "B");
    d.Emplace(1, "C");
    d.Emplace(3, "B");
    EXPECT_EQ(d.Get(1)->CodeId(), "A");
    EXPECT_EQ(d.Get("B")->Id(), 2);
    EXPECT_EQ(d.Get(99), nullptr);
    EXPECT_EQ(d.Get("Z"), nullptr);
    EXPECT_EQ(d.Get(" A"), nullptr) << "no trimming";
    EXPECT_EQ(d.Get("A "), nullptr);
    EXPECT_EQ(d.Get("a"), nullptr) << "case-sensitive";
    EXPECT_EQ(d.At(3)->Id(), 3);
    EXPECT_EQ(d.At(4), nullptr);
    EXPECT_EQ(d.At(-1), nullptr);
}

TEST(BaseDataDictionaryGeneric, ReadDataReplacesRowsOnlyOnSuccess) {
    struct Named : BaseDataDictionaryGeneric<Thing> {
        Named() : BaseDataDictionaryGeneric("Data/Things.json") {}
    } d;
    EXPECT_EQ(d.DataFiles(), (std::vector<std::string>{"Data/Things.json"}));
    DataError err;
    ASSERT_TRUE(d.ReadData("Data/Things.json", nlohmann::json::parse(R"([{"id":1,"codeId":"A"}])"), err));
    // The id is a string, so the read fails. The message counts rows from 1 and shows id 0 because
    // no id could be read, and the row from the earlier read must still be there afterwards.
    EXPECT_FALSE(d.ReadData("Data/Things.json", nlohmann::json::parse(R"([{"id":"x"}])"), err));
    EXPECT_EQ(err.Message(), "Data/Things.json, row 1 (id 0), field id: must be an integer");
    ASSERT_EQ(d.Count(), 1);
    EXPECT_EQ(d.Get(1)->CodeId(), "A");
}

TEST(BaseDataDictionary1, CodeIdLookupsTrimAndIdLookupsNeedARealValue) {
    struct Table : BaseDataDictionary1 {};
    Table t;
    auto add = [&](int id, const char* code) {
        auto row = std::make_unique<Thing>(id, code);
        t.datas.push_back(std::move(row));
    };
    add(1, "SWORD");
    add(2, "SHIELD");
    EXPECT_EQ(t.GetData<Thing>("  SWORD\t")->Id(), 1);
    EXPECT_EQ(t.GetData<Thing>(2)->CodeId(), "SHIELD");
    EXPECT_EQ(t.GetData<Thing>(3), nullptr);
    // A row passed as the key is matched by its id alone: id 0 finds nothing although the code
    // SWORD exists, and id 2 finds SHIELD although its own code is empty.
    Thing zero(0, "SWORD");
    Thing two(2, "");
    EXPECT_EQ(t.GetData<Thing>(&zero), nullptr);
    EXPECT_EQ(t.GetData<Thing>(static_cast<const Thing*>(nullptr)), nullptr);
    EXPECT_EQ(t.GetData<Thing>(&two)->CodeId(), "SHIELD");
}

// The text is cut at line breaks and the first and last pieces are dropped. "h\na\nb\n" gives h,
// a, b and an empty piece, leaving a and b; without the final break, b is itself the last piece
// and is lost.
TEST(BaseDataDictionary1, DataLinesDropTheHeaderAndTheTail) {
    EXPECT_EQ(BaseDataDictionary1::DataLines("h\na\nb\n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(BaseDataDictionary1::DataLines("h\na\nb"), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(BaseDataDictionary1::DataLines("header only").empty());
    EXPECT_TRUE(BaseDataDictionary1::DataLines("").empty());
}

TEST(TipDataDictionary, RandomTipOfOneRowAndOfNone) {
    TipDataDictionary tips;
    EXPECT_EQ(tips.GetRandomTip(), nullptr);
    auto tip = std::make_unique<TipData>();
    tip->content = "Only tip";
    tips.datas.push_back(std::move(tip));
    // Repeated draws make it likely that a random index running past the single row would show up.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(tips.GetRandomTip()->Content(), "Only tip");
}
