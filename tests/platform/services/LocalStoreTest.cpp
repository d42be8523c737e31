// The local store service: initialisation answers, purchases with each outcome and a
// transaction id, pending purchases handed over again until confirmed, restore.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/services/LocalStore.h"
#include "platform/testing/TestDriver.h"

namespace {

// Collects what the store reports so that tests can assert on counts, order and ids. The callbacks
// hold a pointer to this object, so it has to stay at the same address and outlive the last frame
// in which the store may call them.
struct Recorder {
    int ready = 0;
    std::vector<std::string> initFailures;
    std::vector<LocalStore::Purchase> purchases;
    std::vector<std::string> failures;  // "product:reason"
    // Read when a purchase arrives, not when the listener is built, so a test can change it after
    // Initialize. With false, the transaction stays pending until the test completes it.
    bool confirm = true;

    LocalStore::Listener Listener() {
        LocalStore::Listener l;
        l.onInitialized = [this] { ++ready; };
        l.onInitializeFailed = [this](const std::string& r) { initFailures.push_back(r); };
        // The purchase is recorded before it is confirmed, and the confirmation happens inside the
        // store's own callback, so Complete has to work while a delivery is still running.
        l.processPurchase = [this](const LocalStore::Purchase& p) {
            purchases.push_back(p);
            if (confirm) LocalStore::Complete(p.transactionId);
        };
        l.onPurchaseFailed = [this](const std::string& id, const std::string& r) { failures.push_back(id + ":" + r); };
        return l;
    }
};

// "retired" is listed but has false in its last field, so its purchase is refused like that of an
// id missing from the list.
std::vector<LocalStore::Product> Products() {
    return {{"gems", LocalStore::ProductType::Consumable, "", true},
            {"noads", LocalStore::ProductType::NonConsumable, "", true},
            {"retired", LocalStore::ProductType::Consumable, "", false}};
}

class LocalStoreTest : public ::testing::Test {
protected:
    // The answer to Initialize arrives with a frame, hence the Frame call before the check. A
    // failed ASSERT here returns from Start only, not from the test that called it.
    void Start() {
        LocalStore::Initialize(Products(), rec.Listener());
        TestDriver::Frame();
        ASSERT_TRUE(LocalStore::IsInitialized());
    }
    Recorder rec;
};

}  // namespace

TEST_F(LocalStoreTest, InitialisationAnswersNextFrameReadyOrFailed) {
    // One scripted answer covers one attempt: the Initialize below fails, and the later one in
    // Start succeeds.
    LocalStore::ScriptInitialize({false});
    // Set before the failed attempt, this price still holds after the successful one, while
    // "noads" shows the default.
    LocalStore::SetPrice("gems", "1,99 EUR");
    LocalStore::Initialize(Products(), rec.Listener());
    EXPECT_FALSE(LocalStore::IsInitialized());
    TestDriver::Frame();
    EXPECT_EQ(rec.initFailures.size(), 1u);
    EXPECT_FALSE(LocalStore::IsInitialized());
    EXPECT_EQ(LocalStore::GetProduct("gems"), nullptr);
    EXPECT_FALSE(LocalStore::InitiatePurchase("gems"));
    Start();
    EXPECT_EQ(rec.ready, 1);
    ASSERT_NE(LocalStore::GetProduct("gems"), nullptr);
    EXPECT_EQ(LocalStore::GetProduct("gems")->price, "1,99 EUR");
    EXPECT_EQ(LocalStore::GetProduct("noads")->price, "$0.99");
}

TEST_F(LocalStoreTest, EachOutcomeAndATransactionIdPerPurchase) {
    Start();
    EXPECT_FALSE(LocalStore::InitiatePurchase("unknown"));
    EXPECT_FALSE(LocalStore::InitiatePurchase("retired"));
    // Outcomes are used up in order, one per accepted purchase: the first two give the two
    // failures, the third and the unscripted fourth give the two purchases. The refused second
    // call must not use one up, or the failures would differ.
    LocalStore::ScriptOutcomes({LocalStore::Outcome::Cancel, LocalStore::Outcome::Fail, LocalStore::Outcome::Complete});
    ASSERT_TRUE(LocalStore::InitiatePurchase("gems"));
    EXPECT_FALSE(LocalStore::InitiatePurchase("gems")) << "one purchase at a time";
    TestDriver::Frame();
    ASSERT_TRUE(LocalStore::InitiatePurchase("gems"));
    TestDriver::Frame();
    ASSERT_TRUE(LocalStore::InitiatePurchase("gems"));
    TestDriver::Frame();
    ASSERT_TRUE(LocalStore::InitiatePurchase("gems"));  // nothing scripted: completes
    TestDriver::Frame();
    EXPECT_EQ(rec.failures, (std::vector<std::string>{"gems:UserCancelled", "gems:PaymentDeclined"}));
    ASSERT_EQ(rec.purchases.size(), 2u);
    EXPECT_NE(rec.purchases[0].transactionId, rec.purchases[1].transactionId);
    EXPECT_EQ(LocalStore::CompletedTransactions().size(), 2u);
    EXPECT_TRUE(LocalStore::PendingTransactions().empty());
    EXPECT_TRUE(LocalStore::OwnedProducts().empty()) << "consumables are not owned";
}

TEST_F(LocalStoreTest, AnUnconfirmedPurchaseStaysPendingAndIsHandedOverAgain) {
    rec.confirm = false;
    Start();
    ASSERT_TRUE(LocalStore::InitiatePurchase("noads"));
    TestDriver::Frame();
    ASSERT_EQ(rec.purchases.size(), 1u);
    // A copy, not a reference: the next delivery appends to the vector and may move its elements.
    const std::string id = rec.purchases[0].transactionId;
    EXPECT_EQ(LocalStore::PendingTransactions(), std::vector<std::string>{id});
    LocalStore::Redeliver(id);
    TestDriver::Frame();
    ASSERT_EQ(rec.purchases.size(), 2u);
    EXPECT_EQ(rec.purchases[1].transactionId, id);
    LocalStore::Complete(id);
    EXPECT_TRUE(LocalStore::PendingTransactions().empty());

    // Owned non-consumables come back on restore, each with a new transaction.
    LocalStore::Restore();
    TestDriver::Frame();
    // Two deliveries of the first transaction plus the restored one make three.
    ASSERT_EQ(rec.purchases.size(), 3u);
    EXPECT_TRUE(rec.purchases[2].restored);
    EXPECT_EQ(rec.purchases[2].productId, "noads");
    EXPECT_NE(rec.purchases[2].transactionId, id);
}

TEST_F(LocalStoreTest, AChooserDecidesWhenNothingIsScriptedAndAHeldInitialisationWaits) {
    LocalStore::HoldInitialize(true);
    LocalStore::Initialize(Products(), rec.Listener());
    TestDriver::Advance(1.0f);
    EXPECT_FALSE(LocalStore::IsInitialized());
    LocalStore::ReleaseInitialize();
    TestDriver::Frame();
    EXPECT_TRUE(LocalStore::IsInitialized());

    std::function<void(LocalStore::Outcome)> choose;
    std::string asked;
    // The chooser only stores the callback, leaving the purchase undecided. It writes to this
    // test's locals by reference, so it may run only while they exist.
    LocalStore::SetChooser([&](const std::string& id, std::function<void(LocalStore::Outcome)> c) {
        asked = id;
        choose = std::move(c);
    });
    ASSERT_TRUE(LocalStore::InitiatePurchase("gems"));
    // Passing time does not settle the purchase; it stays in progress until the callback gets an
    // outcome.
    TestDriver::Advance(1.0f);
    EXPECT_EQ(asked, "gems");
    EXPECT_TRUE(rec.purchases.empty());
    EXPECT_TRUE(LocalStore::PurchaseInProgress());
    choose(LocalStore::Outcome::Complete);
    TestDriver::Frame();
    EXPECT_EQ(rec.purchases.size(), 1u);
    EXPECT_FALSE(LocalStore::PurchaseInProgress());
}
