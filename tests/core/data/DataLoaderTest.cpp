/*
 * Checks how the game's tables are brought up: a loader copies table templates under one kept
 * object, each table reads its JSON file and is registered by class in Datas, and checks run in
 * order until one fails. The helpers build small templates over fixture files, and a failed load
 * is judged by its single message. Loading happens once until the engine state is reset, which
 * matters to the tests that load twice or run several cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/BaseDataDictionaryGeneric.h"
#include "core/data/DataChecks.h"
#include "core/data/DataLoader.h"
#include "core/data/DataUnit.h"
#include "core/data/Datas.h"
#include "platform/Engine.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"

namespace {

struct Thing : DataUnit {};

// The number only makes separate classes. Tables are registered and looked up by class, so two
// tables with the same row type need different numbers to stand side by side.
template <int N>
struct FileTable : BaseDataDictionaryGeneric<Thing> {
    explicit FileTable(std::string file) : BaseDataDictionaryGeneric(std::move(file)) {}
};
using Things = FileTable<0>;
using Others = FileTable<1>;

// A table that refuses any row with id 2.
struct Picky : BaseDataDictionaryGeneric<Thing> {
    Picky() : BaseDataDictionaryGeneric("Data/Things.json") {}
    void AddChecks(DataChecks& checks) const override {
        // The rule is stored here and run once the rows are loaded, so it reads the table through
        // this at that later time. An empty DataError means it passed. The index counts from 0 and
        // the label from 1: id 2 sits at index 1 and is reported as row 2.
        checks.Add("no id 2", [this]() -> DataError {
            for (std::size_t i = 0; i < Datas().size(); ++i)
                if (Datas()[i]->Id() == 2)
                    return DataError::Make(File(), DataRowLabel(int(i), 2, Datas()[i]->CodeId()), "id",
                                           "id 2 is refused");
            return {};
        });
    }
};

template <class T>
Template TableOf(const char* name, std::string file) {
    // Captured by value because the template runs after TableOf has returned. The name is a plain
    // pointer, so callers must pass text that lives on, such as a literal.
    return [name, file](GameObject* parent) {
        GameObject* o = GameObject::Create(name, parent);
        o->AddComponent<T>(file);
        return o;
    };
}

Template PickyTemplate() {
    return [](GameObject* parent) {
        GameObject* o = GameObject::Create("Picky", parent);
        o->AddComponent<Picky>();
        return o;
    };
}

class DataLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(std::string(TEST_FIXTURES_DIR) + "/data/loader"); }

    DataLoader* NewLoader() {
        GameObject* obj = GameObject::Create("Loader");
        return obj->AddComponent<DataLoader>();
    }
    std::string Fail(DataLoader* loader) {
        std::string error;
        EXPECT_FALSE(loader->LoadData(&error));
        return error;
    }
};

}  // namespace

TEST_F(DataLoaderTest, CopiesTemplatesUnderAKeptRootAndRegistersThem) {
    DataLoader* loader = NewLoader();
    loader->datas = {TableOf<Things>("Things", "Data/Things.json"), TableOf<Others>("Others", "Data/Others.json")};
    std::string error;
    ASSERT_TRUE(loader->LoadData(&error)) << error;
    EXPECT_TRUE(Datas::IsInited());

    GameObject* root = GameObject::FindPath("Data Root");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->GetChild(0)->name(), "Things");
    auto* things = Datas::GetDict<Things>();
    ASSERT_NE(things, nullptr);
    EXPECT_EQ(things->gameObject(), root->GetChild(0));
    EXPECT_EQ(things->Get("TWO")->Id(), 2);
    EXPECT_EQ(Datas::GetDict<Others>()->Get(7)->CodeId(), "SEVEN");

    // The root and its tables survive a scene load.
    Scenes::Register(0, [] {});
    Scenes::LoadScene(0);
    // Runs the engine once after the scene load before looking. The same table address must come
    // back, so a table destroyed and built again would not do.
    Engine::Step(0.25f);
    EXPECT_NE(GameObject::FindPath("Data Root/Things"), nullptr);
    EXPECT_EQ(Datas::GetDict<Things>(), things);
}

TEST_F(DataLoaderTest, ASecondLoadOnlyLogs) {
    std::vector<std::string> lines;
    int id = Log::AddListener([&](LogLevel, const std::string& m, const std::string&) { lines.push_back(m); });
    DataLoader* loader = NewLoader();
    loader->datas = {TableOf<Things>("Things", "Data/Things.json")};
    ASSERT_TRUE(loader->LoadData());
    // Dropping the first load's lines leaves those of the second, which stops after its opening
    // line, returns true and adds no other copy under the root.
    lines.clear();
    ASSERT_TRUE(loader->LoadData());
    Log::RemoveListener(id);
    EXPECT_EQ(lines, (std::vector<std::string>{"Starting to load datas..."}));
    EXPECT_EQ(GameObject::FindPath("Data Root")->childCount(), 1);
}

TEST_F(DataLoaderTest, OwnDataRegistersTheSceneObjectsThemselves) {
    GameObject* obj = GameObject::Create("Scene Things");
    auto* table = obj->AddComponent<Things>("Data/Things.json");
    DataLoader* loader = NewLoader();
    loader->useOwnData = true;
    loader->ownDatas = {obj};
    ASSERT_TRUE(loader->LoadData());
    EXPECT_EQ(Datas::GetDict<Things>(), table);
    EXPECT_EQ(table->Count(), 2);
    EXPECT_EQ(GameObject::FindPath("Data Root"), nullptr);
}

TEST_F(DataLoaderTest, SelfLaunchLoadsWhenTheLoaderIsCreated) {
    GameObject* obj = GameObject::Create("Loader");
    // Kept inactive while the component is added and filled; otherwise the loader would wake
    // before selfLaunch and datas were set.
    obj->SetActive(false);
    auto* loader = obj->AddComponent<DataLoader>();
    loader->selfLaunch = true;
    loader->datas = {TableOf<Things>("Things", "Data/Things.json")};
    EXPECT_FALSE(Datas::IsInited());
    obj->SetActive(true);
    EXPECT_TRUE(Datas::IsInited());
    EXPECT_NE(Datas::TryGetDict<Things>(), nullptr);
}

TEST_F(DataLoaderTest, FailuresStopWithOneMessageNamingFileRowAndRule) {
    struct Case {
        std::vector<Template> templates;
        std::string message;
    };
    std::vector<Case> cases;
    cases.push_back({{TableOf<Things>("Things", "Data/Missing.json")}, "Data/Missing.json: the data file is missing"});
    cases.push_back({{TableOf<Things>("Things", "Data/BadRow.json")},
                     "Data/BadRow.json, row 1 (id 3), field codeId: must be a text"});
    // Another name and another file, but the same class: the class is the key, so the second table
    // is refused.
    cases.push_back({{TableOf<Things>("A", "Data/Things.json"), TableOf<Things>("B", "Data/Others.json")},
                     "data template B: a second table of class (anonymous namespace)::FileTable<0>"});
    cases.push_back({{[](GameObject* parent) { return GameObject::Create("Empty", parent); }},
                     "data template Empty holds no data table"});
    cases.push_back({{PickyTemplate()}, "Data/Things.json, row 2 (id 2, TWO), field id: id 2 is refused"});
    for (auto& c : cases) {
        // A load marks the data as inited even when it fails, so each case needs a reset before
        // its loader does any work, and the root is set again afterwards.
        EngineHooks::ResetAll();
        Resources::SetRoot(std::string(TEST_FIXTURES_DIR) + "/data/loader");
        DataLoader* loader = NewLoader();
        loader->datas = c.templates;
        EXPECT_EQ(Fail(loader), c.message);
        EXPECT_TRUE(Datas::IsInited()) << "marked in every case, so a restart never registers twice";
    }
}

TEST_F(DataLoaderTest, InvalidJsonNamesTheFile) {
    DataLoader* loader = NewLoader();
    loader->datas = {TableOf<Things>("Things", "Data/NotJson.json")};
    std::string error = Fail(loader);
    // Only the start of the message is compared, as the rest is the JSON parser's own wording.
    EXPECT_EQ(error.rfind("Data/NotJson.json: not valid JSON", 0), 0u) << error;
}

TEST_F(DataLoaderTest, AddedChecksRunAfterTheTablesOwnInOrder) {
    DataLoader* loader = NewLoader();
    loader->datas = {TableOf<Things>("Things", "Data/Things.json")};
    std::vector<std::string> ran;
    loader->AddCheck("first", [&] {
        ran.push_back("first");
        return DataError{};
    });
    loader->AddCheck("second", [&] {
        ran.push_back("second");
        // The empty third argument leaves the field part out of the message. This failure ends the
        // run, so the third check must not be reached.
        return DataError::Make("Data/Things.json", "row 1 (id 1, ONE)", {}, "refused by the second rule");
    });
    loader->AddCheck("third", [&] {
        ran.push_back("third");
        return DataError{};
    });
    EXPECT_EQ(Fail(loader), "Data/Things.json, row 1 (id 1, ONE): refused by the second rule");
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}
