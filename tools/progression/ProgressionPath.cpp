/*
 * Walks a hero of one class through the adventure maps by counting wins, and records what the hero
 * is at each map and instance. Walk lines up the monsters of all maps, feeds them one win at a
 * time to a Walker, and takes a Snapshot whenever a map begins or an instance's level is reached.
 * The Walker holds the changing state: record, wallet, gear and a cache of win bonuses that must
 * be dropped whenever gear or skills change. ApplyTo later turns a snapshot back into a hero
 * record for the fights.
 */
#include "tools/progression/ProgressionPath.h"

#include <algorithm>

#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "legacy/combat/CombatReward.h"
#include "legacy/model/MapDatabase.h"
#include "model/data/HeroData.h"
#include "model/data/MonsterData.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/data/items/EquipmentType.h"
#include "model/data/maps/MapDataDictionary.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroWallet.h"
#include "model/items/Equipment.h"
#include "model/items/FightingReward.h"
#include "model/items/Item.h"
#include "screens/adventure/FightSteps.h"
#include "tools/progression/ProgressionPlan.h"

const char* ProgressionGenerationName(ProgressionGeneration generation) {
    return generation == ProgressionGeneration::Current ? "current" : "classic";
}

// A null piece is read as INVALID and falls to the default, so callers need not test for it. The
// inventory is handed a plain pointer; in this code shared pointers held by the caller own the
// piece and have to outlast its use.
bool ProgressionPath::Wear(HeroInventory& worn, Equipment* piece) {
    namespace T = EquipmentTypeEnum;
    switch (piece ? piece->TypeId() : T::INVALID) {
        case T::PRIMARY_WEAPON: worn.SetPrimaryWeapon(piece); return true;
        case T::SECONDARY_WEAPON: worn.SetSecondaryWeapon(piece); return true;
        case T::HELM: worn.SetHelm(piece); return true;
        case T::ARMOR: worn.SetArmor(piece); return true;
        case T::AMULET: worn.SetAmulet(piece); return true;
        case T::ACCESSORY: worn.SetAccessory(piece); return true;
        case T::CHARM: worn.SetCharm(piece); return true;
        case T::GLOVES: worn.SetGloves(piece); return true;
        case T::BOOTS: worn.SetBoots(piece); return true;
        default: return false;
    }
}

void ProgressionHero::ApplyTo(HeroStats& stats, HeroInventory& worn, bool withGear) const {
    stats.SetHeroData(heroClass);
    stats.heroLevel = level;
    HeroStatsAttribute& a = stats.Attributes();
    // The indexes follow the order in which Walker::Snapshot fills the array; change one and the
    // other must follow, as nothing checks it. The same holds for the four skill slots below.
    a.distributedStrength = attributes[0];
    a.distributedAgility = attributes[1];
    a.distributedVitality = attributes[2];
    a.distributedDexterity = attributes[3];
    a.distributedIntelligent = attributes[4];
    a.undistributedPoint = 0;
    HeroStatsSkill& s = stats.Skills();
    s.distributedSkills = skills;
    s.skill_autoCast = slots[0];
    s.skill_activeLeft = slots[1];
    s.skill_activeRight = slots[2];
    s.skill_trigger = slots[3];
    s.undistributePoint = 0;
    // Clears first, so a record used before does not keep old pieces in slots this hero leaves
    // empty.
    worn.Clear();
    if (withGear)
        for (const auto& piece : gear) ProgressionPath::Wear(worn, piece.get());
}

namespace {

// The hero as the path carries it.
class Walker {
public:
    // Starts at level 1 without experience or gear. Only the current game gets its default skills
    // and has them put in slots; in the classic duel the plan serves just to score gear.
    Walker(ProgressionGeneration generation, HeroData& heroClass)
        : generation_(generation), class_(heroClass), plan_(ProgressionPlan::For(heroClass)) {
        stats_.SetHeroData(&heroClass);
        stats_.heroLevel = 1;
        stats_.exp = 0;
        if (Current()) {
            stats_.Skills().LoadDefaultSkill();
            plan_.WearSkills(stats_);
        }
    }

    bool Current() const { return generation_ == ProgressionGeneration::Current; }
    int Level() const { return stats_.HeroLevel(); }
    int64_t Wins() const { return wins_; }

    // Copies the numbers and skills but shares the gear pieces. A stop thus keeps its pieces alive
    // after the walker replaces them, and a piece must not be changed once it is kept, or earlier
    // stops would change with it.
    ProgressionHero Snapshot() const {
        ProgressionHero h;
        h.heroClass = &class_;
        h.level = stats_.HeroLevel();
        const HeroStatsAttribute& a = stats_.Attributes();
        h.attributes = {a.distributedStrength, a.distributedAgility, a.distributedVitality, a.distributedDexterity,
                        a.distributedIntelligent};
        const HeroStatsSkill& s = stats_.Skills();
        h.skills = s.distributedSkills;
        h.slots = {s.skill_autoCast, s.skill_activeLeft, s.skill_activeRight, s.skill_trigger};
        for (const auto& piece : gear_)
            if (piece) h.gear.push_back(piece);
        return h;
    }

    // One win against the monster, paid as the generation pays it.
    void Win(const MonsterData& monster) {
        wins_ += 1;
        // Read before the experience is added, since SetExp can raise the level; the comparison
        // further down tells whether it did.
        const int before = stats_.HeroLevel();
        std::vector<std::unique_ptr<Item>> items;
        if (Current()) {
            FightingReward reward;
            // The bonuses depend only on gear and skills, and a path can take up to a million
            // wins, so they are worked out again only after one of those changed.
            if (!bonusesKnown_) {
                bonuses_ = FightSteps::Bonuses(&worn_, &stats_.Skills());
                bonusesKnown_ = true;
            }
            FightSteps::AddWin(reward, monster, bonuses_);
            stats_.SetExp(stats_.Exp() + static_cast<int64_t>(reward.exp));
            wallet_.AddGold(reward.gold);
            items = reward.TakeItems();
        } else {
            CombatReward reward;
            reward.AddFightRewards(monster, &worn_, stats_.HeroLevel(), monster.Level());
            stats_.SetExp(stats_.Exp() + static_cast<int64_t>(reward.expAdd));
            wallet_.AddGold(reward.goldAdd);
            items = std::move(reward.items);
        }
        // Items are kept only after the win is paid, so a piece dropped by this win adds its bonus
        // from the next win on.
        for (auto& item : items) Keep(std::move(item));
        if (!Current()) return;
        if (stats_.HeroLevel() != before) plan_.SpendAttributePoints(stats_);
        // Gold comes with every win: a point waiting for gold is spent once it is there.
        const int points = stats_.Skills().UndistributePoint();
        plan_.SpendSkillPoints(stats_, wallet_);
        if (stats_.Skills().UndistributePoint() != points) bonusesKnown_ = false;  // a passive may give a bonus
    }

private:
    // Takes over the item if it is equipment that beats the worn piece of its type; otherwise the
    // item is destroyed on return.
    void Keep(std::unique_ptr<Item> item) {
        auto* piece = dynamic_cast<Equipment*>(item.get());
        if (!piece) return;
        const int type = piece->TypeId();
        // The type indexes gear_ and scores_, so only 1 to COUNT - 1 may pass.
        if (type <= 0 || type >= EquipmentTypeEnum::COUNT) return;
        std::shared_ptr<Equipment>& slot = gear_[static_cast<size_t>(type)];
        const int score = plan_.GearScore(*piece);
        // A tie keeps the worn piece: against a worn 40, another 40 is dropped and 41 is taken. An
        // empty slot takes any piece, whatever its score.
        if (slot && scores_[static_cast<size_t>(type)] >= score) return;
        // Ownership passes from the unique to the shared pointer here; without the release both
        // would delete the piece.
        item.release();
        slot.reset(piece);
        scores_[static_cast<size_t>(type)] = score;
        ProgressionPath::Wear(worn_, piece);
        bonusesKnown_ = false;
    }

    ProgressionGeneration generation_;
    HeroData& class_;
    ProgressionPlan plan_;
    HeroStats stats_;
    HeroWallet wallet_;
    HeroInventory worn_;
    std::array<std::shared_ptr<Equipment>, EquipmentTypeEnum::COUNT> gear_;
    std::array<int, EquipmentTypeEnum::COUNT> scores_{};
    FightSteps::WinBonuses bonuses_;  // the current game's, kept until the gear or the skills change
    bool bonusesKnown_ = false;
    int64_t wins_ = 0;
};

// An instance not reached yet. Its stop has map and monsters filled in; the hero and the win count
// are added when the hero's level reaches level.
struct PendingInstance {
    int level = 0;
    ProgressionStop stop;
};

// Lists the generation's instances in table order, or nothing when a table is missing. Monster
// codes unknown to the monster table are skipped.
std::vector<PendingInstance> Instances(ProgressionGeneration generation) {
    std::vector<PendingInstance> list;
    const auto* monsters = Datas::TryGetDict<MonsterDataDictionary>();
    if (!monsters) return list;
    if (generation == ProgressionGeneration::Current) {
        const auto* maps = Datas::TryGetDict<MapDataDictionary>();
        if (!maps) return list;
        for (const auto& map : maps->InstanceNormalMaps()) {
            PendingInstance p;
            p.level = map->LevelRequire();
            p.stop.instance = true;
            p.stop.code = map->CodeId();
            p.stop.name = map->Name();
            for (const std::string& code : map->Monsters())
                if (const MonsterData* m = monsters->Get(code)) p.stop.monsters.push_back(m);
            list.push_back(std::move(p));
        }
        return list;
    }
    const auto* maps = Datas::TryGetDict<MapDatabase>();
    if (!maps) return list;
    for (const InstanceMapData_Old& map : maps->instanceMap.MapDatas()) {
        PendingInstance p;
        p.stop.instance = true;
        p.stop.code = "INSTANCE_" + std::to_string(map.id);
        p.stop.name = map.name;
        for (const auto& unit : map.instanceUnits)
            if (const MonsterData* m = monsters->Get(unit.id)) p.stop.monsters.push_back(m);
        // The first known monster sets the level; an instance left with none counts as level 1 and
        // is reached at the start.
        p.level = p.stop.monsters.empty() ? 1 : p.stop.monsters.front()->Level();
        list.push_back(std::move(p));
    }
    return list;
}

}  // namespace

// Without the map or monster table the result has no stops and keeps winsToMaxLevel at -1. Stops
// point at monsters in the loaded table, so the table must stay loaded while the result is used.
ProgressionPathResult ProgressionPath::Walk(ProgressionGeneration generation, HeroData& heroClass) {
    ProgressionPathResult result;
    result.generation = generation;
    result.heroClass = &heroClass;
    const auto* maps = Datas::TryGetDict<MapDataDictionary>();
    const auto* monsterTable = Datas::TryGetDict<MonsterDataDictionary>();
    if (!maps || !monsterTable) return result;
    const int maxLevel = GlobalConfiguration::Hero().MAX_LEVEL();

    Walker hero(generation, heroClass);
    std::vector<PendingInstance> instances = Instances(generation);
    // Moves every instance the hero's level now allows into the stops. It runs after each win, so
    // the snapshot shows the hero at the first moment the level is met; erase returns the next
    // element, so the loop steps on only when it keeps one.
    auto reachInstances = [&] {
        for (auto it = instances.begin(); it != instances.end();) {
            if (it->level > hero.Level()) {
                ++it;
                continue;
            }
            it->stop.winsBefore = hero.Wins();
            it->stop.hero = hero.Snapshot();
            result.stops.push_back(std::move(it->stop));
            it = instances.erase(it);
        }
    };

    // The fights in the order the path meets them.
    std::vector<std::pair<size_t, const MonsterData*>> sequence;
    // Each monster carries its map's index, which tells below where a map begins. A map without
    // known monsters adds nothing here, so it gets no stop and its win count stays 0.
    for (size_t m = 0; m < maps->AdventureMaps().size(); ++m)
        for (const std::string& code : maps->AdventureMaps()[m]->Monsters())
            if (const MonsterData* monster = monsterTable->Get(code)) sequence.emplace_back(m, monster);
    result.winsOnMap.assign(maps->AdventureMaps().size(), 0);

    reachInstances();
    // No map has this index, so the first monster always opens a stop.
    size_t shownMap = SIZE_MAX;
    for (size_t i = 0; i < sequence.size(); ++i) {
        const auto [map, monster] = sequence[i];
        if (map != shownMap) {
            shownMap = map;
            ProgressionStop stop;
            stop.code = maps->AdventureMaps()[map]->CodeId();
            stop.name = maps->AdventureMaps()[map]->Name();
            for (const std::string& code : maps->AdventureMaps()[map]->Monsters())
                if (const MonsterData* m = monsterTable->Get(code)) stop.monsters.push_back(m);
            stop.winsBefore = hero.Wins();
            stop.hero = hero.Snapshot();
            result.stops.push_back(std::move(stop));
        }
        // With monsters of level 1, 3 and 6, the hero stays on the first until level 3, on the
        // second until 6 and on the last until the cap. If the hero is already past the target,
        // the do loop still counts one win.
        const int target = i + 1 < sequence.size() ? sequence[i + 1].second->Level() : maxLevel;
        do {
            const int64_t before = hero.Wins();
            hero.Win(*monster);
            result.winsOnMap[map] += hero.Wins() - before;
            reachInstances();
        } while (hero.Level() < target && hero.Wins() < kMaxWins);
        // Ends the whole walk, not just this monster: later maps get no stop and winsToMaxLevel
        // stays -1.
        if (hero.Wins() >= kMaxWins) return result;
    }
    if (hero.Level() >= maxLevel) result.winsToMaxLevel = hero.Wins();
    return result;
}
