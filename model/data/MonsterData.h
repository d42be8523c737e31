#pragma once
// A monster: base values, level, rewards, four skill slots and its chest lists.
// Fights roll only the normal chests; the other two lists are kept and never read.
#include <string>
#include <vector>

#include "model/data/UnitData.h"
#include "model/data/UnitSoundTable.h"

class MonsterData : public UnitData {
public:
    // One skill slot: the skill's code id (empty: no skill) and the level it fights at.
    struct SkillInfo {
        std::string codeId;
        int level = 0;
        bool IsEmpty() const { return codeId.empty(); }
        void Read(DataReader& r);
    };
    struct Skills {
        SkillInfo autoCast;
        SkillInfo activeLeft;
        SkillInfo activeRight;
        SkillInfo trigger;
        void Read(DataReader& r);
    };

    void Read(DataReader& reader) override;

    int Level() const { return level; }
    int Exp() const { return exp; }
    int Gold() const { return gold; }
    int Gem() const { return gem; }
    const Skills& SkillInfos() const { return skillInfos; }
    const UnitSoundTable& Sound() const { return sound; }
    const std::vector<std::string>& NormalTreasures() const { return normalTreasures; }
    const std::vector<std::string>& MutationTreasures() const { return mutationTreasures; }
    const std::vector<std::string>& EliteTreasures() const { return eliteTreasures; }

    // Designer maintenance: exp = BaseHp / 10, gold = BaseHp / 40 (integer division).
    void SetExpSelf();

    int level = 0;
    int exp = 0;
    int gold = 0;
    int gem = 0;
    Skills skillInfos;
    UnitSoundTable sound;
    std::vector<std::string> normalTreasures;
    std::vector<std::string> mutationTreasures;
    std::vector<std::string> eliteTreasures;
};
