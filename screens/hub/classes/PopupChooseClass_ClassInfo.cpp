/*
 * Shows one class in detail: its name, description and picture, five attributes and two skill
 * paths. LoadClass is the entry point; it formats the attributes with AttributeText and calls
 * LoadPath once for each path. Null data hides the whole view, and a missing skill table blanks
 * its path, so nothing from the class shown before remains.
 */
#include "screens/hub/classes/PopupChooseClass_ClassInfo.h"

#include "core/data/Datas.h"
#include "core/ui/ExtensionClass.h"
#include "model/data/HeroData.h"
#include "model/data/skills/SkillData.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "platform/log/Log.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

std::string PopupChooseClass_ClassInfo::AttributeText(float base, float perLevel) {
    // A base of 5 with 1.5 per level reads 5.0(+1.5), the gain in green.
    return Str::Format("{0:F1}(+<#00FF41FF>{1:F1}</color>)", base, perLevel);
}

void PopupChooseClass_ClassInfo::LoadClass(const HeroData* data) {
    ExtensionClass::SetActiveSelf(gameObject(), data != nullptr);
    if (!data) return;
    SetLabel(text_className, data->Name());
    SetLabel(text_classDesc, data->Description());
    if (sr_classImage) sr_classImage->SetSprite(data->IntroImage());
    SetLabel(text_att_str, AttributeText(data->BaseStrength(), data->StrengthPerLevel()));
    SetLabel(text_att_agi, AttributeText(data->BaseAgility(), data->AgilityPerLevel()));
    SetLabel(text_att_vit, AttributeText(data->BaseVitality(), data->VitalityPerLevel()));
    SetLabel(text_att_dex, AttributeText(data->BaseDexterity(), data->DexterityPerLevel()));
    SetLabel(text_att_int, AttributeText(data->BaseIntelligent(), data->IntelligentPerLevel()));

    // Paths 1 and 2 are the class's second and third tables; the first is not shown.
    auto* skills = Datas::TryGetDict<SkillDataDictionary>();
    const auto& tables = data->SkillTables();
    // Gives null when the skill dictionary is not loaded or the class has too few tables: a class
    // with two tables fills path 1 and leaves path 2 blank.
    auto table = [&](size_t i) -> const HeroSkillTable* {
        return skills && i < tables.size() ? skills->GetSkillTable(tables[i]) : nullptr;
    };
    LoadPath(table(1), text_skillPath_1_name, text_skillPath_1_desc, images_skillPath_1);
    LoadPath(table(2), text_skillPath_2_name, text_skillPath_2_desc, images_skillPath_2);
}

void PopupChooseClass_ClassInfo::LoadPath(const HeroSkillTable* table, Text* name, Text* desc,
                                          const std::vector<Image*>& images) {
    SetLabel(name, table ? table->TableName() : std::string());
    SetLabel(desc, table ? table->TableDesc() : std::string());
    // Looked up again here because the table holds only skill references, which the dictionary
    // resolves.
    auto* skills = Datas::TryGetDict<SkillDataDictionary>();
    // Image i shows the skill at position 2 i; a shorter list leaves the rest empty.
    for (size_t i = 0; i < images.size(); ++i) {
        if (!images[i]) continue;
        const size_t at = 2 * i;
        // The bounds are checked before the list is read. Three images read positions 0, 2 and 4,
        // so the table needs at least five skills to fill them.
        const SkillData* skill =
            table && skills && at < table->Skills().size() ? skills->GetSkill(table->Skills()[at]) : nullptr;
        // Warns only when a table exists but is too short; a path without a table is blanked
        // quietly.
        if (table && at >= table->Skills().size()) Log::Warning("Class choice: more path pictures than skills");
        images[i]->SetSprite(skill ? skill->CombatIcon() : std::string());
    }
}
