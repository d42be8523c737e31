#pragma once
#include <memory>

#include "core/systems/SU_SingletonSystem.h"

class GlobalSettings;
class GameTracking;
class Managers;
class NotificationBadges;

// The root of the game state: settings, statistics record and manager registry.
class GameSystem : public SU_SingletonSystem<GameSystem> {
public:
    GameSystem();
    ~GameSystem() override;

    void InitSystem() override;
    void StartSystem() override;

    static GlobalSettings* Settings();
    static GameTracking* gameTracking();
    static Managers* Manager();
    static NotificationBadges* Badges();

protected:
    // The player's records are saved whenever the game may be stopped.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    std::unique_ptr<GlobalSettings> setting_;
    std::shared_ptr<GameTracking> tracking_;
    std::unique_ptr<Managers> manager_;
    std::unique_ptr<NotificationBadges> badges_;
};
