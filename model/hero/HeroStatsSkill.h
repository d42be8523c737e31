#pragma once
// The hero's skills: free skill points, learned skills in the order they were
// learned, and the four equipped slots (1 auto-cast, 2 and 3 actives, 4 trigger;
// 0 is empty, and any value that is not a learned skill reads as empty).
#include <string>
#include <vector>

#include "model/hero/HeroSkillDistributedInfo.h"

class HeroStats;
class HeroWallet;
class SkillData;
struct RequireSkill;

class HeroStatsSkill {
public:
    // Why an upgrade is refused, tested in this order.
    enum class Upgrade { Allowed, MaximumLevel, NoSkillPoint, HeroLevelTooLow, RequirementMissing, NotEnoughGold };

    HeroStats* Stats() const { return stats; }
    void SetHeroStats(HeroStats* value) { stats = value; }

    int UndistributePoint() const { return undistributePoint; }
    void SetUndistributePoint(int value) { undistributePoint = value; }
    std::vector<HeroSkillDistributedInfo>& DistributedSkills() { return distributedSkills; }
    const std::vector<HeroSkillDistributedInfo>& DistributedSkills() const { return distributedSkills; }
    int Skill_autoCast() const { return skill_autoCast; }
    void SetSkill_autoCast(int v) { skill_autoCast = v; }
    int Skill_activeLeft() const { return skill_activeLeft; }
    void SetSkill_activeLeft(int v) { skill_activeLeft = v; }
    int Skill_activeRight() const { return skill_activeRight; }
    void SetSkill_activeRight(int v) { skill_activeRight = v; }
    int Skill_trigger() const { return skill_trigger; }
    void SetSkill_trigger(int v) { skill_trigger = v; }
    // The skill id in slot 1..4; 0 for another number.
    int GetSlot(int slot) const;

    // The first learned entry with that id; null when the skill is not learned.
    HeroSkillDistributedInfo* GetSkill(int id);
    const HeroSkillDistributedInfo* GetSkill(int id) const;
    // Raises the learned entry by one, or learns the skill at level 1. Spends nothing.
    void AddPointToSkill(int id);
    // Learns and equips the default skills of the hero's class.
    void LoadDefaultSkill();
    // Forgets every skill, gives back every point of the current level, and loads the
    // default skills again.
    void ResetSkills();
    // Equips a skill of the slot's kind; a wrong kind is logged and changes nothing.
    void ChangeEquippedSkill(const SkillData* skillData, int slot);
    // The passive skills' bonus for an item property.
    int GetPropertyValue(int propertyID) const;

    // The upgrade rule: level below maximum, a free point, the hero level, every
    // prerequisite, and the gold the upgrade costs (gold never goes negative).
    Upgrade CheckUpgrade(const SkillData& skill, int gold) const;
    // The first prerequisite of the skill that is not met; null when all are.
    const RequireSkill* MissingRequirement(const SkillData& skill) const;
    // Applies an allowed upgrade: one point, one level, the cost from the wallet.
    // Saving is the caller's (UserManager::UpgradeSkill saves).
    Upgrade UpgradeSkill(const SkillData& skill, HeroWallet& wallet);

    HeroStats* stats = nullptr;
    int undistributePoint = 0;
    std::vector<HeroSkillDistributedInfo> distributedSkills;
    int skill_autoCast = 0;
    int skill_activeLeft = 0;
    int skill_activeRight = 0;
    int skill_trigger = 0;
};
