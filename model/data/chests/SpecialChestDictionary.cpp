/*
 * Serves the shop's three special chests: it loads their prices and code ids, resolves the ids to
 * chests, and handles the soul count and payment. The overloads without arguments take the current
 * user's wallet and hand over to those that take souls or a wallet, so the arithmetic exists once.
 * Loading replaces the settings as a whole or not at all.
 */
#include "model/data/chests/SpecialChestDictionary.h"

#include <nlohmann/json.hpp>

#include "core/data/DataChecks.h"
#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "core/data/Datas.h"
#include "model/data/chests/TreasureChestData.h"
#include "model/hero/HeroWallet.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"

namespace {
// Gives null both when the chest table is not available and when it has no such id, so callers
// cannot tell the two apart.
TreasureChestData* FindChest(const std::string& codeId) {
    auto* chests = Datas::TryGetDict<TreasureChestDataDictionary>();
    return chests ? chests->Get(codeId) : nullptr;
}
HeroWallet* CurrentWallet() {
    UserManager* user = UserManager::Current();
    return user ? user->Wallet() : nullptr;
}
}  // namespace

TreasureChestData* SpecialChestDictionary::NormalChestData() const { return FindChest(normalChestData); }
TreasureChestData* SpecialChestDictionary::SoulChestData() const { return FindChest(soulChestData); }
TreasureChestData* SpecialChestDictionary::GemChestData() const { return FindChest(gemChestData); }

int SpecialChestDictionary::GetCurrentSoulChestCount() const {
    const HeroWallet* wallet = CurrentWallet();
    // Without a user or wallet the count is that of 0 souls, and nothing is logged, unlike in
    // BuySoulChest.
    return GetCurrentSoulChestCount(wallet ? wallet->Soul() : 0);
}

int SpecialChestDictionary::GetCurrentSoulChestCount(int souls) const {
    // Guards the division below against zero. With 10 souls per chest, 25 souls pay for 2 chests.
    if (maxSoulPerChest < 1) return 0;
    return souls / maxSoulPerChest;
}

std::string SpecialChestDictionary::GetCurrentSoulCount() const {
    const HeroWallet* wallet = CurrentWallet();
    return GetCurrentSoulCount(wallet ? wallet->Soul() : 0);
}

std::string SpecialChestDictionary::GetCurrentSoulCount(int souls) const {
    // Shows the souls left over after whole chests: 25 souls at 10 per chest give "5/10", and 20
    // give "0/10". A setting of 0 skips the modulo and gives "0/0".
    const int progress = maxSoulPerChest >= 1 ? souls % maxSoulPerChest : 0;
    return std::to_string(progress) + "/" + std::to_string(maxSoulPerChest);
}

bool SpecialChestDictionary::BuySoulChest() {
    HeroWallet* wallet = CurrentWallet();
    if (!wallet) {
        Log::Error("Soul chest: no wallet to pay from");
        return false;
    }
    return BuySoulChest(*wallet);
}

bool SpecialChestDictionary::BuySoulChest(HeroWallet& wallet) const {
    // Refusing a setting below 1 keeps a chest from being free, or from adding souls through a
    // negative price. Holding exactly the price is enough.
    if (maxSoulPerChest < 1 || wallet.Soul() < maxSoulPerChest) return false;
    wallet.SetSoul(wallet.Soul() - maxSoulPerChest);
    return true;
}

bool SpecialChestDictionary::ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) {
    if (!doc.is_object()) {
        error = DataError::Make(file, {}, {}, "must be an object");
        return false;
    }
    // The fields are read into locals that start from the current settings. The members are
    // assigned only after the error test, so a failed read leaves the old settings whole.
    int nPrice = normalChestPrice, souls = maxSoulPerChest, gPrice = gemChestPrice;
    std::string nChest = normalChestData, sChest = soulChestData, gChest = gemChestData;
    DataReader r(doc, file, {}, error);
    r.Field("normalChestPrice", nPrice, DataRanges::MONEY);
    r.Field("normalChestData", nChest);
    r.Field("maxSoulPerChest", souls, DataRanges::COUNT);
    r.Field("soulChestData", sChest);
    r.Field("gemChestPrice", gPrice, DataRanges::MONEY);
    r.Field("gemChestData", gChest);
    if (error.HasError()) return false;
    normalChestPrice = nPrice;
    normalChestData = nChest;
    maxSoulPerChest = souls;
    soulChestData = sChest;
    gemChestPrice = gPrice;
    gemChestData = gChest;
    return true;
}

void SpecialChestDictionary::AddChecks(DataChecks& checks) const {
    checks.Add("shop chests are set", [this]() -> DataError {
        const std::pair<const char*, const std::string*> chests[] = {
            {"normalChestData", &normalChestData}, {"soulChestData", &soulChestData}, {"gemChestData", &gemChestData}};
        // The ids are resolved through the live chest table, so this check fails on the first id
        // when that table is not available.
        for (const auto& [field, code] : chests)
            if (!FindChest(*code)) return DataError::Make(FILE, {}, field, "names no chest \"" + *code + "\"");
        // The payment and count methods treat a setting below 1 as no chest for sale, so the data
        // must not hold one.
        if (maxSoulPerChest < 1) return DataError::Make(FILE, {}, "maxSoulPerChest", "must be at least 1");
        if (normalChestPrice < 0) return DataError::Make(FILE, {}, "normalChestPrice", "must not be negative");
        if (gemChestPrice < 0) return DataError::Make(FILE, {}, "gemChestPrice", "must not be negative");
        return {};
    });
}
