/*
 * Kill quests choose their target once, in CreateQuest, and store it on the quest in value_1, plus
 * value_2 for a level window. The title and kill callbacks read those stored values back instead
 * of working from the hero level again. The definition itself is not changed by this. The local
 * helpers look up monsters and maps, and give 0, null or an empty string when nothing is found.
 */
#include "model/data/quests/QuestKillKinds.h"

#include <algorithm>

#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "core/data/Datas.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/data/maps/MapDataDictionary.h"
#include "model/hero/quests/Quest.h"
#include "platform/random/Random.h"
#include "platform/text/TextFormat.h"

namespace {

// A uniform integer from a to b, both included.
int Inclusive(int a, int b) { return Random::Range(a, b < a ? a : b + 1); }

// The Id of the monster for that level (raised to 1 when lower); 0 without monsters.
int MonsterIdForLevel(int level) {
    const MonsterDataDictionary* monsters = Datas::GetDict<MonsterDataDictionary>();
    const MonsterData* monster = monsters ? monsters->GetMonsterWithLevel(std::max(1, level)) : nullptr;
    return monster ? monster->Id() : 0;
}

// Null when the dictionary is missing or the Id finds nothing, so callers test the result before
// using it.
const MonsterData* MonsterOf(int id) {
    const MonsterDataDictionary* monsters = Datas::GetDict<MonsterDataDictionary>();
    return monsters ? monsters->Get(id) : nullptr;
}

const AdventureMapData* MapOf(int id) {
    const MapDataDictionary* maps = Datas::GetDict<MapDataDictionary>();
    return maps ? maps->GetAdventureMap(id) : nullptr;
}

// Falls back to an empty name, so a title can still be built for a monster that no longer
// resolves.
std::string MonsterName(int id) {
    const MonsterData* monster = MonsterOf(id);
    return monster ? monster->Name() : std::string();
}

std::string MapName(int id) {
    const AdventureMapData* map = MapOf(id);
    return map ? map->Name() : std::string();
}

// Gives 0 when no adventure map is found for the hero level.
int MapIdForLevel(int heroLevel) {
    const MapDataDictionary* maps = Datas::GetDict<MapDataDictionary>();
    const AdventureMapData* map = maps ? maps->GetAdventureMapWithHeroLevel(heroLevel) : nullptr;
    return map ? map->Id() : 0;
}

}  // namespace

void Quest_KillMonster_Weak::Read(DataReader& r) {
    QuestData::Read(r);
    r.Field("minLevelAccept", minLevelAccept, DataRanges::LEVEL_OFFSET);
    r.Field("maxLevelAccept", maxLevelAccept, DataRanges::LEVEL_OFFSET);
}

void Quest_KillMonster_Weak::CreateQuest(Quest& quest, int heroLevel) {
    // The accept levels are offsets from the hero level. With -2 and 3, a hero of level 10 gets
    // the monster looked up for a level from 8 to 13.
    const int a = Inclusive(minLevelAccept, maxLevelAccept);
    quest.value_1 = MonsterIdForLevel(heroLevel + a);
    QuestData::CreateQuest(quest, heroLevel);
}

std::string Quest_KillMonster_Weak::QuestName(const Quest& quest) const {
    return Str::Format(str_format, quest.MaximumValue(), MonsterName(quest.Value_1()));
}

void Quest_KillMonster_Weak::QuestCallback_KillMonster(int monsterId, Quest& quest) {
    if (monsterId == quest.Value_1()) Advance(quest);
}

// Here value_1 holds a map Id, not a monster Id, so the title and the callback must treat it as
// one.
void Quest_KillMonsterMap_Weak::CreateQuest(Quest& quest, int heroLevel) {
    quest.value_1 = MapIdForLevel(heroLevel);
    QuestData::CreateQuest(quest, heroLevel);
}

std::string Quest_KillMonsterMap_Weak::QuestName(const Quest& quest) const {
    return Str::Format(str_format, quest.MaximumValue(), MapName(quest.Value_1()));
}

void Quest_KillMonsterMap_Weak::QuestCallback_KillMonsterMap(int mapId, Quest& quest) {
    if (mapId == quest.Value_1()) Advance(quest);
}

// All fields are read whatever the mode, but each mode uses its own: EXACT the accept levels and
// exact_format, RANGE the three range fields and range_format, INMAP map_format.
void Quest_KillMonster::Read(DataReader& r) {
    QuestData::Read(r);
    r.Field("questMode", questMode);
    r.Field("minLevelAccept", minLevelAccept, DataRanges::LEVEL_OFFSET);
    r.Field("maxLevelAccept", maxLevelAccept, DataRanges::LEVEL_OFFSET);
    r.Field("exact_format", exact_format);
    r.Field("minRange", minRange, DataRanges::LEVEL_OFFSET);
    r.Field("maxRange", maxRange, DataRanges::LEVEL_OFFSET);
    r.Field("randomRange", randomRange, DataRanges::COUNT);
    r.Field("range_format", range_format);
    r.Field("mapId", mapId);
    r.Field("map_format", map_format);
}

// Does not go through the base form, because the reward is priced on rewardValue, which each mode
// works out differently. That is why the progress is reset here as well.
void Quest_KillMonster::CreateQuest(Quest& quest, int heroLevel) {
    int rewardValue = 0;
    switch (questMode) {
        case Mode::EXACT: {
            // Raised to 1 before use, so the monster lookup and the reward share one level. The
            // reward follows this drawn level, not the level of the monster found.
            const int level = std::max(1, heroLevel + Inclusive(minLevelAccept, maxLevelAccept));
            quest.value_1 = MonsterIdForLevel(level);
            rewardValue = level;
            break;
        }
        case Mode::RANGE: {
            // Two separate draws, so the window can change its width as well as its place. For
            // hero level 10, minRange -3, maxRange 2, a = 1 and b = 0, the window is 8 to 12 and
            // the reward value 10.
            const int a = Inclusive(0, randomRange);
            const int b = Inclusive(0, randomRange);
            // Monster levels start at 1: a window below it is raised to start there.
            quest.value_1 = std::max(1, heroLevel + minRange + a);
            // Keeps the window from turning inside out. At hero level 1 with ranges -5 and -3 and
            // no random shift, both ends become 1.
            quest.value_2 = std::max(quest.value_1, heroLevel + maxRange + b);
            rewardValue = (quest.value_1 + quest.value_2) / 2;
            break;
        }
        case Mode::INMAP: {
            quest.value_1 = MapIdForLevel(heroLevel);
            const AdventureMapData* map = MapOf(quest.value_1);
            // Without a map the reward value is 0.
            rewardValue = map ? map->GetAverageLevel() : 0;
            break;
        }
    }
    quest.currentValue = 0;
    SetTargetAndRewards(quest, heroLevel, rewardValue);
}

// Unlike the weak kinds, these formats do not receive the target count. {0} is the monster's name,
// the lowest level or the map's name, and {1} is the monster's level or the highest level.
std::string Quest_KillMonster::QuestName(const Quest& quest) const {
    switch (questMode) {
        case Mode::EXACT: {
            const MonsterData* monster = MonsterOf(quest.Value_1());
            return Str::Format(exact_format, monster ? monster->Name() : std::string(), monster ? monster->Level() : 0);
        }
        case Mode::RANGE: return Str::Format(range_format, quest.Value_1(), quest.Value_2());
        case Mode::INMAP: return Str::Format(map_format, MapName(quest.Value_1()));
    }
    return {};
}

// INMAP is left out because those kills are counted by the map callback. Each mode listens to one
// callback only, so a kill reported to both still gives one step.
void Quest_KillMonster::QuestCallback_KillMonster(int monsterId, Quest& quest) {
    if (questMode == Mode::EXACT) {
        if (monsterId == quest.Value_1()) Advance(quest);
    } else if (questMode == Mode::RANGE) {
        const MonsterData* monster = MonsterOf(monsterId);
        // Both ends count: a window of 8 to 12 accepts levels 8 and 12. A monster that cannot be
        // looked up gives no progress.
        if (monster && monster->Level() >= quest.Value_1() && monster->Level() <= quest.Value_2()) Advance(quest);
    }
}

void Quest_KillMonster::QuestCallback_KillMonsterMap(int mapId, Quest& quest) {
    // The parameter hides the field of the same name; the comparison is with the map stored on the
    // quest.
    if (questMode == Mode::INMAP && mapId == quest.Value_1()) Advance(quest);
}
