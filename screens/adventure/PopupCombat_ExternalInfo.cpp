/*
 * Fills the panel from a fighter's original stats and lets two buttons step through the skills it
 * has. SetCombatParcitipantInfo stores the fighter, writes the stats and shows the autocast slot;
 * Step later reads the same fighter again to find the next filled slot. The pointer is not owned,
 * so the fighter must stay alive for as long as the buttons can be used. The stats text and the
 * skill text are built in one shared string, which each update clears before use.
 */
#include "screens/adventure/PopupCombat_ExternalInfo.h"

#include "combat/CombatParticipant.h"
#include "model/data/skills/SkillData.h"
#include "model/data/skills/SkillType.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace {
// The skill of ring slot i (0 autocast .. 3 trigger) and its level; null when empty.
const SkillData* SlotSkill(const CombatParticipant& cp, int i, int& level) {
    // Writes the level even when the slot has no skill, so callers must test the returned pointer
    // before using it.
    switch (i) {
        case 0: level = cp.skill_AutoCast.currentSkillLevel; return cp.skill_AutoCast.skillData;
        case 1: level = cp.skill_Active_Left.currentSkillLevel; return cp.skill_Active_Left.skillData;
        case 2: level = cp.skill_Active_Right.currentSkillLevel; return cp.skill_Active_Right.skillData;
        default: level = cp.skill_Trigger.currentSkillLevel; return cp.skill_Trigger.skillData;
    }
}
}  // namespace

void PopupCombat_ExternalInfo::Init() { builder.clear(); }

void PopupCombat_ExternalInfo::SetName(const std::string& name) {
    if (text_infoName) text_infoName->SetText(name);
}

void PopupCombat_ExternalInfo::SetLevel(int level) {
    if (text_infoLevel) text_infoLevel->SetText(Str::Format("Level {0}", level));
}

void PopupCombat_ExternalInfo::SetIcon(const std::string& sprite) {
    if (image_infoIcon) image_infoIcon->SetSprite(sprite);
}

void PopupCombat_ExternalInfo::SetCombatParcitipantInfo(const CombatParticipant* participant) {
    cp = participant;
    // With null the texts and icons stay as they were, but the skill buttons stop working because
    // Step tests the same pointer.
    if (!cp) return;
    UpdateInfoExtra(*cp);
    // Back to the autocast slot, so browsing does not start from the slot last viewed for the
    // previous fighter.
    skillIndex = 0;
    int level = 0;
    // Every fighter is expected to have an autocast skill; without one the skill part
    // is cleared rather than left showing the previous opponent's. (The slot is read
    // before the call: the order in which arguments are evaluated is not fixed.)
    const SkillData* autocast = SlotSkill(*cp, 0, level);
    UpdateSkillUI(autocast, level);
}

void PopupCombat_ExternalInfo::UpdateInfoExtra(const CombatParticipant& p) {
    // Reads data_Original, the fighter's stats as built, so values that change during the fight do
    // not show here.
    const CombatParticipantData& d = p.data_Original;
    builder.clear();
    auto line = [this](const std::string& s) {
        builder += s;
        builder += '\n';
    };
    line("Information: ");
    line(Str::Format("Physical Attack: {0} - {1}", d.minPhysicalDamage, d.maxPhysicalDamage));
    line(Str::Format("Magical Attack: {0} - {1}", d.minMagicalDamage, d.maxMagicalDamage));
    line(Str::Format("Physical Defense: {0}", d.physicalDefense));
    line(Str::Format("Magical Defense: {0}", d.magicalDefense));
    line(Str::Format("Total HP: {0}", d.hp));
    line(Str::Format("Attack Rating: {0}", d.attackRating));
    line(Str::Format("Attack Speed: {0}", d.attackSpeed));
    line(Str::Format("Evasion: {0}", d.evasion));
    line(Str::Format("Critical Rate: {0}", d.criticalChance));
    line(Str::Format("HP Regen: {0}", d.hpRecoveryPoint));
    if (text_infoExtra) text_infoExtra->SetText(builder);
    // A scroll position left from an earlier fighter would otherwise hide the top lines.
    if (rect_infoExtra) rect_infoExtra->ScrollToTop();
}

void PopupCombat_ExternalInfo::UpdateSkillUI(const SkillData* sd, int level) {
    builder.clear();
    // Blanks each skill widget, so nothing of a previously shown skill remains.
    if (!sd) {
        if (image_skillBorder) image_skillBorder->SetSprite("");
        if (image_skillIcon) image_skillIcon->SetSprite("");
        if (text_skillLevel) text_skillLevel->SetText("");
        if (text_skillInfo) text_skillInfo->SetText("");
        return;
    }
    if (image_skillBorder) image_skillBorder->SetSprite(sd->GetSkillType() ? sd->GetSkillType()->BorderIconUI() : "");
    if (image_skillIcon) image_skillIcon->SetSprite(sd->IconUI());
    if (text_skillLevel) text_skillLevel->SetText(std::to_string(level));
    builder += Str::Format("{0} Level {1}", sd->SkillName(), level);
    builder += "\n-----\n";
    builder += sd->GetSkillDescription(level);
    if (text_skillInfo) text_skillInfo->SetText(builder);
    if (rect_skillInfo) rect_skillInfo->ScrollToTop();
}

void PopupCombat_ExternalInfo::ShowNextSkill() { Step(1); }
// Three steps forward in a ring of four equal one step back: from slot 0, (0 + 3) % 4 = 3. A step
// of -1 would give -1, as % keeps the sign in C++.
void PopupCombat_ExternalInfo::ShowPreviousSkill() { Step(3); }

// Walks the ring from the shown slot to the next filled one and leaves the panel unchanged when
// there is no other. With skills in slots 0 and 2 and slot 0 shown, Step(1) passes the empty slot
// 1 and stops at 2; Step(3) passes 3 and also stops at 2.
void PopupCombat_ExternalInfo::Step(int direction) {
    if (!cp) return;
    int i = skillIndex;
    for (int n = 0; n < 4; ++n) {
        i = (i + direction) % 4;
        if (i == skillIndex) return;  // the shown slot is the only one with a skill
        int level = 0;
        if (const SkillData* sd = SlotSkill(*cp, i, level)) {
            // Changed only once a skill is found, so skillIndex keeps naming the slot on display.
            skillIndex = i;
            UpdateSkillUI(sd, level);
            return;
        }
    }
}
