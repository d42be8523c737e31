#pragma once
// The balancing editor's batch fight runner: binds the two test heroes to the combat
// manager's participants and shows the totals of a batch of simulated duels. The batch
// runs on worker threads while the window goes on; its progress shows until the rows
// of its totals replace it.
#include <memory>

#include "core/ui/Popup.h"
#include "platform/scene/Ref.h"
#include "tools/balancing/GE_FightBatch.h"
#include "tools/balancing/GE_FightBatchJob.h"
#include "tools/balancing/GE_UIPropertyInfo.h"

class CombatManager;
class HeroCombatInfoBuilder;
class InputField;
class Text;

class GE_PopupFightingInfo : public Popup {
public:
    Ref<GE_UIPropertyInfo_Factory> factory;
    Ref<CombatManager> cb;
    Ref<InputField> input;
    Ref<GameObject> rowRoot;  // parent of the result rows
    Ref<Text> text_progress;  // "{done}/{count} fights"

    void OnPostInit() override;
    void Combat(HeroCombatInfoBuilder* attacker, HeroCombatInfoBuilder* defender);
    // Starts a batch; one still running gives way to it.
    void SimulateCombat();
    // A batch still running is stopped: only a batch that ended shows.
    void OnPreClose() override;
    void Update() override;

    bool IsRunning() const { return job_ != nullptr; }
    const GE_FightBatchResult& LastBatch() const { return last_; }

private:
    void ShowProgress();
    void ShowRows();

    GE_FightBatchResult last_;
    std::unique_ptr<GE_FightBatchJob> job_;
    int shownDone_ = -1;
};
