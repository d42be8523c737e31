#include "screens/adventure/PopupCombat.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Text.h"
#include "screens/adventure/PopupCombat_ExternalInfo.h"
#include "screens/adventure/PopupCombat_ParticipantUI.h"

ICombatParticipantUI* PopupCombat::LeftParticipant() { return leftParticipant; }
ICombatParticipantUI* PopupCombat::RightParticipant() { return rightParticipant; }

void PopupCombat::OnPostInit() {
    if (externalInfo) externalInfo->Init();
}

void PopupCombat::UpdateTimer(int time) {
    if (text_timer) text_timer->SetText(std::to_string(time));
}

void PopupCombat::UpdateAttackTimes(int current, int max) {
    if (object_attackTimes) object_attackTimes->SetActive(true);
    if (text_attackTimes) text_attackTimes->SetText(Str::Format("{0:D2}/{1:D2}", current, max));
}

void PopupCombat::DisableAttackTimes() {
    if (object_attackTimes) object_attackTimes->SetActive(false);
}
