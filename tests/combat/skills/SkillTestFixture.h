#pragma once
// Two plain fighters for skill tests: fixed damage (no damage draw), no defence, no
// block, no criticals, so a blow deals exactly its amount. Outcomes that depend on the
// hit roll are found by trying seeds in order (the same seed every run).
#include <functional>
#include <string>

#include "combat/CombatEvents.h"
#include "combat/CombatFixture.h"
#include "combat/CombatHelper.h"

class SkillTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        CombatManager::IS_SIMULATE = true;
        left->data_Original = Plain();
        right->data_Original = Plain();
        Fresh(1);
    }
    static CombatParticipantData Plain() {
        CombatParticipantData d;
        d.level = 1;
        d.hp = 1000;
        d.minPhysicalDamage = d.maxPhysicalDamage = 100;
        d.attackSpeed = 1000;
        d.attackRating = 100000;
        return d;
    }
    // A new fight on both sides with the given seed.
    void Fresh(int seed) {
        left->Init();
        right->Init();
        manager->ClearValue();
        CombatHelper::SetCombatRandomSeed(seed);
    }
    // Tries seeds 1.. until run() (after setup(), on a fresh fight) reports the wanted outcome.
    bool Until(const std::function<void()>& setup, const std::function<bool()>& run) {
        for (int seed = 1; seed <= 300; ++seed) {
            Fresh(seed);
            setup();
            if (run()) return true;
        }
        return false;
    }
    int Left(const std::string& format, const std::string& code) const {
        return manager->GetValue(CombatSide::ATTACKER, CombatEvents::Format(format, code));
    }
    int LeftKey(const std::string& key) const { return manager->GetValue(CombatSide::ATTACKER, key); }
    // The opponent cannot be hit by attacks that may miss (5 % still land).
    void Evasive(CombatParticipant& p) {
        p.data_Original.evasion = 1000000;
        p.data_Current.evasion = 1000000;
    }
};
