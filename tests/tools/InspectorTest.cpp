// The stat comparison's rows and the skill inspector's texts.
#include "BalancingFixture.h"
#include "model/data/MonsterData.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/data/skills/SkillData.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "platform/scene/GameObject.h"
#include "tools/balancing/GE_Inspectors.h"
#include "tools/balancing/GE_PopupUnitInfo.h"

// The keys are compared by position, so the order of the rows is fixed along with their names. A
// new stat row needs its key added at the same place here.
TEST_F(BalancingTest, TheComparisonListsClassLevelAndEveryStatAsBaseAndBonus) {
    owner().SetLevel("12");
    const GE_PropertyRows rows = GE_PopupUnitInfo::HeroRows(*owner().Builder());
    const char* keys[] = {"Class",
                          "Level",
                          "Hp",
                          "Min Physical Attack",
                          "Max Physical Attack",
                          "Min Magical Attack",
                          "Max Magical Attack",
                          "Attack Rating",
                          "Critical Chance",
                          "Critical Damage",
                          "Physical Defense",
                          "Magical Defense",
                          "Evasion",
                          "HP Regen",
                          "Physical Damage Reduce",
                          "Magical Damage Reduce"};
    // Must stop the test on a mismatch, because the loop below indexes keys by the number of rows.
    ASSERT_EQ(rows.size(), std::size(keys));
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].key, keys[i]);
    EXPECT_EQ(rows[0].value, "Warrior");
    EXPECT_EQ(rows[1].value, "12");
    const auto& b = *owner().Builder();
    // The base comes first, then the bonus in green rich text: a base of 120 and a bonus of 30
    // read "120 <color=green>+30</color>".
    EXPECT_EQ(rows[2].value, std::to_string(b.baseHp) + " <color=green>+" + std::to_string(b.bonusHp) + "</color>");
    // A bonus of 0 still shows its plus sign.
    EXPECT_EQ(GE_PropertyRow::Bonus("x", 7, 0).value, "7 <color=green>+0</color>");
    EXPECT_EQ(GE_PropertyRow::Range("x", 3, 9).value, "3 - 9");

    const MonsterData* monster = Datas::GetDict<MonsterDataDictionary>()->At(0);
    ASSERT_NE(monster, nullptr);
    const GE_PropertyRows m = GE_PopupUnitInfo::MonsterRows(*monster);
    ASSERT_EQ(m.size(), 14u);
    EXPECT_EQ(m[0], GE_PropertyRow::Of("Name", monster->Name()));
    // A monster's damage is a plain range with no bonus part, so 3 and 9 read "3 - 9".
    EXPECT_EQ(m[3].value, std::to_string(monster->BaseMinPhysicalDamage()) + " - " +
                              std::to_string(monster->BaseMaxPhysicalDamage()));
}

TEST_F(BalancingTest, TheSkillInspectorShowsTheNextLevelOrThatTheMaximumIsReached) {
    const SkillData* skill = Datas::GetDict<SkillDataDictionary>()->GetSkill(101);
    ASSERT_NE(skill, nullptr);
    // Level 0 has no current description, so the text starts directly with the upgrade block for
    // level 1.
    EXPECT_EQ(GE_PopupSkillInspect::DescriptionText(*skill, 0),
              "=====UPGRADE=====\n\n" + skill->GetSkillDescription(1));
    EXPECT_EQ(GE_PopupSkillInspect::DescriptionText(*skill, 2),
              skill->GetSkillDescription(2) + "\n\n=====UPGRADE=====\n\n" + skill->GetSkillDescription(3));
    const int max = skill->MaximumLevel();
    // At the maximum, the upgrade block stays but holds a notice in place of a next level's
    // description.
    EXPECT_EQ(GE_PopupSkillInspect::DescriptionText(*skill, max),
              skill->GetSkillDescription(max) + "\n\n=====UPGRADE=====\n\nAlready at max level!");
    const std::string info = GE_PopupSkillInspect::InfoText(*skill, 2);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // check.
    EXPECT_EQ(info.rfind("Level 2/" + std::to_string(max) + "\n", 0), 0u) << info;
    // Compares the tail of the text: it must end with the requirement of level 2, the level asked
    // for, not of the next one.
    EXPECT_EQ(info.substr(info.size() - skill->GetSkillRequirement(2).size()), skill->GetSkillRequirement(2));
}

TEST_F(BalancingTest, TheComparisonWithoutAnOpponentHidesItsColumnAndFillsTheOwners) {
    GameObject* popupObject = GameObject::Create("Compare");
    auto* popup = popupObject->AddComponent<GE_PopupUnitInfo>();
    GameObject* left = GameObject::Create("Owner", popupObject);
    GameObject* right = GameObject::Create("Opponent", popupObject);
    auto* pool = GameObject::Create("Pool", popupObject)->AddComponent<GE_UIPropertyInfo_Factory>();
    // The pool builds its rows from this function. Each row needs the GE_UIPropertyInfo component
    // and starts inactive.
    pool->templateObject = [](GameObject* parent) {
        GameObject* row = GameObject::Create("Row", parent);
        row->AddComponent<GE_UIPropertyInfo>();
        row->SetActive(false);
        return row;
    };
    // The pool and both column roots have to be set before ShowInfo, which fills the columns with
    // the pool's rows.
    popup->factory = pool;
    popup->root_owner = left;
    popup->root_opponent = right;
    // The cast gives the missing opponent a type, which a bare nullptr would leave open.
    popup->ShowInfo(owner().Builder(), static_cast<HeroCombatInfoBuilder*>(nullptr));
    EXPECT_TRUE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());
    EXPECT_EQ(left->children().size(), 16u);
    EXPECT_TRUE(right->children().empty());
    // Shown again with both: the pool's rows are reused, 16 a column.
    popup->ShowInfo(owner().Builder(), opponent().Builder());
    EXPECT_TRUE(right->activeSelf());
    // The first call made 16 rows and the second needs 32 in all, so only 16 are added. Without
    // reuse the pool would count 48.
    EXPECT_EQ(pool->count(), 32);
}
