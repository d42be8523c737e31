#pragma once
// The value range of one base property of a first-generation item template at
// level 1, and its growth per level.
class DataReader;

struct TemplateStat {
    int statId = 0;
    int min = 0, max = 0;
    int minPerLevel = 0, maxPerLevel = 0;

    int GetMin(int level) const { return min + (level - 1) * minPerLevel; }
    int GetMax(int level) const { return max + (level - 1) * maxPerLevel; }
    // Uniform in GetMin .. GetMax - 1 (the minimum itself when the two are equal).
    int GetRandomValue(int level) const;

    void Read(DataReader& reader);
};
