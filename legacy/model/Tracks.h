/*
 * Declares one small abstract interface per game event, each with a single callback, and ITrack,
 * which inherits them all. A class interested in one event implements just that interface, while a
 * full tracker derives from ITrack and overrides every callback. The interfaces hold no state and
 * share no base.
 */
#pragma once
// The listener interfaces of the first-generation statistics events; ITrack
// combines them all.
struct ItemEquipmentData;
struct ItemMiscData;
struct ItemShardData;
// Declarations are enough here because the callbacks take these types by reference. An
// implementation that reads their fields needs the full definitions.
class MonsterData_Old;

// The virtual destructor, repeated in each interface, lets a listener be deleted through a pointer
// to that interface.
struct ITrackHeroLevelUp {
    virtual ~ITrackHeroLevelUp() = default;
    virtual void OnHeroLevelUp(int heroLevel) = 0;
};
struct ITrackHeroRessurection {
    virtual ~ITrackHeroRessurection() = default;
    virtual void OnHeroRessurection(int currentHeroRessurectionTime) = 0;
};
struct ITrackHeroCollectGold {
    virtual ~ITrackHeroCollectGold() = default;
    virtual void OnHeroCollectGold(int goldCollected, int currentGold) = 0;
};
struct ITrackHeroCollectExp {
    virtual ~ITrackHeroCollectExp() = default;
    virtual void OnHeroCollectExp(int expCollected) = 0;
};
struct ITrackHeroCollectGem {
    virtual ~ITrackHeroCollectGem() = default;
    virtual void OnHeroCollectGem(int gemCollected, int currentGem) = 0;
};
// The item is passed by reference, so a listener that needs it after the call should keep a copy.
struct ITrackItemEquippmentCollect {
    virtual ~ITrackItemEquippmentCollect() = default;
    virtual void OnItemEquipmentCollect(const ItemEquipmentData& data) = 0;
};
struct ITrackItemMiscCollect {
    virtual ~ITrackItemMiscCollect() = default;
    virtual void OnItemMiscCollect(const ItemMiscData& data) = 0;
};
struct ITrackItemShardCollect {
    virtual ~ITrackItemShardCollect() = default;
    virtual void OnItemShardCollect(const ItemShardData& data) = 0;
};
// The isSuccess flag lets one callback report both outcomes, so listeners must test it before
// counting a success.
struct ITrackItemEnhance {
    virtual ~ITrackItemEnhance() = default;
    virtual void OnItemEnhance(int curiLevel, bool isSuccess) = 0;
};
struct ITrackItemUpgrade {
    virtual ~ITrackItemUpgrade() = default;
    virtual void OnItemUpgrade(int curiGrade, bool isSuccess) = 0;
};
struct ITrackItemEnchant {
    virtual ~ITrackItemEnchant() = default;
    virtual void OnItemEnchant(int shardLevel) = 0;
};
struct ITrackShardCombine {
    virtual ~ITrackShardCombine() = default;
    virtual void OnShardCombine(int shardLevel, bool isSuccess) = 0;
};
struct ITrackDailyQuestComplete {
    virtual ~ITrackDailyQuestComplete() = default;
    virtual void OnDailyQuestComplete(bool isSuccess) = 0;
};
struct ITrackGameHeroMatch {
    virtual ~ITrackGameHeroMatch() = default;
    virtual void OnGameHeroMatch(bool isWin) = 0;
};
// bool and int convert to each other silently, so swapped arguments still compile. Check the order
// at each call and in each override.
struct ITrackGameHeroAttack {
    virtual ~ITrackGameHeroAttack() = default;
    virtual void OnGameHeroAttack(bool isMiss, int totalDamage, bool isCritical, bool isDouble, bool isCounterHit,
                                  int hpRegen, int lifeSteal, bool isPierceArmor) = 0;
};
struct ITrackGameHeroDefense {
    virtual ~ITrackGameHeroDefense() = default;
    virtual void OnGameHeroDefense(bool isEvade, int totalDamage, int reflectDamage, bool isBlockHit,
                                   int reduceDamage) = 0;
};
struct ITrackMonsterKill {
    virtual ~ITrackMonsterKill() = default;
    virtual void OnMonsterKill(const MonsterData_Old& data, bool isInstanceBoss) = 0;
};

// A concrete class stays abstract until it overrides all seventeen callbacks. Adding an interface
// to this list therefore forces every full tracker to handle the new event.
struct ITrack : ITrackHeroLevelUp,
                ITrackHeroRessurection,
                ITrackHeroCollectGold,
                ITrackHeroCollectExp,
                ITrackHeroCollectGem,
                ITrackItemEquippmentCollect,
                ITrackItemMiscCollect,
                ITrackItemShardCollect,
                ITrackItemEnhance,
                ITrackItemUpgrade,
                ITrackItemEnchant,
                ITrackShardCombine,
                ITrackDailyQuestComplete,
                ITrackGameHeroMatch,
                ITrackGameHeroAttack,
                ITrackGameHeroDefense,
                ITrackMonsterKill {};
