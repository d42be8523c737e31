/*
 * Shows one skill tree at a time and runs the paid reset. Selecting a tab fills skillCollects and
 * skillPoints, two lists matched by index, and RefreshPage draws one page of them into the cells.
 * UpdateTableSkill only appends, so its callers clear both lists first. Open reloads the tabs and
 * the free points, while ForceReset alone rereads the levels of the selected tree. The reset asks
 * the player first and checks the gems again once the answer comes.
 */
#include "screens/hub/skills/PanelSkill_Table.h"

#include "core/PlugIns.h"
#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "core/managers/Managers.h"
#include "core/ui/ExtensionClass.h"
#include "core/ui/NavigationPage.h"
#include "core/ui/PopupDialog.h"
#include "core/ui/UISystem.h"
#include "model/data/HeroData.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroTracking.h"
#include "model/hero/HeroWallet.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Text.h"
#include "screens/hub/HubRecords.h"

void PanelSkill_Table::Init(PanelSkill* owner) {
    PanelSkill_Base::Init(owner);
    // Both flags are static in the cell type, so one assignment reaches every cell. A cell drawn
    // earlier keeps its old look until its next SetSkill.
    PanelSkill_Table_SkillUI::gray_material = gray_material;
    PanelSkill_Table_SkillUI::normal_material = normal_material;
    for (PanelSkill_Table_TabUI* tab : tabs) {
        if (!tab) continue;
        tab->table = this;
        tab->toggleUI = &toggleUIProvider;
    }
    skillCollects.clear();
    skillPoints.clear();
    // At least 1, because UpdateTableSkill divides by it.
    maximum_per_page = skillUIs.empty() ? 1 : static_cast<int>(skillUIs.size());
    // The action holds a plain pointer to this page, so it must not run after the page is
    // destroyed.
    if (navigation) navigation->SetAction([this] { RefreshPage(); });
}

void PanelSkill_Table::Open() {
    HeroStats* stats = HubRecords::Stats();
    HeroData* hero = stats ? stats->GetHeroData() : nullptr;
    SetSkillData(hero ? hero->SkillTables() : std::vector<std::string>{});
    UpdateSkillPoint(stats ? stats->Skills().UndistributePoint() : 0);
    // SelectTab returns early when the first tab is already selected, so on a repeated opening
    // this call is what rereads the learned levels.
    ForceReset();
}

void PanelSkill_Table::SetSkillData(const std::vector<std::string>& tableCodes) {
    tables = tableCodes;
    // Tabs match codes by position and surplus tabs are hidden: two codes and four tabs hide the
    // last two. The skills come later from the tab's own skillTableIndex, which must equal this
    // position for caption and content to agree.
    for (size_t k = 0; k < tabs.size(); ++k) {
        if (!tabs[k]) continue;
        if (k < tables.size()) {
            auto* catalogue = Datas::TryGetDict<SkillDataDictionary>();
            const HeroSkillTable* table = catalogue ? catalogue->GetSkillTable(tables[k]) : nullptr;
            tabs[k]->SetEnable(true);
            // A tree the catalogue does not know still gets its tab, captioned with the raw code.
            tabs[k]->SetTabContent(table ? table->TableName() : tables[k]);
        } else {
            tabs[k]->SetEnable(false);
        }
    }
    if (!tables.empty() && !tabs.empty()) {
        SelectTab(tabs[0]);
    }
}

void PanelSkill_Table::SelectTab(PanelSkill_Table_TabUI* tab) {
    // Choosing the current tab again leaves the lists and the cells as they are.
    if (!tab || tab == selected) return;
    skillCollects.clear();
    skillPoints.clear();
    if (selected) selected->SetSelected(false);
    selected = tab;
    selected->SetSelected(true);
    UpdateTableSkill(tab->skillTableIndex);
    RefreshPage();
}

void PanelSkill_Table::UpdateTableSkill(int index) {
    auto* catalogue = Datas::TryGetDict<SkillDataDictionary>();
    HeroStats* stats = HubRecords::Stats();
    const HeroSkillTable* table = nullptr;
    if (catalogue && index >= 0 && index < static_cast<int>(tables.size()))
        table = catalogue->GetSkillTable(tables[index]);
    if (table) {
        for (const std::string& code : table->Skills()) {
            const SkillData* skill = catalogue->GetSkill(code);
            // A missing skill is skipped before either push, which keeps the two lists equally
            // long.
            if (!skill) {
                Log::Error("Skill table " + table->CodeId() + " names a missing skill " + code);
                continue;
            }
            const HeroSkillDistributedInfo* learned = stats ? stats->Skills().GetSkill(skill->Id()) : nullptr;
            skillCollects.push_back(skill);
            skillPoints.push_back(learned ? learned->distributedLevel : 0);
        }
    }
    const int count = static_cast<int>(skillCollects.size());
    // Rounds up: with 4 cells, 9 skills give 8 / 4 + 1 = 3 pages and 8 skills give 7 / 4 + 1 = 2.
    // An empty tree gives -1 / 4 = 0, so one page.
    if (navigation) navigation->SetMaximumPage((count - 1) / maximum_per_page + 1);
}

void PanelSkill_Table::ForceReset() {
    Log::Info("Force Reset");
    // The points label follows upgrades made in the skill popup.
    HeroStats* stats = HubRecords::Stats();
    UpdateSkillPoint(stats ? stats->Skills().UndistributePoint() : 0);
    skillCollects.clear();
    skillPoints.clear();
    if (selected) UpdateTableSkill(selected->skillTableIndex);
    RefreshPage();
}

void PanelSkill_Table::RefreshPage() {
    const int page = navigation ? navigation->CurrentPage() : 1;
    HeroStats* stats = HubRecords::Stats();
    const int heroLevel = stats ? stats->HeroLevel() : 0;
    for (size_t i = 0; i < skillUIs.size(); ++i) {
        PanelSkill_Table_SkillUI* cell = skillUIs[i];
        if (!cell) continue;
        // Pages count from 1. With 4 cells, page 2 starts at index 4, so its second cell shows
        // index 5; cells past the end of the list are hidden.
        const size_t index = static_cast<size_t>(maximum_per_page * (page - 1)) + i;
        if (index < skillCollects.size()) {
            const SkillData* skill = skillCollects[index];
            // The hero level test only colours the requirement text. The add marker below follows
            // the full upgrade check, so the two can differ.
            cell->SetSkill(skill, skillPoints[index], heroLevel >= skill->LevelRequire());
            if (cell->object_button_Add)
                ExtensionClass::SetActiveSelf(cell->object_button_Add,
                                              IsEnoughToUpgradeSkill(skillPoints[index], skill));
        } else {
            cell->SetSkill(nullptr, 0, false);
        }
    }
}

// The level argument is unused, since CheckUpgrade works from the hero's stats and gold. Without
// either record no upgrade is offered.
bool PanelSkill_Table::IsEnoughToUpgradeSkill(int /*level*/, const SkillData* data) const {
    HeroStats* stats = HubRecords::Stats();
    HeroWallet* wallet = HubRecords::Wallet();
    if (!data || !stats || !wallet) return false;
    return stats->Skills().CheckUpgrade(*data, wallet->Gold()) == HeroStatsSkill::Upgrade::Allowed;
}

void PanelSkill_Table::UpdateSkillPoint(int points) {
    if (text_skillPoint) text_skillPoint->SetText(Str::Format("Skill Points: {0}", points));
}

void PanelSkill_Table::ResetSkills() {
    const int cost = GlobalConfiguration::Hero().RESET_SKILL_COST();
    HeroWallet* wallet = HubRecords::Wallet();
    auto* dialog = UISystem::ShowPopup<PopupDialog>();
    if (!wallet || !dialog || !dialog->options) {
        Log::Error("Skills: no wallet or shared dialog for the skill reset");
        return;
    }
    PopupDialog_Options& options = dialog->ShowOptionDialog().SetTitle("Reset Skills?").SetCancelText("No");
    // When gems are short the dialog offers the gem store and names the difference: at a cost of
    // 50, a player with 30 is told 20 more.
    if (wallet->Gem() < cost) {
        options
            .SetContent(
                Str::Format("You need <#00F4FFFF>{0}</color> more gems to reset skills, do you want to get more?",
                            cost - wallet->Gem()))
            .SetConfirmText("Get more!")
            .SetConfirmCallback([] { Routes::Open<Routes::GemStore>(); });
    } else {
        options
            .SetContent(
                Str::Format("Do you want to spend <#00F4FFFF>{0}</color> gems to get back all skill points?", cost))
            .SetConfirmText("Yes")
            .SetConfirmCallback([this] { OnUserAcceptResetSkills(); });
    }
}

void PanelSkill_Table::OnUserAcceptResetSkills() {
    HeroStats* stats = HubRecords::Stats();
    HeroWallet* wallet = HubRecords::Wallet();
    if (!stats || !wallet) return;
    const int cost = GlobalConfiguration::Hero().RESET_SKILL_COST();
    // The player answers some time after ResetSkills compared the balance, so cost and gems are
    // read afresh; otherwise the charge could exceed what is left.
    if (wallet->Gem() < cost) {
        Log::Warning("Skills: not enough gems left for the skill reset");
        return;
    }
    // The points are given back and the gems taken before the save below, so that one save covers
    // both changes.
    stats->Skills().ResetSkills();
    wallet->AddGem(-static_cast<int64_t>(cost));
    if (HeroTracking* tracking = HubRecords::Tracking()) tracking->AddValue(HeroTracking::TK_RESET_SK, 1);
    if (Managers* managers = HubRecords::Registry()) managers->SaveIndividual<UserManager>();
    Routes::Open<Routes::Hub>();
    // The number of points is read after the reset, so it includes those just given back.
    if (auto* dialog = UISystem::ShowPopup<PopupDialog>(); dialog && dialog->confirm) {
        dialog->ShowConfirmationDialog()
            .SetTitle("Skill reset")
            .SetContent(Str::Format("You have <color=green>{0}</color> skill points! Please use them wisely !",
                                    stats->Skills().UndistributePoint()))
            .SetConfirmText("Ok")
            .SetCallback(nullptr);
    }
}
