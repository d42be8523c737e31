#pragma once
// Developer components placed in a scene and triggered on start or from buttons;
// nothing in the game calls them. Output goes to the log (and is returned, so the
// command line can print it).
#include <cstdint>
#include <string>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CombatManager;
class DataLoader;

// Prints a skill's description at a level.
class Test : public Component {
public:
    static constexpr int SKILL_ID = 1010;
    static constexpr int SKILL_LEVEL = 10;
    // The description of skill 1010 at level 10, written to the log.
    void TestLa();
    // The description of a skill at a level; false (and the reason) when the skill
    // is not in the data.
    static bool Describe(int id, int level, std::string* text);
    // The id of the first skill in the data; false when the data hold none.
    static bool FirstSkillId(int* id);
    // The highest level of a skill; false when the skill is not in the data.
    static bool MaximumLevel(int id, int* level);
};

// Writes a record as JSON and reads it back.
class DemoData : public Component {
public:
    struct Ahihi {
        int64_t save = 0;
    };
    void Start() override;
    // The value read back from the JSON of a record holding `save`; false (and the
    // reason) when the text does not read.
    static bool RoundTrip(int64_t save, int64_t* readBack, std::string* json, std::string* error);
};

// Loads the data, then starts the combat engine's demonstration fight after 3 s.
class Demo_SkillBattle : public Component {
public:
    DataLoader* loader = nullptr;
    Ref<CombatManager> manager;
    void Start() override;

private:
    Routine Delayed();
};
