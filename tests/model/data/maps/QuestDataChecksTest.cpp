// The load checks of the maps, quests and achievements, each broken by one small change.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/data/DataChecks.h"
#include "core/data/Datas.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/data/achievements/AchievementDataDictionary.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/maps/MapDataDictionary.h"
#include "model/data/quests/QuestCollectKinds.h"
#include "model/data/quests/QuestDataDictionary.h"

namespace {

// A small consistent set: two monsters, one map, one instance keyed by a prop, a
// collect quest over a stone, one achievement.
struct Tables {
    MonsterDataDictionary monsters;
    ItemDataDictionary items;
    MapDataDictionary maps;
    QuestDataDictionary quests;
    AchievementDataDictionary achievements;

    // The rows fit together exactly: the monsters' levels 1 and 2 fill the map's band, and each
    // code that is referred to exists. A later change to one row therefore breaks one rule.
    Tables() {
        for (int i = 1; i <= 2; ++i) {
            auto* m = monsters.Emplace();
            m->id = i;
            m->codeId = "M" + std::to_string(i);
            m->level = i;
        }
        // One prop and one stone, because some rules tell the item kinds apart. STONE as an
        // instance key names an existing item of the wrong kind, while a collect quest accepts it.
        auto prop = std::make_unique<PropData>();
        prop->id = 4001;
        prop->codeId = "KEY";
        items.propDatas.push_back(std::move(prop));
        auto stone = std::make_unique<StoneData>();
        stone->id = 2001;
        stone->codeId = "STONE";
        items.stoneDatas.push_back(std::move(stone));
        auto map = std::make_unique<AdventureMapData>();
        map->id = 1;
        map->codeId = "MAP_1";
        map->minLevelRequire = 1;
        map->maxLevelRequire = 2;
        map->monsters = {"M1", "M2"};
        maps.adventureMaps.push_back(std::move(map));
        auto ins = std::make_unique<InstanceNormalMapData>();
        ins->id = 101;
        ins->codeId = "INS_1";
        ins->monsters = {"M2"};
        ins->itemRequireId = "KEY";
        ins->itemRequireAmount = 1;
        ins->gemReward = 5;
        maps.instanceNormalMaps.push_back(std::move(ins));
        auto q = std::make_unique<Quest_CollectMiscItem>();
        q->id = 1;
        q->codeId = "Q1";
        q->chance = 10;
        q->maximum_allowed = 1;
        q->collectables = {{1, "STONE"}};
        quests.quests.push_back(std::move(q));
        auto a = std::make_unique<AchievementData>();
        a->id = "ACH_1";
        a->tracking_key = "tk_lv";
        a->value = 5;
        a->gem_reward = 5;
        achievements.datas.push_back(std::move(a));
        // The rules look up monster and item codes through Datas, so these two tables have to be
        // registered. The other three are handed to the checks directly in Run.
        Datas::AddDict(&monsters);
        Datas::AddDict(&items);
    }

    // Turns the result into text, with an empty string for a set that passes, so that callers can
    // compare or search it. The checks are collected anew on each call and see the rows as they
    // are then.
    std::string Run() const {
        DataChecks checks;
        maps.AddChecks(checks);
        quests.AddChecks(checks);
        achievements.AddChecks(checks);
        DataError e = checks.RunAll();
        return e.HasError() ? e.Message() : std::string();
    }
};

}  // namespace

TEST(QuestDataChecks, EachBrokenRuleStopsTheLoadNamingFileRowAndRule) {
    {
        // The untouched set has to pass first; otherwise a case below could fail for a reason that
        // its own change did not cause. The inner scope ends this set before the cases build
        // theirs.
        Tables t;
        EXPECT_EQ(t.Run(), "") << "the base set is consistent";
    }
    // A change is a function applied to a complete set, and file and rule are parts of the message
    // it has to cause. A null file marks a change that the checks must accept.
    struct Case {
        const char* what;
        std::function<void(Tables&)> breakIt;
        const char* file;
        const char* rule;
    };
    // The entries rely on the constructor's rows: index 0 exists in each list, and the unchecked
    // static_cast holds because quests[0] is made as a Quest_CollectMiscItem. The inverted band
    // sets the maximum to 0 under a minimum of 1.
    const Case cases[] = {
        {"unknown map monster", [](Tables& t) { t.maps.adventureMaps[0]->monsters.push_back("M9"); }, "Data/Maps.json",
         "no monster has code id M9"},
        {"empty map", [](Tables& t) { t.maps.adventureMaps[0]->monsters.clear(); }, "Data/Maps.json",
         "lists no monster"},
        {"no instances", [](Tables& t) { t.maps.instanceNormalMaps.clear(); }, "Data/Instances.json",
         "holds no instance"},
        {"instance key not a prop", [](Tables& t) { t.maps.instanceNormalMaps[0]->itemRequireId = "STONE"; },
         "Data/Instances.json", "no prop has code id STONE"},
        {"instance takes no key", [](Tables& t) { t.maps.instanceNormalMaps[0]->itemRequireAmount = 0; },
         "Data/Instances.json", "must be at least 1"},
        {"map band inverted", [](Tables& t) { t.maps.adventureMaps[0]->maxLevelRequire = 0; }, "Data/Maps.json",
         "is below minLevelRequire"},
        {"maps out of order",
         [](Tables& t) {
             // The minimum level is left at its default, which is below the 1 of MAP_1 before it,
             // and so breaks the ascending order.
             auto m = std::make_unique<AdventureMapData>();
             m->id = 2;
             m->codeId = "MAP_0";
             m->monsters = {"M1"};
             t.maps.adventureMaps.push_back(std::move(m));
         },
         "Data/Maps.json", "is below the previous map's"},
        {"duplicate map code", [](Tables& t) { t.maps.instanceNormalMaps[0]->codeId = "MAP_1"; }, nullptr, nullptr},
        {"collectable not a stone or prop",
         [](Tables& t) { static_cast<Quest_CollectMiscItem&>(*t.quests.quests[0]).collectables[0].id = "NOPE"; },
         "Data/Quests.json", "no stone or prop has code id NOPE"},
        {"quest code with separator", [](Tables& t) { t.quests.quests[0]->codeId = "Q,1"; }, "Data/Quests.json",
         "holds one of"},
        {"negative weight", [](Tables& t) { t.quests.quests[0]->chance = -1; }, "Data/Quests.json", "is negative"},
        {"achievement id with separator", [](Tables& t) { t.achievements.datas[0]->id = "A;1"; },
         "Data/Achievements.json", "holds one of"},
        {"achievement twice",
         [](Tables& t) { t.achievements.datas.push_back(std::make_unique<AchievementData>(*t.achievements.datas[0])); },
         "Data/Achievements.json", "is used twice"},
        {"achievement without counter", [](Tables& t) { t.achievements.datas[0]->tracking_key.clear(); },
         "Data/Achievements.json", "is empty"},
    };
    for (const auto& c : cases) {
        // A new set for each case keeps the changes from adding up, since an earlier break could
        // be reported in place of the one under test.
        Tables t;
        c.breakIt(t);
        const std::string message = t.Run();
        // The instance now shares MAP_1 with the adventure map. They stand in different lists, so
        // no lookup within one list becomes ambiguous and the set passes.
        if (!c.file) {
            EXPECT_EQ(message, "") << c.what << ": keys are unique per list only";
            continue;
        }
        // Only parts of the message are compared, so its remaining wording may change, but the
        // file and the broken rule have to be named.
        EXPECT_NE(message.find(c.file), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find(c.rule), std::string::npos) << c.what << ": " << message;
    }
}
