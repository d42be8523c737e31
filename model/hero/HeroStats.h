#pragma once
// The hero's class, level, experience, attributes and skills.
//
// Level rule: a value above MAX_LEVEL is ignored; any other value is stored (also the
// current one) and onHeroLevelChanged is raised. Experience rule: a value above the
// class's threshold for the current level sets the experience to 0 and levels up
// once (the rest is lost); otherwise it is stored; onExpChanged is raised either way.
// A hero without a class (before the class choice) stores the experience as given.
#include <cstdint>

#include "model/hero/HeroEvent.h"
#include "model/hero/HeroStatsAttribute.h"
#include "model/hero/HeroStatsSkill.h"

class HeroData;

class HeroStats {
public:
    static HeroEvent<int64_t> onExpChanged;
    static HeroEvent<int> onHeroLevelChanged;
    static HeroEvent<> onHeroLevelUp;

    HeroStats();
    HeroStats(const HeroStats&) = delete;
    HeroStats& operator=(const HeroStats&) = delete;

    bool IsSelectClass() const { return isSelectClass; }
    void SetIsSelectClass(bool value) { isSelectClass = value; }
    HeroData* GetHeroData() const { return heroData; }
    void SetHeroData(HeroData* value) { heroData = value; }

    int HeroLevel() const { return heroLevel; }
    void SetHeroLevel(int value);
    int64_t Exp() const { return exp; }
    void SetExp(int64_t value);
    // Adds to the experience through the experience rule (saturating).
    void AddExp(int64_t gain);
    void SetExpAbsolutely(int64_t value) { exp = value; }
    // The experience the current level must exceed to rise; 0 without a class.
    int64_t GetNextLevelExp() const;

    void LevelUp();

    HeroStatsAttribute& Attributes() { return attributes; }
    const HeroStatsAttribute& Attributes() const { return attributes; }
    HeroStatsSkill& Skills() { return skills; }
    const HeroStatsSkill& Skills() const { return skills; }

    bool isSelectClass = false;
    HeroData* heroData = nullptr;
    int heroLevel = 0;
    int64_t exp = 0;
    HeroStatsAttribute attributes;
    HeroStatsSkill skills;
};
