/*
 * Passes reads and writes through to the local profile, which is looked up again on each call.
 * Without a profile, reads give 0 or null and writes do nothing. A setter stores the value first,
 * then calls the handlers with what the profile now holds, and reports growth to the statistics
 * last. Of the setters, only setLevelUnlock saves by itself; after the others the caller has to
 * call Save.
 */
#include "legacy/model/GameData_1.h"

#include "core/data/Datas.h"
#include "core/systems/GameSystem.h"
#include "legacy/model/GameTracking.h"
#include "legacy/model/UnitDatabases.h"
#include "legacy/profile/ProfileSystem.h"

namespace {
GameTracking* Tracking() { return GameSystem::gameTracking(); }
}  // namespace

LocalUserProfile* GameData_1::Profile() {
    LocalProfile* local = ProfileSystem::localProfile();
    return local ? &local->Profile() : nullptr;
}

int GameData_1::AddOnLevelUp(OnAction h) { return Add(onLevelUp, std::move(h)); }

// Ids come from one counter shared by all lists, so an id matches one entry at most and an unknown
// id does nothing.
void GameData_1::RemoveHandler(int id) {
    for (auto* list : {&onGoldChanged, &onGemChanged, &onLevelChanged, &onExpChanged})
        std::erase_if(*list, [id](const auto& h) { return h.first == id; });
    std::erase_if(onLevelUp, [id](const auto& h) { return h.first == id; });
}

void GameData_1::Raise(const std::vector<std::pair<int, OnValueChanged>>& list, int value) {
    // Because of the copy, a handler removed during the round is still called in it, and one added
    // waits for the next.
    const auto handlers = list;  // a handler may change the list
    for (const auto& [id, h] : handlers)
        if (h) h(value);
}

int GameData_1::gold() const {
    LocalUserProfile* p = Profile();
    return p ? p->Gold() : 0;
}

void GameData_1::setGold(int value) {
    LocalUserProfile* p = Profile();
    if (!p) return;
    // Kept in 64 bits so that value - old below cannot overflow. Handlers run even when the amount
    // is unchanged or falls; the statistics see gains only, so 100 to 130 reports 30.
    const long long old = p->Gold();
    p->SetGold(value);
    Raise(onGoldChanged, p->Gold());
    if (value - old > 0)
        if (GameTracking* t = Tracking()) t->OnHeroCollectGold(static_cast<int>(value - old), p->Gold());
}

int GameData_1::gem() const {
    LocalUserProfile* p = Profile();
    return p ? p->Gem() : 0;
}

void GameData_1::setGem(int value) {
    LocalUserProfile* p = Profile();
    if (!p) return;
    const long long old = p->Gem();
    p->SetGem(value);
    Raise(onGemChanged, p->Gem());
    if (value - old > 0)
        if (GameTracking* t = Tracking()) t->OnHeroCollectGem(static_cast<int>(value - old), p->Gem());
}

int GameData_1::level() const {
    LocalUserProfile* p = Profile();
    return p ? p->Level() : 0;
}

void GameData_1::setLevel(int value) {
    LocalUserProfile* p = Profile();
    if (!p) return;
    p->SetLevel(value);
    Raise(onLevelChanged, p->Level());
}

int GameData_1::exp() const {
    LocalUserProfile* p = Profile();
    return p ? p->Exp() : 0;
}

void GameData_1::setExp(int value) {
    LocalUserProfile* p = Profile();
    if (!p) return;
    const HeroDatabase* heroes = Datas::TryGetDict<HeroDatabase>();
    // Without hero data the cap is 0, so a hero of level 0 or more takes the branch that stores 0.
    const int cap = heroes ? heroes->levelDatabase.levelCap() : 0;
    if (level() < cap) {
        const int next = heroes->levelDatabase.GetNextLevelExp(level());
        const long long old = p->Exp();
        if (value < next) {
            p->SetExp(value);
        } else {
            // The experience is cleared before the level rises, so level handlers already see 0.
            // With 80 stored and 100 needed, setting 130 stores 0, raises the level by one, and
            // still reports a gain of 50 below.
            p->SetExp(0);
            setLevel(level() + 1);
            const auto handlers = onLevelUp;
            for (const auto& [id, h] : handlers)
                if (h) h();
            if (GameTracking* t = Tracking()) t->OnHeroLevelUp(level());
        }
        if (value - old > 0)
            if (GameTracking* t = Tracking()) t->OnHeroCollectExp(static_cast<int>(value - old));
    } else {
        p->SetExp(0);
    }
    Raise(onExpChanged, p->Exp());
}

int GameData_1::levelUnlock() const {
    LocalUserProfile* p = Profile();
    return p ? p->unlock : 0;
}

void GameData_1::setLevelUnlock(int value) {
    LocalUserProfile* p = Profile();
    if (!p || value <= p->unlock) return;
    p->unlock = value;
    Save();
}

GameInventory* GameData_1::Inventory() const {
    LocalUserProfile* p = Profile();
    return p ? &p->heroInventory : nullptr;
}

void GameData_1::Save() {
    if (LocalProfile* local = ProfileSystem::localProfile()) local->SaveProfile();
}
