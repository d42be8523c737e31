/*
 * Counts purchases per product with a linear search, so each product added here keeps a single
 * entry.
 */
#include "core/records/GlobalInfo.h"

void GlobalInfo::AddPurchasedPackage(const std::string& productId) {
    for (auto& entry : packagesPurchased) {
        if (entry.first == productId) {
            // Stops at the largest int, since going past it would overflow.
            if (entry.second < 2147483647) ++entry.second;
            return;
        }
    }
    packagesPurchased.emplace_back(productId, 1);
}

int GlobalInfo::PurchaseCount(const std::string& productId) const {
    for (const auto& entry : packagesPurchased)
        if (entry.first == productId) return entry.second;
    return 0;
}
