#pragma once
// The screen a timed fight is watched on: both fighters, the countdown, the fight
// counter of a series and the opponent panel. It holds no fight logic.
#include "combat/ICombatView.h"
#include "core/ui/Popup.h"

class GameObject;
class PopupCombat_ExternalInfo;
class PopupCombat_ParticipantUI;
class Text;

class PopupCombat : public Popup, public ICombatView {
public:
    PopupCombat_ParticipantUI* leftParticipant = nullptr;
    PopupCombat_ParticipantUI* rightParticipant = nullptr;
    Text* text_timer = nullptr;
    Text* text_attackTimes = nullptr;
    GameObject* object_attackTimes = nullptr;
    PopupCombat_ExternalInfo* externalInfo = nullptr;

    ICombatParticipantUI* LeftParticipant() override;
    ICombatParticipantUI* RightParticipant() override;
    PopupCombat_ParticipantUI* LeftSide() const { return leftParticipant; }
    PopupCombat_ParticipantUI* RightSide() const { return rightParticipant; }
    PopupCombat_ExternalInfo* ExternalInfo() const { return externalInfo; }

    void OnPostInit() override;
    void OnPhysicBackButtonDown() override {}

    void UpdateTimer(int time) override;
    // "{0:D2}/{1:D2}"
    void UpdateAttackTimes(int current, int max);
    void DisableAttackTimes();
};
