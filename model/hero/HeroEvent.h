#pragma once
// A class-wide event of the hero records: screens subscribe and must unsubscribe
// (by the id Add gave) when they are destroyed. Subscribers are forgotten on an
// engine reset. Raising runs a copy of the list, so a subscriber may unsubscribe.
#include <functional>
#include <utility>
#include <vector>

#include "platform/EngineHooks.h"

template <class... Args>
class HeroEvent {
public:
    using Callback = std::function<void(Args...)>;

    int Add(Callback callback) {
        Hook();
        subscribers_.emplace_back(++lastId_, std::move(callback));
        return lastId_;
    }
    void Remove(int id) {
        for (auto it = subscribers_.begin(); it != subscribers_.end(); ++it) {
            if (it->first == id) {
                subscribers_.erase(it);
                return;
            }
        }
    }
    bool HasSubscribers() const { return !subscribers_.empty(); }
    void Invoke(Args... args) const {
        if (subscribers_.empty()) return;
        auto copy = subscribers_;
        for (auto& entry : copy)
            if (entry.second) entry.second(args...);
    }

private:
    void Hook() {
        if (hooked_) return;
        hooked_ = true;
        EngineHooks::AddResetHook([this] {
            subscribers_.clear();
            hooked_ = false;
        });
    }

    std::vector<std::pair<int, Callback>> subscribers_;
    int lastId_ = 0;
    bool hooked_ = false;
};
