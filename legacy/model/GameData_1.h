#pragma once
// A facade over the first-generation local profile: gold, gems, level and experience
// with change events, feeding the statistics record when they grow.
#include <functional>
#include <utility>
#include <vector>

struct GameInventory;
struct LocalUserProfile;

class GameData_1 {
public:
    using OnValueChanged = std::function<void(int)>;
    using OnAction = std::function<void()>;

    // Registrations by id; a handler added twice is called twice.
    int AddOnGoldChanged(OnValueChanged h) { return Add(onGoldChanged, std::move(h)); }
    int AddOnGemChanged(OnValueChanged h) { return Add(onGemChanged, std::move(h)); }
    int AddOnLevelChanged(OnValueChanged h) { return Add(onLevelChanged, std::move(h)); }
    int AddOnExpChanged(OnValueChanged h) { return Add(onExpChanged, std::move(h)); }
    int AddOnLevelUp(OnAction h);
    void RemoveHandler(int id);

    int gold() const;
    void setGold(int value);
    int gem() const;
    void setGem(int value);
    int level() const;
    void setLevel(int value);
    int exp() const;
    // Below the level cap: a value reaching the next level's experience levels up
    // once and stores 0 (the surplus is lost); at the cap it stores 0.
    void setExp(int value);
    int levelUnlock() const;
    // Only a higher value is taken; then the profile is saved.
    void setLevelUnlock(int value);
    GameInventory* Inventory() const;
    void Save();

private:
    template <class F>
    int Add(std::vector<std::pair<int, F>>& list, F handler) {
        list.emplace_back(nextId_, std::move(handler));
        return nextId_++;
    }
    static void Raise(const std::vector<std::pair<int, OnValueChanged>>& list, int value);
    static LocalUserProfile* Profile();

    std::vector<std::pair<int, OnValueChanged>> onGoldChanged, onGemChanged, onLevelChanged, onExpChanged;
    std::vector<std::pair<int, OnAction>> onLevelUp;
    int nextId_ = 1;
};
