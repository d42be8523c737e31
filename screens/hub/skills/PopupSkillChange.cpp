/*
 * Lists the skills that could go into one slot and equips the chosen one. SetSkill copies the
 * matching learned entries into heroSkills, RefreshPage loads one page of them into the cells, and
 * a cell's SwapSkill changes the hero's slot, saves, closes the popup and reopens the skill
 * panel's page. OnPostInit must run before SetSkill, as it links the cells to the popup and sets
 * the page size.
 */
#include "screens/hub/skills/PopupSkillChange.h"

#include "combat/ActiveSkillData.h"
#include "combat/AutocastSkillData.h"
#include "combat/TriggerSkillData.h"
#include "core/data/Datas.h"
#include "core/managers/Managers.h"
#include "core/ui/ExtensionClass.h"
#include "core/ui/NavigationPage.h"
#include "core/ui/UISystem.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "model/hero/HeroStats.h"
#include "model/records/UserManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/skills/PanelSkill.h"

void PopupSkillChange_SkillUI::LoadSkill(const SkillData* skill, int level, int slotNumber) {
    // For a null skill only this field changes and the old slot number stays. SwapSkill tests sd
    // first, so that stale number is not used.
    sd = skill;
    if (!skill) {
        ExtensionClass::SetActiveSelf(gameObject(), false);
        return;
    }
    slot = slotNumber;
    ExtensionClass::SetActiveSelf(gameObject(), true);
    const SkillType* type = skill->GetSkillType();
    if (image_skillBorder) image_skillBorder->SetSprite(type ? type->BorderIconUI() : std::string());
    if (image_skillIcon) image_skillIcon->SetSprite(skill->IconUI());
    if (text_skillName) text_skillName->SetText(skill->SkillName());
    if (text_skillLevel) text_skillLevel->SetText(std::to_string(level));
    if (text_skillDescription) text_skillDescription->SetText(skill->GetSkillDescription(level));
    if (rect_skillDescription) rect_skillDescription->ScrollToTop();
}

void PopupSkillChange_SkillUI::SwapSkill() {
    HeroStats* stats = HubRecords::Stats();
    // Without a skill or stats nothing is equipped or saved, yet the popup still closes and the
    // panel is reset.
    if (sd && stats) {
        stats->Skills().ChangeEquippedSkill(sd, slot);
        if (Managers* managers = HubRecords::Registry()) managers->SaveIndividual<UserManager>();
    }
    if (root) UISystem::ClosePopup(root);
    // Reopens the page being shown, so the manage cells pick up the slot just changed.
    if (auto* panel = UISystem::GetPanel<PanelSkill>()) panel->ResetPanel();
}

void PopupSkillChange::OnPostInit() {
    heroSkills.clear();
    for (auto* cell : skillUIs)
        if (cell) cell->root = this;
    if (equipped) equipped->root = this;
    if (navigation) navigation->SetAction([this] { RefreshPage(); });
    // At least 1, because SetSkill divides by it.
    max_item_per_page = skillUIs.empty() ? 1 : static_cast<int>(skillUIs.size());
}

void PopupSkillChange::SetSkill(int slotNumber) {
    slot = slotNumber;
    heroSkills.clear();
    HeroStats* stats = HubRecords::Stats();
    auto* catalogue = Datas::TryGetDict<SkillDataDictionary>();
    if (!stats || !catalogue) return;
    const HeroStatsSkill& skills = stats->Skills();
    const int current = skills.GetSlot(slot);
    if (equipped) {
        const HeroSkillDistributedInfo* learned = current > 0 ? skills.GetSkill(current) : nullptr;
        // An id of 0 or less means an empty slot, and the null skill then hides the equipped cell.
        if (current <= 0)
            equipped->LoadSkill(nullptr, 0, slot);
        else
            equipped->LoadSkill(catalogue->GetSkill(current), learned ? learned->distributedLevel : 0, slot);
    }
    for (const auto& entry : skills.DistributedSkills()) {
        const SkillData* skill = catalogue->GetSkill(entry.id);
        if (!skill) continue;
        bool candidate = false;
        // A candidate must be of the slot's kind and not equipped already. Slots 2 and 3 share the
        // active kind, so both sides are left out: with 5 on the left and 8 on the right, neither
        // slot offers 5 or 8. Other slot numbers offer nothing.
        switch (slot) {
            case 1:
                candidate = dynamic_cast<const AutocastSkillData*>(skill) && entry.id != skills.Skill_autoCast();
                break;
            case 2:
            case 3:
                candidate = dynamic_cast<const ActiveSkillData*>(skill) && entry.id != skills.Skill_activeLeft() &&
                            entry.id != skills.Skill_activeRight();
                break;
            case 4:
                candidate = dynamic_cast<const TriggerSkillData*>(skill) && entry.id != skills.Skill_trigger();
                break;
            default: break;
        }
        if (candidate) heroSkills.push_back(entry);
    }
    const int count = static_cast<int>(heroSkills.size());
    if (text_noSkill) {
        text_noSkill->SetText(kNoSkill);
        // A filled slot without alternatives shows its equipped skill and no notice.
        ExtensionClass::SetActiveSelf(text_noSkill->gameObject(), current <= 0 && count == 0);
    }
    if (navigation) {
        // Rounds up: with 4 cells, 5 candidates give 4 / 4 + 1 = 2 pages, and 4 give 3 / 4 + 1 =
        // 1.
        navigation->SetMaximumPage((count - 1) / max_item_per_page + 1);
        // This branch makes no redraw of its own; it counts on SetToDefault running the action
        // registered in OnPostInit.
        navigation->SetToDefault();
    } else {
        RefreshPage();
    }
}

void PopupSkillChange::RefreshPage() {
    auto* catalogue = Datas::TryGetDict<SkillDataDictionary>();
    const int page = navigation ? navigation->CurrentPage() : 1;
    for (size_t i = 0; i < skillUIs.size(); ++i) {
        if (!skillUIs[i]) continue;
        // Pages count from 1, so page 3 with 4 cells starts at index 8.
        const size_t index = static_cast<size_t>(max_item_per_page * (page - 1)) + i;
        if (index < heroSkills.size() && catalogue)
            skillUIs[i]->LoadSkill(catalogue->GetSkill(heroSkills[index].id), heroSkills[index].distributedLevel, slot);
        else
            skillUIs[i]->LoadSkill(nullptr, 0, slot);
    }
}
