/*
 * Simulates a store by queueing each answer as a function in `due`, which a frame service runs on
 * a later frame. Initialize must have been answered with success before products can be read,
 * bought or restored. A purchase goes from InitiatePurchase to Answer and then Deliver, and stays
 * in `pending` until Complete takes it out. All state sits in one State, created on first use and
 * deleted by the engine's reset hook.
 */
#include "platform/services/LocalStore.h"

#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <utility>

#include "platform/EngineHooks.h"
#include "platform/log/Log.h"

namespace {

struct State {
    std::vector<LocalStore::Product> products;
    LocalStore::Listener listener;
    // Prices and availability are kept by product id, apart from the listing, so they can be set
    // before Initialize.
    std::map<std::string, std::string> prices;
    std::map<std::string, bool> available;
    bool initialized = false;
    bool initializing = false;
    bool hold = false;
    std::deque<bool> initScript;
    std::deque<LocalStore::Outcome> outcomes;
    LocalStore::Chooser chooser;
    // True from InitiatePurchase until Answer runs, including the whole time a chooser is waiting,
    // so only one purchase runs at once.
    bool purchasing = false;
    std::vector<LocalStore::Purchase> pending;    // delivered, not confirmed
    std::vector<LocalStore::Purchase> delivered;  // every delivery, for redelivery
    std::vector<std::string> completed;
    std::vector<std::string> owned;
    std::vector<std::function<void()>> due;  // answers of the next frame
    // Bumped on reset, so a chooser's late answer from before it is dropped.
    std::shared_ptr<int> generation = std::make_shared<int>(0);
};

// Null before the first S() and after a reset. RunDue and a chooser's late answer test it
// directly, because S() would create a new State.
State* g_state = nullptr;

void RunDue() {
    if (!g_state || g_state->due.empty()) return;
    std::vector<std::function<void()>> now;
    // The queue is emptied before anything runs: an answer may queue another, which then waits for
    // the next frame instead of changing the list being walked.
    now.swap(g_state->due);
    for (auto& f : now) f();
}

State& S() {
    if (!g_state) {
        g_state = new State();
        EngineHooks::AddFrameService("local-store", RunDue);
        EngineHooks::AddResetHook([] {
            EngineHooks::RemoveFrameService("local-store");
            delete g_state;
            g_state = nullptr;
        });
    }
    return *g_state;
}

std::string NewTransactionId() {
    // Unique across runs: credited ids are remembered by the game in the save.
    static std::mt19937_64 rng{std::random_device{}()};
    // "local." and 16 hex digits take 22 characters and the terminator, which fits.
    char buf[40];
    std::snprintf(buf, sizeof buf, "local.%016llx", static_cast<unsigned long long>(rng()));
    return buf;
}

// The pointer leads into `products`, so it is good only until Initialize replaces the list or a
// reset deletes it.
LocalStore::Product* Find(const std::string& id) {
    for (auto& p : S().products)
        if (p.id == id) return &p;
    return nullptr;
}

// A purchase already pending is not listed twice, but the listener hears of it again. Callers pass
// a copy, not an element of `pending`, because the listener may call Complete, which erases from
// that list.
void Deliver(const LocalStore::Purchase& purchase) {
    State& s = S();
    bool isPending = false;
    for (const auto& p : s.pending) isPending = isPending || p.transactionId == purchase.transactionId;
    if (!isPending) s.pending.push_back(purchase);
    Log::Info("Local store: delivering " + purchase.productId + " (" + purchase.transactionId + ")");
    if (s.listener.processPurchase) s.listener.processPurchase(purchase);
}

void Answer(const std::string& productId, LocalStore::Outcome outcome) {
    State& s = S();
    // Cleared before the listener is called, so the listener can start the next purchase from its
    // callback.
    s.purchasing = false;
    if (outcome == LocalStore::Outcome::Complete) {
        LocalStore::Purchase purchase{NewTransactionId(), productId, false};
        const LocalStore::Product* product = Find(productId);
        if (product && product->type == LocalStore::ProductType::NonConsumable) {
            bool has = false;
            for (const auto& o : s.owned) has = has || o == productId;
            if (!has) s.owned.push_back(productId);
        }
        // Recorded before delivery, so Redeliver finds the purchase even when called from the
        // listener.
        s.delivered.push_back(purchase);
        Deliver(purchase);
        return;
    }
    const std::string reason =
        outcome == LocalStore::Outcome::Cancel ? LocalStore::CANCELLED_BY_PLAYER : LocalStore::PAYMENT_DECLINED;
    Log::Info("Local store: purchase of " + productId + " ended " + reason);
    if (s.listener.onPurchaseFailed) s.listener.onPurchaseFailed(productId, reason);
}

void AnswerInitialize() {
    State& s = S();
    s.initializing = false;
    bool ready = true;
    // Each initialisation uses up one scripted answer: with {false, true} the first fails, a
    // second call to Initialize succeeds, and later ones after a reset are ready by default.
    if (!s.initScript.empty()) {
        ready = s.initScript.front();
        s.initScript.pop_front();
    }
    if (!ready) {
        Log::Warning("Local store: initialisation failed");
        if (s.listener.onInitializeFailed) s.listener.onInitializeFailed("PurchasingUnavailable");
        return;
    }
    // Set before the callback, so that onInitialized can already read products and start
    // purchases.
    s.initialized = true;
    if (s.listener.onInitialized) s.listener.onInitialized();
    // A real store hands unfinished purchases over again once it is ready.
    auto again = s.pending;
    // Walks a copy, since the listener may confirm each purchase and so shrink `pending`.
    for (const auto& p : again) Deliver(p);
}

}  // namespace

void LocalStore::Initialize(std::vector<Product> products, Listener listener) {
    State& s = S();
    s.listener = std::move(listener);
    // The listener is replaced even while an answer is awaited. After a failed initialisation both
    // flags are false, so a new call starts over with the new products.
    if (s.initialized || s.initializing) return;
    s.products = std::move(products);
    for (auto& p : s.products) {
        auto price = s.prices.find(p.id);
        // A price passed in by the caller is overwritten, while availability below changes only if
        // SetAvailable was called for the product.
        p.price = price != s.prices.end() ? price->second : "$0.99";
        auto avail = s.available.find(p.id);
        if (avail != s.available.end()) p.availableToPurchase = avail->second;
    }
    s.initializing = true;
    if (!s.hold) s.due.push_back(AnswerInitialize);
}

bool LocalStore::IsInitialized() { return S().initialized; }

const LocalStore::Product* LocalStore::GetProduct(const std::string& id) {
    return S().initialized ? Find(id) : nullptr;
}

bool LocalStore::InitiatePurchase(const std::string& productId) {
    State& s = S();
    const Product* product = GetProduct(productId);
    if (!product || !product->availableToPurchase || s.purchasing) return false;
    s.purchasing = true;
    Log::Info("Local store: purchase of " + productId + " started");
    if (!s.outcomes.empty()) {
        const Outcome outcome = s.outcomes.front();
        s.outcomes.pop_front();
        s.due.push_back([productId, outcome] { Answer(productId, outcome); });
    } else if (s.chooser) {
        // State holds the only lasting reference, so deleting it on reset expires this one, and an
        // answer to an old purchase cannot reach the new State.
        std::weak_ptr<int> generation = s.generation;
        s.chooser(productId, [productId, generation](Outcome outcome) {
            if (generation.expired() || !g_state) return;
            // Queued even if the chooser answers at once, so the listener is not called from
            // inside InitiatePurchase.
            S().due.push_back([productId, outcome] { Answer(productId, outcome); });
        });
    } else {
        s.due.push_back([productId] { Answer(productId, Outcome::Complete); });
    }
    return true;
}

// An id that is not pending changes nothing.
void LocalStore::Complete(const std::string& transactionId) {
    State& s = S();
    for (auto it = s.pending.begin(); it != s.pending.end(); ++it) {
        if (it->transactionId == transactionId) {
            s.pending.erase(it);
            s.completed.push_back(transactionId);
            return;
        }
    }
}

void LocalStore::Restore() {
    State& s = S();
    if (!s.initialized) return;
    // Copied now, so products bought before the answer runs are not part of this restore. Restored
    // purchases become pending like bought ones and need Complete too.
    auto owned = s.owned;
    s.due.push_back([owned] {
        for (const auto& id : owned) {
            LocalStore::Purchase purchase{NewTransactionId(), id, true};
            S().delivered.push_back(purchase);
            Deliver(purchase);
        }
    });
}

void LocalStore::SetPrice(const std::string& productId, const std::string& price) {
    S().prices[productId] = price;
    // Also updates a product already listed; an unknown id is just remembered for a later listing.
    if (Product* p = Find(productId)) p->price = price;
}

void LocalStore::SetAvailable(const std::string& productId, bool available) {
    S().available[productId] = available;
    if (Product* p = Find(productId)) p->availableToPurchase = available;
}

void LocalStore::ScriptInitialize(std::vector<bool> ready) { S().initScript.assign(ready.begin(), ready.end()); }
void LocalStore::HoldInitialize(bool hold) { S().hold = hold; }
void LocalStore::ReleaseInitialize() {
    State& s = S();
    s.hold = false;
    if (s.initializing) s.due.push_back(AnswerInitialize);
}
void LocalStore::ScriptOutcomes(std::vector<Outcome> outcomes) {
    S().outcomes.assign(outcomes.begin(), outcomes.end());
}
void LocalStore::SetChooser(Chooser chooser) { S().chooser = std::move(chooser); }

void LocalStore::Redeliver(const std::string& transactionId) {
    for (const auto& p : S().delivered) {
        if (p.transactionId != transactionId) continue;
        // The queued answer owns its copy, as `delivered` may grow and move its elements before
        // the next frame. A purchase confirmed earlier becomes pending again.
        const Purchase copy = p;
        S().due.push_back([copy] { Deliver(copy); });
        return;
    }
}

std::vector<std::string> LocalStore::PendingTransactions() {
    std::vector<std::string> out;
    for (const auto& p : S().pending) out.push_back(p.transactionId);
    return out;
}
std::vector<std::string> LocalStore::CompletedTransactions() { return S().completed; }
std::vector<std::string> LocalStore::OwnedProducts() { return S().owned; }
bool LocalStore::PurchaseInProgress() { return S().purchasing; }
