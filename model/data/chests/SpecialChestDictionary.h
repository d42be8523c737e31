#pragma once
// The shop's three chests: the normal chest (gold), the soul chest (souls) and the gem
// chest (gems). The chests are named by code id in the data and found in the chest
// table on every use.
#include <string>

#include "core/data/BaseDataDictionary.h"

class HeroWallet;
class TreasureChestData;

class SpecialChestDictionary : public BaseDataDictionary {
public:
    static constexpr const char* FILE = "Data/ChestsSpecial.json";

    int NormalChestPrice() const { return normalChestPrice; }
    void SetNormalChestPrice(int v) { normalChestPrice = v; }
    int MaxSoulPerChest() const { return maxSoulPerChest; }
    void SetMaxSoulPerChest(int v) { maxSoulPerChest = v; }
    int GemChestPrice() const { return gemChestPrice; }
    void SetGemChestPrice(int v) { gemChestPrice = v; }
    // The chests; null when the code id names no chest.
    TreasureChestData* NormalChestData() const;
    TreasureChestData* SoulChestData() const;
    TreasureChestData* GemChestData() const;

    // How many soul chests the souls pay for (souls div maxSoulPerChest); 0 when
    // maxSoulPerChest is below 1.
    int GetCurrentSoulChestCount() const;
    int GetCurrentSoulChestCount(int souls) const;
    // "{souls mod maxSoulPerChest}/{maxSoulPerChest}".
    std::string GetCurrentSoulCount() const;
    std::string GetCurrentSoulCount(int souls) const;
    // Takes maxSoulPerChest souls when the wallet holds that many; does not save.
    bool BuySoulChest();
    bool BuySoulChest(HeroWallet& wallet) const;

    std::vector<std::string> DataFiles() const override { return {FILE}; }
    bool ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) override;
    void AddChecks(DataChecks& checks) const override;

    int normalChestPrice = 0;
    std::string normalChestData;  // chest code ids
    int maxSoulPerChest = 1;
    std::string soulChestData;
    int gemChestPrice = 0;
    std::string gemChestData;
};
