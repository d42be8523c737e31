#pragma once
// The first-generation statistics record: 65 signed 64-bit counters, kept as JSON
// under "___Tracking___" (one member per counter, in declaration order). Created once
// by the game root; changed only by its update operations and written back only by
// Save. Additions saturate at the 64-bit range instead of wrapping.
#include <cstdint>
#include <string>
#include <vector>

struct ItemEquipmentData;
struct ItemMiscData;
struct ItemShardData;
class MonsterData_Old;
struct ITrack;

// clang-format off
#define GAME_TRACKING_FIELDS(X)                                                                                    \
    X(HERO_HIGHEST_LEVEL) X(HERO_HIGHEST_RESSURECTION) X(HERO_COLLECT_TOTAL_GOLD) X(HERO_COLLECT_TOTAL_EXP)         \
    X(HERO_COLLECT_TOTAL_GEM) X(ITEM_EQUIPMENT_TOTAL_COLLECT) X(ITEM_EQUIPMENT_MASTERWORK_COLLECT)                  \
    X(ITEM_EQUIPMENT_EPIC_COLLECT) X(ITEM_MISC_TOTAL_COLLECT) X(ITEM_SHARD_TOTAL_COLLECT)                           \
    X(ITEM_SHARD_LEVEL_8_COLLECT) X(ITEM_SHARD_LEVEL_9_COLLECT) X(ITEM_SHARD_LEVEL_10_COLLECT)                      \
    X(ITEM_SHARD_ORANGE_COLLECT) X(ITEM_SHARD_YELLOW_COLLECT) X(ITEM_SHARD_MAGNETA_COLLECT)                         \
    X(ITEM_SHARD_GREEN_COLLECT) X(ITEM_SHARD_BLUE_COLLECT) X(ITEM_SHARD_RED_COLLECT) X(ITEM_SHARD_VOID_COLLECT)     \
    X(ITEM_FORGE_ENHANCE_ITEM_TOTAL) X(ITEM_FORGE_ENHANCE_ITEM_SUCCESS) X(ITEM_FORGE_ENHANCE_ITEM_FAIL)             \
    X(ITEM_FORGE_UPGRADE_ITEM_TOTAL) X(ITEM_FORGE_UPGRADE_ITEM_SUCCESS) X(ITEM_FORGE_UPGRAGE_ITEM_FAIL)             \
    X(ITEM_FORGE_UPGRADE_ITEM_GRADE_7) X(ITEM_FORGE_UPGRADE_ITEM_GRADE_8) X(ITEM_ENCHANT_ITEM_TOTAL)                \
    X(ITEM_ENCHANT_ITEM_SHARD_8) X(ITEM_ENCHANT_ITEM_SHARD_9) X(ITEM_ENCHANT_ITEM_SHARD_10)                         \
    X(ITEM_ENCHANT_UPGRADE_TOTAL) X(ITEM_ENCHANT_UPGRADE_SUCCESS) X(ITEM_ENCHANT_UPGRADE_FAIL)                      \
    X(ITEM_ENCHANT_UPGRADE_SHARD_8) X(ITEM_ENCHANT_UPGRADE_SHARD_9) X(ITEM_ENCHANT_UPGRADE_SHARD_10)                \
    X(DAILY_QUEST_COMPLETE_TOTAL) X(DAILY_QUEST_LONGEST_STREAK) X(DAILY_QUEST_CURRENT_STREAK)                       \
    X(GAME_DAMAGE_ATTACK_TOTAL) X(GAME_DAMAGE_TAKE_TOTAL) X(GAME_DAMAGE_PER_HIT_HIGHEST) X(GAME_HIT_TOTAL)          \
    X(GAME_MISS_TOTAL) X(GAME_CRITICAL_HIT_TOTAL) X(GAME_CRITICAL_HIT_LONGEST_STREAK)                               \
    X(GAME_CRITICAL_HIT_CURRENT_STREAK) X(GAME_CRITICAL_HIT_HIGHEST) X(GAME_DOUBLE_HIT_TOTAL) X(GAME_EVADE_TOTAL)   \
    X(GAME_EVADE_LONGEST_STREAK) X(GAME_EVADE_CURRENT_STREAK) X(GAME_COUNTER_HIT_TOTAL)                             \
    X(GAME_REFLECT_DAMAGE_TOTAL) X(GAME_REDUCE_DAMAGE_TOTAL) X(GAME_BLOCK_HIT_TOTAL) X(GAME_PIERCE_ARMOR_TOTAL)     \
    X(GAME_HP_REGEN_TOTAL) X(GAME_LIFE_STEAL_TOTAL) X(GAME_WIN_TOTAL) X(GAME_LOSE_TOTAL) X(MONSTER_TOTAL_KILL)      \
    X(MONSTER_TOTAL_INSTANCE_BOSS_KILL)
// clang-format on

class GameTracking {
public:
    static constexpr const char* KEY = "___Tracking___";

    struct Record {
#define GAME_TRACKING_MEMBER(name) std::int64_t name = 0;
        GAME_TRACKING_FIELDS(GAME_TRACKING_MEMBER)
#undef GAME_TRACKING_MEMBER
    };
    static constexpr int kFieldCount = 65;
    // The member names, in declaration order.
    static const std::vector<std::string>& FieldNames();

    // Reads the stored record. An empty or missing text gives zeros; an unreadable
    // one gives zeros too, keeps the text under its backup key ("___Tracking___.bak",
    // a later different copy under ".bak-2" and on) and logs.
    GameTracking();

    void Save() const;
    static std::string ToJson(const Record& record);
    // Members matched by name; missing ones stay 0, others are ignored. False (and
    // nothing changes) when the text is not an object of integers.
    static bool FromJson(const std::string& text, Record& record, std::string* error);

    // By member name; 0 for an unknown name.
    std::int64_t Get(const std::string& field) const;

    void AddListener(ITrack* track) { tracks.push_back(track); }
    void RemoveListener(ITrack* track);

    void OnHeroLevelUp(int currentHeroLevel);
    void OnHeroRessurection(int currentHeroRessurectionTime);
    void OnHeroCollectGold(int goldCollected, int currentGold);
    void OnHeroCollectExp(int expCollected);
    void OnHeroCollectGem(int gemCollected, int currentGem);
    void OnItemEquipmentCollect(const ItemEquipmentData& data);
    void OnItemMiscCollect(const ItemMiscData& data);
    void OnItemShardCollect(const ItemShardData&) {}
    void OnItemEnhance(int curiLevel, bool isSuccess);
    void OnItemUpgrade(int curiGrade, bool isSuccess);
    void OnItemEnchant(int shardLevel);
    void OnUpgradeShard(int shardLevel, bool isSuccess);
    void OnDailyQuestComplete(bool isSuccess);
    void OnGameHeroMatch(bool isWin);
    void OnGameHeroAttack(bool isMiss, int totalDamage, bool isCritical, bool isDouble, bool isCounterHit, int hpRegen,
                          int lifeSteal, bool isPierceArmor);
    void OnGameHeroDefense(bool isEvade, int totalDamage, int reflectDamage, bool isBlockHit, int reduceDamage);
    void OnMonsterKill(const MonsterData_Old& data, bool isInstanceBoss);

    Record record;
    std::vector<ITrack*> tracks;
};
