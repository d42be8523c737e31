/*
 * Turns a quest row's numbers into a quest's target and rewards, and moves its progress.
 * CreateQuest derives the target from the hero level and then pays by that target, through
 * SetTargetAndRewards. Progress moves by LogEvent or Advance; the callbacks and OnCompleteQuest do
 * nothing here, leaving a quest kind to act on the events it needs.
 */
#include "model/data/quests/QuestData.h"

#include <cmath>

#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "model/data/items/ItemMath.h"
#include "model/hero/quests/Quest.h"
#include "platform/text/TextFormat.h"

namespace {

// value x perValue x multiply ^ (level / 5), multiplied left to right in floats.
int LevelScaledReward(int level, int value, float perValue, float multiply) {
    // The integer division steps the factor once per five levels. Level 12, value 10, perValue 1.5
    // and multiply 2 give 2 squared = 4, then 10 x 1.5 x 4 = 60; levels 0 to 4 give a factor of 1.
    const float factor = static_cast<float>(std::pow(static_cast<double>(multiply), static_cast<double>(level / 5)));
    const float product = static_cast<float>(value) * perValue * factor;
    return ItemMath::FloorToInt(product);
}

}  // namespace

void QuestData::Read(DataReader& r) {
    DataUnit::Read(r);
    r.Field("exp_per_value", exp_per_value, DataRanges::AMOUNT);
    r.Field("gold_per_value", gold_per_value, DataRanges::AMOUNT);
    r.Field("soul_per_value", soul_per_value, DataRanges::AMOUNT);
    r.Field("gem_per_quest", gem_per_quest, DataRanges::MONEY);
    r.Field("base_value", base_value, DataRanges::COUNT);
    r.Field("value_per_level", value_per_level, DataRanges::FACTOR);
    r.Field("multiply_per_5_level", multiply_per_5_level, DataRanges::FACTOR);
    r.Field("maximum_allowed", maximum_allowed, DataRanges::COUNT);
    r.Field("chance", chance, DataRanges::CHANCE);
    r.Field("track_key", track_key);
    r.Field("str_format", str_format);
}

int QuestData::GetValue(int level) const {
    const float grown = static_cast<float>(level) * value_per_level;
    // Growth is floored before the base is added: base 5 and 0.3 per level at level 12 give 5 +
    // floor(3.6) = 8.
    return ItemMath::Saturate(static_cast<double>(base_value) + std::floor(static_cast<double>(grown)));
}

int QuestData::GetGoldReward(int level, int value) const {
    return LevelScaledReward(level, value, gold_per_value, multiply_per_5_level);
}

int QuestData::GetExpReward(int level, int value) const {
    return LevelScaledReward(level, value, exp_per_value, multiply_per_5_level);
}

int QuestData::GetGemReward(int, int) const { return gem_per_quest; }

// Scales with the value alone; the hero level and multiply_per_5_level play no part.
int QuestData::GetSoulReward(int, int value) const {
    return ItemMath::FloorToInt(static_cast<float>(value) * soul_per_value);
}

// rewardValue sets only the rewards; the target comes from the level, so a caller may pay for
// another amount than the target.
void QuestData::SetTargetAndRewards(Quest& quest, int heroLevel, int rewardValue) const {
    quest.SetMaximumValue(GetValue(heroLevel));
    quest.goldReward = GetGoldReward(heroLevel, rewardValue);
    quest.gemReward = GetGemReward(heroLevel, rewardValue);
    quest.expReward = GetExpReward(heroLevel, rewardValue);
    quest.soulReward = GetSoulReward(heroLevel, rewardValue);
}

void QuestData::CreateQuest(Quest& quest, int heroLevel) {
    quest.currentValue = 0;
    const int target = GetValue(heroLevel);
    SetTargetAndRewards(quest, heroLevel, target);
}

std::string QuestData::QuestName(const Quest& quest) const { return Str::Format(str_format, quest.MaximumValue()); }

void QuestData::LogEvent(Quest& quest, const std::string&, int value) {
    if (track_key.empty()) return;
    // Summed in 64 bits, as two large ints could overflow. The result is held between 0 and
    // 2147483647: 2147483000 + 1000 gives the upper limit, and a negative value cannot take
    // progress below 0.
    const long long sum = static_cast<long long>(quest.currentValue) + value;
    quest.SetCurrentValue(sum > 2147483647LL ? 2147483647 : (sum < 0 ? 0 : static_cast<int>(sum)));
}

int QuestData::GetCurrentValue(const Quest& quest) const { return quest.currentValue; }

void QuestData::OnCompleteQuest(Quest&) {}

void QuestData::QuestCallback_CollectMiscItem(int, Quest&) {}
void QuestData::QuestCallback_ForgeItem(bool, Quest&) {}
void QuestData::QuestCallback_KillMonster(int, Quest&) {}
void QuestData::QuestCallback_KillMonsterMap(int, Quest&) {}
void QuestData::QuestCallback_ParticipateArena(bool, Quest&) {}
void QuestData::QuestCallback_CompleteInstance(int, Quest&) {}

// Stops at the target, a cap that LogEvent does not apply itself.
void QuestData::Advance(Quest& quest) {
    if (quest.currentValue < quest.MaximumValue()) quest.SetCurrentValue(quest.currentValue + 1);
}
