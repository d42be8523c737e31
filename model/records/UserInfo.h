#pragma once
// The user record: seven sections of the user text joined by ";" in the order
// wallet, progress, quest, tracking, extra objects, achievements, clock.
#include <memory>

#include "core/serializers/SerializeUnit.h"
#include "model/hero/HeroAchievement.h"
#include "model/hero/HeroExtraObject.h"
#include "model/hero/HeroProgress.h"
#include "model/hero/HeroTimer.h"
#include "model/hero/HeroTracking.h"
#include "model/hero/HeroWallet.h"
#include "model/hero/quests/HeroQuest.h"

class UserInfo : public SerializeUnit {
public:
    UserInfo();

    // A first start: no money, monster level 1 unlocked, four quests waiting, chest
    // and shop times 0. The game clock is not touched.
    static std::unique_ptr<UserInfo> Default();

    HeroWallet* Wallet() const { return wallet.get(); }
    void SetWallet(std::unique_ptr<HeroWallet> v) { wallet = std::move(v); }
    HeroProgress* Progress() const { return progress.get(); }
    void SetProgress(std::unique_ptr<HeroProgress> v) { progress = std::move(v); }
    HeroQuest* Quest() const { return quest.get(); }
    void SetQuest(std::unique_ptr<HeroQuest> v) { quest = std::move(v); }
    HeroTracking* Tracking() const { return tracking.get(); }
    void SetTracking(std::unique_ptr<HeroTracking> v) { tracking = std::move(v); }
    HeroExtraObject* ExtraObject() const { return extraObject.get(); }
    void SetExtraObject(std::unique_ptr<HeroExtraObject> v) { extraObject = std::move(v); }
    HeroAchievement* Achievement() const { return achievement.get(); }
    void SetAchievement(std::unique_ptr<HeroAchievement> v) { achievement = std::move(v); }
    HeroTimer* Timer() const { return timer.get(); }

    std::unique_ptr<HeroWallet> wallet;
    std::unique_ptr<HeroProgress> progress;
    std::unique_ptr<HeroQuest> quest;
    std::unique_ptr<HeroTracking> tracking;
    std::unique_ptr<HeroExtraObject> extraObject;
    std::unique_ptr<HeroAchievement> achievement;
    std::unique_ptr<HeroTimer> timer;
};
