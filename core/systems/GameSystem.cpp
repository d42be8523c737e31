/*
 * Builds the game-state objects in InitSystem and fills them in StartSystem, so the records are
 * not yet loaded between the two steps. Pausing and quitting save through the manager registry.
 */
#include "core/systems/GameSystem.h"

#include "core/PlugIns.h"
#include "core/managers/Managers.h"
#include "core/records/GlobalSettings.h"
#include "core/ui/NotificationBadges.h"
#include "platform/log/Log.h"

// Defined here because destroying the unique_ptr members needs their complete classes, which the
// header only declares.
GameSystem::GameSystem() = default;
GameSystem::~GameSystem() = default;

void GameSystem::InitSystem() {
    SU_SingletonSystem::InitSystem();
    setting_ = std::make_unique<GlobalSettings>();
    // The statistics record's class lives above the core (core/PlugIns.h).
    tracking_ = ServiceLocator::Call<GameTrackingCreator>();
    manager_ = std::make_unique<Managers>();
    badges_ = std::make_unique<NotificationBadges>();
    badges_->Init();
}

void GameSystem::StartSystem() {
    Log::Info("Start system?");
    setting_->Init();
    manager_->LoadData();
}

void GameSystem::OnApplicationPause(bool paused) {
    // Saves on going into the pause, not on coming back; manager_ is null until InitSystem has
    // run.
    if (paused && manager_) manager_->SaveData();
}

void GameSystem::OnApplicationQuit() {
    if (manager_) manager_->SaveData();
}

// Instance() can find a system that has not run InitSystem yet, so this and the getters below may
// give null even when the object exists.
GlobalSettings* GameSystem::Settings() {
    auto* system = Instance();
    return system ? system->setting_.get() : nullptr;
}

GameTracking* GameSystem::gameTracking() {
    auto* system = Instance();
    return system ? system->tracking_.get() : nullptr;
}

Managers* GameSystem::Manager() {
    auto* system = Instance();
    return system ? system->manager_.get() : nullptr;
}

NotificationBadges* GameSystem::Badges() {
    auto* system = Instance();
    return system ? system->badges_.get() : nullptr;
}
