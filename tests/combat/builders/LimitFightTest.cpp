// The whole data at the ends of its ranges at once: every ranged number of every data
// file at its top (or bottom, or either end field by field), the configuration at its
// largest. A hero of each class at the highest level, with every attribute point
// everywhere, nine items of the highest grade, level and option count (and every
// property at the most one item can hold), every passive and every skill at its
// highest level, fights every monster to the end. Nothing may overflow on the way: the
// sanitizer build aborts on signed overflow; here the results must stay sane.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../CombatFixture.h"
#include "combat/CombatCounters.h"
#include "combat/CombatEvents.h"
#include "combat/CombatHelper.h"
#include "combat/SaturatingConvert.h"
#include "combat/builders/HeroCombatInfoBuilder.h"
#include "combat/builders/MonsterCombatInfoBuilder.h"
#include "core/config/GlobalConfiguration.h"
#include "core/data/DataReader.h"
#include "core/data/Datas.h"
#include "model/data/GameDataTables.h"
#include "model/data/HeroData.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/skills/PassiveSkillData.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "model/hero/HeroInfoBuilder.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStatsAttribute.h"
#include "model/hero/HeroStatsSkill.h"
#include "model/items/Equipment.h"
#include "model/items/ItemForging.h"
#include "model/items/ItemGenerator.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"

namespace {

struct Limits {
    const char* name;
    DataReader::AtLimits mode;
    unsigned seed;
};

// A shipped table with rows appended (copies of its last) up to `count`; `fill` numbers them.
nlohmann::json Extended(const std::filesystem::path& file, int count, void (*fill)(nlohmann::json&, int)) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json rows = nlohmann::json::parse(text.str());
    const nlohmann::json last = rows.back();
    for (int i = static_cast<int>(rows.size()) + 1; i <= count; ++i) {
        nlohmann::json row = last;
        fill(row, i);
        rows.push_back(row);
    }
    return rows;
}

// The game's data folder with as many item grades (100) and rarities (one for each of 0
// to 20 extra properties) as the configuration allows: the other files and folders
// linked from the shipped ones.
std::string DataWithTheMostGrades() {
    namespace fs = std::filesystem;
    const fs::path shipped(GAME_DATA_DIR);
    // One folder per process, made afresh: a folder left by another checkout would link
    // to that checkout's data.
    static const fs::path root = fs::path(::testing::TempDir()) / ("limit_fight_data-" + std::to_string(::getpid()));
    struct Cleanup {
        ~Cleanup() {
            std::error_code ec;
            fs::remove_all(root, ec);
        }
    };
    static bool made = false;
    if (made) return root.string();
    made = true;
    static Cleanup cleanup;
    fs::remove_all(root);
    fs::create_directories(root / "Data");
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "Data")
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    const std::string grown[] = {"Grades.json", "Rarities.json", "Levels.json"};
    for (const auto& entry : fs::directory_iterator(shipped / "Data"))
        if (std::find(std::begin(grown), std::end(grown), entry.path().filename()) == std::end(grown))
            fs::create_symlink(entry.path(), root / "Data" / entry.path().filename());
    std::ofstream(root / "Data" / "Rarities.json")
        << Extended(shipped / "Data" / "Rarities.json", 21, [](nlohmann::json& r, int i) {
               r["id"] = i;
               r["codeId"] = "RARITY_" + std::to_string(i);
               r["optionCount"] = i - 1;
           }).dump(1);
    // Experience of every level up to 1000, rising.
    nlohmann::json levels = Extended(shipped / "Data" / "Levels.json", 0, nullptr);
    for (auto& row : levels)
        for (long long next = row["exps"].back().get<long long>() + 1000; row["exps"].size() < 1001; next += 1000)
            row["exps"].push_back(next);
    std::ofstream(root / "Data" / "Levels.json") << levels.dump(1);
    // Grades last: their file marks the folder complete.
    std::ofstream(root / "Data" / "Grades.json.part")
        << Extended(shipped / "Data" / "Grades.json", 100, [](nlohmann::json& r, int g) {
               r["id"] = g;
               r["codeId"] = "GRADE_" + std::to_string(g);
               r["gradeValue"] = g;
           }).dump(1);
    fs::rename(root / "Data" / "Grades.json.part", root / "Data" / "Grades.json");
    return root.string();
}

// The shipped configuration with the hero, attribute and forging sections at their largest.
GlobalConfiguration LargestConfiguration() {
    std::ifstream in(std::string(GAME_DATA_DIR) + "/Config/global-config.json");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json asset = nlohmann::json::parse(text.str());
    asset["hero"]["m_lvl"] = 1000;
    asset["hero"]["a_p_l"] = 100;
    asset["hero"]["skp_p_l"] = 100;
    for (auto& factor : asset["attribute"]) factor = 100.0;
    asset["alchemy"]["m_gr"] = 100;
    // The enhance levels stay the shipped ones: the forge table has a row for each. The
    // items are set to level 100 all the same.
    asset["alchemy"]["m_opt_c"] = 20;
    GlobalConfiguration config;
    std::string error;
    EXPECT_TRUE(GlobalConfiguration::Parse(asset.dump(), config, &error)) << error;
    return config;
}

class LimitFightTest : public CombatTest, public ::testing::WithParamInterface<Limits> {
protected:
    void SetUp() override {
        config = LargestConfiguration();
        // A field whose own rule refuses an end of its range (a reaction's chance below
        // 100 percent, at least one stack) keeps its shipped value.
        // The tables no fight or item reads keep theirs, and so do the grades' and rarities'
        // numbering and the skills' starting levels (a class needs its basic attack).
        const std::vector<std::string> fixed = {"Data/Grades.json, field gradeValue",
                                                "Data/Rarities.json, field optionCount",
                                                "Data/Skills.json skills, field defaultLevel",
                                                "Data/Shop*",
                                                "Data/Quests*",
                                                "Data/Achievements*",
                                                "Data/Instances*",
                                                "Data/Maps*",
                                                "Data/Tutorials*",
                                                "Data/Tips*",
                                                "Data/Chests*"};
        std::vector<std::string> kept = fixed;
        std::string error;
        bool loaded = false;
        for (int attempt = 0; attempt < 80; ++attempt) {
            GlobalConfiguration::SetInstanceForTests(config);
            Log::SetEchoInfo(false);
            Resources::SetRoot(DataWithTheMostGrades());
            DataReader::SetAtLimitsForTests(GetParam().mode, GetParam().seed, kept);
            error.clear();
            loaded = GameDataTables::Load(&error);
            DataReader::SetAtLimitsForTests(DataReader::AtLimits::Off);
            const std::size_t field = error.find(", field ");
            const std::size_t colon = field == std::string::npos ? field : error.find(": ", field);
            if (loaded || colon == std::string::npos) break;
            // The field keeps its values in every row of the file; for a rule over several
            // fields of a row (a chance and its growth) the whole row does.
            std::string label = error.substr(0, error.find(", ")) + error.substr(field, colon - field);
            if (std::find(kept.begin(), kept.end(), label) != kept.end()) label = error.substr(0, field + 8);
            kept.push_back(label);
            EngineHooks::ResetAll();  // the registry loads once
        }
        CombatTest::SetUp();
        ASSERT_TRUE(loaded) << error;
        for (std::size_t i = fixed.size(); i < kept.size(); ++i) std::printf("kept: %s\n", kept[i].c_str());
        catalogue = Datas::GetDict<SkillDataDictionary>();
        ASSERT_NE(catalogue, nullptr);
    }
    void TearDown() override { DataReader::SetAtLimitsForTests(DataReader::AtLimits::Off); }

    // Nine items of every type at the top: generated at the highest grade, level and
    // option count, forged as far as the chances let, at the highest enhance level, and
    // every property at the most one property list sums to (an enchant of each).
    void WearWorstItems() {
        const int grade = config.alchemy.MAX_GRADE();
        const auto* properties = Datas::GetDict<ItemPropertyDictionary>();
        ASSERT_NE(properties, nullptr);
        ItemGenerator* generator = ItemGenerator::Get();
        ItemForging* forging = ItemForging::Get();
        ASSERT_TRUE(generator && forging);
        for (int type = 1; type <= HeroInventory::SLOT_COUNT; ++type) {
            std::unique_ptr<Equipment> e = generator->GenerateRandomizeEquipmentWithTypeGradeLevel(
                type, grade, 15, config.alchemy.MAX_OPTION_COUNT());
            ASSERT_NE(e, nullptr) << "type " << type;
            std::unique_ptr<Equipment> top = generator->GenerateRandomizeEquipmentWithType(
                type, config.hero.MAX_LEVEL(), config.alchemy.MAX_OPTION_COUNT());
            ASSERT_NE(top, nullptr) << "type " << type;
            for (int i = 0; i < 200; ++i) {
                forging->EnhanceEquipment(*e);
                forging->UpgradeEquipment(*e);
            }
            e->SetLevel(100);
            for (const auto& p : properties->Datas()) e->EnchantProperties().emplace_back(p.get(), 65535);
            items.push_back(std::move(e));
            items.push_back(std::move(top));
        }
        Equipment* worn[HeroInventory::SLOT_COUNT];
        for (int i = 0; i < HeroInventory::SLOT_COUNT; ++i) worn[i] = items[static_cast<std::size_t>(2 * i)].get();
        inventory.SetHelm(worn[0]);
        inventory.SetArmor(worn[1]);
        inventory.SetGloves(worn[2]);
        inventory.SetBoots(worn[3]);
        inventory.SetAmulet(worn[4]);
        inventory.SetAccessory(worn[5]);
        inventory.SetCharm(worn[6]);
        inventory.SetPrimaryWeapon(worn[7]);
        inventory.SetSecondaryWeapon(worn[8]);
    }

    // Every skill at its highest level; the fight slots filled from the n-th skill of
    // each kind, so that the fights between them use every skill.
    HeroStatsSkill SkillsAtTheTop(int n) const {
        HeroStatsSkill skills;
        std::vector<int> autocasts, actives, triggers;
        for (const auto& s : catalogue->Skills()) {
            skills.DistributedSkills().push_back({s->Id(), std::max(1, s->MaximumLevel())});
            if (s->Kind() == SkillKind::Autocast) autocasts.push_back(s->Id());
            if (s->Kind() == SkillKind::Active) actives.push_back(s->Id());
            if (s->Kind() == SkillKind::Trigger) triggers.push_back(s->Id());
        }
        auto pick = [](const std::vector<int>& ids, int i) {
            return ids.empty() ? 0 : ids[static_cast<std::size_t>(i) % ids.size()];
        };
        skills.SetSkill_autoCast(pick(autocasts, n));
        skills.SetSkill_activeLeft(pick(actives, 2 * n));
        skills.SetSkill_activeRight(pick(actives, 2 * n + 1));
        skills.SetSkill_trigger(pick(triggers, n));
        return skills;
    }
    int SkillRounds() const {
        int autocasts = 0, actives = 0, triggers = 0;
        for (const auto& s : catalogue->Skills()) {
            autocasts += s->Kind() == SkillKind::Autocast;
            actives += s->Kind() == SkillKind::Active;
            triggers += s->Kind() == SkillKind::Trigger;
        }
        return std::max({autocasts, (actives + 1) / 2, triggers, 1});
    }

    HeroStatsAttribute AllPoints() const {
        const int points = config.hero.ATTRIBUTE_POINT_PER_LEVEL() * (config.hero.MAX_LEVEL() - 1);
        HeroStatsAttribute a;
        a.SetDistributedStrength(points);
        a.SetDistributedAgility(points);
        a.SetDistributedVitality(points);
        a.SetDistributedDexterity(points);
        a.SetDistributedIntelligent(points);
        return a;
    }

    GlobalConfiguration config;
    const SkillDataDictionary* catalogue = nullptr;
    std::vector<std::unique_ptr<Equipment>> items;
    HeroInventory inventory;
};

TEST_P(LimitFightTest, TheHeroAtEveryLimitFightsEveryMonsterAtEveryLimitToTheEnd) {
    WearWorstItems();
    if (HasFailure()) return;
    const HeroStatsAttribute attributes = AllPoints();
    const auto* heroes = Datas::GetDict<HeroDataDictionary>();
    const auto* monsters = Datas::GetDict<MonsterDataDictionary>();
    ASSERT_TRUE(heroes && monsters);
    ASSERT_GT(heroes->Count(), 0);
    ASSERT_GT(monsters->Count(), 0);
    const int rounds = SkillRounds();
    const float limit = 60.0f;
    int fights = 0, ended = 0;
    for (const auto& cls : heroes->Datas()) {
        for (int n = 0; n < rounds; ++n) {
            const HeroStatsSkill skills = SkillsAtTheTop(n);

            // The hero screens' numbers of the same hero.
            HeroInfoBuilder sheet;
            sheet.SetHeroLevel(config.hero.MAX_LEVEL());
            sheet.SetHeroData(cls.get());
            sheet.SetHeroInventory(&inventory);
            sheet.SetHeroSkills(&skills);
            sheet.SetHeroAttributes(&attributes);
            sheet.FinalSetup();
            EXPECT_GE(sheet.hp(), 0);

            HeroCombatInfoBuilder hero;
            hero.SetHeroLevel(config.hero.MAX_LEVEL());
            hero.SetHeroData(cls.get());
            hero.SetHeroInventory(inventory);
            hero.SetHeroSkills(skills);
            hero.SetHeroAttributes(attributes);
            hero.FinalSetup();
            hero.BindDataToCombatParticipant(*left);

            const auto& monster = monsters->Datas()[static_cast<std::size_t>(fights) % monsters->Datas().size()];
            MonsterCombatInfoBuilder mob;
            mob.SetData(*monster);
            mob.BindDataToCombatParticipant(*right);

            for (int seed : {1, 77, -4242}) {
                SCOPED_TRACE(cls->CodeId() + " round " + std::to_string(n) + " against " + monster->CodeId() +
                             " seed " + std::to_string(seed));
                const int result = manager->SimulateCombat(seed, limit);
                EXPECT_TRUE(result == CombatManager::ATTACKER_WIN || result == CombatManager::DEFENDER_WIN) << result;
                for (const CombatParticipant* p : {left, right})
                    EXPECT_LE(p->data_Current.hp, p->data_Original.hp) << "hit points above the maximum";
                ended += left->IsDead() || right->IsDead() || manager->combatTickTimer >= manager->combatTimeLimit;
                ++fights;
                if (HasFailure()) return;
            }
        }
    }
    EXPECT_EQ(ended, fights) << "every fight ends by a death or the time limit";
}

INSTANTIATE_TEST_SUITE_P(Ends, LimitFightTest,
                         ::testing::Values(Limits{"Top", DataReader::AtLimits::Top, 0},
                                           Limits{"Bottom", DataReader::AtLimits::Bottom, 0},
                                           Limits{"Mixed1", DataReader::AtLimits::Mixed, 1},
                                           Limits{"Mixed2", DataReader::AtLimits::Mixed, 2},
                                           Limits{"Mixed3", DataReader::AtLimits::Mixed, 3}),
                         [](const ::testing::TestParamInfo<Limits>& info) { return std::string(info.param.name); });

// The sums where many values meet stop at the ends of the int range.
TEST(LimitSums, FightTotalsAndPassiveBonusesSaturate) {
    CombatCounters counters;
    for (int i = 0; i < 3; ++i) counters.Add(CombatEvents::TOTAL_DAMAGE_ALL, INT_MAX / 2 + 1);
    EXPECT_EQ(counters.Get(CombatEvents::TOTAL_DAMAGE_ALL), INT_MAX);
    for (int i = 0; i < 3; ++i) counters.AddFormatted("count_effect_cast_{0}", "EF_X", INT_MIN / 2 - 1);
    EXPECT_EQ(counters.Get("count_effect_cast_EF_X"), INT_MIN);

    // Rolls of a fighter at the top: the critical chance stays near 1, the damage range
    // keeps its top, reduction points below zero add instead of wrapping.
    EXPECT_GT(CombatHelper::GetCriticalHitPercent(INT_MAX), 0.99f);
    CombatHelper::SetCombatRandomSeed(5);
    EXPECT_GT(CombatHelper::CalculateDamage(INT_MAX, 0, -1000, 0), INT_MAX / 2);
    EXPECT_EQ(SaturatingConvert::SatAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(SaturatingConvert::SatNeg(INT_MIN), INT_MAX);

    PassiveData row{"P", 10000, 1000};
    EXPECT_EQ(row.GetValue(200), 10000 + 199 * 1000);
    EXPECT_EQ(row.GetValue(INT_MAX), INT_MAX) << "a saved level beyond the skill's";
    row.valuePerLevel = -1000;
    EXPECT_EQ(row.GetValue(INT_MAX), INT_MIN);
}

}  // namespace
