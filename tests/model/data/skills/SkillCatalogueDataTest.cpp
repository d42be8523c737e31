// The game's own skill catalogue file reads cleanly and fits the monster and class tables.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "combat/ActiveSkillData.h"
#include "combat/AutocastSkillData.h"
#include "combat/TriggerSkillData.h"
#include "model/data/skills/SkillDataDictionary.h"

namespace {
// Reads the shipped skill, monster and hero tables from GAME_DATA_DIR and checks that the codes in
// one table fit the rows of another. The skill catalogue is loaded first, because the monster and
// hero loops look up their codes in it. ReadJson does not throw on a missing or malformed file but
// returns a discarded value, which is why the monster and hero documents must pass is_array before
// they are walked.
nlohmann::json ReadJson(const std::string& relative) {
    std::ifstream in(std::string(GAME_DATA_DIR) + "/" + relative);
    std::stringstream ss;
    ss << in.rdbuf();
    return nlohmann::json::parse(ss.str(), nullptr, false);
}
}  // namespace

TEST(SkillCatalogueData, GameFileLoadsAndFitsMonstersAndClasses) {
    SkillDataDictionary dict;
    DataError error;
    ASSERT_TRUE(dict.ReadData(SkillDataDictionary::FILE, ReadJson(SkillDataDictionary::FILE), error))
        << error.Message();
    EXPECT_EQ(dict.SkillTypes().size(), 4u);

    nlohmann::json monsters = ReadJson("Data/Monsters.json");
    ASSERT_TRUE(monsters.is_array());
    for (const auto& m : monsters) {
        const auto& s = m["skillInfos"];
        ASSERT_TRUE(s.contains("autoCast")) << m["codeId"];
        // A dynamic_cast of null gives null, so this one check catches both an unknown code and a
        // skill of the wrong class.
        EXPECT_NE(dynamic_cast<const AutocastSkillData*>(dict.GetSkill(s["autoCast"]["codeId"].get<std::string>())),
                  nullptr)
            << m["codeId"];
        // The active slots and the trigger may be left out of a monster, unlike autoCast, which is
        // asserted above.
        for (const char* slot : {"activeLeft", "activeRight"}) {
            if (s.contains(slot)) {
                EXPECT_NE(dynamic_cast<const ActiveSkillData*>(dict.GetSkill(s[slot]["codeId"].get<std::string>())),
                          nullptr)
                    << m["codeId"] << " " << slot;
            }
        }
        if (s.contains("trigger")) {
            EXPECT_NE(dynamic_cast<const TriggerSkillData*>(dict.GetSkill(s["trigger"]["codeId"].get<std::string>())),
                      nullptr)
                << m["codeId"];
        }
    }

    nlohmann::json heroes = ReadJson("Data/Heroes.json");
    ASSERT_TRUE(heroes.is_array());
    for (const auto& h : heroes) {
        int defaultAutocasts = 0;
        size_t skills = 0;
        for (const auto& code : h["skillTables"]) {
            const HeroSkillTable* t = dict.GetSkillTable(code.get<std::string>());
            ASSERT_NE(t, nullptr) << code;
            skills += t->Skills().size();
            for (const auto& sk : t->Skills()) {
                const SkillData* s = dict.GetSkill(sk);
                // The pointer is used without a null check because ReadData refuses a catalogue
                // whose table names an unknown skill. A default level above 0 is what counts here
                // as a skill the hero starts with.
                if (s->DefaultLevel() > 0 && dynamic_cast<const AutocastSkillData*>(s)) ++defaultAutocasts;
            }
        }
        EXPECT_GE(defaultAutocasts, 1) << h["codeId"];
        // The minimum applies to the sum over the hero's tables, not to a single table.
        EXPECT_GE(skills, 16u) << h["codeId"];
    }
}
