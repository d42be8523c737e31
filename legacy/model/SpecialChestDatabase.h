#pragma once
// The three chests of the first-generation chest screen: the normal chest for gold,
// the gem chest with a cool-down, and the soul chest filled by souls. While enabled
// it counts the gem chest's cool-down down each frame (scaled time); at zero it
// raises OnGemRefreshed once and switches itself off.
#include <functional>
#include <string>
#include <vector>

#include "legacy/model/TreasureChestData_Old.h"
#include "platform/scene/Component.h"

class DataReader;

class SpecialChestDatabase : public Component {
public:
    // The data part, read from the special chest file.
    struct Settings {
        int normalChestPrice = 0;
        TreasureChestData_Old normalChestData;
        int maxSoulPerChest = 1;
        int currentSoul = 0;
        int maxSoulChest = 1;
        int minimumMonsterToAddSoul = 0;
        TreasureChestData_Old soulChestData;
        int gemChestPrice = 0;
        int gemChestCooldownTime = 0;
        float currentTime = 0;
        TreasureChestData_Old gemChestData;
        void Read(DataReader& reader);
    };

    void Apply(const Settings& settings);

    int NormalChestPrice() const { return normalChestPrice; }
    int GemChestPrice() const { return gemChestPrice; }
    int MaxSoulPerChest() const { return maxSoulPerChest; }
    int MaxSoulChest() const { return maxSoulChest; }
    // Against the current hero's wallet.
    bool CanBuyNormalChest() const;
    bool CanBuyGemChest() const;
    bool CanBuySoulChest() const { return currentSoul >= maxSoulPerChest; }

    const TreasureItemChance* GetItemFromNormalChest() const { return normalChestData.GetRandomItem(); }
    const TreasureItemChance* GetItemFromSoulChest() const { return soulChestData.GetRandomItem(); }
    // Starts the cool-down and the per-frame step.
    const TreasureItemChance* GetItemFromGemChest();
    // Callers check CanBuySoulChest first.
    void OpenSoulChest() { currentSoul -= maxSoulPerChest; }
    // Capped at room for maxSoulChest chests.
    void AddSoulToChest(int amount);
    // Whether the current hero's level minus monsterLevel is at least the minimum.
    bool AddSoul(int monsterLevel) const;

    int currentSoulChestCount() const { return maxSoulPerChest > 0 ? currentSoul / maxSoulPerChest : 0; }
    std::string currentSoulChestCountString() const;
    std::string currentSoulCountString() const;
    int gemChestCurrentSecond() const;

    // Handlers by id; the id removes it.
    int AddOnGemRefreshed(std::function<void()> handler);
    void RemoveOnGemRefreshed(int id);

    int normalChestPrice = 0;
    TreasureChestData_Old normalChestData;
    int maxSoulPerChest = 1;
    int currentSoul = 0;
    int maxSoulChest = 1;
    int minimumMonsterToAddSoul = 0;
    TreasureChestData_Old soulChestData;
    int gemChestPrice = 0;
    int gemChestCooldownTime = 0;
    float currentTime = 0;
    TreasureChestData_Old gemChestData;

protected:
    void Update() override;

private:
    std::vector<std::pair<int, std::function<void()>>> onGemRefreshed_;
    int nextHandler_ = 1;
};
