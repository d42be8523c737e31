/*
 * Runs a batch of fights as a background job and polls it from Update until it ends, then turns
 * the totals into rows. A non-null job_ means a batch is under way; it is cleared when Update
 * collects the result, when a new batch starts or when the window closes. Combat binds two heroes
 * and then starts a batch, while SimulateCombat alone fights with whatever the participants
 * already hold.
 */
#include "tools/balancing/GE_PopupFightingInfo.h"

#include "combat/CombatManager.h"
#include "combat/CombatParticipant.h"
#include "combat/builders/HeroCombatInfoBuilder.h"
#include "platform/log/Log.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

void GE_PopupFightingInfo::OnPostInit() {
    if (auto* f = factory.get()) f->Init();
    last_ = GE_FightBatchResult{};
}

void GE_PopupFightingInfo::Combat(HeroCombatInfoBuilder* attacker, HeroCombatInfoBuilder* defender) {
    CombatManager* manager = cb.get();
    if (!manager || !manager->LeftParticipant() || !manager->RightParticipant() || !attacker || !defender) {
        Log::Error("The fight simulator needs a combat manager with two participants and two heroes");
        return;
    }
    // A running batch fights on copies of the participants taken at its start.
    attacker->BindDataToCombatParticipant(*manager->LeftParticipant());
    defender->BindDataToCombatParticipant(*manager->RightParticipant());
    SimulateCombat();
}

void GE_PopupFightingInfo::SimulateCombat() {
    CombatManager* manager = cb.get();
    if (!manager) return;
    const int n = GE_FightBatch::ParseCount(input ? input->text() : std::string());
    job_.reset();  // the latest batch wins
    if (GE_UIPropertyInfo_Factory* f = factory.get()) f->ClearAll();
    job_ = std::make_unique<GE_FightBatchJob>(*manager, n);
    // No done count equals -1, so the call below writes the label even at zero, for example "0/500
    // fights" for a batch of 500.
    shownDone_ = -1;
    ShowProgress();
}

void GE_PopupFightingInfo::OnPreClose() {
    job_.reset();
    shownDone_ = -1;
    if (auto* t = text_progress.get()) t->SetText("");
}

void GE_PopupFightingInfo::Update() {
    if (!job_) return;
    if (job_->Finished()) {
        // The result is taken and the final count shown while job_ still exists, because
        // ShowProgress returns at once without a job. ShowRows reads only last_, so it can run
        // after the reset.
        last_ = job_->Wait();
        ShowProgress();
        job_.reset();
        Log::Info(std::to_string(last_.seconds));
        ShowRows();
        return;
    }
    ShowProgress();
}

void GE_PopupFightingInfo::ShowProgress() {
    if (!job_ || job_->Done() == shownDone_) return;
    shownDone_ = job_->Done();
    if (auto* t = text_progress.get())
        t->SetText(std::to_string(shownDone_) + "/" + std::to_string(job_->Count()) + " fights");
}

void GE_PopupFightingInfo::ShowRows() {
    GE_UIPropertyInfo_Factory* f = factory.get();
    if (!f) return;
    f->ClearAll();
    for (const auto& row : last_.Rows())
        if (GE_UIPropertyInfo* ui = rowRoot ? f->GetInstance(rowRoot.get()) : f->GetInstance()) ui->Set(row);
}
