/*
 * Connects the game to the store service in both directions. Initialisation registers the products
 * together with a set of callbacks, and buying or restoring only sends a request. The outcome
 * comes back later through Listener(), which picks the wrapper that handles it. Deliveries then go
 * through ProcessPurchase, which credits first, tells the screens second and completes the
 * transaction last.
 */
#include "screens/adventure/services/InappPurchase.h"

#include <memory>

#include "core/systems/ThirdPartySystem.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/services/LocalStore.h"
#include "platform/text/TextFormat.h"
#include "screens/adventure/services/PurchaseCredit.h"

namespace {
std::unique_ptr<InappPurchase> g_fallback;
// The store answers one listener for the process: the wrapper that initialised it.
InappPurchase* g_listener = nullptr;

// Looked up at each answer instead of being captured once, so a wrapper destroyed in the meantime
// is never called; Current() takes over for it.
InappPurchase* Listener() { return g_listener ? g_listener : InappPurchase::Current(); }
}  // namespace

bool InappPurchase::IsCancel(const std::string& reason) { return reason == LocalStore::CANCELLED_BY_PLAYER; }

InappPurchase* InappPurchase::Current() {
    if (InappPurchase* held = ThirdPartySystem::Get<InappPurchase>()) return held;
    if (!g_fallback) {
        g_fallback = std::make_unique<InappPurchase>();
        EngineHooks::AddResetHook([] {
            g_fallback.reset();
            // Cleared separately, since the listener may be a wrapper other than the fallback.
            g_listener = nullptr;
        });
    }
    return g_fallback.get();
}

InappPurchase::~InappPurchase() {
    // Only a wrapper's own registration is cleared; destroying another one leaves the active
    // listener in place.
    if (g_listener == this) g_listener = nullptr;
}

void InappPurchase::Init() {
    if (!IsInitialized()) InitializePurchasing();
}

void InappPurchase::InitializePurchasing() {
    // The store's state is shared by all wrappers. One that finds the store ready registers
    // nothing, and the earlier listener stays.
    if (IsInitialized()) return;
    using P = LocalStore::ProductType;
    // Gem packs are consumable, so they can be bought repeatedly; the ad-free product is owned for
    // good and can be restored.
    std::vector<LocalStore::Product> products = {
        {iap_noAds, P::NonConsumable, "", true},     {iap_tinygempack, P::Consumable, "", true},
        {iap_smallgempack, P::Consumable, "", true}, {iap_mediumgempack, P::Consumable, "", true},
        {iap_biggempack, P::Consumable, "", true},   {iap_specialgempack, P::Consumable, "", true},
    };
    // Set before Initialize, so that an answer given during that call already reaches this
    // wrapper.
    g_listener = this;
    LocalStore::Listener listener;
    listener.onInitialized = [] { Listener()->OnInitialized(); };
    listener.onInitializeFailed = [](const std::string& reason) { Listener()->OnInitializeFailed(reason); };
    listener.processPurchase = [](const LocalStore::Purchase& p) {
        Listener()->ProcessPurchase(p.transactionId, p.productId, p.restored);
    };
    listener.onPurchaseFailed = [](const std::string& id, const std::string& reason) {
        Listener()->OnPurchaseFailed(id, reason);
    };
    LocalStore::Initialize(std::move(products), std::move(listener));
}

bool InappPurchase::IsInitialized() const { return LocalStore::IsInitialized(); }

// Both refusals below are only logged. They raise no onPurchaseFailed, so a caller should check
// IsInitialized() before it waits for an answer.
void InappPurchase::BuyProduct(const std::string& productId) {
    if (!IsInitialized()) {
        Log::Info("BuyProductID FAIL. Not initialized.");
        return;
    }
    const LocalStore::Product* product = LocalStore::GetProduct(productId);
    if (!product || !product->availableToPurchase) {
        Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    Log::Info(Str::Format("Purchasing product asychronously: '{0}'", product->id));
    LocalStore::InitiatePurchase(product->id);
}

void InappPurchase::RestorePurchases() {
    if (!IsInitialized()) {
        Log::Info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    // The local store restores on every platform, as the phone stores' own restore does.
    Log::Info("RestorePurchases started ...");
    // Restored products arrive as ordinary deliveries through processPurchase, with the restored
    // flag set.
    LocalStore::Restore();
    Log::Info("RestorePurchases continuing: True. If no further messages, no purchases available to restore.");
}

std::string InappPurchase::GetProductPrice(const std::string& productId) const {
    const LocalStore::Product* product = LocalStore::GetProduct(productId);
    return product ? product->price : std::string();
}

void InappPurchase::OnInitialized() { Log::Info("OnInitialized: PASS"); }

void InappPurchase::OnInitializeFailed(const std::string& reason) {
    Log::Info("OnInitializeFailed InitializationFailureReason:" + reason);
}

// A transaction that was credited before, or a product that grants nothing, is completed without
// an event, so the store stops delivering it. If the game stops after the credit is saved but
// before Complete, the next delivery is recognised by its id and pays nothing more.
void InappPurchase::ProcessPurchase(const std::string& transactionId, const std::string& productId, bool restored) {
    const PurchaseCredit::Result result = PurchaseCredit::Credit(transactionId, productId, restored);
    // Without the records the purchase stays pending; the store hands it over again.
    if (result == PurchaseCredit::Result::NoRecords) return;
    // A restore whose transaction id is new also counts as Credited and raises the event.
    if (result == PurchaseCredit::Result::Credited) onPurchaseComplete.Invoke(productId);
    LocalStore::Complete(transactionId);
}

void InappPurchase::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    // Invoke runs over a copy of the handlers, so a screen may remove its own while being told. A
    // handler removed during the round is still called in it.
    onPurchaseFailed.Invoke(productId, reason);
    Log::Info(Str::Format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", productId, reason));
}
