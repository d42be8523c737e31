// The test-hero editor: its reset, levels and points, item quality and stepping, and
// the skill slots' cycling.
#include <algorithm>

#include "BalancingFixture.h"
#include "core/config/GlobalConfiguration.h"
#include "model/data/HeroData.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemRarity.h"
#include "model/data/skills/SkillData.h"
#include "model/data/skills/SkillDataDictionary.h"

namespace {
// Counts list entries rather than skills. The list can hold one skill twice, and GetSkill hands
// back a single entry, so a second copy only shows here.
int LearnedCount(const HeroStatsSkill& s, int id) {
    return static_cast<int>(std::count_if(s.DistributedSkills().begin(), s.DistributedSkills().end(),
                                          [id](const auto& e) { return e.Id() == id; }));
}
}  // namespace

// Walks from the class to its table codes, then to each table's skills, and looks every one up in
// the hero by id. A skill whose default level is 2 must be in the list twice, with GetSkill
// returning the level 1 entry.
TEST_F(BalancingTest, ResetLearnsEveryTableSkillAtLevelOneAndPlacesTheDefaults) {
    const HeroStatsSkill& skills = owner().Stats().Skills();
    const auto* catalogue = Datas::GetDict<SkillDataDictionary>();
    int tableSkills = 0;
    for (const auto& tableCode : owner().Class()->SkillTables())
        for (const auto& code : catalogue->GetSkillTable(tableCode)->Skills()) {
            const SkillData* skill = catalogue->GetSkill(code);
            ++tableSkills;
            // Learned at level 1 first; a default skill a second time at its default level.
            const HeroSkillDistributedInfo* first = skills.GetSkill(skill->Id());
            ASSERT_NE(first, nullptr) << code;
            EXPECT_EQ(first->DistributedLevel(), 1) << code;
            EXPECT_EQ(LearnedCount(skills, skill->Id()), skill->DefaultLevel() > 0 ? 2 : 1) << code;
        }
    // Without this, a class with no table skills would pass the loops above with nothing checked.
    EXPECT_GT(tableSkills, 0);
    EXPECT_NE(owner().SlotSkill(GE_Skill::Autocast), 0);
    EXPECT_EQ(owner().Stats().HeroLevel(), 1);
    EXPECT_EQ(owner().NameText(), "Warrior - Level 1");
    EXPECT_EQ(owner().Builder()->level, 1);
    for (int i = 0; i < GE_ITEM_COUNT; ++i) EXPECT_EQ(owner().ItemAt(static_cast<GE_Item>(i)), nullptr);
}

TEST_F(BalancingTest, LevelsGiveFreePointsAndTheSinglePointPressSpendsThemAll) {
    const int perLevel = GlobalConfiguration::Hero().ATTRIBUTE_POINT_PER_LEVEL();
    // The spaces around the number are part of the check: typed text with padding still counts as
    // 20.
    owner().SetLevel(" 20 ");
    EXPECT_EQ(owner().Stats().HeroLevel(), 20);
    // Level 1 gives no points, so level 20 gives 19 levels' worth. At 5 points a level that would
    // be 95.
    EXPECT_EQ(owner().Stats().Attributes().UndistributedPoint(), perLevel * 19);
    owner().AddAttribute(GE_Attribute_Add::Agility, 10);
    // Asking for a single point spends all that is left. With 95 points and 10 already in agility,
    // vitality gets 85 and nothing stays free.
    owner().AddAttribute(GE_Attribute_Add::Vitality, 1);
    EXPECT_EQ(owner().Stats().Attributes().DistributedAgility(), 10);
    EXPECT_EQ(owner().Stats().Attributes().DistributedVitality(), perLevel * 19 - 10);
    EXPECT_EQ(owner().Stats().Attributes().UndistributedPoint(), 0);
    // The builder follows every edit.
    EXPECT_EQ(owner().Builder()->level, 20);
    // Strictly greater, because the builder's vitality has to hold something on top of the
    // distributed points.
    EXPECT_GT(owner().Builder()->vitality(), perLevel * 19 - 10);

    // A new level puts every point back as free.
    owner().SetLevel("5");
    EXPECT_EQ(owner().Stats().Attributes().DistributedVitality(), 0);
    EXPECT_EQ(owner().Stats().Attributes().UndistributedPoint(), perLevel * 4);
    // Empty text, letters, zero, a negative number and a fraction all leave level 5 in place.
    // "4.5" must not be cut down to 4.
    for (const char* ignored : {"", "abc", "0", "-3", "4.5"}) {
        owner().SetLevel(ignored);
        EXPECT_EQ(owner().Stats().HeroLevel(), 5) << ignored;
    }
    // Above the cap the level stays while the points follow the typed value.
    const int cap = GlobalConfiguration::Hero().MAX_LEVEL();
    owner().SetLevel(std::to_string(cap + 1));
    EXPECT_EQ(owner().Stats().HeroLevel(), 5);
    // The usual count of level minus one, taken on the typed cap + 1, gives cap levels' worth of
    // points although the hero is still level 5.
    EXPECT_EQ(owner().Stats().Attributes().UndistributedPoint(), perLevel * cap);
}

TEST_F(BalancingTest, QualityCyclesThroughClearAndClearMakesNoItems) {
    owner().SetLevel("30");
    owner().RandomItem();
    for (int i = 0; i < GE_ITEM_COUNT; ++i) {
        const auto slot = static_cast<GE_Item>(i);
        ASSERT_NE(owner().ItemAt(slot), nullptr) << GE_Name(slot);
        EXPECT_EQ(owner().ItemAt(slot)->TypeId(), GE_ItemTypeId(slot));
        // Items take their rarity from the current quality, which is 1 until the first press
        // below.
        EXPECT_EQ(owner().ItemAt(slot)->Rarity()->Id(), 1);
    }
    const int hpWithItems = owner().Builder()->hp();
    std::vector<int> seen;
    // Seven presses from quality 1 pass 2 to 7 and end on 0, the step that reads "Clear".
    for (int i = 0; i < 7; ++i) {
        owner().ChangeRdItemQuality();
        seen.push_back(owner().quality);
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 6, 7, 0}));
    EXPECT_EQ(owner().QualityText(), "Clear");
    // At quality 0 this call must also take off the pieces worn since the first RandomItem, not
    // merely skip making new ones. The lower hp below shows that the builder was refreshed too.
    owner().RandomItem();
    for (int i = 0; i < GE_ITEM_COUNT; ++i) EXPECT_EQ(owner().ItemAt(static_cast<GE_Item>(i)), nullptr);
    EXPECT_LT(owner().Builder()->hp(), hpWithItems);
    // Making one piece obeys quality 0 as well, so the helm slot stays empty.
    owner().CreateItem(GE_Item::HELM);
    EXPECT_EQ(owner().ItemAt(GE_Item::HELM), nullptr);
    // One more press leaves 0 for 1, which closes the cycle and lets the helm be made below.
    owner().ChangeRdItemQuality();
    EXPECT_EQ(owner().quality, 1);
    const ItemRarity* normal = Datas::GetDict<ItemRarityDictionary>()->Get(1);
    EXPECT_EQ(owner().QualityText(), "<" + normal->HexColor() + ">" + normal->Name() + "</color>");
    owner().CreateItem(GE_Item::HELM);
    ASSERT_NE(owner().ItemAt(GE_Item::HELM), nullptr);
    // A literal number here, unlike the GE_ItemTypeId comparison above, so a change in that
    // mapping is noticed as well.
    EXPECT_EQ(owner().ItemAt(GE_Item::HELM)->TypeId(), 3);
}

TEST_F(BalancingTest, ItemLevelStepsCrossGradesAndRarityStepsPastTheLastEmptyTheSlot) {
    owner().CreateItem(GE_Item::ARMOR);
    // Walks the armor one step at a time to the wanted grade and level. Grade is compared first: a
    // piece of a lower grade steps up whatever its level, and level only decides within the same
    // grade. It gives up silently after 50 steps, so the caller has to check where it ended. The
    // slot must hold a piece.
    auto regrade = [&](int grade, int level) {
        // Step down from level 1 (asks for 0, clamped to 1) until the wanted piece shows.
        for (int i = 0; i < 50; ++i) {
            // Fetched anew on each pass, so the check reads what the slot holds after the last
            // step.
            Equipment* e = owner().ItemAt(GE_Item::ARMOR);
            if (e->Grade()->GradeValue() == grade && e->Level() == level) return;
            if (e->Grade()->GradeValue() < grade || (e->Grade()->GradeValue() == grade && e->Level() < level))
                owner().ChangeItemLevel(GE_Item::ARMOR, 1);
            else
                owner().ChangeItemLevel(GE_Item::ARMOR, -1);
        }
    };
    Equipment* piece = owner().ItemAt(GE_Item::ARMOR);
    ASSERT_NE(piece, nullptr);
    const int grade = piece->Grade()->GradeValue();
    regrade(grade, 1);
    // Stepping down from level 1 neither reaches level 0 nor falls back into the grade below.
    owner().ChangeItemLevel(GE_Item::ARMOR, -1);
    EXPECT_EQ(owner().ItemAt(GE_Item::ARMOR)->Level(), 1);
    EXPECT_EQ(owner().ItemAt(GE_Item::ARMOR)->Grade()->GradeValue(), grade);
    regrade(grade, 15);
    ASSERT_EQ(owner().ItemAt(GE_Item::ARMOR)->Level(), 15);
    const int maxGrade = GlobalConfiguration::Alchemy().MAX_GRADE();
    // Level 15 is the last of a grade, so a piece of grade 2 at level 15 becomes grade 3 at level
    // 1. At the highest grade there is no next one, and the result is left unchecked.
    owner().ChangeItemLevel(GE_Item::ARMOR, 1);
    if (grade < maxGrade) {
        EXPECT_EQ(owner().ItemAt(GE_Item::ARMOR)->Level(), 1);
        EXPECT_EQ(owner().ItemAt(GE_Item::ARMOR)->Grade()->GradeValue(), grade + 1);
    }
    // Nothing happens to an empty slot.
    owner().ChangeItemLevel(GE_Item::BOOTS, 1);
    owner().RefreshCurrentRarity(GE_Item::BOOTS);
    EXPECT_EQ(owner().ItemAt(GE_Item::BOOTS), nullptr);

    // Rarity steps: one more extra property each, and past the last rarity the slot empties.
    int rarity = owner().ItemAt(GE_Item::ARMOR)->Rarity()->Id();
    const auto* rarities = Datas::GetDict<ItemRarityDictionary>();
    // The counter follows the id the piece should have after each press. The slot has to empty
    // exactly when the dictionary has no rarity under the next id.
    while (owner().ItemAt(GE_Item::ARMOR)) {
        owner().RefreshCurrentRarity(GE_Item::ARMOR);
        ++rarity;
        if (Equipment* e = owner().ItemAt(GE_Item::ARMOR)) {
            EXPECT_EQ(e->Rarity()->OptionCount(), rarities->Get(rarity)->OptionCount());
        } else {
            EXPECT_EQ(rarities->Get(rarity), nullptr);
        }
        // Ends the test if the slot never empties, which would otherwise loop forever.
        ASSERT_LT(rarity, 10);
    }
}

TEST_F(BalancingTest, SkillSlotsCycleThroughTheirKindWithATrueModulo) {
    const std::vector<int> autocasts = owner().SkillCandidates(GE_Skill::Autocast);
    ASSERT_GE(autocasts.size(), 2u);
    EXPECT_EQ(autocasts.front(), 0);
    const auto* catalogue = Datas::GetDict<SkillDataDictionary>();
    // Starts at 1 because the first candidate, 0, stands for the empty slot and has no skill to
    // look up.
    for (size_t i = 1; i < autocasts.size(); ++i)
        EXPECT_EQ(catalogue->GetSkill(autocasts[i])->Kind(), SkillKind::Autocast);

    // Two learned autocasts: forward walks the list and wraps to the empty slot;
    // backward from 0 wraps to the end.
    const int a = autocasts[1];
    // Ends up as the last candidate that is neither 0 nor a. Searching by value guarantees two
    // different skills, which a fixed position would not.
    int b = 0;
    for (int id : autocasts)
        if (id != 0 && id != a) b = id;
    ASSERT_NE(b, 0);
    // A reference to the hero's own list, so the edits below change what SkillCandidates and
    // ChangeSkill see.
    auto& learned = owner().Stats().Skills().DistributedSkills();
    learned.erase(
        std::remove_if(learned.begin(), learned.end(),
                       [&](const auto& e) { return catalogue->GetSkill(e.Id())->Kind() == SkillKind::Autocast; }),
        learned.end());
    learned.emplace_back(a, 1);
    // The levels differ, 1 and 3, so the builder's level below tells which entry it took.
    learned.emplace_back(b, 3);
    EXPECT_EQ(owner().SkillCandidates(GE_Skill::Autocast), (std::vector<int>{0, a, b}));
    owner().Stats().Skills().SetSkill_autoCast(0);
    // In {0, a, b} the step goes from index 0 to -1. The % operator of C++ would keep -1, while a
    // true modulo of 3 gives 2, which is b.
    owner().ChangeSkill(GE_Skill::Autocast, -1);
    EXPECT_EQ(owner().SlotSkill(GE_Skill::Autocast), b);
    EXPECT_EQ(owner().Builder()->Skill().autoCast.level, 3);
    owner().ChangeSkill(GE_Skill::Autocast, 1);
    EXPECT_EQ(owner().SlotSkill(GE_Skill::Autocast), 0);
    owner().ChangeSkill(GE_Skill::Autocast, 1);
    EXPECT_EQ(owner().SlotSkill(GE_Skill::Autocast), a);
    EXPECT_EQ(owner().Builder()->Skill().autoCast.skill, catalogue->GetSkill(a));

    // The right active slot never offers the left slot's skill.
    owner().Stats().Skills().SetSkill_activeLeft(0);
    owner().Stats().Skills().SetSkill_activeRight(0);
    const std::vector<int> actives = owner().SkillCandidates(GE_Skill::ActiveLeft);
    ASSERT_GE(actives.size(), 2u);
    owner().ChangeSkill(GE_Skill::ActiveLeft, 1);
    const int left = owner().SlotSkill(GE_Skill::ActiveLeft);
    EXPECT_EQ(left, actives[1]);
    const std::vector<int> right = owner().SkillCandidates(GE_Skill::ActiveRight);
    // Exactly one candidate fewer: with {0, x, y} on the left and x chosen, the right is offered
    // {0, y}.
    EXPECT_EQ(right.size() + 1, actives.size());

    // A hero that learned nothing: the only candidate is 0; an id that is not in the
    // list, stepped backwards, still lands inside it (one wrap would not).
    owner().Stats().Skills().DistributedSkills().clear();
    // Puts an active skill's id in the trigger slot, an id its candidates cannot contain. If a
    // missing id counts as index -1, one step back is -2, and adding the list's size of 1 once
    // still leaves -1.
    owner().Stats().Skills().SetSkill_trigger(left);
    EXPECT_EQ(owner().SkillCandidates(GE_Skill::Trigger), std::vector<int>{0});
    owner().ChangeSkill(GE_Skill::Trigger, -1);
    EXPECT_EQ(owner().SlotSkill(GE_Skill::Trigger), 0);
}

TEST_F(BalancingTest, AutoSkillFillsEachSlotWithALearnedSkillOfItsKind) {
    const auto* catalogue = Datas::GetDict<SkillDataDictionary>();
    // Each round starts from the slots the previous one filled, so leftovers must not break the
    // rules either.
    for (int round = 0; round < 10; ++round) {
        owner().AutoSkill();
        const int ids[] = {owner().SlotSkill(GE_Skill::Autocast), owner().SlotSkill(GE_Skill::ActiveLeft),
                           owner().SlotSkill(GE_Skill::ActiveRight), owner().SlotSkill(GE_Skill::Trigger)};
        const SkillKind kinds[] = {SkillKind::Autocast, SkillKind::Active, SkillKind::Active, SkillKind::Trigger};
        for (int i = 0; i < 4; ++i)
            if (ids[i] != 0) {
                EXPECT_EQ(catalogue->GetSkill(ids[i])->Kind(), kinds[i]);
            }
        EXPECT_NE(ids[0], 0);
        // Two empty active slots are allowed, so the ids are only compared when the left one is
        // filled.
        if (ids[1] != 0) {
            EXPECT_NE(ids[1], ids[2]);
        }
    }
    // With nothing learned every slot is empty.
    owner().Stats().Skills().DistributedSkills().clear();
    // The slots still hold the last round's skills, so this call has to clear them, not just find
    // nothing to add.
    owner().AutoSkill();
    for (GE_Skill s : {GE_Skill::Autocast, GE_Skill::ActiveLeft, GE_Skill::ActiveRight, GE_Skill::Trigger})
        EXPECT_EQ(owner().SlotSkill(s), 0);
}
