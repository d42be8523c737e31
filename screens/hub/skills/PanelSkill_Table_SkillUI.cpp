/*
 * Draws one skill into a cell and one tree's caption and background into a tab, and passes clicks
 * on. A cell keeps the skill it was last given and hands it to the detail popup. A tab passes
 * itself to its table, which calls SetSelected on the old and the new tab.
 */
#include "screens/hub/skills/PanelSkill_Table_SkillUI.h"

#include "core/ui/ExtensionClass.h"
#include "core/ui/UISystem.h"
#include "model/data/skills/SkillData.h"
#include "model/data/skills/SkillType.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/hub/skills/PanelSkill_Table.h"
#include "screens/hub/skills/PopupSkillInfo.h"

bool PanelSkill_Table_SkillUI::gray_material = true;
bool PanelSkill_Table_SkillUI::normal_material = false;

void PanelSkill_Table_SkillUI::SetSkill(const SkillData* skill, int level, bool enoughRequirement) {
    // Stored before the null test, so a hidden cell also forgets its former skill and
    // OnClick_ViewSkill does nothing.
    data = skill;
    if (!skill) {
        ExtensionClass::SetActiveSelf(gameObject(), false);
        return;
    }
    ExtensionClass::SetActiveSelf(gameObject(), true);
    const SkillType* type = skill->GetSkillType();
    if (image_skillBg) image_skillBg->SetSprite(type ? type->BorderIconUI() : std::string());
    if (image_skillIcon) {
        image_skillIcon->SetSprite(skill->IconUI());
        image_skillIcon->grey = level > 0 ? normal_material : gray_material;
    }
    if (text_skillName) text_skillName->SetText(skill->SkillName());
    if (text_skillLevel) text_skillLevel->SetText(std::to_string(level));
    // Only the texts below use this raised level. The level label keeps the real one, so an
    // unlearned skill reads 0 beside its level 1 description.
    const int shown = level > 0 ? level : 1;
    std::string requirement = skill->GetSkillRequirement(shown);
    if (!enoughRequirement) requirement = "<color=red>" + requirement + "</color>";
    if (text_skillDescription)
        text_skillDescription->SetText(requirement + "\n" + (type ? type->TypeName() : std::string()) + "\n" +
                                       skill->GetSkillDescription(shown));
    if (rect_description) rect_description->ScrollToTop();
}

void PanelSkill_Table_SkillUI::OnClick_ViewSkill() {
    if (!data) return;
    if (auto* popup = UISystem::ShowPopup<PopupSkillInfo>()) popup->ShowSkill(data);
}

void PanelSkill_Table_TabUI::SetSelected(bool on) {
    // The sprite provider is handed over in the table's Init; a tab selected before that keeps its
    // background.
    if (image_bg && toggleUI) image_bg->SetSprite(on ? toggleUI->Toggle_On() : toggleUI->Toggle_Off());
}

void PanelSkill_Table_TabUI::SetEnable(bool enable) { ExtensionClass::SetActiveSelf(gameObject(), enable); }

void PanelSkill_Table_TabUI::SetTabContent(const std::string& caption) {
    if (text_tabContent) text_tabContent->SetText(caption);
}

void PanelSkill_Table_TabUI::OnSelect() {
    if (table) table->SelectTab(this);
}
