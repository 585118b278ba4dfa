// The shop's own-flow panels on the engine clock: the ads pack's boxes tick as its videos count and it opens
// once all are watched; the piggy bank breaks through the back end or shows what the player lacks; a
// promotion buys its first offer at once or not at all once bought; tickets sell only with the win streak's
// event, and the balance and the tab follow.

#include <gtest/gtest.h>

#include <string>

#include "ShopFixture.h"
#include "account/GameEngineStore.h"
#include "account/GameSettings.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "analytics/GameEngineAnalytics.h"
#include "collection/AdsPacksManager.h"
#include "collection/PiggyBankManager.h"
#include "collection/PromotionManager.h"
#include "collection/PromotionPictures.h"
#include "competition/WinStreakManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/data/JsonMapping.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineCobalt.h"
#include "framework/GameEngineMisc.h"
#include "kit/TestFilesFolder.h"
#include "sdk/playfab/PlayFabModels.h"
#include "shop/ShopManager.h"
#include "shop/screens/PanelPromoSmall.h"
#include "shop/screens/PanelShopAdsPack.h"
#include "shop/screens/PanelShopPanels.h"
#include "shop/screens/PanelShopPiggyBank.h"
#include "shop/screens/PanelShopPiggyBankContent.h"
#include "shop/screens/PanelShopPromotions.h"
#include "shop/screens/PopupShop.h"
#include "shop/screens/ShopTemplates.h"
#include "ui/CountingValue.h"
#include "ui/GameEngineMenu.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/GameEngineSpinnerPanel.h"
#include "ui/GameEngineTabLayoutButton.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace shoptest {
namespace {

using courtrover::PopupShop;

// Drives the shop popup's panels through their click handlers and reads back labels, active flags
// and the calls the played back end received. SetUp builds a real PopupShop on a canvas; a test
// then puts state into the manager singletons (ads packs, piggy bank, promotions), calls Open and
// presses. Replies are scripted with Answer before the press, and the harness steps frames until a
// sent call or the spinner count shows how far the flow has come. State is held before Open,
// except where a test wants to see a live update. PiggyBankForMoney adds a bank sold by the store,
// TicketsSale a table of cases.
class FeaturePanels : public ShopFixture {
protected:
    // The base goes first because it signs the account in and loads the catalog that everything
    // below builds on.
    void SetUp() override {
        ShopFixture::SetUp();
        // The Hold helpers write through titleData, so it must have a value even if the sign-in
        // left none; one that is already there is kept.
        if (!account->titleData) account->titleData.emplace();
        courtrover::RegisterShopTemplates();
        engine::SceneObject& canvas = courtrover::LayoutBuilder::BuildScreenCanvas("Canvas", 0);
        shop = &courtrover::LayoutBuilder::Build<PopupShop>(canvas.GetTransform());
        shop->Owner().SetActive(true);
        // One frame passes between activating the popup and a test's own Open, so the shop is
        // active but not yet opened when the test body starts.
        harness.Step();
    }
    // Tests may end with the shop open, so it is closed here, and before the base class drops the
    // loaded game settings. The null check covers a SetUp that stopped before the popup was built.
    void TearDown() override {
        if (shop && shop->IsOpen()) shop->OnMenuClosing();
        ShopFixture::TearDown();
    }

    // Runs both halves of a menu's opening in their order, with no menu stack involved. A test
    // that wants a second visit calls OnMenuClosing in between.
    void Open() {
        shop->OnMenuOpening();
        shop->OnMenuOpen();
    }
    // Reads the tab button's own active flag, not whether its parents are active too.
    bool TabShown(PopupShop::Tab tab) const { return shop->TabOf(tab)->Owner().ActiveSelf(); }
    static std::string TextOf(const engine::Text* label) { return label ? label->GetText() : "<none>"; }

    // An ads pack needing three videos, of which the given ones are counted.
    void HoldAdsPack(std::vector<std::string> watched) {
        // Both halves are needed for the tab to show: the title data's section here and the
        // player's cycle below. With neither held, the tab hides.
        account->titleData->AdsPacks.emplace();
        courtrover::AdsPacksUserData cycle;
        // The watch updates in the tests name this Uid next to the video's id, so the two have to
        // stay the same.
        cycle.Uid = "ads-1";
        cycle.AdsRequired = 3;
        cycle.WatchedIds = std::move(watched);
        courtrover::CardPack pack;
        pack.UID = "ads-pack";
        pack.SubType = "Basic";
        pack.Tier = 2;
        cycle.CardPacks = {pack};
        courtrover::AdsPacksManager::Instance()->UpdateAdsPacks(cycle);
    }

    // A bank of that many points out of 300, broken for 120 gems once full.
    void HoldPiggyBank(int32_t points) {
        // As with the ads pack, the title data's section comes along with the player's bank;
        // without both, the tab hides.
        account->titleData->PiggyBank.emplace();
        courtrover::PiggyBankUserData bank;
        bank.Points = points;
        // With 300 required, HoldPiggyBank(300) gives a full bank and HoldPiggyBank(120) one that
        // reads "120 / 300".
        bank.PointsRequired = 300;
        bank.Price = courtrover::CurrencyPrice{"GM", 120};
        bank.Rewards = {courtrover::CardPackContent("CardPack", "Gold")};
        // Assigned straight to the manager rather than sent as an update, so the tests that look
        // at the panel hold the bank before they open the shop. Each call replaces the whole bank,
        // and fields set on the earlier one are gone.
        courtrover::PiggyBankManager::Instance()->userConfiguration = bank;
    }

    // The promotion's store sells the catalog's deal for 100 coins.
    void SellDealInThePromotionsStore() {
        playfab::StoreItem sold;
        sold.ItemId = "Deal1";
        sold.VirtualCurrencyPrices.emplace();
        sold.VirtualCurrencyPrices->insert_or_assign("CN", 100);
        // The store's name matches the "Store" of the promotion that InstantPromotion builds. The
        // definition comes from the catalog, so Deal1 must have been applied before this runs,
        // which the base SetUp does.
        account->AddStore("Promo1")->storeItems.push_back(
            std::make_shared<courtrover::GameEngineStoreItem>(nullptr, sold, Definition("Deal1")));
    }

    static courtrover::GameEngineAnalytics& analytics() {
        return *courtrover::GameEngineAnalytics::Instance();
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the folder is there
    // for the whole test.
    testkit::TestFilesFolder files{"feature-panels"};
    // Not owned: it points at the popup that Build made under the canvas, and is null until SetUp
    // has got that far.
    PopupShop* shop = nullptr;
};

// Takes one pack from 1 of 3 videos to 3 of 3 while the shop stays open, then presses Open, so the
// label, the boxes and the button are each seen on both sides of the change.
TEST_F(FeaturePanels, TheAdsPackTicksABoxForEachCountedVideoAndOpensOnceAllAreWatched) {
    HoldAdsPack({"v1"});
    Open();
    courtrover::PanelShopAdsPack& panel = *shop->_panelAdsPack;
    ASSERT_TRUE(TabShown(PopupShop::Tab::AdsPack));
    EXPECT_EQ(TextOf(panel.labelProgress.Get()), "Ad Views: <color=#68F3CE>1</color>/3");
    EXPECT_EQ(TextOf(panel.labelTier.Get()), "Tier 2");
    EXPECT_EQ(TextOf(panel.labelAmount.Get()), "x1");
    // A box counts as ticked by its colour. The three that this pack uses are looked at; the
    // fourth is checked for being hidden instead.
    const auto ticked = [&] {
        int count = 0;
        for (size_t i = 0; i < 3; ++i)
            if (panel.checkBoxes[i]->GetColor() == courtrover::layout::palette::kGreen) ++count;
        return count;
    };
    EXPECT_EQ(ticked(), 1);
    // Index 3 is the fourth box. Three required videos take indexes 0 to 2, and the panel has to
    // switch off what is left over.
    EXPECT_FALSE(panel.checkBoxes[3]->Owner().ActiveSelf()) << "a box for each video the pack needs";
    EXPECT_FALSE(panel.buttonOpen->Interactable());
    // Calling the handler goes around the button's Interactable flag, so this checks that the
    // panel itself refuses to open at 1 of 3.
    panel.OnOpenClicked();
    EXPECT_TRUE(opened.empty()) << "two videos are still missing";

    // The videos count while the shop is open: the screen hears of each.
    auto& adsPacks = *courtrover::AdsPacksManager::Instance();
    // The same video is sent twice. The watched ids go from v1 to v1 and v2 and stay there, so the
    // label reads 2 and not 3.
    adsPacks.UpdateAdsPacksWatch({"ads-1", "v2"});
    adsPacks.UpdateAdsPacksWatch({"ads-1", "v2"});
    EXPECT_EQ(TextOf(panel.labelProgress.Get()), "Ad Views: <color=#68F3CE>2</color>/3")
        << "a video counted twice counts once";
    // The third distinct video makes 3 of 3, which is what lets the button take a press.
    adsPacks.UpdateAdsPacksWatch({"ads-1", "v3"});
    EXPECT_EQ(ticked(), 3);
    EXPECT_TRUE(panel.buttonOpen->Interactable());
    EXPECT_EQ(TextOf(panel.labelOpen.Get()), "Open");
    // Full opacity goes with a button that can be pressed; the countdown of an opened pack shows
    // the same label at 0.85.
    EXPECT_FLOAT_EQ(panel.labelOpen->GetColor().a, 1.0f);

    // While the pack opens the button reads "Purchasing..." and takes no second press.
    std::string pressed;
    bool pressable = true;
    // The shop's own callback is kept and called at the end of the wrapper, so the real opening
    // still runs. The wrapper is needed because the fixture's pack screen reports that it has
    // finished at once: after OnOpenClicked returns, the "Purchasing..." state may be over. It
    // also fixes the order, since the panel must change its label and lock its button before it
    // calls OnPurchase.
    const auto open = panel.OnPurchase;
    panel.OnPurchase = [&](courtrover::PanelShopAdsPack& pressedPanel) {
        pressed = TextOf(pressedPanel.labelOpen.Get());
        pressable = pressedPanel.buttonOpen->Interactable();
        open(pressedPanel);
    };
    panel.OnOpenClicked();
    EXPECT_EQ(pressed, "Purchasing...");
    EXPECT_FALSE(pressable);
    // One request to the pack screen, holding one pack: a second press or a wrong list of packs
    // would show here.
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_EQ(opened[0].size(), 1u);
    EXPECT_EQ(opened[0][0].UID, "ads-pack") << "the ads pack alone";
}

// Follows an opened pack's label through three readings: the time left, the time left a second
// later, and the text once the time has run out.
TEST_F(FeaturePanels, AnOpenedAdsPackCountsDownToTheNextAndThenRefreshes) {
    HoldAdsPack({"v1", "v2", "v3"});
    auto& adsPacks = *courtrover::AdsPacksManager::Instance();
    // The pack is marked as taken after HoldAdsPack, which builds a cycle without that mark.
    adsPacks.UserConfiguration->Redeemed = true;
    // The half second keeps the reading away from a change of second. About 65.5 s left reads as
    // 65, and after one more second about 64.5 reads as 64, even if a few frames have used up a
    // little time.
    adsPacks.UserConfiguration->EndTime =
        account->serverTimeUTC().AddSeconds(65.5).ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
    Open();
    courtrover::PanelShopAdsPack& panel = *shop->_panelAdsPack;
    // The expected text comes from the same formatter that the game has, so the test fixes the
    // number of seconds and not the wording of the time.
    const std::string inAMinute =
        "Next in " + courtrover::GameEngineMisc::SecondsToRemainingTimeStringShort(65, "NOW");
    EXPECT_EQ(TextOf(panel.labelOpen.Get()), inAMinute);
    EXPECT_FALSE(panel.buttonOpen->Interactable());
    EXPECT_FLOAT_EQ(panel.labelOpen->GetColor().a, 0.85f);
    harness.Advance(1.0f);
    EXPECT_EQ(TextOf(panel.labelOpen.Get()),
              "Next in " + courtrover::GameEngineMisc::SecondsToRemainingTimeStringShort(64, "NOW"))
        << "every frame while it shows";
    // Together with the second above, 66 s have passed, which is beyond the 65.5 s of the end
    // time. The clock moves first and one frame then lets the panel notice.
    harness.Clock().Advance(65);
    harness.Step();
    EXPECT_EQ(TextOf(panel.labelOpen.Get()), "Refreshing...");
    // All three videos are counted here, so the refusal comes from the pack having been taken and
    // not from missing views.
    panel.OnOpenClicked();
    EXPECT_TRUE(opened.empty()) << "an opened pack does not open again";
}

// Nothing is held before Open, so each of the three tabs has to hide for want of content.
TEST_F(FeaturePanels, WithoutAnAdsPackOrPiggyBankTheirTabsHide) {
    Open();
    EXPECT_FALSE(TabShown(PopupShop::Tab::AdsPack));
    EXPECT_FALSE(TabShown(PopupShop::Tab::PiggyBank));
    EXPECT_FALSE(TabShown(PopupShop::Tab::Promotions));
}

// The gem path from press to end: 500 gems cover the price of 120, so the bank is redeemed and no
// shortfall is reported.
TEST_F(FeaturePanels, AFullPiggyBankBreaksThroughTheBackEndBehindTheSpinner) {
    HoldPiggyBank(300);
    account->SetLocalVirtualCurrencyBalance("GM", 500);
    // Stays a null Json until the back end is asked. The wait below uses that as its sign that the
    // call has arrived.
    engine::Json redeemed;
    Answer("PiggyBankRedeem", [&](const engine::Json& body) {
        redeemed = body;
        return Reply(engine::Json::object());
    });
    Open();
    courtrover::PiggyBankContent& content = *shop->_panelPiggyBank->piggyContent;
    ASSERT_TRUE(TabShown(PopupShop::Tab::PiggyBank));
    EXPECT_EQ(TextOf(content.labelProgress.Get()), "FULL");
    EXPECT_TRUE(content.buttonPurchase->Owner().ActiveSelf());
    // Compared through the account's formatter, so the test depends on currency and amount and not
    // on how a price is written.
    EXPECT_EQ(TextOf(content.labelPrice.Get()), account->GetFormattedCurrencyString("GM", 120));

    // The content's button reaches the shop through the panel (with no menus to ask, at once).
    content.OnPurchaseClicked();
    ASSERT_TRUE(harness.StepUntil([&] { return !redeemed.is_null(); }, 120));
    EXPECT_EQ(redeemed["FunctionName"], "PiggyBankRedeem");
    // A bank paid with gems asks for the "Normal" rewards; the one bought for money asks for
    // "Iap".
    EXPECT_EQ(redeemed["FunctionArgument"]["Rewards"], "Normal");
    // Waiting for the spinner to go lets the flow finish, so the check for a shortfall after it
    // covers the whole purchase.
    ASSERT_TRUE(harness.StepUntil([] { return courtrover::GameEngineMenu::ActiveSpinnerCount() == 0; }, 120));
    EXPECT_TRUE(Sent("InsufficientFunds").empty());
}

// A balance of 20 against a price of 120 leaves 100 missing. That number goes to the back end, and
// the shop turns to the tab where gems are sold.
TEST_F(FeaturePanels, APiggyBankThePlayerCannotPayShowsTheMissingGemsAndRedeemsNothing) {
    HoldPiggyBank(300);
    account->SetLocalVirtualCurrencyBalance("GM", 20);
    Answer("InsufficientFunds", Reply(engine::Json::object()));
    Open();
    // Pressed on the panel here, where the test above goes through its content; both lead to the
    // shop's purchase.
    shop->_panelPiggyBank->OnPurchaseClicked();
    ASSERT_TRUE(harness.StepUntil([&] { return !Sent("InsufficientFunds").empty(); }, 120));
    EXPECT_EQ(Sent("InsufficientFunds")[0]["FunctionArgument"]["InsufficientFunds"],
              (engine::Json{{"currency", "GM"}, {"amountRequired", 120}, {"amountMissing", 100}}));
    EXPECT_EQ(shop->selectedTab, PopupShop::Tab::Gems);
    // Checked after the shortfall has been sent, at which point the purchase has already taken the
    // other branch.
    EXPECT_TRUE(Sent("PiggyBankRedeem").empty());
    EXPECT_EQ(courtrover::GameEngineMenu::ActiveSpinnerCount(), 0);
}

// Walks through four visits. The badge needs a bank that is marked new and whose Grade has not
// been seen on an earlier visit.
TEST_F(FeaturePanels, TheTabsBadgeLightsForANewBankForOneVisitAndForTheNextNewBankAgain) {
    // 120 of 300 leaves the bank short of full, so a lit badge here does not come from a bank that
    // is ready to break.
    HoldPiggyBank(120);
    auto& bank = *courtrover::PiggyBankManager::Instance();
    bank.userConfiguration->IsNew = true;
    bank.userConfiguration->Grade = 1;
    // Looks the badge up anew on each call, so it reads the state after the latest opening or
    // rebuild.
    const auto badge = [&] {
        return shop->TabOf(PopupShop::Tab::PiggyBank)->panelBadge->Owner().ActiveSelf();
    };
    Open();
    EXPECT_TRUE(badge()) << "a new bank";
    // The rebuild takes place with the shop open. If it asked again whether grade 1 had been seen,
    // the badge would go out in the middle of the visit that first showed it.
    courtrover::ShopManager::Instance()->NotifyShopUpdated();
    harness.Step();
    EXPECT_TRUE(badge()) << "the open shop's rebuild keeps the visit's badge";
    shop->OnMenuClosing();
    Open();
    EXPECT_FALSE(badge()) << "seen already";
    shop->OnMenuClosing();
    // IsNew is still true from before; the step from grade 1 to grade 2 alone makes the bank count
    // as unseen.
    bank.userConfiguration->Grade = 2;
    Open();
    EXPECT_TRUE(badge()) << "the next new bank";
    shop->OnMenuClosing();
    // Grade 3 has not been seen either, so the badge stays dark because of the cleared mark. This
    // shows that a new grade is not enough by itself.
    bank.userConfiguration->IsNew = false;
    bank.userConfiguration->Grade = 3;
    Open();
    EXPECT_FALSE(badge()) << "a bank the back end no longer calls new";
}

// The counterpart of the full bank: at 120 of 300 the label shows the count, the purchase button
// is hidden and the normal background is up in place of the gold one.
TEST_F(FeaturePanels, ANotFullPiggyBankCannotBeBroken) {
    HoldPiggyBank(120);
    Open();
    const courtrover::PiggyBankContent& content = *shop->_panelPiggyBank->piggyContent;
    EXPECT_EQ(TextOf(content.labelProgress.Get()), "120 / 300");
    EXPECT_FALSE(content.buttonPurchase->Owner().ActiveSelf());
    EXPECT_TRUE(content.backgroundNormal->ActiveSelf());
    EXPECT_FALSE(content.backgroundGold->ActiveSelf());
}

// The piggy bank of a player in the experiment's money group: the "PiggyBank" store sells one product per
// tier, and breaking the bank is a store purchase of the tier's product.
class PiggyBankForMoney : public FeaturePanels {
protected:
    void SetUp() override {
        FeaturePanels::SetUp();
        // Group "B" is what moves the bank from gems to the store's products.
        courtrover::GameEngineCobalt::Instance()->ReceivedValues({{"piggy_bank_abtest", "B"}});
        // The products have to be in the catalog before the store is filled, because the loop
        // below takes each one's definition from it.
        ApplyCatalog(engine::Json::parse(R"([
            {"ItemId":"Deal1","ItemClass":"PlainItem","VirtualCurrencyPrices":{"CN":100}},
            {"ItemId":"courtrover.iap.piggybank.1","ItemClass":"PlainItem","VirtualCurrencyPrices":{"RM":199}},
            {"ItemId":"courtrover.iap.piggybank.2","ItemClass":"PlainItem","VirtualCurrencyPrices":{"RM":499}}])"));
        auto store = account->AddStore("PiggyBank");
        // The order is the tier order: the first item belongs to tier 1 and the second to tier 2.
        for (const char* id : {"courtrover.iap.piggybank.1", "courtrover.iap.piggybank.2"}) {
            playfab::StoreItem sold;
            sold.ItemId = id;
            sold.VirtualCurrencyPrices.emplace();
            sold.VirtualCurrencyPrices->insert_or_assign("RM", 199);
            store->storeItems.push_back(
                std::make_shared<courtrover::GameEngineStoreItem>(nullptr, sold, Definition(id)));
        }
        // The price the player sees comes from this entry, "$4.99", and not from the RM amounts
        // above, which are 199 for both items in the store.
        bridge.products["courtrover.iap.piggybank.2"] = {"courtrover.iap.piggybank.2", "$4.99"};
        Answer("PurchaseRequest", Reply(engine::Json{{"UID", "recorded"}}));
        Answer("PurchaseResult", Reply(engine::Json{{"Recorded", true}}));
        Answer("WritePlayerEvent", Data(engine::Json{{"EventId", "e"}}));
        // "PB1" is the instance that the validated payment grants. The tests look for it in the
        // later PiggyBankPurchase call.
        Answer("ValidateGooglePlayPurchase",
               Data(engine::Json{
                   {"Fulfillments",
                    {{{"FulfilledItems",
                       {{{"ItemId", "courtrover.iap.piggybank.2"}, {"ItemInstanceId", "PB1"}}}}}}}}));
        Answer("PiggyBankRedeem", Reply(engine::Json{{"Success", true}}));
        HoldPiggyBank(300);
        // Set after HoldPiggyBank, which replaces the whole bank and would drop the tier.
        courtrover::PiggyBankManager::Instance()->userConfiguration->Tier = 2;
        // The screen's spinner, to read what it says.
        courtrover::GameEngineSpinnerCanvas::RegisterTemplate();
        // The template can be found once it is registered, so the two steps cannot change places.
        shop->customSpinnerCanvas =
            engine::Templates::Find(courtrover::GameEngineSpinnerCanvas::kTemplateName);
        // With no gems at all, a purchase that went down the gem path by mistake would end in a
        // shortfall instead of a sale.
        account->SetLocalVirtualCurrencyBalance("GM", 0);
    }

    // Presses the bank's button and lets the store take the money (or decline with that code).
    void BuyInTheStore(std::optional<int32_t> declined = std::nullopt) {
        Open();
        shop->_panelPiggyBank->OnPurchaseClicked();
        // A failed ASSERT leaves just this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(harness.StepUntil([&] { return bridge.started != nullptr; }, 120))
            << "names sent: " << testing::PrintToString(SentNames());
        // Takes the request out and empties the slot, so the bridge no longer shows a purchase as
        // started once the test has answered it.
        auto request = std::exchange(bridge.started, nullptr);
        // A declined request gets an error and no product. A paid one gets a product with its
        // receipt and is marked as processing before it is handed back.
        if (declined) {
            request->result.error = account->FormatError("Declined", *declined);
        } else {
            request->result.purchasedProduct = courtrover::GameEngineInAppPurchasePurchasedProduct{
                R"({"Store":"GooglePlay","Payload":"{\"json\":\"{}\",\"signature\":\"U0lH\"}"})",
                "piggybank.sku", "EUR", "4.99", "token-1"};
            request->isProcessing = true;
        }
        account->OnInAppPurchaseDone(request);
    }

    // The names of the calls sent since the purchase started, without the store's own.
    std::vector<std::string> PiggyCalls() const {
        // Keeps the order in which the calls were sent, so a comparison with a list checks order,
        // number and names in one go.
        std::vector<std::string> piggy;
        for (const std::string& name : SentNames())
            if (name.starts_with("PiggyBank")) piggy.push_back(name);
        return piggy;
    }
};

// Follows the money path through: the tier's product is paid for, its instance is recorded with
// the back end, and the bank is broken after that.
TEST_F(PiggyBankForMoney, TheTiersProductIsBoughtRecordedAndOnlyThenTheBankIsBroken) {
    EXPECT_EQ(courtrover::PiggyBankManager::Instance()->GetIapPriceFormatted(), "$4.99");
    engine::Json recorded;
    // The check inside the handler runs at the moment the purchase is recorded, which catches a
    // redeem sent too early; afterwards both calls would be there in any case.
    Answer("PiggyBankPurchase", [&](const engine::Json& body) {
        recorded = body;
        // Not broken before the back end holds the bought bank.
        EXPECT_TRUE(Sent("PiggyBankRedeem").empty());
        return Reply(engine::Json{{"IsSuccess", true}});
    });
    Open();
    EXPECT_EQ(TextOf(shop->_panelPiggyBank->piggyContent->labelPrice.Get()), "$4.99");
    ASSERT_NO_FATAL_FAILURE(BuyInTheStore());
    ASSERT_TRUE(harness.StepUntil([&] { return !Sent("PiggyBankRedeem").empty(); }, 300));
    EXPECT_EQ(Sent("PurchaseRequest")[0]["FunctionArgument"]["ItemID"], "courtrover.iap.piggybank.2")
        << "the product of the bank's tier";
    // The id granted by the scripted validation arrives here, so the recorded bank is the one that
    // was paid for.
    EXPECT_EQ(recorded["FunctionArgument"]["ItemInstanceId"], "PB1");
    EXPECT_EQ(recorded["FunctionArgument"]["CanConsume"], true);
    EXPECT_EQ(Sent("PiggyBankRedeem")[0]["FunctionArgument"]["Rewards"], "Iap");
    EXPECT_EQ(PiggyCalls(), (std::vector<std::string>{"PiggyBankPurchase", "PiggyBankRedeem"}));
    EXPECT_TRUE(Sent("InsufficientFunds").empty()) << "the gems are not asked for";
    ASSERT_TRUE(harness.StepUntil([] { return courtrover::GameEngineMenu::ActiveSpinnerCount() == 0; }, 120));
}

// The payment fails before anything is granted, so there is no instance to record and no bank to
// break.
TEST_F(PiggyBankForMoney, ADeclinedPaymentShowsThePurchaseFailedAndTellsTheBackEndNothing) {
    ASSERT_NO_FATAL_FAILURE(BuyInTheStore(1001));
    // Ten more frames give a late call the chance to show up before the test says that there was
    // none.
    harness.StepFrames(10);
    EXPECT_TRUE(PiggyCalls().empty());
    // The spinner's canvas has to be there still, because it is what tells the player about the
    // failure.
    ASSERT_TRUE(shop->spinnerCanvas);
    EXPECT_EQ(shop->spinnerCanvas->spinnerPanel->labelText->GetText(), "PURCHASE FAILED (Declined)");
}

// The payment goes through, but the back end answers the recording with IsSuccess false, and the
// flow has to stop there.
TEST_F(PiggyBankForMoney, ABoughtBankTheBackEndDoesNotTakeIsNotBroken) {
    Answer("PiggyBankPurchase", Reply(engine::Json{{"IsSuccess", false}}));
    ASSERT_NO_FATAL_FAILURE(BuyInTheStore());
    // The recording is awaited first and the end of the spinner after it, so a missing redeem
    // means that the flow ended without one and not that it was still on its way.
    ASSERT_TRUE(harness.StepUntil([&] { return !Sent("PiggyBankPurchase").empty(); }, 300));
    ASSERT_TRUE(harness.StepUntil([] { return courtrover::GameEngineMenu::ActiveSpinnerCount() == 0; }, 120));
    EXPECT_EQ(PiggyCalls(), std::vector<std::string>{"PiggyBankPurchase"});
}

// Enters through the economy hooks instead of the panel, as for a purchase that was paid but not
// finished; the shop is never opened here.
TEST_F(PiggyBankForMoney, ABankBoughtInAnEarlierRunIsRecordedThenBroken) {
    engine::Json recorded;
    Answer("PiggyBankPurchase", [&](const engine::Json& body) {
        recorded = body;
        return Reply(engine::Json{{"IsSuccess", true}});
    });
    auto& economy = courtrover::PlayerAccountEconomyHooks::Current();
    // The hook itself may be unset, so it is tested before it is called.
    ASSERT_TRUE(economy.piggyBankEligible && economy.piggyBankEligible());
    std::optional<bool> finished;
    // "PB9" differs from the "PB1" of the scripted validation, so finding it in the recorded call
    // shows that the argument was passed on.
    economy.piggyBankPurchase("PB9", [&](bool success) { finished = success; });
    ASSERT_TRUE(harness.StepUntil([&] { return finished.has_value(); }, 300));
    EXPECT_TRUE(*finished);
    EXPECT_EQ(recorded["FunctionArgument"]["ItemInstanceId"], "PB9");
    EXPECT_EQ(recorded["FunctionArgument"]["CanConsume"], true);
    // The redeem has its own wait, so the test does not depend on whether the callback or the
    // redeem comes first.
    ASSERT_TRUE(harness.StepUntil([&] { return !Sent("PiggyBankRedeem").empty(); }, 300));
    EXPECT_EQ(PiggyCalls(), (std::vector<std::string>{"PiggyBankPurchase", "PiggyBankRedeem"}));
}

// The tier counts from 1 and the store's items from 0, so tier 2 is the second item. Too low a
// tier falls back to the first item, while one beyond the end gives no product.
TEST_F(PiggyBankForMoney, TheProductIsTheStoresItemAtTheBanksTier) {
    auto& bank = *courtrover::PiggyBankManager::Instance();
    // A tier puts a fresh bank with that tier in place; no tier removes the bank altogether. Each
    // call also checks that the bank counts as sellable for money exactly when a product was
    // found.
    const auto productOf = [&](std::optional<int32_t> tier) -> std::string {
        if (tier) {
            HoldPiggyBank(300);
            bank.userConfiguration->Tier = *tier;
        } else {
            bank.userConfiguration.reset();
        }
        const auto item = bank.GetIapPriceByTier();
        EXPECT_EQ(bank.IsIapPriceEligible(), item != nullptr);
        return item ? item->itemDefinition->itemID : "none";
    };
    EXPECT_EQ(productOf(std::nullopt), "courtrover.iap.piggybank.1") << "no bank: the first";
    EXPECT_EQ(productOf(0), "courtrover.iap.piggybank.1") << "below tier 1: the first";
    EXPECT_EQ(productOf(1), "courtrover.iap.piggybank.1");
    EXPECT_EQ(productOf(2), "courtrover.iap.piggybank.2");
    EXPECT_EQ(productOf(3), "none") << "the store has two";
    // The bank still has tier 3 from the line before, so there is no product whose price could be
    // shown.
    EXPECT_EQ(bank.GetIapPriceFormatted(), "");
}

// The button asks the back end to move the bank, and the panel has to show the state from the
// reply without the shop being opened again.
TEST_F(FeaturePanels, TheSimulateButtonMovesTheBankThroughTheBackEndAndShowsItsReply) {
    HoldPiggyBank(120);
    courtrover::GameEngineSpinnerCanvas::RegisterTemplate();
    shop->customSpinnerCanvas = engine::Templates::Find(courtrover::GameEngineSpinnerCanvas::kTemplateName);
    bool spinnerWhileAsked = false;
    // The spinner is gone by the time the test looks, so its presence is noted while the back end
    // is being asked.
    Answer("PiggyBankSimulate", [&](const engine::Json&) {
        spinnerWhileAsked = courtrover::GameEngineMenu::ActiveSpinnerCount() > 0;
        // The reply names just the points. They go from 120 to 300 while the 300 required stay as
        // they were, and so the bank reads as full.
        return Reply(engine::Json{{"Success", true}, {"UpdatePiggyBank", {{"Points", 300}}}});
    });
    Open();
    shop->_panelPiggyBank->piggyContent->OnSimulateCompleteClicked();
    ASSERT_TRUE(harness.StepUntil([&] { return !Sent("PiggyBankSimulate").empty(); }, 120));
    EXPECT_EQ(Sent("PiggyBankSimulate")[0]["FunctionArgument"]["Action"], "Complete");
    ASSERT_TRUE(harness.StepUntil([] { return courtrover::GameEngineMenu::ActiveSpinnerCount() == 0; }, 120));
    EXPECT_TRUE(spinnerWhileAsked);
    const courtrover::PiggyBankContent& content = *shop->_panelPiggyBank->piggyContent;
    EXPECT_EQ(TextOf(content.labelProgress.Get()), "FULL") << "the panel shows the moved bank";
    EXPECT_TRUE(content.buttonPurchase->Owner().ActiveSelf());
    EXPECT_TRUE(content.backgroundGold->ActiveSelf());
}

// An instant-purchase promotion of one free offer, bought already when asked; its picture is on disk.
courtrover::Promotions InstantPromotion(bool bought) {
    // Done before the promotion is built and shown, so its picture is there when the tile asks for
    // it.
    courtrover::testing_promotions::PutPopupPictureOnDisk("https://cdn.test/promo1.png");
    // "P1" is the offer's UID. Listing it under RedeemedItems is what makes the promotion count as
    // bought; otherwise the list is empty.
    return engine::FromJson<courtrover::Promotions>(
        engine::Json::parse(std::string(R"({"PromotionsActive":[{"Store":"Promo1","Name":"Promo1",
            "CustomData":{"InstantPurchase":true,"Title":"WELCOME GIFT","UrlPromotion":"https://cdn.test/promo1.png"},
            "Items":[{"ItemId":"Deal1","UID":"P1"}],"RedeemedItems":)") +
                            (bought ? R"(["P1"])" : "[]") + "}]}"));
}

// A press on a bought promotion must leave no trace: no call, no spinner and no click in the
// analytics.
TEST_F(FeaturePanels, AnInstantPromotionAlreadyBoughtDoesNothingOnAPress) {
    SellDealInThePromotionsStore();
    courtrover::PromotionManager::Instance()->UpdatePromotions(InstantPromotion(true));
    Open();
    ASSERT_TRUE(TabShown(PopupShop::Tab::Promotions));
    ASSERT_EQ(shop->_panelPromotions->tiles.size(), 1u);
    courtrover::PanelPromoSmall& tile = *shop->_panelPromotions->tiles[0];
    EXPECT_EQ(TextOf(tile.labelTitle.Get()), "WELCOME GIFT");
    tile.OnClicked();
    // Thirty frames leave time for a call that should not come, so the empty lists below mean
    // something.
    harness.StepFrames(30);
    for (const char* call : {"PurchaseItem", "ShopPurchase", "PromotionEvent"})
        EXPECT_TRUE(Sent(call).empty()) << call;
    EXPECT_EQ(courtrover::GameEngineMenu::ActiveSpinnerCount(), 0);
    EXPECT_TRUE(analytics().reportedEvents.empty()) << "nothing was clicked to buy";
}

// 500 coins cover the price of 100, so one press on the tile leads to the purchase without another
// screen.
TEST_F(FeaturePanels, AnInstantPromotionBuysItsFirstOfferAtThePromotionsPrice) {
    SellDealInThePromotionsStore();
    account->SetLocalVirtualCurrencyBalance("CN", 500);
    courtrover::PromotionManager::Instance()->UpdatePromotions(InstantPromotion(false));
    Open();
    courtrover::PanelPromoSmall& tile = *shop->_panelPromotions->tiles[0];
    ASSERT_TRUE(tile.promotion);
    EXPECT_TRUE(tile.buttonPurchase->Owner().ActiveSelf()) << "bought from its tile";
    EXPECT_EQ(TextOf(tile.labelPrice.Get()), account->GetFormattedCurrencyString("CN", 100));
    tile.OnClicked();
    // The click is reported as it is made, before the purchase reaches the back end.
    EXPECT_EQ(analytics().reportedEvents, std::vector<std::string>{"ClickPromotion Promo1 Shop Click Deal1"});
    harness.StepFrames(30);
    const auto purchases = Sent("PurchaseItem");
    // Exactly one purchase for one press. The size is asserted first because the lines below index
    // into the list.
    ASSERT_EQ(purchases.size(), 1u) << "names sent: " << testing::PrintToString(SentNames());
    EXPECT_EQ(purchases[0]["ItemId"], "Deal1");
    EXPECT_EQ(purchases[0]["VirtualCurrency"], "CN");
    EXPECT_EQ(purchases[0]["Price"], 100);
}

// The switch covers the report alone; the purchase goes through as in the test before.
TEST_F(FeaturePanels, APromotionClickIsNotReportedWhereTheTitleDataSwitchesPromotionAnalyticsOff) {
    // Starts from a copy of the loaded settings, so the throttles set by the fixture stay in
    // force. The base TearDown clears the loaded settings, and the switch does not reach the next
    // test.
    courtrover::GameSettings settings = *courtrover::GameSettings::Loaded();
    settings.DisablePromotionAnalytics = true;
    courtrover::GameSettings::SetLoaded(settings);
    SellDealInThePromotionsStore();
    account->SetLocalVirtualCurrencyBalance("CN", 500);
    courtrover::PromotionManager::Instance()->UpdatePromotions(InstantPromotion(false));
    Open();
    shop->_panelPromotions->tiles[0]->OnClicked();
    harness.StepFrames(30);
    EXPECT_EQ(Sent("PurchaseItem").size(), 1u) << "bought all the same";
    EXPECT_TRUE(analytics().reportedEvents.empty());
}

// One row of the table: three inputs and, in sold, the expected outcome. The name becomes part of
// the test's name, so it may hold letters and digits but no spaces.
struct TicketsCase {
    const char* name;
    bool titleData;
    int32_t unlockRank;
    bool event;
    bool sold;
};

class TicketsSale : public FeaturePanels, public testing::WithParamInterface<TicketsCase> {};

TEST_P(TicketsSale, TheTicketBalanceShowsOnlyWhileTicketsSell) {
    const TicketsCase& c = GetParam();
    // With titleData false the WinStreak section is not written, and unlockRank then has no
    // effect.
    if (c.titleData) account->titleData->WinStreak = engine::Json{{"MinRank", c.unlockRank}};
    auto& winStreak = *courtrover::WinStreakManager::Instance();
    // The manager is a singleton, so an event left in it is removed before the case sets up its
    // own.
    winStreak.userConfiguration.Event.reset();
    if (c.event) winStreak.userConfiguration.Event.emplace();
    Open();
    // The manager's answer and the visible panel are held against the same value, so the two
    // cannot drift apart.
    EXPECT_EQ(winStreak.CanPurchaseTickets(), c.sold);
    EXPECT_EQ(shop->panelCurrencyRT->Owner().ActiveSelf(), c.sold);
}

// The first row sells. Each of the others changes one thing about it (no event, a rank of 99
// instead of 0, no title data section), so a failing row points at its condition.
INSTANTIATE_TEST_SUITE_P(WinStreaks, TicketsSale,
                         testing::Values(TicketsCase{"EventOpenAndUnlocked", true, 0, true, true},
                                         TicketsCase{"NoEvent", true, 0, false, false},
                                         TicketsCase{"RankBelowTheUnlock", true, 99, true, false},
                                         TicketsCase{"NoWinStreakInTheTitleData", false, 0, true, false}),
                         [](const testing::TestParamInfo<TicketsCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace shoptest
