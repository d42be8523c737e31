/*
 * Lets the player pick one of two classes and writes the choice into the hero's record. Select
 * moves the highlight and loads the class details, OnAccept asks for confirmation through the
 * shared dialog, and OnUserAccept makes the change. Nothing is stored before that last step, so
 * cancelling just brings the class view back.
 */
#include "screens/hub/classes/PopupChooseClass.h"

#include "core/data/Datas.h"
#include "core/managers/Managers.h"
#include "core/ui/ExtensionClass.h"
#include "core/ui/PopupDialog.h"
#include "core/ui/UISystem.h"
#include "model/data/HeroData.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroTracking.h"
#include "platform/log/Log.h"
#include "platform/text/TextFormat.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/classes/PopupChooseClass_ClassInfo.h"
#include "screens/hub/classes/PopupChooseClass_ClassSelect.h"
#include "screens/hub/main/PanelMain.h"
#include "screens/hub/main/PanelMain_UserInformation.h"

void PopupChooseClass::OnPostInit() {
    for (auto* entry : heroSelects)
        if (entry) entry->SetRoot(this);
}

void PopupChooseClass::OnPostShow() {
    auto* heroes = Datas::TryGetDict<HeroDataDictionary>();
    // Entries count from 0 and class ids from 1, so entry 0 gets class 1 and entry 1 gets class 2.
    // Without the hero table the entries get null, which OnAccept refuses.
    for (size_t i = 0; i < heroSelects.size() && i < 2; ++i)
        if (heroSelects[i]) heroSelects[i]->SetHeroData(heroes ? heroes->Get(static_cast<int>(i) + 1) : nullptr);
    ExtensionClass::SetActiveSelf(object_hero, true);
    if (!heroSelects.empty()) Select(heroSelects[0]);
}

void PopupChooseClass::Select(PopupChooseClass_ClassSelect* entry) {
    // Choosing the selected entry again leaves the highlight and details as they are.
    if (entry == selected) return;
    if (selected) selected->SetSelected(false);
    selected = entry;
    if (!selected) return;
    selected->SetSelected(true);
    SelectRole(selected->GetHeroData());
}

void PopupChooseClass::SelectRole(const HeroData* data) {
    if (classInfo) classInfo->LoadClass(data);
}

void PopupChooseClass::OnAccept() {
    const HeroData* data = selected ? selected->GetHeroData() : nullptr;
    if (!data) {
        Log::Warning("Class choice: no class selected");
        return;
    }
    auto* dialog = UISystem::ShowPopup<PopupDialog>();
    if (!dialog || !dialog->options) {
        Log::Error("Class choice: the shared dialog is missing");
        return;
    }
    dialog->ShowOptionDialog()
        .SetTitle("Start Game!")
        .SetContent(Str::Format("Do you want to start your adventure as [<#E6FF00>{0}</color>]?", data->Name()))
        .SetConfirmText("Ok")
        .SetConfirmCallback([this] { OnUserAccept(); })
        .SetCancelText("Select other")
        .SetCancelCallback([this] { OnUserCancel(); });
    // Hidden only once the dialog is set up, so the early returns above leave the classes visible.
    // OnUserCancel shows them again.
    ExtensionClass::SetActiveSelf(object_hero, false);
}

void PopupChooseClass::OnUserCancel() { ExtensionClass::SetActiveSelf(object_hero, true); }

void PopupChooseClass::OnUserAccept() {
    HeroStats* stats = HubRecords::Stats();
    HeroData* data = selected ? selected->GetHeroData() : nullptr;
    // Both are checked before the first write, so a failure leaves the hero unchanged and this
    // popup open.
    if (!stats || !data) {
        Log::Error("Class choice: no hero record or class to accept");
        return;
    }
    // The class, its selected flag and both resets come before the save below, so the stored hero
    // does not mix the new class with old attributes or skills.
    stats->SetHeroData(data);
    stats->SetIsSelectClass(true);
    stats->Attributes().ResetAttributes();
    stats->Skills().ResetSkills();
    if (HeroTracking* tracking = HubRecords::Tracking()) {
        if (data->Id() == 2) tracking->SetValue(HeroTracking::TK_CLASS_TF, 1, true);
        if (data->Id() == 1) tracking->SetValue(HeroTracking::TK_CLASS_SW, 1, true);
    }
    if (Managers* managers = HubRecords::Registry()) managers->SaveData();
    UISystem::ClosePopup(this);
    // The main panel may already be showing the hero, so its user information is set up again for
    // the new class.
    if (auto* hub = UISystem::GetPanel<PanelMain>())
        if (auto* info = hub->GetUIComponent<PanelMain_UserInformation>()) info->InitElement();
}
