/*
 * Carries a fight from setup to payout in separate steps that share no state of their own.
 * PrepareFighters fills the participants that StartFight then sets going; AddWin accumulates wins
 * into a reward that PayAndDraw later credits to the hero. The current user, the combat manager
 * and the popups are looked up anew in each step that needs them, so an absent view skips its
 * drawing but not the fight or the payment.
 */
#include "screens/adventure/FightSteps.h"

#include <string>

#include "combat/CombatManager.h"
#include "combat/CombatParticipant.h"
#include "combat/SaturatingConvert.h"
#include "combat/builders/HeroCombatInfoBuilder.h"
#include "combat/builders/MonsterCombatInfoBuilder.h"
#include "core/ui/UISystem.h"
#include "model/data/HeroData.h"
#include "model/data/MonsterData.h"
#include "model/data/items/ItemPropertyEnum.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroStatsSkill.h"
#include "model/hero/HeroWallet.h"
#include "model/items/FightingReward.h"
#include "model/items/InventoryManager.h"
#include "model/items/Item.h"
#include "model/items/ItemGenerator.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "screens/adventure/PopupCombat.h"
#include "screens/adventure/PopupCombat_ExternalInfo.h"
#include "screens/adventure/PopupCombat_ParticipantUI.h"
#include "screens/adventure/PopupFighting.h"
#include "screens/adventure/PopupFighting_ItemUI.h"
#include "screens/adventure/PopupSelectEnemy.h"
#include "screens/hub/items/ItemDrawer.h"

namespace {
void SetActive(GameObject* o, bool active) {
    if (o) o->SetActive(active);
}

// A missing source counts as 0, so the sum works with worn items, skills, both or neither.
int HeroBonus(uint16_t property, const HeroInventory* worn, const HeroStatsSkill* skills) {
    return (worn ? worn->GetPropertyValue(property) : 0) + (skills ? skills->GetPropertyValue(property) : 0);
}
}  // namespace

bool FightSteps::PrepareFighters(HeroCombatInfoBuilder& hero, MonsterCombatInfoBuilder& monster,
                                 const MonsterData& monsterData) {
    UserManager* user = UserManager::Current();
    CombatManager* combat = CombatManager::Instance();
    // Everything required is checked before the first write, so a false result leaves both
    // builders and both participants as they were.
    if (!user || !user->Stats() || !user->Inventory() || !combat || !combat->LeftParticipant() ||
        !combat->RightParticipant()) {
        Log::Error("A fight needs the hero and the fight scene");
        return false;
    }
    HeroStats* stats = user->Stats();
    hero.SetFromHero(*stats, *user->Inventory());
    monster.SetData(monsterData);
    // Binding copies the builders' results into the participants, so both builders must have their
    // data by now.
    hero.BindDataToCombatParticipant(*combat->LeftParticipant());
    monster.BindDataToCombatParticipant(*combat->RightParticipant());
    if (PopupCombat* view = UISystem::GetPopup<PopupCombat>()) {
        if (PopupCombat_ParticipantUI* left = view->LeftSide()) {
            const HeroData* cls = stats->GetHeroData();
            // A hero without class data gets empty strings, which replace whatever an earlier
            // fight put there.
            left->SetIcon(cls ? cls->Icon() : std::string());
            left->SetImage(cls ? cls->Image() : std::string());
            left->SetLevel(stats->HeroLevel());
        }
        if (PopupCombat_ParticipantUI* right = view->RightSide()) {
            right->SetIcon(monsterData.Icon());
            right->SetImage(monsterData.Image());
            right->SetLevel(monsterData.Level());
        }
    }
    return true;
}

int FightSteps::DrawSeed() { return Random::Range(0, 2147483647); }

void FightSteps::StartFight(const MonsterData& monsterData, float speed, int current, int max) {
    CombatManager* combat = CombatManager::Instance();
    if (!combat) return;
    // The fight is loaded before the view is looked up, so it starts even without one.
    // PrepareFighters must have succeeded first, as the participants are not checked here.
    combat->LoadCombat(DrawSeed(), speed, 90.0f);
    PopupCombat* view = UISystem::GetPopup<PopupCombat>();
    if (!view) return;
    view->UpdateAttackTimes(current, max);
    if (PopupCombat_ExternalInfo* info = view->ExternalInfo()) {
        info->SetName(monsterData.Name());
        info->SetLevel(monsterData.Level());
        info->SetIcon(monsterData.Icon());
        info->SetCombatParcitipantInfo(combat->RightParticipant());
    }
}

int32_t FightSteps::WithBonus(int32_t value, int32_t bonusThousandths) {
    // For value 250 and bonus 200 the factor is 1200, the product 300000 and the result 300. The
    // multiplication is unsigned because signed overflow is undefined in C++; with no bonus,
    // values up to 2147483 stay below the wrap. Products above 16777216 may be rounded when
    // converted to float, so an integer division by 1000 could give different results.
    const uint32_t factor = 1000u + static_cast<uint32_t>(bonusThousandths);
    const int32_t product = static_cast<int32_t>(static_cast<uint32_t>(value) * factor);
    return SaturatingConvert::Trunc(static_cast<float>(product) * 0.001f);
}

int32_t FightSteps::Add(int32_t a, int32_t b) {
    // Unsigned for the same reason: 2147483647 + 1 becomes -2147483648 instead of undefined
    // behaviour.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

FightSteps::WinBonuses FightSteps::Bonuses(const HeroInventory* worn, const HeroStatsSkill* skills) {
    WinBonuses b;
    b.exp = HeroBonus(ItemPropertyEnum::BONUS_EXP_PERCENT, worn, skills);
    b.gold = HeroBonus(ItemPropertyEnum::BONUS_GOLD_PERCENT, worn, skills);
    b.magicFind = HeroBonus(ItemPropertyEnum::BONUS_MAGIC_FIND_PERCENT, worn, skills);
    return b;
}

void FightSteps::AddWin(FightingReward& reward, const MonsterData& m) {
    UserManager* user = UserManager::Current();
    const bool hero = user && user->Stats();
    // Without a user or stats both sources are null and the win is counted with zero bonuses.
    AddWin(reward, m, Bonuses(hero ? user->Inventory() : nullptr, hero ? &user->Stats()->Skills() : nullptr));
}

void FightSteps::AddWin(FightingReward& reward, const MonsterData& m, const WinBonuses& bonuses) {
    const int magicFind = bonuses.magicFind;
    // Adds to what the reward already holds, so a series can call this once per win. Only
    // experience and gold are scaled; gems are added as they stand, and each win gives one soul.
    reward.exp = Add(reward.exp, WithBonus(m.Exp(), bonuses.exp));
    reward.gold = Add(reward.gold, WithBonus(m.Gold(), bonuses.gold));
    reward.gem = Add(reward.gem, m.Gem());
    reward.soul = Add(reward.soul, 1);
    const auto& chests = m.NormalTreasures();
    if (chests.empty()) {
        // A monster without chests has nothing to roll; the win still counts.
        Log::Warning("Monster " + m.CodeId() + " has no treasure chest; no item rolled");
        return;
    }
    // The upper bound is exclusive: three chests give an index of 0, 1 or 2.
    const int pick = Random::Range(0, static_cast<int>(chests.size()));
    if (ItemGenerator* generator = ItemGenerator::Get())
        reward.AddItem(generator->GenerateItemFromTreasureChest(chests[static_cast<size_t>(pick)], magicFind));
}

void FightSteps::CloseView(PopupFighting* root, GameObject* ownWin, GameObject* ownLose, bool won, bool showSelection) {
    UISystem::TemporaryHidePanel(false);
    if (showSelection)
        if (PopupSelectEnemy* select = UISystem::GetPopup<PopupSelectEnemy>()) select->gameObject()->SetActive(true);
    UISystem::ClosePopup<PopupCombat>();
    if (root) {
        // The shared signs and the caller's own are both set, each win sign opposite to its lose
        // sign, so a previous result can't stay visible beside the new one.
        SetActive(root->Object_Win(), won);
        SetActive(root->Object_Lose(), !won);
        root->SetShareObjectEnable(true);
    }
    SetActive(ownWin, won);
    SetActive(ownLose, !won);
}

bool FightSteps::PayAndDraw(FightingReward& reward, const std::vector<PopupFighting_ItemUI*>& cells) {
    UserManager* user = UserManager::Current();
    // The stored total is 64-bit, so the 32-bit reward is widened before the addition.
    if (user && user->Stats()) user->Stats()->SetExp(user->Stats()->Exp() + static_cast<int64_t>(reward.exp));
    if (user && user->Wallet()) {
        HeroWallet* wallet = user->Wallet();
        wallet->AddGold(reward.gold);
        wallet->AddSoul(reward.soul);
        wallet->AddGem(reward.gem);
    }
    ItemDrawer* drawer = ItemDrawer::Current();
    for (size_t i = 0; i < cells.size(); ++i) {
        PopupFighting_ItemUI* cell = cells[i];
        if (!cell) continue;
        // With 5 cells and 2 items, cells 0 and 1 are shown and the rest hidden. Items beyond the
        // last cell are not drawn but still go to the inventory below.
        const bool shown = i < reward.items.size();
        cell->gameObject()->SetActive(shown);
        if (shown && drawer) drawer->DrawItemIconElement(reward.items[i].get(), *cell);
    }
    bool added = false;
    InventoryManager* inventory = InventoryManager::Current();
    for (auto& item : reward.items) {
        if (!inventory) break;
        // A refused item is logged and the loop goes on; one accepted item is enough for a true
        // result.
        if (inventory->AddItem(item))
            added = true;
        else
            Log::Error("A reward item could not enter the inventory");
    }
    return added;
}

void FightSteps::ShowNothingPaid(Text* gold, Text* gem, Text* soul, Text* exp,
                                 const std::vector<PopupFighting_ItemUI*>& cells) {
    for (Text* total : {gold, gem, soul, exp})
        if (total) total->SetText("0");
    for (PopupFighting_ItemUI* cell : cells)
        if (cell) cell->gameObject()->SetActive(false);
}
