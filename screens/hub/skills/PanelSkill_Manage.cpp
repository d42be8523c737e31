/*
 * Draws the four equipped skills and can fill their slots by chance. Refresh reads each slot's
 * skill id from the hero stats, finds the learned entry and then the catalogue's skill, and hands
 * skill and level to the cell. AutoPlaceSkill writes new ids into the same stats and ends with
 * Refresh, so the cells follow.
 */
#include "screens/hub/skills/PanelSkill_Manage.h"

#include "combat/ActiveSkillData.h"
#include "combat/AutocastSkillData.h"
#include "combat/TriggerSkillData.h"
#include "core/data/Datas.h"
#include "core/ui/UISystem.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "model/hero/HeroStats.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/skills/PopupSkillChange.h"

namespace {

// One of the ids at random, 0 when there is none.
int PickOne(const std::vector<int>& ids) {
    // The empty list has to be caught first, as there would be no valid index. The line below
    // relies on Range leaving out its upper bound: three ids need 0, 1 or 2.
    if (ids.empty()) return 0;
    return ids[static_cast<size_t>(Random::Range(0, static_cast<int>(ids.size())))];
}
}  // namespace

void PanelSkill_Manage_SkillUI::SetSkill(const SkillData* data, int level) {
    if (!data) {
        if (image_skillIcon) image_skillIcon->SetSprite(backup);
        SetLabel(text_skillLevel, "0");
        SetLabel(text_skillName, "No attached skill");
        SetLabel(text_skillDescription, "");
        return;
    }
    if (image_skillIcon) image_skillIcon->SetSprite(data->IconUI());
    SetLabel(text_skillName, data->SkillName());
    SetLabel(text_skillLevel, std::to_string(level));
    // A skill without a type leaves this middle line of the description empty.
    const std::string type = data->GetSkillType() ? data->GetSkillType()->TypeName() : std::string();
    SetLabel(text_skillDescription,
             data->GetSkillRequirement(level) + "\n" + type + "\n" + data->GetSkillDescription(level));
    if (rect_description) rect_description->ScrollToTop();
}

void PanelSkill_Manage::Init(PanelSkill* owner) {
    PanelSkill_Base::Init(owner);
    cacheList.clear();
}

void PanelSkill_Manage::Refresh() {
    HeroStats* stats = HubRecords::Stats();
    auto* catalogue = Datas::TryGetDict<SkillDataDictionary>();
    // The array order is the slot numbering: 1 autocast, 2 active left, 3 active right, 4 trigger.
    // Reordering it would draw skills in the wrong cells.
    PanelSkill_Manage_SkillUI* cells[] = {uiSkill_Autocast, uiSkill_ActiveLeft, uiSkill_ActiveRight, uiSkill_Trigger};
    for (int slot = 1; slot <= 4; ++slot) {
        PanelSkill_Manage_SkillUI* cell = cells[slot - 1];
        if (!cell) continue;
        const HeroSkillDistributedInfo* learned =
            stats ? stats->Skills().GetSkill(stats->Skills().GetSlot(slot)) : nullptr;
        // A learned id that the catalogue lacks gives null here, and the cell then draws as empty
        // whatever its level.
        const SkillData* skill = learned && catalogue ? catalogue->GetSkill(learned->id) : nullptr;
        cell->SetSkill(skill, learned ? learned->distributedLevel : 0);
    }
}

void PanelSkill_Manage::Swap(int slot) {
    if (auto* popup = UISystem::ShowPopup<PopupSkillChange>()) popup->SetSkill(slot);
}

void PanelSkill_Manage::AutoPlaceSkill() {
    Log::Info("On Auto place Skill");
    HeroStats* stats = HubRecords::Stats();
    auto* catalogue = Datas::TryGetDict<SkillDataDictionary>();
    if (!stats || !catalogue) return;
    HeroStatsSkill& skills = stats->Skills();
    // Refills cacheList from scratch with the learned ids of one kind, leaving out ids the
    // catalogue does not know.
    auto collect = [&](auto isKind) {
        cacheList.clear();
        for (const auto& entry : skills.DistributedSkills()) {
            const SkillData* skill = catalogue->GetSkill(entry.id);
            if (skill && isKind(skill)) cacheList.push_back(entry.id);
        }
    };
    collect([](const SkillData* s) { return dynamic_cast<const AutocastSkillData*>(s) != nullptr; });
    skills.SetSkill_autoCast(PickOne(cacheList));
    auto isActive = [](const SkillData* s) { return dynamic_cast<const ActiveSkillData*>(s) != nullptr; };
    collect(isActive);
    skills.SetSkill_activeLeft(PickOne(cacheList));
    collect(isActive);
    // The left pick is removed before the right one is drawn. With ids 5 and 8 and 8 on the left,
    // only 5 remains; with a single active skill the list becomes empty and the right slot gets 0.
    for (auto it = cacheList.begin(); it != cacheList.end(); ++it) {
        if (*it == skills.Skill_activeLeft()) {
            cacheList.erase(it);
            break;
        }
    }
    skills.SetSkill_activeRight(PickOne(cacheList));
    collect([](const SkillData* s) { return dynamic_cast<const TriggerSkillData*>(s) != nullptr; });
    skills.SetSkill_trigger(PickOne(cacheList));
    Refresh();
}
