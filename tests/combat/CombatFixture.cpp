/*
 * Builds the scene that the combat tests share: a manager and two participants under one root
 * object, joined to each other and to the text recorder. The view is not attached here, so a test
 * that wants timer or bar updates does that itself.
 */
#include "CombatFixture.h"

#include "platform/time/Time.h"

void RecordingView::UpdateTimer(int seconds) {
    timer.push_back(seconds);
    timerFrames.push_back(Time::frameCount());
}

void CombatTest::SetUp() {
    root = GameObject::Create("Combat");
    manager = root->AddComponent<CombatManager>();
    left = GameObject::Create("Left", root)->AddComponent<CombatParticipant>();
    right = GameObject::Create("Right", root)->AddComponent<CombatParticipant>();
    manager->textManager = &text;
    manager->SetParticipants(left, right);
    basic.codeId = "SK_BASIC";
    basic.skillName = "Basic";
    basic.baseDamage = 100;
}

// Fields not set here keep their defaults, so a test that depends on one of them, such as the
// block chance, sets it itself.
CombatParticipantData CombatTest::Fighter(int hp, int attackSpeed, int minDmg, int maxDmg) {
    CombatParticipantData d;
    d.level = 1;
    d.hp = hp;
    d.attackSpeed = attackSpeed;
    d.minPhysicalDamage = minDmg;
    d.maxPhysicalDamage = maxDmg;
    d.attackRating = 1000;
    d.evasion = 100;
    d.physicalDefense = 10;
    d.criticalChance = 1000;
    return d;
}

void CombatTest::Equip(CombatParticipant& p, const SkillData* autocast, int level) {
    p.skill_AutoCast.SetSkillData(autocast, level);
}
