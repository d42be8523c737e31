#pragma once
// The real game with a local game server holding a few arena players whose snapshots
// the game's own snapshot code wrote: helpers to log in, open the arena and its pages
// and read what the server stored.
#include <memory>
#include <string>
#include <vector>

#include "../cloud/CloudFixture.h"
#include "core/data/Datas.h"
#include "model/data/items/EquipmentType.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemRarity.h"
#include "model/hero/HeroCloudDataUnit.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroStatsAttribute.h"
#include "model/hero/HeroStatsSkill.h"
#include "model/items/Equipment.h"
#include "model/records/UserManager.h"
#include "platform/ui/Text.h"

namespace arenatest {

inline const std::string kArena = "UI/Panels/PanelArena";
inline const std::string kInfo = kArena + "/Pages/Info";
inline const std::string kBoard = kArena + "/Pages/Leaderboard";
inline const std::string kBattle = kArena + "/Pages/Battle";
inline const std::string kInspect = "UI/Popups/PopupHeroInspect";
inline const std::string kFight = "UI/Popups/PopupFighting";
inline const std::string kLoading = "UI/Popups/PopupLoading";

// One worn item of a seeded hero: equipment code id and level.
struct Worn {
    std::string codeId;
    int level = 1;
};

class ArenaGame : public cloudtest::CloudGame {
protected:
    static bool Wear(HeroInventory& inv, Equipment* e) {
        switch (e->TypeId()) {
            case EquipmentTypeEnum::HELM: inv.SetHelm(e); return true;
            case EquipmentTypeEnum::ARMOR: inv.SetArmor(e); return true;
            case EquipmentTypeEnum::GLOVES: inv.SetGloves(e); return true;
            case EquipmentTypeEnum::BOOTS: inv.SetBoots(e); return true;
            case EquipmentTypeEnum::AMULET: inv.SetAmulet(e); return true;
            case EquipmentTypeEnum::ACCESSORY: inv.SetAccessory(e); return true;
            case EquipmentTypeEnum::CHARM: inv.SetCharm(e); return true;
            case EquipmentTypeEnum::PRIMARY_WEAPON: inv.SetPrimaryWeapon(e); return true;
            case EquipmentTypeEnum::SECONDARY_WEAPON: inv.SetSecondaryWeapon(e); return true;
            default: return false;
        }
    }

    // A hero snapshot written by the game: the items worn, the player's own class-1
    // skills when withSkills, and distributed attribute points.
    std::string Snapshot(const std::vector<Worn>& worn, bool withSkills = true, int strength = 0, int vitality = 0) {
        HeroCloudDataUnit unit;
        unit.CreateData();
        for (const Worn& w : worn) {
            auto item = std::make_unique<Equipment>();
            item->SetData(Datas::GetDict<ItemDataDictionary>()->GetEquipmentData(w.codeId));
            item->SetRarity(Datas::GetDict<ItemRarityDictionary>()->Get(2));
            item->SetGrade(Datas::GetDict<ItemGradeDictionary>()->GetGradeWithValue(1));
            item->SetLevel(w.level);
            EXPECT_TRUE(Wear(*unit.heroInventory, item.get())) << w.codeId;
            items.push_back(std::move(item));
        }
        if (withSkills) {
            const HeroStatsSkill& own = UserManager::Current()->Stats()->Skills();
            unit.heroSkills->DistributedSkills() = own.DistributedSkills();
            unit.heroSkills->SetSkill_autoCast(own.Skill_autoCast());
            unit.heroSkills->SetSkill_activeLeft(own.Skill_activeLeft());
            unit.heroSkills->SetSkill_activeRight(own.Skill_activeRight());
            unit.heroSkills->SetSkill_trigger(own.Skill_trigger());
        }
        unit.heroAttributes->SetDistributedStrength(strength);
        unit.heroAttributes->SetDistributedVitality(vitality);
        return unit.ToStringData();
    }

    // An account with an arena record; answers its uid.
    long long SeedPlayer(const std::string& name, int lvl, int mmr, int hclass, const std::string& data, int win = 0,
                         int total = 0) {
        const long long uid = server.SeedAccount(name, "secret-pass");
        server.Hook("seed_arena", {{"uid", std::to_string(uid)},
                                   {"name", name},
                                   {"lvl", std::to_string(lvl)},
                                   {"mmr", std::to_string(mmr)},
                                   {"hclass", std::to_string(hclass)},
                                   {"data", data},
                                   {"win", std::to_string(win)},
                                   {"total", std::to_string(total)}});
        return uid;
    }

    // The hub with a class, and the player logged in through the client.
    long long LoginPlayer(const std::string& username = "player1") {
        ReachHubWithClass();
        const long long uid = server.SeedAccount(username, "secret-pass");
        bool done = false;
        VexaManager::Instance().Login(username, "secret-pass", [&](const NetworkMsg& msg) {
            done = true;
            EXPECT_TRUE(msg.isSuccess) << msg.error;
        });
        EXPECT_TRUE(Until([&] { return done; }));
        VexaManager::Instance().SetUserName(username);  // as the account popup's login does
        return uid;
    }

    // The hub's Arena button, then frames until the info page has shown the standing.
    void OpenArena() {
        ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Arena")) << TestDriver::LastError();
        ASSERT_TRUE(TestDriver::IsShown(kArena));
    }
    bool Idle() {
        return Until([] { return !TestDriver::IsShown(kLoading); }) && Settle();
    }
    void OpenTab(const std::string& tab) {
        ASSERT_TRUE(TestDriver::Click(kArena + "/Tabs/" + tab + "Tab")) << TestDriver::LastError();
    }

    nlohmann::json ArenaRow(long long uid) {
        for (auto& row : server.Table("arena"))
            if (row["uid"] == uid) return row;
        return nullptr;
    }
    size_t RequestCount(const std::string& path) { return server.Requests(path).size(); }

    static std::string Markup(const std::string& path) {
        GameObject* o = TestDriver::Find(path);
        Text* t = o ? o->GetComponent<Text>() : nullptr;
        return t ? t->text() : "<none>";
    }

    std::vector<std::unique_ptr<Equipment>> items;
};

}  // namespace arenatest
