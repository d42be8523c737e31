/*
 * Turns one delivery into changes of the player's records. All checks come before the first
 * change, so every result except Credited leaves the records as they were. The credited ids live
 * as one text in the key-value store and are read again on each call, so no list is held in memory
 * that could differ from it.
 */
#include "screens/adventure/services/PurchaseCredit.h"

#include "core/config/GlobalConfiguration.h"
#include "core/managers/Managers.h"
#include "core/systems/GameSystem.h"
#include "model/hero/HeroWallet.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/text/TextFormat.h"
#include "screens/adventure/services/InappPurchase.h"

namespace {

// Old ids beyond this many are forgotten: a store redelivers only recent purchases.
constexpr std::size_t kRemembered = 500;

// The stored order is kept, oldest first, and the trimming in Credit relies on it. An id must not
// contain a comma, or it would be split and never match.
std::vector<std::string> Credited() {
    const std::string text = KeyValueStore::GetString(PurchaseCredit::KEY_TRANSACTIONS);
    if (text.empty()) return {};
    return Str::Split(text, ",");
}

}  // namespace

bool PurchaseCredit::WasCredited(const std::string& transactionId) {
    for (const auto& id : Credited())
        if (id == transactionId) return true;
    return false;
}

PurchaseCredit::Result PurchaseCredit::Credit(const std::string& transactionId, const std::string& productId,
                                              bool restored) {
    UserManager* user = UserManager::Current();
    Managers* managers = GameSystem::Manager();
    // The wallet, the settings and the manager that saves them are all required up front, so a
    // purchase is never half applied.
    if (!user || !user->Wallet() || !user->MutableGlobal() || !managers) {
        Log::Warning("Purchase " + transactionId + " of " + productId + " waits: the player's records are not loaded");
        return Result::NoRecords;
    }
    const bool adFree = productId == InappPurchase::iap_noAds;
    const int gems = GlobalConfiguration::IAP().GetGemFromIAPPackGem(productId);
    // The ad-free product may have no gems in the pack table, so it is exempt from this check.
    if (!adFree && gems <= 0) {
        Log::Warning("Purchase of " + productId + " grants nothing");
        return Result::Unknown;
    }
    const bool known = WasCredited(transactionId);
    if (known) {
        Log::Info("Purchase " + transactionId + " was credited before");
        return Result::AlreadyCredited;
    }
    GlobalInfo* settings = user->MutableGlobal();
    // A restore hands back what was bought before: it turns the ads off again, and
    // neither pays gems nor counts a purchase.
    if (!restored) {
        // With 0 gems the wallet is left alone, but the purchase is still counted below.
        if (gems > 0) user->Wallet()->AddGem(gems);
        settings->AddPurchasedPackage(productId);
    }
    std::vector<std::string> ids = Credited();
    ids.push_back(transactionId);
    // Drops from the front, where the oldest are: with 501 ids, only the first one goes.
    if (ids.size() > kRemembered) ids.erase(ids.begin(), ids.end() - kRemembered);
    KeyValueStore::SetString(KEY_TRANSACTIONS, Str::Join(ids, ","));
    settings->SetShowAds(false);
    // One flush writes the wallet, the settings and the credited ids together.
    if (!managers->SaveIndividual<UserManager>()) Log::Error("Purchase " + transactionId + ": the save failed");
    Log::Info("Purchase " + transactionId + " of " + productId + " credited");
    return Result::Credited;
}
