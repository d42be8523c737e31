#pragma once
// The screen a timed fight is watched on: both fighters, the countdown, the fight
// counter of a series and the opponent panel; it plays the fighters' sounds and
// animates their pictures. It holds no fight logic.
#include <string_view>

#include "combat/ICombatPresentation.h"
#include "combat/ICombatView.h"
#include "core/ui/Popup.h"

class GameObject;
class PopupCombat_ExternalInfo;
class PopupCombat_ParticipantUI;
class Text;

class PopupCombat : public Popup, public ICombatView, public ICombatSoundPlayer {
public:
    // Volume of the fighters' sounds.
    static constexpr float kSoundVolume = 1.0f;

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
    ICombatSoundPlayer* SoundPlayer() override { return this; }
    ICombatAnimator* LeftAnimator() override;
    ICombatAnimator* RightAnimator() override;
    // The clip the fighter's sound table picks for the key, on the sound-effect player;
    // nothing for a key the table lacks, while muted, or in a simulation.
    void PlayUnitSound(const CombatParticipant& fighter, std::string_view key, float delay) override;
    // "{0:D2}/{1:D2}"
    void UpdateAttackTimes(int current, int max);
    void DisableAttackTimes();
};
