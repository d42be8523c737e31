#include "tools/balancing/GE_PopupFightingInfo.h"

#include "combat/CombatManager.h"
#include "combat/CombatParticipant.h"
#include "combat/builders/HeroCombatInfoBuilder.h"
#include "platform/log/Log.h"
#include "platform/ui/InputField.h"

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
    attacker->BindDataToCombatParticipant(*manager->LeftParticipant());
    defender->BindDataToCombatParticipant(*manager->RightParticipant());
    SimulateCombat();
}

void GE_PopupFightingInfo::SimulateCombat() {
    CombatManager* manager = cb.get();
    if (!manager) return;
    const int n = GE_FightBatch::ParseCount(input ? input->text() : std::string());
    last_ = GE_FightBatch::Run(*manager, n);
    Log::Info(std::to_string(last_.seconds));
    GE_UIPropertyInfo_Factory* f = factory.get();
    if (!f) return;
    f->ClearAll();
    for (const auto& row : last_.Rows())
        if (GE_UIPropertyInfo* ui = rowRoot ? f->GetInstance(rowRoot.get()) : f->GetInstance()) ui->Set(row);
}
