#pragma once
// The attribute points of the hero: five distributed counters and the free points.
// The hero screens move points themselves; LevelUp and ResetAttributes keep the total
// at ATTRIBUTE_POINT_PER_LEVEL x (level - 1).
class HeroStats;

class HeroStatsAttribute {
public:
    HeroStats* Stats() const { return stats; }
    void SetHeroStats(HeroStats* value) { stats = value; }

    int DistributedStrength() const { return distributedStrength; }
    void SetDistributedStrength(int v) { distributedStrength = v; }
    int DistributedAgility() const { return distributedAgility; }
    void SetDistributedAgility(int v) { distributedAgility = v; }
    int DistributedVitality() const { return distributedVitality; }
    void SetDistributedVitality(int v) { distributedVitality = v; }
    int DistributedDexterity() const { return distributedDexterity; }
    void SetDistributedDexterity(int v) { distributedDexterity = v; }
    int DistributedIntelligent() const { return distributedIntelligent; }
    void SetDistributedIntelligent(int v) { distributedIntelligent = v; }
    int UndistributedPoint() const { return undistributedPoint; }
    void SetUndistributedPoint(int v) { undistributedPoint = v; }

    // The counters become 0 and every point of the current level is free again.
    void ResetAttributes();

    HeroStats* stats = nullptr;
    int distributedStrength = 0;
    int distributedAgility = 0;
    int distributedVitality = 0;
    int distributedDexterity = 0;
    int distributedIntelligent = 0;
    int undistributedPoint = 0;
};
