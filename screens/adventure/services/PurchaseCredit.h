#pragma once
// Credits a delivered purchase to the player, once per transaction for the life of the
// save: gems from the configuration's pack table, the purchase counted in the settings
// record, the ads turned off (any pack, and the ad-free product) and the user records
// saved together with the list of credited transactions. A restored ad-free product
// turns the ads off again without counting a new purchase.
#include <string>

namespace PurchaseCredit {

enum class Result {
    Credited,         // new: credited and saved
    AlreadyCredited,  // this transaction was credited before: nothing changed
    Unknown,          // a product the game does not sell: nothing changed
    NoRecords,        // the player's records are not loaded: leave it pending
};

// The store key of the credited transaction ids (comma-separated, newest last).
inline constexpr const char* KEY_TRANSACTIONS = "__IAP_TRANSACTIONS__";

Result Credit(const std::string& transactionId, const std::string& productId, bool restored);
bool WasCredited(const std::string& transactionId);

}  // namespace PurchaseCredit
