// The model's skill catalogue knows the fight's classes only once the fight plugs them in.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "combat/CombatCatalogue.h"
#include "core/data/DataError.h"
#include "model/data/skills/EffectData.h"
#include "model/data/skills/SkillCatalogueTypes.h"
#include "model/data/skills/SkillData.h"
#include "model/data/skills/SkillDataDictionary.h"

namespace {

// Unplugs the fight for one test and plugs it back in afterwards, as every test here
// expects it.
class UnpluggedCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        // The registration is static and shared by all dictionaries, so clearing it here reaches
        // every factory the tests below ask for.
        SkillCatalogueTypes::Set(nullptr, nullptr);
        EffectData::SetApplyText(nullptr);
    }
    void TearDown() override { CombatCatalogue::Register(); }
};

TEST_F(UnpluggedCatalogue, KnowsTheFightlessKindsAloneAndTheFightsOnceItPlugsIn) {
    // The factories are fetched again for each check, since their contents depend on what is
    // registered at that moment.
    EXPECT_TRUE(SkillDataDictionary::SkillFactory().Has("PassiveSkillData"));
    EXPECT_FALSE(SkillDataDictionary::SkillFactory().Has("ActiveSkillData"));
    EXPECT_TRUE(SkillDataDictionary::EffectFactory().Has("EffectData_Buff"));
    EXPECT_FALSE(SkillDataDictionary::EffectFactory().Has("Effect_Stun"));

    CombatCatalogue::Register();
    CombatCatalogue::Register();  // twice changes nothing
    for (const char* name : {"ActiveSkillData", "AutocastSkillData", "TriggerSkillData"})
        EXPECT_TRUE(SkillDataDictionary::SkillFactory().Has(name)) << name;
    for (const char* name : {"Effect_Stun", "Effect_Monster_Root"})
        EXPECT_TRUE(SkillDataDictionary::EffectFactory().Has(name)) << name;
}

TEST_F(UnpluggedCatalogue, ARowOfAFightClassIsADataErrorUntilTheFightPlugsIn) {
    // The other three lists are empty, so the effect's type is the one thing in this document that
    // can be refused.
    const auto doc = nlohmann::json::parse(R"({"skillTypes": [], "skills": [], "skillTables": [],
        "effects": [{"type": "Effect_Stun", "id": 1, "codeId": "EF_STUN", "effectName": "Stun", "stackType": 1}]})");
    DataError error;
    // The failed read uses a temporary dictionary, so nothing half read can leak into the second
    // attempt.
    EXPECT_FALSE(SkillDataDictionary().ReadData("skills.json", doc, error));
    EXPECT_EQ(error.rule, "unknown type \"Effect_Stun\"");

    CombatCatalogue::Register();
    // A fresh error object keeps the message of the first read out of this one's failure output.
    DataError none;
    SkillDataDictionary skills;
    ASSERT_TRUE(skills.ReadData("skills.json", doc, none)) << none.Message();
    ASSERT_NE(skills.GetEffect("EF_STUN"), nullptr);
    // IsStun shows that the row became an object of the fight's own class and not a plain
    // EffectData.
    EXPECT_TRUE(skills.GetEffect("EF_STUN")->IsStun());
}

}  // namespace
