/*
 * Loads the statistics record from the key-value store, updates it from game events and writes it
 * back as JSON. The field list macro generates the names, the writer, the reader and the lookup,
 * so a counter added to that list appears in all four. Event methods change only the record in
 * memory; what they add is lost unless Save follows.
 */
#include "legacy/model/GameTracking.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/records/RecordBackup.h"
#include "legacy/profile/ItemData_Old.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

namespace {

// The builtin reports overflow instead of wrapping. Overflow can only happen in the direction of
// amount, so its sign picks the limit.
void Add(std::int64_t& field, std::int64_t amount) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(field, amount, &sum))
        sum = amount > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    field = sum;
}

// Keeps a highest value: a smaller one leaves the field alone.
void RaiseTo(std::int64_t& field, std::int64_t value) { field = std::max(field, value); }

// A streak stepped on success, cut on the opposite outcome.
void Step(std::int64_t& current, std::int64_t& longest, bool success) {
    // The longest streak is raised on each success, so nothing is lost when the current one is
    // cut. Success, success, failure, success ends with current 1 and longest 2.
    if (success) {
        Add(current, 1);
        RaiseTo(longest, current);
    } else {
        current = 0;
    }
}

}  // namespace

// Built on the first call and shared afterwards. The macro turns each counter's identifier into
// its text.
const std::vector<std::string>& GameTracking::FieldNames() {
    static const std::vector<std::string> names = {
#define GAME_TRACKING_NAME(name) #name,
        GAME_TRACKING_FIELDS(GAME_TRACKING_NAME)
#undef GAME_TRACKING_NAME
    };
    return names;
}

GameTracking::GameTracking() {
    const std::string text = KeyValueStore::GetString(KEY, "");
    if (text.empty()) return;
    std::string error;
    if (!FromJson(text, record, &error)) {
        // The unreadable text is put aside here because the next Save overwrites it under KEY.
        RecordBackup::Keep(KEY, text, error);
        record = Record();
    }
}

std::string GameTracking::ToJson(const Record& r) {
    // The ordered type keeps the members in declaration order; the plain json type would sort them
    // by name. The identifier is also the stored key, so renaming a counter, even to correct its
    // spelling, makes its saved value read as 0.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
#define GAME_TRACKING_WRITE(name) json[#name] = r.name;
    GAME_TRACKING_FIELDS(GAME_TRACKING_WRITE)
#undef GAME_TRACKING_WRITE
    return json.dump();
}

// Reads into a local record and copies it out only when every counter was read, so a failure
// halfway leaves the caller's record as it was.
bool GameTracking::FromJson(const std::string& text, Record& out, std::string* error) {
    auto parsed = Json::Parse(text, error);
    if (!parsed) return false;
    if (!parsed->is_object()) {
        if (error) *error = "not an object";
        return false;
    }
    Record r;
    bool ok = true;
// Once a read fails the remaining ones are skipped, so error keeps the first problem.
#define GAME_TRACKING_READ(name) \
    if (ok) ok = Json::Read(*parsed, #name, r.name, error);
    GAME_TRACKING_FIELDS(GAME_TRACKING_READ)
#undef GAME_TRACKING_READ
    if (!ok) return false;
    out = r;
    return true;
}

void GameTracking::Save() const {
    KeyValueStore::SetString(KEY, ToJson(record));
    KeyValueStore::Save();
}

// Expands to one string comparison per counter, tried in declaration order.
std::int64_t GameTracking::Get(const std::string& field) const {
#define GAME_TRACKING_GET(name) \
    if (field == #name) return record.name;
    GAME_TRACKING_FIELDS(GAME_TRACKING_GET)
#undef GAME_TRACKING_GET
    return 0;
}

// Removes one registration, so a listener added twice has to be removed twice. The listener itself
// is not deleted.
void GameTracking::RemoveListener(ITrack* track) {
    auto it = std::find(tracks.begin(), tracks.end(), track);
    if (it != tracks.end()) tracks.erase(it);
}

void GameTracking::OnHeroLevelUp(int currentHeroLevel) { record.HERO_HIGHEST_LEVEL = currentHeroLevel; }
void GameTracking::OnHeroRessurection(int time) { record.HERO_HIGHEST_RESSURECTION = time; }
void GameTracking::OnHeroCollectGold(int goldCollected, int) { Add(record.HERO_COLLECT_TOTAL_GOLD, goldCollected); }
void GameTracking::OnHeroCollectExp(int expCollected) { Add(record.HERO_COLLECT_TOTAL_EXP, expCollected); }
void GameTracking::OnHeroCollectGem(int gemCollected, int) { Add(record.HERO_COLLECT_TOTAL_GEM, gemCollected); }

// Grades 7 and 8 have counters of their own besides the total; other grades show in the total
// only.
void GameTracking::OnItemEquipmentCollect(const ItemEquipmentData& data) {
    Add(record.ITEM_EQUIPMENT_TOTAL_COLLECT, 1);
    if (data.IGrade() == 7) Add(record.ITEM_EQUIPMENT_MASTERWORK_COLLECT, 1);
    if (data.IGrade() == 8) Add(record.ITEM_EQUIPMENT_EPIC_COLLECT, 1);
}

void GameTracking::OnItemMiscCollect(const ItemMiscData&) { Add(record.ITEM_MISC_TOTAL_COLLECT, 1); }

// Each attempt raises the total and exactly one of success or fail, so those two add up to the
// total.
void GameTracking::OnItemEnhance(int, bool isSuccess) {
    Add(record.ITEM_FORGE_ENHANCE_ITEM_TOTAL, 1);
    Add(isSuccess ? record.ITEM_FORGE_ENHANCE_ITEM_SUCCESS : record.ITEM_FORGE_ENHANCE_ITEM_FAIL, 1);
}

// The grade counters are parts of the success count: a failed attempt at grade 7 raises only the
// total and the fail counter.
void GameTracking::OnItemUpgrade(int curiGrade, bool isSuccess) {
    Add(record.ITEM_FORGE_UPGRADE_ITEM_TOTAL, 1);
    if (!isSuccess) {
        Add(record.ITEM_FORGE_UPGRAGE_ITEM_FAIL, 1);
        return;
    }
    Add(record.ITEM_FORGE_UPGRADE_ITEM_SUCCESS, 1);
    if (curiGrade == 7) Add(record.ITEM_FORGE_UPGRADE_ITEM_GRADE_7, 1);
    if (curiGrade == 8) Add(record.ITEM_FORGE_UPGRADE_ITEM_GRADE_8, 1);
}

// Shards below level 8 show in the total only.
void GameTracking::OnItemEnchant(int shardLevel) {
    Add(record.ITEM_ENCHANT_ITEM_TOTAL, 1);
    if (shardLevel == 8) Add(record.ITEM_ENCHANT_ITEM_SHARD_8, 1);
    if (shardLevel == 9) Add(record.ITEM_ENCHANT_ITEM_SHARD_9, 1);
    if (shardLevel == 10) Add(record.ITEM_ENCHANT_ITEM_SHARD_10, 1);
}

// Follows the same pattern as OnItemUpgrade, with shard levels 8 to 10 counted on success only.
void GameTracking::OnUpgradeShard(int shardLevel, bool isSuccess) {
    Add(record.ITEM_ENCHANT_UPGRADE_TOTAL, 1);
    if (!isSuccess) {
        Add(record.ITEM_ENCHANT_UPGRADE_FAIL, 1);
        return;
    }
    Add(record.ITEM_ENCHANT_UPGRADE_SUCCESS, 1);
    if (shardLevel == 8) Add(record.ITEM_ENCHANT_UPGRADE_SHARD_8, 1);
    if (shardLevel == 9) Add(record.ITEM_ENCHANT_UPGRADE_SHARD_9, 1);
    if (shardLevel == 10) Add(record.ITEM_ENCHANT_UPGRADE_SHARD_10, 1);
}

// A failed quest still raises the total, although its name speaks of completion, and cuts the
// current streak.
void GameTracking::OnDailyQuestComplete(bool isSuccess) {
    Add(record.DAILY_QUEST_COMPLETE_TOTAL, 1);
    Step(record.DAILY_QUEST_CURRENT_STREAK, record.DAILY_QUEST_LONGEST_STREAK, isSuccess);
}

void GameTracking::OnGameHeroMatch(bool isWin) { Add(isWin ? record.GAME_WIN_TOTAL : record.GAME_LOSE_TOTAL, 1); }

void GameTracking::OnGameHeroAttack(bool isMiss, int totalDamage, bool isCritical, bool isDouble, bool isCounterHit,
                                    int hpRegen, int lifeSteal, bool isPierceArmor) {
    // A miss ends here, so the damage, regeneration and life steal passed with it are not counted.
    if (isMiss) {
        Add(record.GAME_MISS_TOTAL, 1);  // the critical streak survives a miss
        return;
    }
    Add(record.GAME_HIT_TOTAL, 1);
    Add(record.GAME_DAMAGE_ATTACK_TOTAL, totalDamage);
    if (isCritical) {
        Add(record.GAME_CRITICAL_HIT_TOTAL, 1);
        RaiseTo(record.GAME_CRITICAL_HIT_HIGHEST, totalDamage);
    }
    // Runs for every hit, since a hit that is not critical has to cut the streak. The flags below
    // are independent, so one hit can raise several counters.
    Step(record.GAME_CRITICAL_HIT_CURRENT_STREAK, record.GAME_CRITICAL_HIT_LONGEST_STREAK, isCritical);
    if (isDouble) Add(record.GAME_DOUBLE_HIT_TOTAL, 1);
    if (isCounterHit) Add(record.GAME_COUNTER_HIT_TOTAL, 1);
    if (isPierceArmor) Add(record.GAME_PIERCE_ARMOR_TOTAL, 1);
    Add(record.GAME_HP_REGEN_TOTAL, hpRegen);
    Add(record.GAME_LIFE_STEAL_TOTAL, lifeSteal);
}

// An evaded attack counts only as an evasion and extends that streak; the damage figures passed
// with it are ignored.
void GameTracking::OnGameHeroDefense(bool isEvade, int totalDamage, int reflectDamage, bool isBlockHit,
                                     int reduceDamage) {
    if (isEvade) {
        Add(record.GAME_EVADE_TOTAL, 1);
        Step(record.GAME_EVADE_CURRENT_STREAK, record.GAME_EVADE_LONGEST_STREAK, true);
        return;
    }
    // Any attack that lands ends the evade streak, even a blocked one or one of 0 damage.
    record.GAME_EVADE_CURRENT_STREAK = 0;
    Add(record.GAME_DAMAGE_TAKE_TOTAL, totalDamage);
    Add(record.GAME_REFLECT_DAMAGE_TOTAL, reflectDamage);
    if (isBlockHit) Add(record.GAME_BLOCK_HIT_TOTAL, 1);
    Add(record.GAME_REDUCE_DAMAGE_TOTAL, reduceDamage);
}

// A boss kill raises both counters, so the boss count is part of the total.
void GameTracking::OnMonsterKill(const MonsterData_Old&, bool isInstanceBoss) {
    Add(record.MONSTER_TOTAL_KILL, 1);
    if (isInstanceBoss) Add(record.MONSTER_TOTAL_INSTANCE_BOSS_KILL, 1);
}
