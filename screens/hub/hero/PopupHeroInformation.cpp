/*
 * Runs the hero sheet: shows one tab at a time by page number, brings the equipment panel up to
 * date on closing, and offers an attribute reset for gems. OnPostShow recalculates the display
 * builder before it opens a tab, because the tabs read the builder without refreshing it. A reset
 * goes from the question in ResetAttributes to OnUserAcceptResetAttributes, which changes the
 * records, saves, closes the sheet and opens the hub.
 */
#include "screens/hub/hero/PopupHeroInformation.h"

#include "core/PlugIns.h"
#include "core/config/GlobalConfiguration.h"
#include "core/managers/Managers.h"
#include "core/ui/NavigationPage.h"
#include "core/ui/PopupDialog.h"
#include "core/ui/Tab.h"
#include "core/ui/UISystem.h"
#include "model/hero/HeroInfoBuilder.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroTracking.h"
#include "model/hero/HeroWallet.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Text.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/equipment/PanelEquipment.h"
#include "screens/hub/equipment/PanelEquipment_BasicInformation.h"
#include "screens/hub/hero/HeroSheetBuilder.h"
#include "screens/hub/hero/PopupHeroInformation_TabAttribute.h"

void PopupHeroInformation::Init() {
    Popup::Init();
    for (Tab* tab : tabs)
        if (tab) tab->Init();
    if (navigation) {
        navigation->SetAction([this] { RefreshPage(); });
        navigation->SetMaximumPage(static_cast<int>(tabs.size()));
    }
}

void PopupHeroInformation::OnPostShow() {
    // The sheet reads the hero as it is now, not as the equipment panel last drew it.
    HeroSheetBuilder::Get().RefreshData();
    // RefreshPage asks the control for its current page, so the control is put back to its default
    // first.
    if (navigation) navigation->SetToDefault();
    RefreshPage();
}

void PopupHeroInformation::RefreshPage() {
    const int page = navigation ? navigation->CurrentPage() : 1;
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i]) continue;
        // Pages count from 1 and tabs from 0, so page 2 opens tabs[1]. Opening the attribute tab
        // again drops points that were not confirmed.
        if (static_cast<int>(i) + 1 == page)
            tabs[i]->Open();
        else
            tabs[i]->Close();
    }
}

void PopupHeroInformation::OnPreClose() {
    auto* attributes = tabs.empty() ? nullptr : dynamic_cast<PopupHeroInformation_TabAttribute*>(tabs[0]);
    if (!attributes || !attributes->IsModified()) return;
    auto* panel = UISystem::GetPanel<PanelEquipment>();
    auto* info = panel ? panel->GetUIComponent<PanelEquipment_BasicInformation>() : nullptr;
    if (!info) return;
    HeroInfoBuilder& builder = HeroSheetBuilder::Get();
    // Only the labels that show attributes, damage and defence are redrawn, from the builder that
    // ConfirmAttributes has already brought up to date.
    if (info->text_basicInfo) info->text_basicInfo->SetText(info->DrawBasicInfo(builder));
    if (info->text_attributeInfo) info->text_attributeInfo->SetText(info->DrawAttributeInfo(builder));
}

void PopupHeroInformation::ResetAttributes() {
    const int cost = GlobalConfiguration::Hero().RESET_ATTRIBUTE_COST();
    HeroWallet* wallet = HubRecords::Wallet();
    auto* dialog = UISystem::ShowPopup<PopupDialog>();
    if (!wallet || !dialog || !dialog->options) {
        Log::Error("Hero sheet: no wallet or shared dialog for the attribute reset");
        return;
    }
    PopupDialog_Options& options = dialog->ShowOptionDialog().SetTitle("Reset Attributes?").SetCancelText("No");
    if (wallet->Gem() < cost) {
        // With a cost of 100 and 70 gems the text asks for 30 more, and the confirm button leads
        // to the gem store instead of the reset.
        options
            .SetContent(
                Str::Format("You need <#00F4FFFF>{0}</color> more gems to reset attributes, do you want to get more?",
                            cost - wallet->Gem()))
            .SetConfirmText("Get more!")
            .SetConfirmCallback([] { Routes::Open<Routes::GemStore>(); });
    } else {
        // The callback keeps a raw pointer to this popup, so the popup must still exist when the
        // player answers.
        options
            .SetContent(Str::Format(
                "Do you want to spend <#00F4FFFF>{0}</color> gems to get back all distributed points?", cost))
            .SetConfirmText("Yes")
            .SetConfirmCallback([this] { OnUserAcceptResetAttributes(); });
    }
}

void PopupHeroInformation::OnUserAcceptResetAttributes() {
    HeroStats* stats = HubRecords::Stats();
    HeroWallet* wallet = HubRecords::Wallet();
    if (!stats || !wallet) return;
    const int cost = GlobalConfiguration::Hero().RESET_ATTRIBUTE_COST();
    // The dialog was answered while it was open; the gems may have gone since.
    if (wallet->Gem() < cost) {
        Log::Warning("Hero sheet: not enough gems left for the attribute reset");
        return;
    }
    stats->Attributes().ResetAttributes();
    // A negative amount takes gems away: a cost of 100 is added as -100.
    wallet->AddGem(-static_cast<int64_t>(cost));
    if (HeroTracking* tracking = HubRecords::Tracking()) tracking->AddValue(HeroTracking::TK_RESET_ATT, 1);
    // Comes after the reset, the payment and the counter, so the save finds all three done.
    if (Managers* managers = HubRecords::Registry()) managers->SaveIndividual<UserManager>();
    ForceClose();
    Routes::Open<Routes::Hub>();
    // Opened after the route to the hub and purely informative: the reset already stands, so
    // without the dialog only the message is lost.
    if (auto* dialog = UISystem::ShowPopup<PopupDialog>(); dialog && dialog->confirm) {
        dialog->ShowConfirmationDialog()
            .SetTitle("Attribute reset")
            .SetContent(Str::Format("You have <color=green>{0}</color> points to distribute! Please use them wisely !",
                                    stats->Attributes().UndistributedPoint()))
            .SetConfirmText("Ok")
            .SetCallback(nullptr);
    }
}
