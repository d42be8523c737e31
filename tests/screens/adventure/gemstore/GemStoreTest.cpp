// The gem store through the test driver: packs bought through the local store with
// each scripted outcome, credited once by the purchase handler whatever screens are
// open, restore of the ad-free product, offers disabled until the store is ready, and
// the free-gem video with its wait.
#include <functional>
#include <string>

#include "../EconomyFixture.h"
#include "core/config/GlobalConfiguration.h"
#include "core/ui/UISystem.h"
#include "model/hero/HeroTracking.h"
#include "platform/scene/Scenes.h"
#include "platform/services/LocalAds.h"
#include "platform/services/LocalStore.h"
#include "platform/testing/TestDriver.h"
#include "scenes/GameScenes.h"
#include "screens/adventure/gemstore/PopupIAPShop.h"
#include "screens/adventure/gemstore/PopupIAPShop_TabNormal.h"
#include "screens/adventure/services/InappPurchase.h"
#include "screens/adventure/services/PurchaseCredit.h"

using econtest::EconomyGame;

namespace {
const std::string kStore = "UI/Popups/PopupIAPShop";
const std::string kPage = kStore + "/Normal";
// Packs are numbered from 1, so Pack(3) is the path ending in Normal/Pack3.
std::string Pack(int i) { return kPage + "/Pack" + std::to_string(i); }

class GemStoreGame : public EconomyGame {
protected:
    // A failed ASSERT leaves only this helper. The calling test runs on with the failure recorded,
    // so later failures in it may just follow from this one.
    void OpenStore() {
        ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/UserInformation/GemStore")) << TestDriver::LastError();
        TestDriver::Frame();
    }
    // Clicks a pack's buy button and runs one frame so that the result can arrive. The outcome
    // must be scripted, or a chooser installed, before this call.
    void Buy(int pack) {
        ASSERT_TRUE(TestDriver::Click(Pack(pack) + "/Buy")) << TestDriver::LastError();
        TestDriver::Frame();
    }
    static int Bought(const std::string& id) { return User()->Global()->PurchaseCount(id); }
    static std::string StoredGems() { return std::to_string(Wallet()->Gem()); }
};

// Purchases that end only when the test says, as a person would in the store's sheet.
struct HeldChoice {
    // Empty until a purchase reaches the chooser. Calling it with an outcome ends that purchase,
    // and a newer purchase replaces it.
    std::function<void(LocalStore::Outcome)> choose;
    void Install() {
        // The chooser captures this object's address, so the object must stay where it is for as
        // long as purchases can be made.
        LocalStore::SetChooser([this](const std::string&, std::function<void(LocalStore::Outcome)> c) { choose = c; });
    }
};
}  // namespace

TEST_F(GemStoreGame, PacksShowTheStorePricesAndTheirGems) {
    ReachHubWithClass();
    OpenStore();
    EXPECT_EQ(TestDriver::TextOf(Pack(1) + "/Gems"), "60");
    // Amounts from a thousand up are shown with a comma.
    EXPECT_EQ(TestDriver::TextOf(Pack(4) + "/Gems"), "1,000");
    EXPECT_EQ(TestDriver::TextOf(Pack(5) + "/Gems"), "2,500");
    EXPECT_EQ(TestDriver::TextOf(Pack(1) + "/Buy"), "$0.99");
    EXPECT_EQ(TestDriver::TextOf(Pack(5) + "/Buy"), "$34.99");
    EXPECT_TRUE(TestDriver::IsShown(kPage + "/RemoveAds"));
    // This button sells nothing itself. It only tells the player that a purchase ends the ads.
    ASSERT_TRUE(TestDriver::Click(kPage + "/RemoveAds"));
    EXPECT_EQ(OneButtonTitle(), "Remove Ads");
    EXPECT_EQ(OneButtonContent(), "Purchase any items then you can remove ads!");
}

TEST_F(GemStoreGame, ACompletedPurchaseIsCreditedSavedOnceAndEndsTheAds) {
    ReachHubWithClass();
    OpenStore();
    // One outcome for each of the two purchases below, used in order.
    LocalStore::ScriptOutcomes({LocalStore::Outcome::Complete, LocalStore::Outcome::Complete});
    Buy(1);
    EXPECT_EQ(OneButtonTitle(), "Purchase completed!");
    EXPECT_EQ(OneButtonContent(), "Thanks for your purchase. You've got 60 gems");
    EXPECT_EQ(Wallet()->Gem(), 60);
    EXPECT_EQ(Bought(InappPurchase::iap_tinygempack), 1);
    // Buying an ordinary gem pack is enough to end the ads; the ad-free product is not needed.
    EXPECT_FALSE(User()->Global()->ShowAds());
    EXPECT_TRUE(UserSaved());
    EXPECT_TRUE(SettingsSaved());
    EXPECT_FALSE(TestDriver::IsShown(kPage + "/RemoveAds"));
    // The store may count the transaction as completed only once the gems are credited, so one
    // that is cut short earlier can be handed over again.
    ASSERT_EQ(LocalStore::CompletedTransactions().size(), 1u) << "completed after the credit";
    EXPECT_TRUE(LocalStore::PendingTransactions().empty());
    const std::string first = LocalStore::CompletedTransactions()[0];
    // The transaction's id is remembered as credited. The repeated delivery at the end of the test
    // relies on this.
    EXPECT_TRUE(PurchaseCredit::WasCredited(first));

    ConfirmOne();
    Buy(1);
    // Buying the same pack again is a new transaction with its own id, so it is credited: 60 + 60
    // = 120.
    EXPECT_EQ(Wallet()->Gem(), 120);
    EXPECT_EQ(Bought(InappPurchase::iap_tinygempack), 2);

    // The store hands the first transaction over again: nothing more is credited.
    LocalStore::Redeliver(first);
    TestDriver::Frame();
    // The repeated id adds nothing; a second credit would have made it 180. The purchase count
    // stays at 2 for the same reason.
    EXPECT_EQ(Wallet()->Gem(), 120);
    EXPECT_EQ(Bought(InappPurchase::iap_tinygempack), 2);
}

TEST_F(GemStoreGame, CancelledAndFailedPurchasesCreditNothingAndSayWhichItWas) {
    ReachHubWithClass();
    OpenStore();
    struct Case {
        LocalStore::Outcome outcome;
        const char* title;
        const char* content;
    };
    const Case cases[] = {
        {LocalStore::Outcome::Cancel, "Purchase cancelled", "The purchase was cancelled. Nothing was charged."},
        {LocalStore::Outcome::Fail, "Error", "An error occurred! Please try again later."},
    };
    for (const Case& c : cases) {
        // One outcome for each pass, since each pass buys once.
        LocalStore::ScriptOutcomes({c.outcome});
        Buy(3);
        EXPECT_EQ(OneButtonTitle(), c.title);
        EXPECT_EQ(OneButtonContent(), c.content);
        // Closes the message so that the next pass reads its own and not the one left from this
        // pass.
        ConfirmOne();
        EXPECT_EQ(Wallet()->Gem(), 0);
        EXPECT_EQ(Bought(InappPurchase::iap_mediumgempack), 0);
        EXPECT_TRUE(User()->Global()->ShowAds());
    }
    // Neither a cancelled nor a failed purchase may end up among the completed transactions.
    EXPECT_TRUE(LocalStore::CompletedTransactions().empty());
}

TEST_F(GemStoreGame, APurchaseCompletedAfterTheStoreClosedOrTheSceneRestartedIsCreditedOnce) {
    ReachHubWithClass();
    HeldChoice held;
    // Installed before buying, so the purchase waits for the test and the store popup can be
    // closed in between.
    held.Install();
    OpenStore();
    Buy(2);
    // Shows that the purchase did reach the store. Calling an empty function would throw.
    ASSERT_TRUE(held.choose);
    ASSERT_TRUE(TestDriver::Click(kStore + "/Close"));
    held.choose(LocalStore::Outcome::Complete);
    TestDriver::Frame();
    EXPECT_EQ(Wallet()->Gem(), 180);
    EXPECT_TRUE(UserSaved());
    EXPECT_EQ(OneButtonTitle(), "Purchase completed!") << "the message shows over the hub";
    ConfirmOne();

    // Bought, then the main scene is rebuilt before the store answers.
    OpenStore();
    // Cleared so that the next ASSERT proves that the second purchase set it. Otherwise the
    // callback of the first, already finished, would pass the check.
    held.choose = nullptr;
    Buy(2);
    ASSERT_TRUE(held.choose);
    // The scene and its popups are replaced while the purchase is open, so the credit can't depend
    // on the popup that started it. The frames let the load go through before the answer comes.
    Scenes::LoadScene(GameScenes::kMainScene);
    TestDriver::Frame();
    TestDriver::Frame();
    held.choose(LocalStore::Outcome::Complete);
    TestDriver::Frame();
    // 180 from the first purchase and 180 from this one. A credit given by both the old and the
    // new scene would show as 540.
    EXPECT_EQ(Wallet()->Gem(), 360);
    EXPECT_EQ(Bought(InappPurchase::iap_smallgempack), 2);
    EXPECT_EQ(StoredUser(), User()->Text(UserManager::KEY_USER));
    EXPECT_EQ(LocalStore::CompletedTransactions().size(), 2u);
}

TEST_F(GemStoreGame, APurchaseStartedElsewhereIsToldOnlyWhileTheStoreIsShown) {
    ReachHubWithClass();
    // Another screen buys through the same wrapper while the store is closed: credited
    // once, and the store says nothing (that screen tells the player itself).
    LocalStore::ScriptOutcomes({LocalStore::Outcome::Complete, LocalStore::Outcome::Fail});
    // Goes straight to the wrapper, without the store's page, as another screen would.
    InappPurchase::Current()->BuyProduct(InappPurchase::iap_smallgempack);
    TestDriver::Frame();
    EXPECT_EQ(Wallet()->Gem(), 180);
    EXPECT_FALSE(OneButtonShown());
    InappPurchase::Current()->BuyProduct(InappPurchase::iap_smallgempack);
    TestDriver::Frame();
    // The failed purchase is silent as well: with the popup closed, neither outcome brings up its
    // message.
    EXPECT_FALSE(OneButtonShown());

    // With the store shown, any result is told.
    OpenStore();
    LocalStore::ScriptOutcomes({LocalStore::Outcome::Complete});
    InappPurchase::Current()->BuyProduct(InappPurchase::iap_smallgempack);
    TestDriver::Frame();
    // 180 + 0 + 180: the failed purchase in the middle added nothing.
    EXPECT_EQ(Wallet()->Gem(), 360);
    EXPECT_EQ(OneButtonTitle(), "Purchase completed!");
}

TEST_F(GemStoreGame, RestoreTurnsTheAdsOffAgainForTheAdFreeProduct) {
    ReachHubWithClass();
    InappPurchase* iap = InappPurchase::Current();
    // No outcome is scripted for this purchase, and the checks after it expect it to complete.
    iap->BuyProduct(InappPurchase::iap_noAds);
    TestDriver::Frame();
    EXPECT_FALSE(User()->Global()->ShowAds());
    EXPECT_EQ(Bought(InappPurchase::iap_noAds), 1);
    // The ad-free product carries no gems, so the wallet stays at 0 here and after the restore.
    EXPECT_EQ(Wallet()->Gem(), 0);
    // The settings lost (a new device, a reset): restoring ends the ads again.
    User()->MutableGlobal()->SetShowAds(true);
    iap->RestorePurchases();
    TestDriver::Frame();
    EXPECT_FALSE(User()->Global()->ShowAds());
    EXPECT_TRUE(SettingsSaved());
    EXPECT_EQ(Bought(InappPurchase::iap_noAds), 1) << "a restore is not a new purchase";
    EXPECT_EQ(Wallet()->Gem(), 0);
}

TEST_F(GemStoreGame, FreeGemsPayOnlyAFinishedVideoAndStartTheWait) {
    ReachHubWithClass();
    OpenStore();
    const auto& iap = GlobalConfiguration::IAP();
    const std::string button = kPage + "/FreeGems";
    TestDriver::Frame();
    EXPECT_EQ(TestDriver::TextOf(button), "Free Gems");
    ASSERT_TRUE(TestDriver::Click(button));
    EXPECT_EQ(TwoButtonTitle(), "Free gems");
    EXPECT_EQ(TwoButtonContent(), "Do you want to watch a video and get " + std::to_string(iap.MIN_FREE_GEMS()) +
                                      " - " + std::to_string(iap.MAX_FREE_GEMS()) + " Gems as a reward?");
    // Scripted before the confirmation, because confirming is what starts the video.
    LocalAds::ScriptResults({LocalAds::FINISHED});
    ConfirmTwo();
    TestDriver::Frame();
    // The reward may be any amount from the minimum to the maximum, both included. It is read from
    // the wallet, which was empty, and then used to check the message.
    const int gems = Wallet()->Gem();
    EXPECT_GE(gems, iap.MIN_FREE_GEMS());
    EXPECT_LE(gems, iap.MAX_FREE_GEMS());
    EXPECT_EQ(OneButtonContent(), "You've got " + std::to_string(gems) + " Gems as a reward!");
    EXPECT_TRUE(UserSaved());
    ConfirmOne();
    TestDriver::Frame();
    EXPECT_FALSE(TestDriver::IsInteractable(button));
    // The time is in seconds, so 300 would read 5:00. The typed zeros need a refresh time of whole
    // minutes and a clock that has not moved on since the video.
    EXPECT_EQ(TestDriver::TextOf(button), std::to_string(iap.FREE_GEM_REFRESH_TIME() / 60) + ":00");

    // The wait over, a skipped video pays nothing and starts the wait again.
    User()->Tracking()->SetValue(HeroTracking::NEXT_SHOW_ADS, Now() - 1, false);
    // The due time now lies one second in the past, which ends the wait without advancing the
    // clock. The page notices it on the next frame.
    TestDriver::Frame();
    EXPECT_TRUE(TestDriver::IsInteractable(button));
    EXPECT_EQ(TestDriver::TextOf(button), "Free Gems");
    ASSERT_TRUE(TestDriver::Click(button));
    LocalAds::ScriptResults({LocalAds::SKIPPED});
    ConfirmTwo();
    TestDriver::Frame();
    EXPECT_EQ(OneButtonContent(), "You need to watch all the video to get reward!");
    EXPECT_EQ(Wallet()->Gem(), gems);
    // Skipping costs the player a full new wait, counted from now and not from the old due time.
    EXPECT_EQ(User()->Tracking()->GetValue(HeroTracking::NEXT_SHOW_ADS) - Now(), iap.FREE_GEM_REFRESH_TIME());

    // The wait over while no video is ready: the button keeps its last countdown until
    // one is; a ready button whose video goes away says so.
    ConfirmOne();
    // The wait is ended and the video taken away before the next frame, so the page never sees a
    // moment when both would allow the button.
    User()->Tracking()->SetValue(HeroTracking::NEXT_SHOW_ADS, Now() - 1, false);
    LocalAds::SetReady("rewardedVideo", false);
    TestDriver::Frame();
    EXPECT_FALSE(TestDriver::IsInteractable(button));
    EXPECT_EQ(TestDriver::TextOf(button), std::to_string(iap.FREE_GEM_REFRESH_TIME() / 60) + ":00");
    LocalAds::SetReady("rewardedVideo", true);
    TestDriver::Frame();
    // Once the video is ready the page enables the button on its own; the player need not reopen
    // the store.
    EXPECT_EQ(TestDriver::TextOf(button), "Free Gems");
    LocalAds::SetReady("rewardedVideo", false);
    TestDriver::Frame();
    EXPECT_FALSE(TestDriver::IsInteractable(button));
    // The label depends on what came before. A button that was on offer changes to this text,
    // while one still coming out of its wait kept its countdown above.
    EXPECT_EQ(TestDriver::TextOf(button), "Not available");
    // Pressed as it went away: the not-available message.
    UISystem::GetPopup<PopupIAPShop>()->GetTab<PopupIAPShop_TabNormal>(0)->GetFreeGems();
    // The handler was called directly because a disabled button refuses the driver's click. It
    // checks for a video again itself.
    EXPECT_EQ(OneButtonContent(), "Video not available at the moment, please try again later!");
}

class GemStoreBeforeTheStoreIsReady : public GemStoreGame {
protected:
    void SetUp() override {
        // The hold has to be in place before the base SetUp runs, or the store could be ready
        // before the test looks at it.
        LocalStore::HoldInitialize(true);
        GemStoreGame::SetUp();
    }
};

TEST_F(GemStoreBeforeTheStoreIsReady, OffersAreDisabledUntilTheStoreAnswers) {
    ReachHubWithClass();
    OpenStore();
    EXPECT_FALSE(TestDriver::IsInteractable(Pack(1) + "/Buy"));
    EXPECT_EQ(TestDriver::TextOf(Pack(1) + "/Buy"), "...");
    // The gem amounts don't wait for the store; only the prices do.
    EXPECT_EQ(TestDriver::TextOf(Pack(1) + "/Gems"), "60");
    EXPECT_FALSE(TestDriver::Click(Pack(1) + "/Buy"));
    LocalStore::ReleaseInitialize();
    TestDriver::Frame();
    TestDriver::Frame();
    EXPECT_TRUE(TestDriver::IsInteractable(Pack(1) + "/Buy"));
    EXPECT_EQ(TestDriver::TextOf(Pack(1) + "/Buy"), "$0.99");
    LocalStore::ScriptOutcomes({LocalStore::Outcome::Complete});
    Buy(1);
    // The late start leaves the store fully usable: a purchase made after it is credited as usual.
    EXPECT_EQ(Wallet()->Gem(), 60);
}

TEST_F(GemStoreGame, AFailedVideoPaysNothingAndSaysSo) {
    ReachHubWithClass();
    OpenStore();
    ASSERT_TRUE(TestDriver::Click(kPage + "/FreeGems"));
    // A failed video has its own message, different from the one for a skipped video, but pays
    // just as little.
    LocalAds::ScriptResults({LocalAds::FAILED});
    ConfirmTwo();
    TestDriver::Frame();
    EXPECT_EQ(OneButtonTitle(), "Free gems");
    EXPECT_EQ(OneButtonContent(), "An error occurred! Please try again later!");
    EXPECT_EQ(Wallet()->Gem(), 0);
    EXPECT_GT(User()->Tracking()->GetValue(HeroTracking::NEXT_SHOW_ADS), Now())
        << "the wait starts whatever the result";
}
