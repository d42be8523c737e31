#include "legacy/migration/StatEquivalents.h"

#include <iterator>

#include "model/data/items/ItemPropertyEnum.h"

namespace {

using namespace ItemPropertyEnum;

// Indexed by the first-generation stat id (0 to 37).
constexpr int kNone = -1;
constexpr int kTable[] = {
    MAX_PHYSICAL_DAMAGE_POINT,  // 0 max damage
    MIN_PHYSICAL_DAMAGE_POINT,  // 1 min damage
    ENHANCED_PHYSICAL_DAMAGE_PERCENT,
    ATTACK_RATING_POINT,
    ATTACK_RATING_PERCENT,
    HITPOINT_POINT,
    HITPOINT_PERCENT,
    EVASION_POINT,
    EVASION_PERCENT,
    DEFENSE_PHYSICAL_POINT,  // 9 defense
    DEFENSE_PHYSICAL_PERCENT,
    CRITICAL_RATE_POINT,
    CRITICAL_RATE_PERCENT,
    ATTACK_SPEED_POINT,
    ATTACK_SPEED_PERCENT,
    kNone,  // 15 double turn: no current stat
    BONUS_EXP_PERCENT,
    BONUS_MAGIC_FIND_PERCENT,
    BONUS_GOLD_PERCENT,
    REDUCE_PHYSICAL_DAMAGE_POINT,  // 19 reduce damage
    DAMAGE_MELEE_REFLECT_POINT,    // 20 thorn armour: a reflected amount
    kNone,                         // 21 reflect percent: no current stat
    BLOCK_PHYSICAL_DAMAGE_CHANCE,  // 22 block
    kNone,                         // 23 block an effect (tenths of a percent): no current stat
    LIFE_STEAL,
    HP_RECOVERY_POINT,
    HP_RECOVERY_PERCENT,
    ATTRIBUTE_STRENGTH,
    ATTRIBUTE_AGILITY,
    ATTRIBUTE_VITALITY,
    kNone,           // 30 endurance: no current attribute
    COUNTER_ATTACK,  // 31
    PIERCE_ARMOR,    // 32
    FREE_HIT,        // 33
    HEART_STOP,      // 34
    kNone,           // 35 total experience bonus
    kNone,           // 36 total gold bonus
    kNone,           // 37 total item bonus chance
};
static_assert(std::size(kTable) == 38);

}  // namespace

int StatEquivalents::CurrentPropertyId(int oldStatId) {
    if (oldStatId < 0 || oldStatId >= static_cast<int>(std::size(kTable))) return kNone;
    return kTable[oldStatId];
}
