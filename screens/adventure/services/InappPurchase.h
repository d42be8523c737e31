#pragma once
// The in-app purchase wrapper: registers the game's six products with the store
// service, starts purchases and restores, and passes the store's answers on. Every
// delivered purchase goes to the purchase credit (one handler for the whole process),
// which credits it once and saves before the store is told it is complete; the events
// then tell the screens.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/systems/BaseThirdParty.h"

// An event of the wrapper: screens add a handler and remove it by its id when they go.
// A handler takes the product id, or the product id and the event's detail (the
// store's reason for a failure).
class PurchaseEvent {
public:
    using Handler = std::function<void(const std::string& productId, const std::string& detail)>;
    int Add(std::function<void(const std::string&)> handler) {
        if (!handler) return Add(Handler{});
        return Add(Handler([h = std::move(handler)](const std::string& id, const std::string&) { h(id); }));
    }
    int Add(Handler handler) {
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    bool HasSubscribers() const { return !handlers_.empty(); }
    void Invoke(const std::string& productId, const std::string& detail = {}) const {
        auto copy = handlers_;
        for (auto& h : copy)
            if (h.second) h.second(productId, detail);
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

class InappPurchase : public BaseThirdParty {
public:
    static constexpr const char* iap_noAds = "com.vexa.kestrivon.noads";
    static constexpr const char* iap_tinygempack = "com.vexa.kestrivon.tinygempack";
    static constexpr const char* iap_smallgempack = "com.vexa.kestrivon.smallgempack";
    static constexpr const char* iap_mediumgempack = "com.vexa.kestrivon.mediumgempack";
    static constexpr const char* iap_biggempack = "com.vexa.kestrivon.biggempack";
    static constexpr const char* iap_specialgempack = "com.vexa.kestrivon.specialgempack";

    // Raised with the product id once a delivered purchase has been credited (never for
    // a delivery of a transaction credited before).
    PurchaseEvent onPurchaseComplete;
    // Raised with the product id of a purchase that failed or was cancelled, and the
    // store's reason (LocalStore::CANCELLED_BY_PLAYER for a cancel).
    PurchaseEvent onPurchaseFailed;

    // What the player is told of a purchase he cancelled himself: no error, and nothing
    // was charged (both gem stores say it alike).
    static constexpr const char* CANCELLED_TITLE = "Purchase cancelled";
    static constexpr const char* CANCELLED_TEXT = "The purchase was cancelled. Nothing was charged.";
    static bool IsCancel(const std::string& reason);

    // The wrapper the third-party system holds, else one kept for the process.
    static InappPurchase* Current();
    ~InappPurchase() override;

    void Init() override;
    void InitializePurchasing();
    bool IsInitialized() const;
    void BuyProduct(const std::string& productId);
    void RestorePurchases();
    // The store's localized price text of a product; empty when the store is not ready
    // or does not list it.
    std::string GetProductPrice(const std::string& productId) const;

    // The store's answers.
    void OnInitialized();
    void OnInitializeFailed(const std::string& reason);
    void ProcessPurchase(const std::string& transactionId, const std::string& productId, bool restored);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);
};
