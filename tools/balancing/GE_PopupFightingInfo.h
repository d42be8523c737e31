#pragma once
// The balancing editor's batch fight runner: binds the two test heroes to the combat
// manager's participants and shows the totals of a batch of simulated duels. The
// whole batch runs inside the call, on the main thread.
#include "core/ui/Popup.h"
#include "platform/scene/Ref.h"
#include "tools/balancing/GE_FightBatch.h"
#include "tools/balancing/GE_UIPropertyInfo.h"

class CombatManager;
class HeroCombatInfoBuilder;
class InputField;

class GE_PopupFightingInfo : public Popup {
public:
    Ref<GE_UIPropertyInfo_Factory> factory;
    Ref<CombatManager> cb;
    Ref<InputField> input;
    Ref<GameObject> rowRoot;  // parent of the result rows

    void OnPostInit() override;
    void Combat(HeroCombatInfoBuilder* attacker, HeroCombatInfoBuilder* defender);
    void SimulateCombat();

    const GE_FightBatchResult& LastBatch() const { return last_; }

private:
    GE_FightBatchResult last_;
};
