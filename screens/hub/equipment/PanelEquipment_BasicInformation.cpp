/*
 * Turns the hero's current numbers into the four labels of the equipment panel. RefreshElement
 * recalculates the display builder first, then sets the labels; three of the Draw methods assemble
 * their text in the one shared string member and return a copy. The hero sheet also calls two of
 * them directly after points were confirmed, so they must not rely on RefreshElement having just
 * run.
 */
#include "screens/hub/equipment/PanelEquipment_BasicInformation.h"

#include "core/ui/UISystem.h"
#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "model/data/HeroData.h"
#include "model/hero/HeroInfoBuilder.h"
#include "model/hero/HeroStats.h"
#include "platform/ui/Text.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/hero/PopupHeroInformation.h"

void PanelEquipment_BasicInformation::RefreshElement() {
    HeroInfoBuilder* info = UtilsCenter::Get<HeroInfoBuilder>(UtilsId::HERO_INFO_BUILDER);
    if (!info) {
        // Only when the registry has no display builder: draw from a private one.
        static HeroInfoBuilder local;
        info = &local;
    }
    info->RefreshData();
    SetLabel(text_classInfo, DrawClassInfo(*info));
    SetLabel(text_titleInfo, DrawTitleInfo());
    SetLabel(text_attributeInfo, DrawAttributeInfo(*info));
    SetLabel(text_basicInfo, DrawBasicInfo(*info));
}

// Name and level come straight from the hero records, so the builder argument is unused. Without
// records the name is empty and the level is 0.
std::string PanelEquipment_BasicInformation::DrawClassInfo(const HeroInfoBuilder& /*info*/) {
    HeroStats* stats = HubRecords::Stats();
    HeroData* hero = stats ? stats->GetHeroData() : nullptr;
    builder.clear();
    builder += hero ? hero->Name() : std::string();
    builder += " Level ";
    builder += std::to_string(stats ? stats->HeroLevel() : 0);
    return builder;
}

// Appends to builder without clearing it, so callers can chain numbers and separators. Only a
// bonus above zero adds colour, and the bonus itself is not printed: total 15 with bonus 3 gives a
// coloured 15, with bonus 0 a plain 15.
void PanelEquipment_BasicInformation::Number(int total, int bonus) {
    if (bonus > 0) {
        builder += "<#" + hex_addition + ">";
        builder += std::to_string(total);
        builder += "</color>";
    } else {
        builder += std::to_string(total);
    }
}

std::string PanelEquipment_BasicInformation::DrawAttributeInfo(const HeroInfoBuilder& info) {
    builder.clear();
    const std::pair<int, int> lines[] = {{info.strength(), info.bonusstrength},
                                         {info.agility(), info.bonusagility},
                                         {info.vitality(), info.bonusvitality},
                                         {info.dexterity(), info.bonusdexterity},
                                         {info.intelligent(), info.bonusintelligent}};
    for (const auto& [total, bonus] : lines) {
        Number(total, bonus);
        builder += "\n";
    }
    return builder;
}

// Each end of a damage range is coloured by its own bonus, so one end can be coloured while the
// other stays plain.
std::string PanelEquipment_BasicInformation::DrawBasicInfo(const HeroInfoBuilder& info) {
    builder.clear();
    Number(info.minPhysicalDamage(), info.bonusminPhysicalDamage);
    builder += " - ";
    Number(info.maxPhysicalDamage(), info.bonusmaxPhysicalDamage);
    builder += "\n";
    Number(info.minMagicalDamage(), info.bonusminMagicalDamage);
    builder += " - ";
    Number(info.maxMagicalDamage(), info.bonusmaxMagicalDamage);
    builder += "\n";
    Number(info.physicalDefense(), info.bonusphysicalDefense);
    builder += "\n";
    Number(info.magicalDefense(), info.bonusmagicalDefense);
    builder += "\n";
    return builder;
}

void PanelEquipment_BasicInformation::OnClick_ShowMoreInformation() { UISystem::ShowPopup<PopupHeroInformation>(); }
