#pragma once
// A quest definition. Its kind class decides how a quest is created, named, advanced
// and finished; the base forms count plain progress towards a target that grows with
// the hero level, and pay gold and experience that grow once per 5 levels.
#include <string>

#include "core/data/DataUnit.h"

class Quest;

class QuestData : public DataUnit {
public:
    void Read(DataReader& reader) override;

    float Exp_per_value() const { return exp_per_value; }
    float Gold_per_value() const { return gold_per_value; }
    float Soul_per_value() const { return soul_per_value; }
    int Gem_per_quest() const { return gem_per_quest; }
    int Base_value() const { return base_value; }
    float Value_per_level() const { return value_per_level; }
    float Multiply_per_5_level() const { return multiply_per_5_level; }
    int Maximum_allowed() const { return maximum_allowed; }
    int Chance() const { return chance; }
    const std::string& Track_key() const { return track_key; }
    const std::string& Str_format() const { return str_format; }

    // base_value + floor(level x value_per_level).
    int GetValue(int level) const;
    // floor(value x gold_per_value x multiply_per_5_level ^ (level / 5)), in floats.
    int GetGoldReward(int level, int value) const;
    int GetExpReward(int level, int value) const;
    int GetGemReward(int level, int value) const;
    // floor(value x soul_per_value); the level plays no part.
    int GetSoulReward(int level, int value) const;

    // Progress 0, the target for the level, and the rewards for that target.
    virtual void CreateQuest(Quest& quest, int heroLevel);
    // str_format with {0} = the target.
    virtual std::string QuestName(const Quest& quest) const;
    // Adds value to the progress when track_key is set (nothing calls it).
    virtual void LogEvent(Quest& quest, const std::string& key, int value);
    // The stored progress; the collect kinds count the inventory instead.
    virtual int GetCurrentValue(const Quest& quest) const;
    virtual void OnCompleteQuest(Quest& quest);

    // Progress hooks; the base forms do nothing.
    virtual void QuestCallback_CollectMiscItem(int miscItemId, Quest& quest);
    virtual void QuestCallback_ForgeItem(bool success, Quest& quest);
    virtual void QuestCallback_KillMonster(int monsterId, Quest& quest);
    virtual void QuestCallback_KillMonsterMap(int mapId, Quest& quest);
    virtual void QuestCallback_ParticipateArena(bool isWin, Quest& quest);
    virtual void QuestCallback_CompleteInstance(int instanceId, Quest& quest);

    float exp_per_value = 0;
    float gold_per_value = 0;
    float soul_per_value = 0;
    int gem_per_quest = 0;
    int base_value = 0;
    float value_per_level = 0;
    float multiply_per_5_level = 1;
    int maximum_allowed = 0;
    int chance = 0;
    std::string track_key;
    std::string str_format;

protected:
    // Sets the target and the rewards of reward value v (the kill kind's own v).
    void SetTargetAndRewards(Quest& quest, int heroLevel, int rewardValue) const;
    // One step of progress through the clamping setter.
    static void Advance(Quest& quest);
};
