#pragma once
// One learned skill: the skill definition's id and its level.
class HeroSkillDistributedInfo {
public:
    HeroSkillDistributedInfo(int id, int distributedLevel) : id(id), distributedLevel(distributedLevel) {}
    int Id() const { return id; }
    int DistributedLevel() const { return distributedLevel; }
    void SetDistributedLevel(int value) { distributedLevel = value; }

    int id = 0;
    int distributedLevel = 0;
};
