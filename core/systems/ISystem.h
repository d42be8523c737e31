#pragma once

// The operations every singleton system offers to the start-up.
class ISystem {
public:
    virtual ~ISystem() = default;
    virtual float progress() const = 0;
    virtual void InitSystem() = 0;
    virtual void StartSystem() = 0;
    // Never called by the game: there is no shutdown step.
    virtual void ShutdownSystem() = 0;
    virtual void ForceStart() = 0;
};
