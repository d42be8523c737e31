#pragma once

// A wrapper of an outside service (ads, analytics, purchases) held by ThirdPartySystem.
class BaseThirdParty {
public:
    virtual ~BaseThirdParty() = default;
    virtual void Init() = 0;
    // Once a frame, with the frame's scaled seconds, for wrappers that count time.
    virtual void Tick(float /*deltaTime*/) {}
};
