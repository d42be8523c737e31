#include "model/hero/HeroStatsSkill.h"

#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "model/data/HeroData.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/skills/PassiveSkillData.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroWallet.h"
#include "platform/log/Log.h"

int HeroStatsSkill::GetSlot(int slot) const {
    switch (slot) {
        case 1: return skill_autoCast;
        case 2: return skill_activeLeft;
        case 3: return skill_activeRight;
        case 4: return skill_trigger;
        default: return 0;
    }
}

HeroSkillDistributedInfo* HeroStatsSkill::GetSkill(int id) {
    for (auto& entry : distributedSkills)
        if (entry.id == id) return &entry;
    return nullptr;
}

const HeroSkillDistributedInfo* HeroStatsSkill::GetSkill(int id) const {
    for (const auto& entry : distributedSkills)
        if (entry.id == id) return &entry;
    return nullptr;
}

void HeroStatsSkill::AddPointToSkill(int id) {
    if (auto* entry = GetSkill(id)) {
        ++entry->distributedLevel;
        return;
    }
    distributedSkills.emplace_back(id, 1);
}

void HeroStatsSkill::LoadDefaultSkill() {
    const HeroData* hero = stats ? stats->heroData : nullptr;
    auto* catalogue = Datas::GetDict<SkillDataDictionary>();
    if (!hero || !catalogue) return;
    for (const std::string& tableCode : hero->SkillTables()) {
        const HeroSkillTable* table = catalogue->GetSkillTable(tableCode);
        if (!table) {
            Log::Error("Hero class " + hero->CodeId() + " names a missing skill table " + tableCode);
            continue;
        }
        for (const std::string& skillCode : table->Skills()) {
            const SkillData* skill = catalogue->GetSkill(skillCode);
            if (!skill) {
                Log::Error("Skill table " + tableCode + " names a missing skill " + skillCode);
                continue;
            }
            if (skill->DefaultLevel() <= 0) continue;
            distributedSkills.emplace_back(skill->Id(), skill->DefaultLevel());
            if (skill->Kind() == SkillKind::Autocast) {
                skill_autoCast = skill->Id();
            } else if (skill->Kind() == SkillKind::Active) {
                if (skill_activeLeft == 0)
                    skill_activeLeft = skill->Id();
                else
                    skill_activeRight = skill->Id();
            } else if (skill->Kind() == SkillKind::Trigger) {
                skill_trigger = skill->Id();
            }
        }
    }
}

void HeroStatsSkill::ResetSkills() {
    distributedSkills.clear();
    skill_autoCast = skill_activeLeft = skill_activeRight = skill_trigger = 0;
    const int level = stats ? stats->HeroLevel() : 1;
    undistributePoint = GlobalConfiguration::Hero().SKILL_POINT_PER_LEVEL() * (level - 1);
    LoadDefaultSkill();
}

void HeroStatsSkill::ChangeEquippedSkill(const SkillData* skillData, int slot) {
    switch (slot) {
        case 1:
            if (skillData && skillData->Kind() == SkillKind::Autocast)
                skill_autoCast = skillData->Id();
            else
                Log::Error("SKill is not auto cast, WTF?");
            break;
        case 2:
        case 3:
            if (skillData && skillData->Kind() == SkillKind::Active) {
                (slot == 2 ? skill_activeLeft : skill_activeRight) = skillData->Id();
            } else {
                Log::Error("SKill is not active, WTF?");
            }
            break;
        case 4:
            if (skillData && skillData->Kind() == SkillKind::Trigger)
                skill_trigger = skillData->Id();
            else
                Log::Error("SKill is not trigger, WTF?");
            break;
        default: break;
    }
}

int HeroStatsSkill::GetPropertyValue(int propertyID) const {
    auto* properties = Datas::GetDict<ItemPropertyDictionary>();
    auto* catalogue = Datas::GetDict<SkillDataDictionary>();
    const ItemProperty* property = properties ? properties->Get(propertyID) : nullptr;
    if (!property || !catalogue) return 0;
    int64_t sum = 0;  // many passives at their limits pass the int range
    for (const auto& entry : distributedSkills) {
        if (entry.distributedLevel <= 0) continue;
        auto* passive = dynamic_cast<const PassiveSkillData*>(catalogue->GetSkill(entry.id));
        if (!passive) continue;
        for (const PassiveData& data : passive->PassiveDatas())
            if (data.code == property->CodeId()) sum += data.GetValue(entry.distributedLevel);
    }
    return HeroWallet::Saturate(sum);
}

HeroStatsSkill::Upgrade HeroStatsSkill::CheckUpgrade(const SkillData& skill, int gold) const {
    const HeroSkillDistributedInfo* learned = GetSkill(skill.Id());
    const int level = learned ? learned->distributedLevel : 0;
    if (level >= skill.MaximumLevel()) return Upgrade::MaximumLevel;
    if (undistributePoint < 1) return Upgrade::NoSkillPoint;
    const int heroLevel = stats ? stats->HeroLevel() : 0;
    if (heroLevel < skill.GetHeroLevelRequire(level + 1)) return Upgrade::HeroLevelTooLow;
    if (MissingRequirement(skill)) return Upgrade::RequirementMissing;
    if (gold < skill.GetSkillCost(level)) return Upgrade::NotEnoughGold;
    return Upgrade::Allowed;
}

const RequireSkill* HeroStatsSkill::MissingRequirement(const SkillData& skill) const {
    for (const RequireSkill& require : skill.SkillRequires()) {
        const HeroSkillDistributedInfo* have = require.skillRequire ? GetSkill(require.skillRequire->Id()) : nullptr;
        if (!have || have->distributedLevel < require.level) return &require;
    }
    return nullptr;
}

HeroStatsSkill::Upgrade HeroStatsSkill::UpgradeSkill(const SkillData& skill, HeroWallet& wallet) {
    const Upgrade check = CheckUpgrade(skill, wallet.Gold());
    if (check != Upgrade::Allowed) return check;
    const HeroSkillDistributedInfo* learned = GetSkill(skill.Id());
    const int level = learned ? learned->distributedLevel : 0;
    --undistributePoint;
    AddPointToSkill(skill.Id());
    wallet.AddGold(-static_cast<int64_t>(skill.GetSkillCost(level)));
    return Upgrade::Allowed;
}
