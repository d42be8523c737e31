/*
 * Lets the player spread free points over five attributes and writes them to the hero's records
 * only on confirmation. Until then a press moves a point from point_unused to the row's point_add,
 * so the free points and the rows' additions together equal point_original_unused.
 * ConfirmAttributes adds them to the distributed values, saves, updates the builder and reloads
 * the page, while ResetAddAttributes rolls them back. A class change resets attributes and skills
 * and then loads the startup scene.
 */
#include "screens/hub/hero/PopupHeroInformation_TabAttribute.h"

#include "core/config/GlobalConfiguration.h"
#include "core/managers/Managers.h"
#include "core/ui/PopupDialog.h"
#include "core/ui/UISystem.h"
#include "model/data/HeroData.h"
#include "model/data/LevelData.h"
#include "model/hero/HeroInfoBuilder.h"
#include "model/hero/HeroStats.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/hero/HeroSheetBuilder.h"

namespace {
constexpr int kStartupScene = 0;

std::string ExpLine(const HeroStats& stats) {
    const int level = stats.HeroLevel();
    // The top level is answered before the table is asked for a next threshold.
    if (level >= GlobalConfiguration::Hero().MAX_LEVEL()) return "Exp: <#FFCC00FF>MAX</color>";
    HeroData* hero = stats.GetHeroData();
    LevelData* table = hero ? hero->GetLevelData() : nullptr;
    // A missing hero or table counts as threshold 0. With 250 of 1000 points the line reads
    // 250/1000 and 25.00%.
    const int64_t next = table ? table->GetNextLevelExp(level) : 0;
    // A zero threshold (a broken table) shows 0 instead of dividing by it.
    const float percent = next > 0 ? static_cast<float>(stats.Exp()) * 100.0f / static_cast<float>(next) : 0.0f;
    return Str::Format("Exp: <#FFCC00FF>{0}/{1}</color> <#03E851FF>({2:F2}%)</color>", stats.Exp(), next, percent);
}
}  // namespace

// ---- rows ----

void PopupHeroInformation_TabAttribute::AttributeUI::AddMore() {
    // The row grows only if the page had a point to give, which keeps the total constant.
    if (root && root->ReducePoint()) ++point_add;
    if (root) root->Redraw();
}

void PopupHeroInformation_TabAttribute::AttributeUI::AddFive() {
    // Needs no check of its own: with 3 free points, three presses count and the last two add
    // nothing.
    for (int i = 0; i < 5; ++i) AddMore();
}

void PopupHeroInformation_TabAttribute::AttributeUI::SetPoint(int basePoint, int bonusPoint) {
    point_base = basePoint;
    point_bonus = bonusPoint;
}

void PopupHeroInformation_TabAttribute::AttributeUI::Draw(bool enabled) {
    if (text) {
        // Pending points are included in the first number and change its colour: base 12 with 3
        // added shows 15. The bonus stays separate.
        if (point_add <= 0)
            text->SetText(Str::Format("{0} + <#00FF41FF>{1}</color>", point_base, point_bonus));
        else
            text->SetText(
                Str::Format("<#5472FFFF>{0}</color> + <#00FF41FF>{1}</color>", point_base + point_add, point_bonus));
    }
    if (button_add) button_add->SetInteractable(enabled);
    if (button_addFive) button_addFive->SetInteractable(enabled);
}

// ---- page ----

void PopupHeroInformation_TabAttribute::Init() {
    // The listeners keep pointers to rows that are members of this page, so the page must outlive
    // them.
    for (AttributeUI* row : rows_) {
        row->root = this;
        if (row->button_add) row->button_add->onClick.AddListener([row] { row->AddMore(); });
        if (row->button_addFive) row->button_addFive->onClick.AddListener([row] { row->AddFive(); });
    }
    Tab::Init();
}

void PopupHeroInformation_TabAttribute::Open() {
    Tab::Open();
    // Cleared before the records are checked, so even without a hero no pending points or modified
    // flag remain from the last visit.
    for (AttributeUI* row : rows_) row->ResetPoint();
    point_original_unused = point_unused = 0;
    isModified = false;
    HeroStats* stats = HubRecords::Stats();
    if (!stats) {
        Log::Error("Hero sheet: the hero is not loaded");
        return;
    }
    HeroData* hero = stats->GetHeroData();
    SetLabel(text_heroName, Str::Format("{0} - Level {1}", hero ? hero->Name() : std::string(), stats->HeroLevel()));
    SetLabel(text_heroExp, ExpLine(*stats));
    RefreshAttributes();
}

void PopupHeroInformation_TabAttribute::RefreshAttributes() {
    // Reads the builder as it stands, so it must be brought up to date first: the popup does so in
    // OnPostShow, ConfirmAttributes through FinalSetup.
    const HeroInfoBuilder& info = HeroSheetBuilder::Get();
    ui_str.SetPoint(info.basestrength, info.bonusstrength);
    ui_agi.SetPoint(info.baseagility, info.bonusagility);
    ui_vit.SetPoint(info.basevitality, info.bonusvitality);
    ui_dex.SetPoint(info.basedexterity, info.bonusdexterity);
    ui_int.SetPoint(info.baseintelligent, info.bonusintelligent);
    HeroStats* stats = HubRecords::Stats();
    const int free = stats ? stats->Attributes().UndistributedPoint() : 0;
    point_original_unused = point_unused = free;
    Redraw();
    // Set only here, so both buttons follow the free points at load time and stay usable after the
    // last point is placed.
    if (btn_confirm) btn_confirm->SetInteractable(free > 0);
    if (btn_cancel) btn_cancel->SetInteractable(free > 0);
}

void PopupHeroInformation_TabAttribute::Redraw() {
    const bool enabled = point_unused > 0;
    for (AttributeUI* row : rows_) row->Draw(enabled);
    SetLabel(text_att_unused, std::to_string(point_unused));
}

bool PopupHeroInformation_TabAttribute::ReducePoint() {
    if (point_unused <= 0) return false;
    --point_unused;
    return true;
}

void PopupHeroInformation_TabAttribute::ResetAddAttributes() {
    point_unused = point_original_unused;
    for (AttributeUI* row : rows_) row->ResetPoint();
    Redraw();
}

void PopupHeroInformation_TabAttribute::ConfirmAttributes() {
    HeroStats* stats = HubRecords::Stats();
    if (!stats) return;
    HeroStatsAttribute& a = stats->Attributes();
    // The setters take totals, so pending points are added to what was distributed before: 10 with
    // 3 pending becomes 13.
    a.SetDistributedStrength(a.DistributedStrength() + ui_str.point_add);
    a.SetDistributedAgility(a.DistributedAgility() + ui_agi.point_add);
    a.SetDistributedVitality(a.DistributedVitality() + ui_vit.point_add);
    a.SetDistributedDexterity(a.DistributedDexterity() + ui_dex.point_add);
    a.SetDistributedIntelligent(a.DistributedIntelligent() + ui_int.point_add);
    // Stores what is left over; without this the spent points would be offered again.
    a.SetUndistributedPoint(point_unused);
    for (AttributeUI* row : rows_) row->ResetPoint();
    point_original_unused = point_unused = 0;
    if (Managers* managers = HubRecords::Registry()) managers->SaveIndividual<UserManager>();
    // Must precede RefreshAttributes, which takes the base values from the builder.
    HeroSheetBuilder::Get().FinalSetup();
    RefreshAttributes();
    // Tells the popup's OnPreClose to redraw the equipment panel's labels.
    isModified = true;
}

void PopupHeroInformation_TabAttribute::ChangeClass() {
    auto* dialog = UISystem::ShowPopup<PopupDialog>();
    if (!dialog || !dialog->options) return;
    dialog->ShowOptionDialog()
        .SetTitle("Change class")
        .SetContent("Do you want to select your class again?")
        .SetConfirmText("Yes")
        .SetConfirmCallback([this] { OnUserAcceptChangeClass(); })
        .SetCancelText("No")
        .SetCancelCallback(nullptr);
}

void PopupHeroInformation_TabAttribute::OnUserAcceptChangeClass() {
    HeroStats* stats = HubRecords::Stats();
    if (!stats) return;
    // Nothing is saved: the records live on in memory across the restart, and the
    // class choice the hub then forces saves everything.
    stats->SetIsSelectClass(false);
    stats->Attributes().ResetAttributes();
    stats->Skills().ResetSkills();
    auto* dialog = UISystem::ShowPopup<PopupDialog>();
    // Without the dialog there is no Ok to wait for, so the startup scene loads at once.
    if (!dialog || !dialog->confirm) {
        Scenes::LoadScene(kStartupScene);
        return;
    }
    dialog->ShowConfirmationDialog()
        .SetTitle("System")
        .SetContent("System will now restart!")
        .SetConfirmText("Ok")
        .SetCallback([] { Scenes::LoadScene(kStartupScene); });
}
