// Catalogue rows of the skill and effect classes: read with their own fields and linked
// effects; a wrong effect class or a reaction that could chain without end is refused
// with a message naming the row.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "combat/builders/ShippedCatalogue.h"
#include "combat/effects/Effect_Rage.h"
#include "combat/skills/BaseSkill_Active_Effect.h"
#include "combat/skills/IdleTriggerSkills.h"
#include "core/data/DataError.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "platform/scene/GameObject.h"

namespace {
// Builds a small complete catalogue around the given skill rows. The order of the effects matters:
// a test below changes the third one, EF_RAGE, by its index.
nlohmann::json Catalogue(nlohmann::json skills) {
    return nlohmann::json{
        {"skillTypes", nlohmann::json::array()},
        {"effects",
         {{{"type", "Effect_Faith"},
           {"id", 1},
           {"codeId", "EF_FAITH"},
           {"activateConditions", {0}},
           {"baseArmorAdd", 15}},
          {{"type", "Effect_Weaken"}, {"id", 2}, {"codeId", "EF_WEAKEN"}, {"activateConditions", {0}}},
          {{"type", "Effect_Rage"}, {"id", 3}, {"codeId", "EF_RAGE"}, {"effectData", "EF_WEAKEN"}, {"duration", 40}}}},
        {"skills", skills},
        {"skillTables", nlohmann::json::array()}};
}

// Outcome of one read. The dictionary is a component of a game object made for that read, and this
// pointer does not own it.
struct Loaded {
    bool ok;
    std::string message;
    SkillDataDictionary* dict;
};

// Creates a new dictionary per call, so the cases can reuse id 7 without meeting each other's
// rows.
Loaded Read(const nlohmann::json& skills) {
    auto* dict = GameObject::Create("Data")->AddComponent<SkillDataDictionary>();
    DataError error;
    bool ok = dict->ReadData(SkillDataDictionary::FILE, Catalogue(skills), error);
    return {ok, error.Message(), dict};
}
}  // namespace

// The two rows also show that an acceptable reaction passes the check for endless chains: its
// chance at level 20 is 15 + 19 x 1 = 34 %.
TEST(SkillRowLoad, RowsReadTheirClassFieldsAndLinkTheirEffects) {
    Loaded l = Read({{{"type", "Skill_Active_Faith"},
                      {"id", 7},
                      {"codeId", "SK_FAITH"},
                      {"cooldown", 400},
                      {"effect", "EF_FAITH"},
                      {"effectDuration", 240}},
                     {{"type", "Skill_Trigger_AdditionalSlash"},
                      {"id", 8},
                      {"codeId", "SK_SLASH"},
                      {"maximumLevel", 20},
                      {"baseChance", 15},
                      {"chanceByLevel", 1},
                      {"basePhysicalDamage", 60}}});
    ASSERT_TRUE(l.ok) << l.message;
    // The cast succeeds only if the row's type name produced that very class or one derived from
    // it.
    auto* faith = dynamic_cast<const Skill_Active_Faith*>(l.dict->GetSkill("SK_FAITH"));
    ASSERT_NE(faith, nullptr);
    // Compares addresses: the skill must point at the dictionary's own effect, not at an equal
    // copy.
    EXPECT_EQ(faith->effect, l.dict->GetEffect("EF_FAITH"));
    EXPECT_EQ(faith->effectDuration, 240);
    EXPECT_EQ(faith->Cooldown(), 400);
    auto* slash = dynamic_cast<const Skill_Trigger_AdditionalSlash*>(l.dict->GetSkill("SK_SLASH"));
    ASSERT_NE(slash, nullptr);
    EXPECT_FLOAT_EQ(slash->GetDamage(1), 60);
    auto* rage = dynamic_cast<const Effect_Rage*>(l.dict->GetEffect("EF_RAGE"));
    ASSERT_NE(rage, nullptr);
    // Effects can be linked to other effects in the same way, here from EF_RAGE to EF_WEAKEN.
    EXPECT_EQ(rage->effectData, l.dict->GetEffect("EF_WEAKEN"));
}

// Each case holds one faulty row and a part of the message it must cause. The chance cases cover a
// reaction certain at level 1 and one that becomes so later: 60 + 19 x 3 = 117 % at level 20,
// although level 1 has only 60 %.
TEST(SkillRowLoad, BadRowsAreRefusedNamingTheRowAndField) {
    struct Case {
        const char* what;
        nlohmann::json row;
        // Kept to a fragment, so the wording around it can change without breaking the test.
        const char* expect;  // part of the message
    };
    std::vector<Case> cases = {
        {"effect of another class",
         {{"type", "Skill_Active_Faith"}, {"id", 7}, {"codeId", "SK_FAITH"}, {"effect", "EF_WEAKEN"}},
         "not an Effect_Faith"},
        {"unknown effect",
         {{"type", "Skill_Active_Bash"}, {"id", 7}, {"codeId", "SK_BASH"}, {"effect", "EF_NONE"}},
         "names no effect \"EF_NONE\""},
        {"missing effect",
         {{"type", "Skill_Autocast_Slash"}, {"id", 7}, {"codeId", "SK_SLASH"}},
         "must name an effect"},
        {"endless slash at level 1",
         {{"type", "Skill_Trigger_AdditionalSlash"}, {"id", 7}, {"codeId", "SK_SLASH"}, {"baseChance", 100}},
         "without end"},
        {"endless slash at its top level",
         {{"type", "Skill_Trigger_AdditionalSlash"},
          {"id", 7},
          {"codeId", "SK_SLASH"},
          {"maximumLevel", 20},
          {"baseChance", 60},
          {"chanceByLevel", 3}},
         "at level 20"},
        {"endless reflection",
         {{"type", "Skill_Trigger_Reflection"}, {"id", 7}, {"codeId", "SK_REFL"}, {"baseChance", 120}},
         "without end"},
        {"endless damage reflection",
         {{"type", "Skill_Trigger_DamageReflection"}, {"id", 7}, {"codeId", "SK_THORNS"}, {"baseChance", 100}},
         "without end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Wraps the row explicitly, so the catalogue gets a list with one skill rather than the
        // bare row.
        Loaded l = Read(nlohmann::json::array({c.row}));
        EXPECT_FALSE(l.ok);
        EXPECT_NE(l.message.find("Data/Skills.json"), std::string::npos) << l.message;
        // The id and code together must appear in the message, so that a reader of the data can
        // find the row.
        EXPECT_NE(l.message.find("(id 7, " + c.row["codeId"].get<std::string>() + ")"), std::string::npos) << l.message;
        EXPECT_NE(l.message.find(c.expect), std::string::npos) << l.message;
    }
}

// Points EF_RAGE at itself. The list of skills is empty, so the refusal has to come from the
// effect rows. Read cannot be used here because it changes only the skills.
TEST(SkillRowLoad, ARageThatPutsARageOnItsAttackerIsRefused) {
    auto* dict = GameObject::Create("Data")->AddComponent<SkillDataDictionary>();
    nlohmann::json doc = Catalogue(nlohmann::json::array());
    doc["effects"][2]["effectData"] = "EF_RAGE";
    DataError error;
    EXPECT_FALSE(dict->ReadData(SkillDataDictionary::FILE, doc, error));
    EXPECT_NE(error.Message().find("EF_RAGE"), std::string::npos) << error.Message();
}

// Walks the effects and then the skills listed in the skill tables. A skill that no table lists is
// not examined here.
TEST(SkillRowLoad, TheShippedCatalogueNamesConcreteClassesAndOffersNoIdleSkill) {
    ShippedCatalogue data = ShippedCatalogue::Load();
    ASSERT_EQ(data.error, "");
    for (const auto& e : data.skills->Effects()) {
        SCOPED_TRACE(e->CodeId());
        // Compares the exact class, so effects derived from these three bases pass and only a
        // plain base object fails.
        EXPECT_NE(typeid(*e), typeid(EffectData));
        EXPECT_NE(typeid(*e), typeid(EffectData_Buff));
        EXPECT_NE(typeid(*e), typeid(EffectData_Debuff));
    }
    for (const auto& t : data.skills->SkillTables()) {
        for (const auto& code : t->Skills()) {
            SCOPED_TRACE(code);
            const SkillData* s = data.skills->GetSkill(code);
            // Must stop the test on null, because the type checks below dereference the pointer.
            ASSERT_NE(s, nullptr);
            // Reactions that do nothing are not offered to players.
            EXPECT_EQ(dynamic_cast<const Skill_Trigger_AttackConversion*>(s), nullptr);
            // These casts also catch classes derived from the named reactions, unlike the exact
            // comparisons that follow.
            EXPECT_EQ(dynamic_cast<const Skill_Trigger_AttackCounter*>(s), nullptr);
            EXPECT_EQ(dynamic_cast<const Skill_Trigger_SoulSwap*>(s), nullptr);
            EXPECT_NE(typeid(*s), typeid(AutocastSkillData));
            EXPECT_NE(typeid(*s), typeid(ActiveSkillData));
            EXPECT_NE(typeid(*s), typeid(TriggerSkillData));
        }
    }
}
