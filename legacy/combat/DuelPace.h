#pragma once
// How long the duel's steps take on screen, in seconds at a series pace of 1 (a series
// of several fights divides every wait by its pace). The waits are the duel's own; the
// figures' animation lengths and the frame come from the scene that shows the duel.
#include <algorithm>
#include <cmath>

struct DuelPace {
    static constexpr float kOpening = 0.25f;         // the figures appear, the first turn waits
    static constexpr float kRegenShown = 0.15f;      // after a regeneration is shown
    static constexpr float kBetweenStrikes = 0.18f;  // after a strike when both still stand
    static constexpr float kFall = 0.35f;            // after a fighter falls, before the result

    float attack = 0;  // the attack animation (a strike lands at its half)
    float hit = 0;     // the defender's animation on a hit
    float evade = 0;   // ... and on a miss
    float frame = 0;   // one frame, waited before each animation wait (0: no frames)

    // What a wait of `seconds` lasts on screen: it ends on the first frame at or after
    // its end, and never in the frame it began.
    float Waited(float seconds) const {
        if (frame <= 0) return seconds;
        return frame * std::max(1.0f, std::ceil(seconds / frame - 1e-3f));
    }
    // An animation wait: one frame, then a share of the animation.
    float Animation(float length, float share) const { return frame + Waited(length * share); }
};
