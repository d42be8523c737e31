/*
 * Fills the editor's two cards from game data. The item card hands itself to the shared
 * ItemDrawer, which reaches the widgets through the IItemUI accessors; the skill card builds its
 * texts in static helpers and writes them to whichever widgets are bound. A null item or skill
 * closes the popup.
 */
#include "tools/balancing/GE_Inspectors.h"

#include "model/data/skills/SkillData.h"
#include "model/data/skills/SkillType.h"
#include "model/items/Equipment.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/hub/items/ItemDrawer.h"

void GE_PopupItemInspect::DrawItem(const Item* item) {
    if (!item) {
        Close();
        return;
    }
    ItemDrawer* drawer = ItemDrawer::Current();
    if (!drawer) return;
    // Equipment has a drawing routine of its own, so the dynamic type decides; other items take
    // the general one.
    if (const auto* equipment = dynamic_cast<const Equipment*>(item))
        drawer->DrawEquipmentElement(*this, *equipment, false);
    else
        drawer->DrawItemElement(*this, *item);
}

std::string GE_PopupSkillInspect::InfoText(const SkillData& skill, int skillPoint) {
    const SkillType* type = skill.GetSkillType();
    return Str::Format("Level {0}/{1}", skillPoint, skill.MaximumLevel()) + "\n" + (type ? type->TypeName() : "") +
           "\n" + skill.GetSkillRequirement(skillPoint);
}

// At level 3 of 5 this gives level 3's text, the marker, then level 4's. At level 0 it starts with
// the marker, and at level 5 the closing line replaces a next level that does not exist.
std::string GE_PopupSkillInspect::DescriptionText(const SkillData& skill, int skillPoint) {
    std::string text;
    if (skillPoint > 0) text += skill.GetSkillDescription(skillPoint) + "\n\n";
    text += "=====UPGRADE=====\n\n";
    text += skillPoint < skill.MaximumLevel() ? skill.GetSkillDescription(skillPoint + 1) : "Already at max level!";
    return text;
}

void GE_PopupSkillInspect::LoadSkill(const SkillData* skill, int skillPoint) {
    data = skill;
    if (!data) {
        Close();
        return;
    }
    const SkillType* type = data->GetSkillType();
    if (Image* bg = image_skillBG.get()) bg->SetSprite(type ? type->BorderIconUI() : "");
    if (Image* icon = image_skillIcon.get()) icon->SetSprite(data->IconUI());
    if (Text* t = text_skillName.get()) t->SetText(data->SkillName());
    if (Text* t = text_skillLevel.get()) t->SetText(std::to_string(skillPoint));
    if (Text* t = text_skillInfo.get()) t->SetText(InfoText(*data, skillPoint));
    if (Text* t = text_skillDescription.get()) t->SetText(DescriptionText(*data, skillPoint));
    if (Text* t = text_upgradeCost.get()) t->SetText(std::to_string(data->GetSkillCost(skillPoint)));
    if (ScrollRect* scroll = rect_description.get()) {
        // Layout is rebuilt after the new texts are set and before scrolling, so the scroll works
        // on the new content's size.
        LayoutGroup::RebuildAll();
        scroll->ScrollToTop();
    }
}
