/*
 * Passes what the fight engine reports to the widgets and sounds of the two fighters. The engine
 * asks for each side twice, as a participant display and as an animator, and gets the same
 * PopupCombat_ParticipantUI object both times. Widgets that are not wired are skipped, so a layout
 * may leave some out.
 */
#include "screens/adventure/PopupCombat.h"

#include <string>

#include "combat/CombatManager.h"
#include "combat/CombatParticipant.h"
#include "core/sound/SoundEffect.h"
#include "core/sound/SoundSystem.h"
#include "core/sound/UnitSounds.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Text.h"
#include "screens/adventure/PopupCombat_ExternalInfo.h"
#include "screens/adventure/PopupCombat_ParticipantUI.h"

ICombatParticipantUI* PopupCombat::LeftParticipant() { return leftParticipant; }
ICombatParticipantUI* PopupCombat::RightParticipant() { return rightParticipant; }
ICombatAnimator* PopupCombat::LeftAnimator() { return leftParticipant; }
ICombatAnimator* PopupCombat::RightAnimator() { return rightParticipant; }

void PopupCombat::PlayUnitSound(const CombatParticipant& fighter, std::string_view key, float delay) {
    // Tested before anything else, so a simulated fight does no sound lookups.
    if (CombatManager::IS_SIMULATE) return;
    const UnitSounds* table = fighter.UnitSoundTable();
    SoundEffect* player = SoundSystem::soundEffects();
    if (!table || !player) return;
    const std::string clip = table->GetSound(std::string(key));
    if (clip.empty()) return;
    if (delay > 0.0f)
        player->PlaySoundEffectDelay(clip, delay, kSoundVolume);
    else
        player->PlaySoundEffect(clip, kSoundVolume);
}

// Sets the lunge directions once. The sides read them while an animation plays, so they need not
// be known when the animation states are made.
void PopupCombat::OnPostInit() {
    if (externalInfo) externalInfo->Init();
    // Each fighter lunges towards the other.
    if (leftParticipant) leftParticipant->lungeDirection = 1.0f;
    if (rightParticipant) rightParticipant->lungeDirection = -1.0f;
}

void PopupCombat::UpdateTimer(int time) {
    if (text_timer) text_timer->SetText(std::to_string(time));
}

// Also switches the counter on, so a series needs no separate call to show it. Fight 3 of 10 reads
// "03/10".
void PopupCombat::UpdateAttackTimes(int current, int max) {
    if (object_attackTimes) object_attackTimes->SetActive(true);
    if (text_attackTimes) text_attackTimes->SetText(Str::Format("{0:D2}/{1:D2}", current, max));
}

void PopupCombat::DisableAttackTimes() {
    if (object_attackTimes) object_attackTimes->SetActive(false);
}
