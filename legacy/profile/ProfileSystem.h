#pragma once
#include <memory>

#include "core/systems/SU_SingletonSystem.h"
#include "legacy/profile/LocalUserProfile.h"

// The first-generation profile's system: loads the stored profile once per process.
class ProfileSystem : public SU_SingletonSystem<ProfileSystem> {
public:
    void InitSystem() override;

    // The profile of the running instance; null before the system has started.
    static LocalProfile* localProfile();

private:
    std::unique_ptr<LocalProfile> local_;
};
