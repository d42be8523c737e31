#pragma once
// The local in-app purchase service: a listing of products with their price texts,
// initialisation that ends ready or failed, purchases that end complete, cancelled or
// failed, restore of owned non-consumables, and a transaction id per purchase.
//
// Like a real store, a purchase delivered to the listener stays pending until the game
// confirms it (Complete); pending purchases are delivered again at the next
// initialisation. Answers come on the main thread at the start of a later frame.
//
// Outcomes: tests script them (ScriptOutcomes, ScriptInitialize); with nothing scripted
// a chooser decides when one is set (the app's window asks the person), else the
// purchase completes.
#include <functional>
#include <string>
#include <vector>

class LocalStore {
public:
    enum class ProductType { Consumable, NonConsumable };
    enum class Outcome { Complete, Cancel, Fail };
    // The failure reasons handed to the listener.
    static constexpr const char* CANCELLED_BY_PLAYER = "UserCancelled";
    static constexpr const char* PAYMENT_DECLINED = "PaymentDeclined";

    struct Product {
        std::string id;
        ProductType type = ProductType::Consumable;
        std::string price;  // the localized price text
        bool availableToPurchase = true;
    };
    struct Purchase {
        std::string transactionId;
        std::string productId;
        bool restored = false;
    };
    struct Listener {
        std::function<void()> onInitialized;
        std::function<void(const std::string& reason)> onInitializeFailed;
        std::function<void(const Purchase& purchase)> processPurchase;
        std::function<void(const std::string& productId, const std::string& reason)> onPurchaseFailed;
    };
    // Asks the person (or anything else) for the outcome of a purchase; `choose` may be
    // called later, once.
    using Chooser = std::function<void(const std::string& productId, std::function<void(Outcome)> choose)>;

    // Registers the products and the listener; the answer comes next frame. A second
    // call while ready only replaces the listener.
    static void Initialize(std::vector<Product> products, Listener listener);
    static bool IsInitialized();
    // The listed product, null when none (or not initialised).
    static const Product* GetProduct(const std::string& id);

    // Starts a purchase; false (nothing happens) when not initialised, unknown or not
    // available, or another purchase is in progress.
    static bool InitiatePurchase(const std::string& productId);
    // Confirms a delivered purchase; it is no longer pending.
    static void Complete(const std::string& transactionId);
    // Delivers every owned non-consumable again, each with its own transaction id.
    static void Restore();

    // ---- the listing and the outcomes (scene data, tests, the window) ----
    // The price text a product is listed with ("$0.99" when not set).
    static void SetPrice(const std::string& productId, const std::string& price);
    static void SetAvailable(const std::string& productId, bool available);
    // The next initialisations' answers, in order (ready when none is scripted). A held
    // initialisation answers only when ReleaseInitialize is called.
    static void ScriptInitialize(std::vector<bool> ready);
    static void HoldInitialize(bool hold);
    static void ReleaseInitialize();
    static void ScriptOutcomes(std::vector<Outcome> outcomes);
    static void SetChooser(Chooser chooser);
    // Delivers a purchase already delivered once, as a store may do.
    static void Redeliver(const std::string& transactionId);

    // ---- reads ----
    static std::vector<std::string> PendingTransactions();
    static std::vector<std::string> CompletedTransactions();
    static std::vector<std::string> OwnedProducts();  // non-consumables bought
    static bool PurchaseInProgress();
};
