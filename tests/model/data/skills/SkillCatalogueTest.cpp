// The skill catalogue: skill rules, lookups, and reading the catalogue file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "combat/ActiveSkillData.h"
#include "combat/AutocastSkillData.h"
#include "combat/Effect_Stun.h"
#include "combat/TriggerSkillData.h"
#include "core/data/Datas.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/skills/PassiveSkillData.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "platform/scene/GameObject.h"

// Checks the skill formulas on hand-built objects, then the dictionary's lookups, then the reading
// of a whole catalogue document. The reading tests share Catalogue, a small valid document: one
// test loads it as it stands and follows its links, the other breaks one thing at a time and looks
// for the matching message. The passive description test also needs an item property dictionary
// registered in Datas.
TEST(SkillDataRules, RequirementTextAndHeroLevel) {
    struct Case {
        int levelRequire;
        bool increment;
        int perLevel;
        int skillLevel;
        std::string text;
        int heroLevel;
    };
    // The text uses levelRequire + perLevel x (level - 1), so 5 + 3 x 2 = 11 at level 3. The hero
    // level ignores perLevel and adds level - 1, so 5 + 2 = 7. Without increment both stay at
    // levelRequire.
    const Case cases[] = {
        {5, true, 3, 0, "Require lvl 5", 4},  // no growth at level 0 (the hero-level rule still subtracts one)
        {5, true, 3, 1, "Require lvl 5", 5},  {5, true, 3, 3, "Require lvl 11", 7},
        {5, false, 3, 3, "Require lvl 5", 5}, {5, false, 3, 9, "Require lvl 5", 5},
        {2, true, 1, 4, "Require lvl 5", 5},  // the two rules agree at the default growth of 1
    };
    for (const auto& c : cases) {
        SkillData s;
        s.levelRequire = c.levelRequire;
        s.incrementLevelRequire = c.increment;
        s.levelRequirePerLevel = c.perLevel;
        EXPECT_EQ(s.GetSkillRequirement(c.skillLevel), c.text) << c.skillLevel;
        EXPECT_EQ(s.GetHeroLevelRequire(c.skillLevel), c.heroLevel) << c.skillLevel;
    }
}

TEST(SkillDataRules, CostAndDescription) {
    SkillData s;
    s.baseCost = 100;
    s.costPerLevel = 25;
    s.descriptionFormat = "Hits {0}";
    EXPECT_EQ(s.GetSkillCost(0), 100);
    // Cost grows from level 0, not from level 1 as chance and damage do: 100 + 3 x 25 = 175.
    EXPECT_EQ(s.GetSkillCost(3), 175);
    // The base class returns the format as it is, with the placeholder still in it.
    EXPECT_EQ(s.GetSkillDescription(7), "Hits {0}");
    ActiveSkillData a;
    a.cooldown = 40;
    EXPECT_EQ(a.GetCooldown(1), 40);
    EXPECT_EQ(a.GetCooldown(9), 40);
    TriggerSkillData t;
    t.baseChance = 10;
    t.chanceByLevel = 2.5f;
    EXPECT_FLOAT_EQ(t.GetChance(1), 10);
    // Level 1 has the plain base chance, so level 3 adds two steps: 10 + 2 x 2.5 = 15.
    EXPECT_FLOAT_EQ(t.GetChance(3), 15);
    AutocastSkillData basic;
    basic.baseDamage = 100;
    basic.bonusDamagePerLevel = 4;
    // Five steps above level 1: 100 + 5 x 4 = 120.
    EXPECT_FLOAT_EQ(basic.GetDamageMultiply(6), 120);
}

TEST(SkillDataRules, PassiveDescriptionUsesItemProperties) {
    auto* props = GameObject::Create("Props")->AddComponent<ItemPropertyDictionary>();
    auto* str = props->Emplace();
    str->codeId = "PROP_STR";
    str->format = "+{0} Strength";
    auto* crit = props->Emplace();
    crit->codeId = "PROP_CRIT";
    crit->format = "+{0}% Critical";
    crit->isPercentValue = true;
    // The passive builds its text from the property formats it finds through Datas, so the
    // dictionary has to be registered before a description is asked for.
    ASSERT_TRUE(Datas::AddDict(props));

    PassiveSkillData p;
    p.datas = {{"PROP_STR", 5, 2}, {"PROP_CRIT", 15, 10}};
    // Percent properties are held in tenths: 15 shows as 1.5%, and at level 3 the value 15 + 2 x
    // 10 = 35 shows as 3.5%. Each part ends with a full stop and no space follows it.
    EXPECT_EQ(p.GetSkillDescription(1), "+5 Strength.+1.5% Critical.");
    EXPECT_EQ(p.GetSkillDescription(3), "+9 Strength.+3.5% Critical.");
    PassiveSkillData empty;
    EXPECT_EQ(empty.GetSkillDescription(4), "");
}

TEST(SkillCatalogueLookups, FirstMatchWinsAndMissingIsNull) {
    SkillDataDictionary dict;
    auto add = [&](int id, const char* code) {
        auto s = std::make_unique<SkillData>();
        s->id = id;
        s->codeId = code;
        dict.skills.push_back(std::move(s));
        // The list owns the skill through a unique_ptr, so this raw pointer stays valid when later
        // additions make the vector grow.
        return dict.skills.back().get();
    };
    SkillData* first = add(1, "SK_A");
    add(1, "SK_B");
    SkillData* third = add(3, "SK_A");
    // Two rows share id 1 and two share SK_A, which a file read would refuse. Rows pushed in
    // directly skip that check, and the lookup settles for the earliest row.
    EXPECT_EQ(dict.GetSkill(1), first);
    EXPECT_EQ(dict.GetSkill("SK_A"), first);
    EXPECT_EQ(dict.GetSkill(3), third);
    EXPECT_EQ(dict.GetSkill(99), nullptr);
    // Codes are matched with their exact case.
    EXPECT_EQ(dict.GetSkill("sk_a"), nullptr);
    EXPECT_EQ(dict.GetEffect("EF"), nullptr);
    EXPECT_EQ(dict.GetSkillType(1), nullptr);
    EXPECT_EQ(dict.GetSkillTable("T"), nullptr);
}

namespace {

// A valid document in which rows refer to each other by code id: SK_CRY requires SK_SLASH, and
// TB_WAR lists both. The bad-data cases reach rows by index, for example skills[2] for SK_TRIG and
// effects[1] for EF_BUFF, so moving or inserting rows changes what those cases break.
nlohmann::json Catalogue() {
    return nlohmann::json::parse(R"({
      "skillTypes": [
        {"id": 3, "codeId": "ST_AUTO", "typeName": "Auto cast", "borderIconUI": "b_ui", "borderIconCombat": "b_c"},
        {"id": 2, "codeId": "ST_ACTIVE", "typeName": "Active"}
      ],
      "effects": [
        {"type": "Effect_Stun", "id": 1, "codeId": "EF_STUN", "effectName": "Stun", "stackType": 1,
         "activateConditions": [0], "descriptionFormat": "{0}!"},
        {"type": "EffectData_Buff", "id": 2, "codeId": "EF_BUFF", "effectName": "Buff", "stackType": 3, "maxStack": 5}
      ],
      "skills": [
        {"type": "AutocastSkillData", "id": 10, "codeId": "SK_SLASH", "skillName": "Slash", "skillType": "ST_AUTO",
         "defaultLevel": 1, "maximumLevel": 10, "baseDamage": 100, "bonusDamagePerLevel": 5},
        {"type": "ActiveSkillData", "id": 11, "codeId": "SK_CRY", "skillType": "ST_ACTIVE", "cooldown": 200,
         "requires": [{"skill": "SK_SLASH", "level": 3}]},
        {"type": "TriggerSkillData", "id": 12, "codeId": "SK_TRIG", "cooldown": 80, "baseChance": 12.5,
         "chanceByLevel": 1, "condition": 2},
        {"type": "PassiveSkillData", "id": 13, "codeId": "SK_PASS", "datas": [{"code": "P", "baseValue": 5, "valuePerLevel": 2}]}
      ],
      "skillTables": [
        {"id": 1, "codeId": "TB_WAR", "tableName": "War", "tableDesc": "Fights", "skills": ["SK_SLASH", "SK_CRY"]}
      ]
    })");
}

// Reads a document that must fail and returns its message. The dictionary is new for each call, so
// an empty skill list afterwards shows that no rows were kept from the failed read.
std::string LoadError(const nlohmann::json& doc) {
    SkillDataDictionary dict;
    DataError error;
    EXPECT_FALSE(dict.ReadData(SkillDataDictionary::FILE, doc, error));
    EXPECT_TRUE(dict.Skills().empty()) << "a failed read leaves the table as it was";
    return error.Message();
}

}  // namespace

TEST(SkillCatalogueFile, ReadsEveryListWithItsClassesAndLinks) {
    SkillDataDictionary dict;
    DataError error;
    ASSERT_TRUE(dict.ReadData(SkillDataDictionary::FILE, Catalogue(), error)) << error.Message();
    ASSERT_EQ(dict.Skills().size(), 4u);
    // The cast succeeds only if the row's "type" text chose the class of the object that was
    // created.
    auto* slash = dynamic_cast<const AutocastSkillData*>(dict.GetSkill("SK_SLASH"));
    ASSERT_NE(slash, nullptr);
    EXPECT_FLOAT_EQ(slash->bonusDamagePerLevel, 5);
    // The skill type is written as a code but held as a pointer to the row in the same dictionary.
    EXPECT_EQ(slash->GetSkillType(), dict.GetSkillType("ST_AUTO"));
    EXPECT_TRUE(slash->IncrementLevelRequire());  // default of a new row
    auto* cry = dynamic_cast<const ActiveSkillData*>(dict.GetSkill(11));
    ASSERT_NE(cry, nullptr);
    ASSERT_EQ(cry->SkillRequires().size(), 1u);
    // The prerequisite is likewise resolved to the loaded skill object, so it can be compared by
    // address.
    EXPECT_EQ(cry->SkillRequires()[0].skillRequire, slash);
    EXPECT_EQ(cry->SkillRequires()[0].level, 3);
    auto* trig = dynamic_cast<const TriggerSkillData*>(dict.GetSkill("SK_TRIG"));
    ASSERT_NE(trig, nullptr);
    // Conditions, stack types and activation conditions are plain numbers in the document and
    // become enum values on reading; here 2 reads as Being_Attacked.
    EXPECT_EQ(trig->condition, TriggerSkillCondition::Being_Attacked);
    // One step above level 1: 12.5 + 1 = 13.5.
    EXPECT_FLOAT_EQ(trig->GetChance(2), 13.5f);
    EXPECT_NE(dynamic_cast<const PassiveSkillData*>(dict.GetSkill(13)), nullptr);

    const EffectData* stun = dict.GetEffect("EF_STUN");
    ASSERT_NE(stun, nullptr);
    EXPECT_TRUE(stun->IsStun() && stun->IsDebuff());
    EXPECT_EQ(stun->StackType(), EffectStackType::Overriden_PreferLevel);
    EXPECT_TRUE(stun->CanActiveUnderCondition(EffectActivateCondition::After_Apply));
    // The placeholder of this effect takes its effectName, so "{0}!" becomes "Stun!".
    EXPECT_EQ(stun->GetDescription(1), "Stun!");
    EXPECT_EQ(dict.GetEffect(2)->MaxStack(), 5);
    EXPECT_TRUE(dict.GetEffect(2)->IsBuff());
    // Tables keep skill codes as text in file order, so a user of the table looks each one up
    // through GetSkill.
    EXPECT_EQ(dict.GetSkillTable("TB_WAR")->Skills(), (std::vector<std::string>{"SK_SLASH", "SK_CRY"}));
}

TEST(SkillCatalogueFile, BadDataIsRefusedWithFileRowAndRule) {
    struct Case {
        const char* what;
        void (*edit)(nlohmann::json&);
        // A fragment that must occur somewhere in the message, not the whole message.
        const char* expect;
    };
    const Case cases[] = {
        {"unknown class", [](nlohmann::json& d) { d["skills"][0]["type"] = "Skill_Nope"; }, "unknown type"},
        {"missing type", [](nlohmann::json& d) { d["effects"][1].erase("type"); }, "type"},
        {"wrong member type", [](nlohmann::json& d) { d["skills"][1]["cooldown"] = "long"; }, "cooldown"},
        {"negative cooldown", [](nlohmann::json& d) { d["skills"][1]["cooldown"] = -1; }, "cooldown"},
        {"unknown skill type", [](nlohmann::json& d) { d["skills"][0]["skillType"] = "ST_X"; }, "skillType"},
        {"unknown prerequisite", [](nlohmann::json& d) { d["skills"][1]["requires"][0]["skill"] = "SK_X"; },
         "requires[0].skill"},
        {"table names a missing skill", [](nlohmann::json& d) { d["skillTables"][0]["skills"][1] = "SK_X"; },
         "skills[1]"},
        {"duplicate code id", [](nlohmann::json& d) { d["skills"][2]["codeId"] = "SK_SLASH"; }, "used twice"},
        {"duplicate id", [](nlohmann::json& d) { d["effects"][1]["id"] = 1; }, "used twice"},
        {"separator in a code id", [](nlohmann::json& d) { d["skills"][3]["codeId"] = "SK|P"; }, "SK|P"},
        {"stack type out of range", [](nlohmann::json& d) { d["effects"][0]["stackType"] = 9; }, "stackType"},
        {"condition out of range", [](nlohmann::json& d) { d["skills"][2]["condition"] = 5; }, "condition"},
        {"zero stack cap", [](nlohmann::json& d) { d["effects"][1]["maxStack"] = 0; }, "maxStack"},
        {"not an object", [](nlohmann::json& d) { d = nlohmann::json::array(); }, "Data/Skills.json"},
    };
    for (const auto& c : cases) {
        // A new copy for each case, so that one edit cannot cause the failure expected of the
        // next.
        nlohmann::json doc = Catalogue();
        c.edit(doc);
        std::string message = LoadError(doc);
        EXPECT_NE(message.find(c.expect), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find("Data/Skills.json"), std::string::npos) << c.what << ": " << message;
    }
}
