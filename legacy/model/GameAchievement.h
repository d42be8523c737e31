#pragma once
// The first-generation achievement framework. Definitions are data of their scene
// components; two kinds listen for statistics events and count their first progress
// counter. No code checks a requirement or pays a reward.
#include <string>
#include <vector>

#include "legacy/model/Tracks.h"
#include "platform/scene/Component.h"

class BaseAchievement : public Component {
public:
    struct Requirement {
        std::vector<int> tracks;  // one target per progress counter
    };
    struct Reward {
        struct Item {
            int templateId = 0, amount = 0, level = 0, rarity = 0;
        };
        struct Title {
            int titleId = 0;
        };
        int gold = 0, gem = 0, exp = 0, achievementPoint = 0;
        std::vector<Item> items;
        std::vector<Title> titles;
    };
    struct SubAchievement {
        std::string icon;
        Requirement requirement;
        Reward reward;
        const std::string& Icon() const { return icon; }
        const Requirement& GetRequirement() const { return requirement; }
        const Reward& GetReward() const { return reward; }
    };

    int Id() const { return m_id; }
    const std::string& Name() const { return m_name; }
    const std::string& LockIcon() const { return m_lockIcon; }
    const std::string& Description() const { return m_description; }
    const std::string& ExplanationFormat() const { return m_explanationFormat; }
    const std::vector<int>& TrackUnits() const { return trackUnits; }
    // The entry of `level`, counting from 1; null outside the list.
    const SubAchievement* GetAchievementAt(int level) const;

    int m_id = 0;
    std::string m_name, m_lockIcon, m_description, m_explanationFormat;
    std::vector<int> trackUnits;
    std::vector<SubAchievement> achievements;

protected:
    // Raises the first progress counter (made when the list is empty).
    void CountFirst();
};

class AchievementAttackPerHit : public BaseAchievement {};
class AchievementCriticalCount : public BaseAchievement {};
class AchievementForgingEnhance : public BaseAchievement {};
class AchievementForgingUpgrade : public BaseAchievement {};
class AchievementGoldCollecting : public BaseAchievement {};
class AchievementLeveling : public BaseAchievement {};
class AchievementShardCollecting : public BaseAchievement {};
class AchievementShardCombine : public BaseAchievement {};

class AchievementItemEquipping : public BaseAchievement, public ITrackItemEquippmentCollect {
public:
    void OnItemEquipmentCollect(const ItemEquipmentData&) override { CountFirst(); }
};

class AchievementMonsterKilling : public BaseAchievement, public ITrackMonsterKill {
public:
    void OnMonsterKill(const MonsterData_Old&, bool) override { CountFirst(); }
};

// Listens for every statistics event and does nothing with them.
class GameAchievement : public ITrack {
public:
    const std::vector<BaseAchievement*>& Achievements() const { return achievements; }

    void OnHeroLevelUp(int) override {}
    void OnHeroRessurection(int) override {}
    void OnHeroCollectGold(int, int) override {}
    void OnHeroCollectExp(int) override {}
    void OnHeroCollectGem(int, int) override {}
    void OnItemEquipmentCollect(const ItemEquipmentData&) override {}
    void OnItemMiscCollect(const ItemMiscData&) override {}
    void OnItemShardCollect(const ItemShardData&) override {}
    void OnItemEnhance(int, bool) override {}
    void OnItemUpgrade(int, bool) override {}
    void OnItemEnchant(int) override {}
    void OnShardCombine(int, bool) override {}
    void OnDailyQuestComplete(bool) override {}
    void OnGameHeroMatch(bool) override {}
    void OnGameHeroAttack(bool, int, bool, bool, bool, int, int, bool) override {}
    void OnGameHeroDefense(bool, int, int, bool, int) override {}
    void OnMonsterKill(const MonsterData_Old&, bool) override {}

protected:
    std::vector<BaseAchievement*> achievements;
};

// An empty quest component of the first generation.
class GameQuest : public Component {};
