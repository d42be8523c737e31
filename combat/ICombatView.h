#pragma once
// What the fight engine touches of the fight view popup.
class ICombatAnimator;
class ICombatParticipantUI;
class ICombatSoundPlayer;

class ICombatView {
public:
    virtual ~ICombatView() = default;
    // The view parts of the left (player) and right (opponent) sides; may be null.
    virtual ICombatParticipantUI* LeftParticipant() = 0;
    virtual ICombatParticipantUI* RightParticipant() = 0;
    // The remaining whole seconds of the fight, every tick of a timed fight.
    virtual void UpdateTimer(int seconds) = 0;
    // Where the fighters' sounds play and the animators of their pictures; a view
    // without them leaves the fight silent and still.
    virtual ICombatSoundPlayer* SoundPlayer() { return nullptr; }
    virtual ICombatAnimator* LeftAnimator() { return nullptr; }
    virtual ICombatAnimator* RightAnimator() { return nullptr; }
};
