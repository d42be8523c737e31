/*
 * Shows one skill with its next level and buys that level. ShowSkill reads the learned level, the
 * gold and the upgrade rule afresh on each call and draws texts, price and refusal reason from
 * them. OnApplyUpgrade asks the user manager for the purchase and then calls ShowSkill again, so
 * the popup moves on to the following level. A success sets skillChanged, which makes OnPreClose
 * refresh the table page. ShowSkillDisableCommand draws the same header without the upgrade
 * button.
 */
#include "screens/hub/skills/PopupSkillInfo.h"

#include "core/ui/ExtensionClass.h"
#include "core/ui/UISystem.h"
#include "model/data/skills/SkillData.h"
#include "model/data/skills/SkillType.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroWallet.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/skills/PanelSkill.h"
#include "screens/hub/skills/PanelSkill_Table.h"

namespace {
// Returns 0 for an unlearned skill, and also for a null skill or missing stats.
int LearnedLevel(const SkillData* skill) {
    HeroStats* stats = HubRecords::Stats();
    const HeroSkillDistributedInfo* learned = stats && skill ? stats->Skills().GetSkill(skill->Id()) : nullptr;
    return learned ? learned->distributedLevel : 0;
}
}  // namespace

void PopupSkillInfo::OnPreClose() {
    // The table's levels, markers and points need redrawing only after a purchase made here.
    if (!skillChanged) return;
    auto* panel = UISystem::GetPanel<PanelSkill>();
    if (panel && panel->table) panel->table->ForceReset();
}

// The skill is used without a null test, so callers must check it first, as both do.
void PopupSkillInfo::DrawHeader(const SkillData* skill, int level) {
    const SkillType* type = skill->GetSkillType();
    if (image_skillBG) image_skillBG->SetSprite(type ? type->BorderIconUI() : std::string());
    if (image_skillIcon) image_skillIcon->SetSprite(skill->IconUI());
    if (text_skillName) text_skillName->SetText(skill->SkillName());
    if (text_skillLevel) text_skillLevel->SetText(std::to_string(level));
    if (text_skillInfo)
        text_skillInfo->SetText(Str::Format("Level {0}/{1}", level, skill->MaximumLevel()) + "\n" +
                                (type ? type->TypeName() : std::string()) + "\n" + skill->GetSkillRequirement(level));
}

void PopupSkillInfo::ShowSkill(const SkillData* skill) {
    if (!skill) return;
    // ShowSkillDisableCommand may have hidden the button earlier, so it is turned on again.
    if (button_upgrade) ExtensionClass::SetActiveSelf(button_upgrade->gameObject(), true);
    data = skill;
    const int level = LearnedLevel(skill);
    DrawHeader(skill, level);
    if (image_skillIcon) image_skillIcon->grey = level <= 0 ? gray_material : normal_material;
    std::string description;
    // An unlearned skill has no current text; its description holds just the upgrade part, with
    // level 1.
    if (level > 0) description += skill->GetSkillDescription(level) + "\n\n";
    description += "=====UPGRADE=====\n\n";
    // The next level is asked for only below the maximum: at level 10 of 10, level + 1 would be
    // 11.
    description += level < skill->MaximumLevel() ? skill->GetSkillDescription(level + 1) : "Already at max level!";
    if (text_skillDescription) text_skillDescription->SetText(description);
    if (rect_description) rect_description->ScrollToTop();
    const bool allowed = CanUpgrade(level, skill);
    if (button_upgrade) button_upgrade->SetInteractable(allowed);
    // Red says the gold is short, whatever else stops the upgrade; the reason says the rest.
    const int price = skill->GetSkillCost(level);
    HeroWallet* wallet = HubRecords::Wallet();
    // Gold equal to the price is enough: 100 gold for a price of 100 is not shown in red. A
    // missing wallet counts as short.
    const bool goldShort = !wallet || wallet->Gold() < price;
    const std::string cost = std::to_string(price);
    if (text_upgradeCost) text_upgradeCost->SetText(goldShort ? "<color=red>" + cost + "</color>" : cost);
    SetLabel(text_upgradeReason, RefusalReason(*skill));
}

std::string PopupSkillInfo::RefusalReason(const SkillData& skill) const {
    HeroStats* stats = HubRecords::Stats();
    HeroWallet* wallet = HubRecords::Wallet();
    // Without these records CanUpgrade refuses too, so the button is disabled and no reason
    // appears.
    if (!stats || !wallet) return {};
    const HeroStatsSkill& skills = stats->Skills();
    const int level = LearnedLevel(&skill);
    // CanUpgrade makes this same check with the same gold, so an enabled button goes with an empty
    // reason. One result comes back, so one obstacle is named even when several apply.
    switch (skills.CheckUpgrade(skill, wallet->Gold())) {
        case HeroStatsSkill::Upgrade::Allowed: return {};
        case HeroStatsSkill::Upgrade::MaximumLevel: return "The skill is at its maximum level.";
        case HeroStatsSkill::Upgrade::NoSkillPoint: return "No skill point to spend: each new hero level brings more.";
        case HeroStatsSkill::Upgrade::HeroLevelTooLow:
            // The level being bought decides: at skill level 3 the text names the hero level that
            // level 4 needs.
            return Str::Format("Needs hero level {0}.", skill.GetHeroLevelRequire(level + 1));
        case HeroStatsSkill::Upgrade::RequirementMissing: {
            const RequireSkill* missing = skills.MissingRequirement(skill);
            const std::string name =
                missing && missing->skillRequire ? missing->skillRequire->SkillName() : "another skill";
            return Str::Format("Needs {0} at level {1}.", name, missing ? missing->level : 0);
        }
        case HeroStatsSkill::Upgrade::NotEnoughGold: return "Not enough gold.";
    }
    // Each case above returns, so only a value outside them gets here.
    return {};
}

// The level argument is unused; the stats and the wallet's gold settle the answer.
bool PopupSkillInfo::CanUpgrade(int /*level*/, const SkillData* skill) const {
    HeroStats* stats = HubRecords::Stats();
    HeroWallet* wallet = HubRecords::Wallet();
    if (!skill || !stats || !wallet) return false;
    return stats->Skills().CheckUpgrade(*skill, wallet->Gold()) == HeroStatsSkill::Upgrade::Allowed;
}

void PopupSkillInfo::OnApplyUpgrade() {
    UserManager* user = HubRecords::User();
    if (!data || !user) return;
    // The rule is checked again here: the gold the upgrade costs must be there.
    if (!user->UpgradeSkill(*data)) {
        Log::Warning("Skill upgrade refused: " + data->CodeId());
        // Redraws after a refusal too, so the price, the button and the reason match the current
        // records.
        ShowSkill(data);
        return;
    }
    ShowSkill(data);
    // Set only on success, so a refused attempt alone causes no table refresh.
    skillChanged = true;
}

void PopupSkillInfo::ShowSkillDisableCommand(const SkillData* skill, int level) {
    if (!skill) return;
    if (button_upgrade) ExtensionClass::SetActiveSelf(button_upgrade->gameObject(), false);
    data = skill;
    // The level comes from the caller and not from the hero's records, so it need not be the
    // learned one.
    DrawHeader(skill, level);
    if (text_skillDescription) text_skillDescription->SetText(skill->GetSkillDescription(level) + "\n");
    // Clears a reason left by an earlier ShowSkill on the same popup.
    SetLabel(text_upgradeReason, "");
}
