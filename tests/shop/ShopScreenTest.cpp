// The shop screen as its panels and tiles behave on the engine clock: the width of two-row grids, the
// expired view and its one shop update at a time, the out-of-currency notice's timing and text, the default
// tab, the free pack's recharge countdown, the pack details' texts and the legendary daily deal's name rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "account/GameEngineStore.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineMisc.h"
#include "sdk/playfab/PlayFabModels.h"
#include "shop/ShopItemDefinition.h"
#include "shop/screens/PanelCardPackDetailsConfigData.h"
#include "shop/screens/PanelShopCardPack.h"
#include "shop/screens/PanelShopNodeSmall.h"
#include "shop/screens/PanelShopPanels.h"
#include "shop/screens/PopupCardPackDetails.h"
#include "shop/screens/PopupShop.h"
#include "shop/screens/ShopTabLayoutButton.h"
#include "shop/screens/ShopTemplates.h"
#include "ui/GameEngineTabLayoutGroup.h"
#include "ui/LayoutBuilder.h"

namespace shoptest {
namespace {

using courtrover::PanelShop;
using courtrover::PopupShop;

// Gives the time as a quoted JSON string, ready to be spliced into hand-written JSON.
// `get<std::string>` strips the quotes of the JSON value, so they are put back here.
std::string At(engine::DateTime time) {
    return "\"" + engine::ToJson(time).get<std::string>() + "\"";
}

// Builds the whole shop popup on its own canvas and hands it to the tests active and one frame
// old. Tests then drive panels directly through `shop`, change the shops through `shops`, and let
// time pass only through `harness`.
class ShopScreen : public ShopFixture {
protected:
    // The templates are registered before the popup is built, and tests later look tiles up among
    // them by name. The clock is synchronised before the first frame, so times computed from
    // `serverTimeUTC()` move with the frames a test steps.
    void SetUp() override {
        ShopFixture::SetUp();
        courtrover::RegisterShopTemplates();
        engine::SceneObject& canvas = courtrover::LayoutBuilder::BuildScreenCanvas("Canvas", 0);
        shop = &courtrover::LayoutBuilder::Build<PopupShop>(canvas.GetTransform());
        shop->Owner().SetActive(true);
        // Server time follows the engine clock.
        account->SyncServerTime(account->serverTimeUTC(), true);
        // One frame passes before any test body runs; the notice test relies on it when it expects
        // the notice to be hidden already.
        harness.Step();
    }

    // Looks at the object's own active flag, not at its parents', so a part inside a hidden panel
    // can still count as shown. A null part counts as not shown.
    static bool Shown(const engine::RectTransform* rect) { return rect && rect->Owner().ActiveSelf(); }

    // A free pack paid by one "LV", which the player lacks and which recharges in that many seconds.
    std::shared_ptr<courtrover::GameEngineStoreItem> RechargingFreePack(double seconds) {
        // A balance of 0 against a price of 1 makes the pack unaffordable, so its availability
        // hangs on the recharge time alone.
        account->SetLocalVirtualCurrencyBalance("LV", 0);
        playfab::VirtualCurrencyRechargeTime recharge;
        // The recharge time is stored as text, so the server time plus the delay goes through the
        // JSON form of a date.
        recharge.RechargeTime =
            engine::ToJson(account->serverTimeUTC().AddSeconds(seconds)).get<std::string>();
        account->userProfile.userVirtualCurrencyRechargeTimes.insert_or_assign("LV", recharge);
        freePack.itemID = "FreePack";
        playfab::StoreItem sold;
        sold.ItemId = "FreePack";
        sold.VirtualCurrencyPrices.emplace();
        sold.VirtualCurrencyPrices->insert_or_assign("LV", 1);
        // The item is given the address of the fixture's `freePack`, not of a local, because the
        // item is returned and used after this function has ended. The null first argument means
        // it belongs to no store.
        return std::make_shared<courtrover::GameEngineStoreItem>(nullptr, sold, &freePack);
    }

    // Frames until the button shows; the seconds from the recharge to then, -1 when it never came.
    float SecondsFromRechargeUntilShown(const courtrover::GameEngineStoreItem& pack,
                                        const engine::RectTransform* button) {
        // -1 stands for "not recharged yet". The frame in which the recharge is first seen sets
        // this to 0, and later frames add to it. If the recharge is seen on frame 10 and the
        // button on frame 12, the result is two frames' time.
        float sinceRecharge = -1;
        // The limit of 300 frames ends the wait when the button never shows. A button that already
        // shows skips the loop, and the result is then -1.
        for (int frame = 0; frame < 300 && !Shown(button); ++frame) {
            harness.Step();
            // Adding comes before the check that starts the count; the other way round, the frame
            // of the recharge would itself be counted and each result would be one frame too long.
            if (sinceRecharge >= 0) sinceRecharge += testkit::EngineHarness::kFrame;
            if (sinceRecharge < 0 && pack.availableInSeconds() <= 0) sinceRecharge = 0;
        }
        // A button that shows before the recharge also gives -1, so the callers' check for at
        // least 0 catches a button that comes too early as well as one that never comes.
        return Shown(button) ? sinceRecharge : -1;
    }

    // Filled by RechargingFreePack and referred to by the item it returns, so a test should work
    // with one such pack at a time.
    courtrover::ShopItemDefinition freePack;
    static std::string TextOf(const engine::Text* label) { return label ? label->GetText() : "<none>"; }

    // Set in SetUp and not owned here: the popup belongs to the scene under the canvas.
    PopupShop* shop = nullptr;
};

// `columns` is the tile count halved and rounded up, as the grid has two rows: 5 tiles need 3
// columns, the last one half filled.
struct ResizeCase {
    int32_t count;
    int32_t columns;
    engine::TextAnchor alignment;
};

class GridWidth : public ShopScreen, public testing::WithParamInterface<ResizeCase> {};

TEST_P(GridWidth, TwoRowsGrowSidewaysAColumnForEveryTwoTiles) {
    const ResizeCase& c = GetParam();
    PanelShop& panel = *shop->_panelDailyDeals;
    const engine::GridLayoutGroup& grid = *panel.gridLayoutGroup;
    // Resize gets the count directly, so no tiles have to exist for the width to be computed.
    panel.Resize(c.count);
    const float columns = static_cast<float>(c.columns);
    // The expected width is built from the grid's own settings, so changed cell sizes do not break
    // the test. Spacing lies between columns only: 3 columns take 3 cells, 2 gaps and the padding
    // of both sides, while 1 column takes no gap at all.
    const float width = grid.CellSize().x * columns + static_cast<float>(grid.Padding().Horizontal()) +
                        grid.Spacing().x * (columns - 1);
    EXPECT_FLOAT_EQ(panel.layoutElement->PreferredWidth(), width);
    EXPECT_EQ(grid.ChildAlignment(), c.alignment);
}

// The pairs 1 and 2, 3 and 4, 5 and 6 each share a width, which pins the rounding. The alignment
// changes between 2 and 3: a single column is centred in the middle, wider grids hang from the
// top.
INSTANTIATE_TEST_SUITE_P(Counts, GridWidth,
                         testing::Values(ResizeCase{1, 1, engine::TextAnchor::MiddleCenter},
                                         ResizeCase{2, 1, engine::TextAnchor::MiddleCenter},
                                         ResizeCase{3, 2, engine::TextAnchor::UpperCenter},
                                         ResizeCase{4, 2, engine::TextAnchor::UpperCenter},
                                         ResizeCase{5, 3, engine::TextAnchor::UpperCenter},
                                         ResizeCase{6, 3, engine::TextAnchor::UpperCenter}),
                         [](const testing::TestParamInfo<ResizeCase>& info) {
                             return "Tiles" + std::to_string(info.param.count);
                         });

TEST_F(ShopScreen, AllDailyDealsBoughtShowWhenNewOnesComeBeforeTheShopExpires) {
    const engine::DateTime now = account->serverTimeUTC();
    // Both offers are listed as redeemed while the shop still has ten minutes to run, so it is the
    // purchases and not the expiry that bring up the expired view. The refresh comes five minutes
    // before the expiry, so a label counting to the wrong one of the two would differ.
    shops->RebuildShops(
        DailyDeals(R"([{"ItemId":"Deal1","UID":"U1"},{"ItemId":"Deal1","UID":"U2"}])",
                   R"("RedeemedItems":["U1","U2"],"ExpireTime":)" + At(now.AddSeconds(600.5)) +
                       R"(,"RefreshTime":)" + At(now.AddSeconds(300.5)) + ","),
        false);
    PanelShop& panel = *shop->_panelDailyDeals;
    panel.UpdateStore();

    EXPECT_TRUE(Shown(panel.panelExpired.Get()));
    EXPECT_FALSE(Shown(panel.content.Get()));
    EXPECT_FALSE(Shown(panel.panelExpire.Get())) << "no countdown once all are bought";
    // No frame passes between UpdateStore and this reading, so the label and the expected text are
    // computed from the same moment.
    const int32_t refresh = shops->Shops->DailyDeals->RefreshTimeRemaining();
    EXPECT_EQ(TextOf(panel.labelRefreshTime.Get()),
              "NEW DEALS AVAILABLE IN\n" +
                  courtrover::GameEngineMisc::SecondsToRemainingTimeStringShort(refresh, "NOW"));
    EXPECT_TRUE(shops->onShopUpdateRequests.empty()) << "the refresh time is known: nothing to ask";
}

TEST_F(ShopScreen, TimeUpWithoutARefreshTimeAsksForOneShopUpdateAtATime) {
    const engine::DateTime now = account->serverTimeUTC();
    // The expiry lies one second in the past and the shop has no RefreshTime, so the panel has
    // nothing to count down to and must ask for an update.
    shops->RebuildShops(
        DailyDeals(R"([{"ItemId":"Deal1","UID":"U1"}])", R"("ExpireTime":)" + At(now.AddSeconds(-1)) + ","),
        false);
    // An exchange is in flight, so the manager holds the requests queued where the test sees them.
    shops->isUpdating = true;
    PanelShop& panel = *shop->_panelDailyDeals;
    panel.UpdateStore();
    EXPECT_EQ(TextOf(panel.labelRefreshTime.Get()), "UPDATING...");
    ASSERT_EQ(shops->onShopUpdateRequests.size(), 1u);

    // The timer ticks every half second, so 2.2 s covers the ticks at 0.5, 1.0, 1.5 and 2.0 and
    // ends well before the fifth.
    harness.Advance(2.2f);
    EXPECT_EQ(shops->onShopUpdateRequests.size(), 1u)
        << "four more timer steps ask for nothing while one runs";

    // The update finishes without bringing a refresh time: the next step asks again, once.
    auto finished = std::move(shops->onShopUpdateRequests);
    // The list is moved out and emptied before the callbacks run, so a request made from within a
    // callback would land in a fresh list instead of changing the one being walked. The explicit
    // clear is needed because a moved-from vector has no specified content.
    shops->onShopUpdateRequests.clear();
    for (auto& done : finished)
        done();
    // Running the callback is what releases the panel for another request. The manager's own
    // `isUpdating` is still set, so the next request stays in the queue and can be counted.
    EXPECT_FALSE(panel.isUpdating);
    // 0.6 s is long enough for one half-second tick wherever in the interval the callbacks ran.
    harness.Advance(0.6f);
    EXPECT_EQ(shops->onShopUpdateRequests.size(), 1u);
}

// The timeline of one notice is full strength from 0 to 2 s, a fade from 2 to 3 s, then hidden.
// The checks sit at 1.9 s and 2.5 s of the first notice, and at 1.9 s and 3.2 s of the second,
// clear of the turning points so that frame rounding does not matter.
TEST_F(ShopScreen, TheNoticeStaysTwoSecondsFadesForOneAndAnotherRestartsIt) {
    PanelShop& panel = *shop->_panelGemPacks;
    engine::CanvasGroup& notice = *panel.panelOutOfCurrency;
    EXPECT_FALSE(notice.Owner().ActiveSelf()) << "hidden on the first frame";
    panel.ShowOutOfCurrency("FIRST");
    EXPECT_EQ(TextOf(panel.labelOufOfCurrency.Get()), "FIRST");

    harness.Advance(1.9f);
    EXPECT_TRUE(notice.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(notice.Alpha(), 1);
    harness.Advance(0.6f);
    // Half way through the fade the alpha should be near 0.5; the wide band leaves room for frame
    // steps and for a curve that is not linear.
    EXPECT_GT(notice.Alpha(), 0.2f);
    EXPECT_LT(notice.Alpha(), 0.8f) << "fading at 2.5 s";

    // The second notice comes in the middle of the first one's fade, so the alpha has to jump back
    // to 1 at once, with no frame between.
    panel.ShowOutOfCurrency("SECOND");
    EXPECT_FLOAT_EQ(notice.Alpha(), 1);
    // By now 4.4 s have passed since the first notice. Had its fade gone on running, it would have
    // hidden the panel at 3 s, so full alpha here proves that the restart cancelled it.
    harness.Advance(1.9f);
    EXPECT_FLOAT_EQ(notice.Alpha(), 1) << "the second notice keeps its full two seconds";
    EXPECT_EQ(TextOf(panel.labelOufOfCurrency.Get()), "SECOND");
    harness.Advance(1.3f);
    EXPECT_FALSE(notice.Owner().ActiveSelf()) << "hidden once faded";
}

// `currency` is both the code sent in the report and the name of the case.
struct RefusalCase {
    const char* currency;
    // The tab brought forward; none for a currency the shop does not sell.
    std::optional<PopupShop::Tab> tab;
};

class Refusals : public ShopScreen, public testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, AShortfallShowsOnItsCurrencysPanelAndIsTakenOnce) {
    const RefusalCase& c = GetParam();
    // The reply is set up before the refusal is shown, so the report finds an answer waiting when
    // it goes out.
    Answer("InsufficientFunds", Reply(engine::Json::object()));
    // The required and the missing amounts differ on purpose: the notice must quote the 120
    // missing, while the report carries both.
    shop->insufficientFunds = courtrover::InsufficientFunds{c.currency, 200, 120};
    shop->ShowInsufficientFunds();
    ASSERT_TRUE(harness.StepUntil([&] { return !Sent("InsufficientFunds").empty(); }, 120));
    // Thirty more frames run after the first report, so a second one sent late would be there to
    // be counted.
    harness.StepFrames(30);
    const auto reports = Sent("InsufficientFunds");
    ASSERT_EQ(reports.size(), 1u) << "reported once, whatever the currency";
    EXPECT_EQ(reports[0]["FunctionArgument"]["InsufficientFunds"],
              (engine::Json{{"currency", c.currency}, {"amountRequired", 200}, {"amountMissing", 120}}));

    // Both sides are optionals. For "SD" this demands that no tab at all has been selected.
    EXPECT_EQ(shop->selectedTab, c.tab);
    EXPECT_FALSE(shop->insufficientFunds) << "presented once";
    // The three panels that can show a currency notice are each checked, so a notice on the wrong
    // panel fails as surely as a missing one.
    for (PopupShop::Tab tab : {PopupShop::Tab::Coins, PopupShop::Tab::Gems, PopupShop::Tab::Tickets}) {
        PanelShop& panel = *shop->PanelOf(tab);
        const bool shown = panel.panelOutOfCurrency->Owner().ActiveSelf();
        // Comparing an empty optional with a tab gives false, so for "SD" all three panels must
        // stay without a notice.
        EXPECT_EQ(shown, c.tab == tab);
        if (!shown) continue;
        EXPECT_TRUE(shop->selectedAnimated);
        // Formatting the amount 0 and cutting off its leading digit leaves whatever the formatter
        // puts after a number, so the expected text follows the account's own currency mark. This
        // needs the formatted text to begin with the single digit "0".
        const std::string icon = account->GetFormattedCurrencyString(c.currency, 0).substr(1);
        EXPECT_EQ(TextOf(panel.labelOufOfCurrency.Get()), "YOU NEED 120 MORE" + icon);
    }
}

// "SD" is the currency without a tab: its shortfall is still reported and still cleared, yet
// nothing is selected and nothing is shown.
INSTANTIATE_TEST_SUITE_P(
    Currencies, Refusals,
    testing::Values(RefusalCase{"CN", PopupShop::Tab::Coins}, RefusalCase{"GM", PopupShop::Tab::Gems},
                    RefusalCase{"RT", PopupShop::Tab::Tickets}, RefusalCase{"SD", std::nullopt}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.currency); });

TEST_F(ShopScreen, OpeningRegistersTheThirteenTabsInOrderAndFallsBackOnCardPacks) {
    // A refusal is planted first, so that finding none after the opening shows that it was dropped
    // and not merely never set.
    shop->insufficientFunds = courtrover::InsufficientFunds{"GM", 10, 5};
    shop->OnMenuOpening();
    EXPECT_FALSE(shop->insufficientFunds) << "an opening starts without a waiting refusal";
    const auto& registered = shop->_tabLayoutGroup->tabLayoutButtons;
    // The count has to match before the loop, which indexes the registered buttons up to
    // kTabCount.
    ASSERT_EQ(registered.size(), PopupShop::kTabCount);
    // A Tab value doubles as an index: `tabs[i]`, the i-th registered button and the button of
    // that tab's panel must be one and the same object. Inserting a tab in one of these places
    // alone breaks the match from there on.
    for (size_t i = 0; i < PopupShop::kTabCount; ++i) {
        EXPECT_EQ(registered[i].Get(), shop->tabs[i].Get()) << "tab " << i;
        EXPECT_EQ(shop->PanelOf(static_cast<PopupShop::Tab>(i))->tabLayoutButton.Get(), shop->tabs[i].Get());
    }
    // The default tab is checked only after OnMenuOpen, the second half of an opening; the tabs
    // were registered in the first half, OnMenuOpening.
    shop->OnMenuOpen();
    EXPECT_EQ(shop->lastSelectedTabLayoutEntry.Get(), shop->TabOf(PopupShop::Tab::CardPacks))
        << "no promotion, legendary or player deal shows";
    shop->OnMenuClosing();
}

// Selecting a tab whose panel is hidden still selects and remembers it; the next opening then finds its
// panel gone and falls back on card packs.
TEST_F(ShopScreen, AHiddenTabIsSelectedAndRememberedAndTheOpeningFallsBackFromIt) {
    shop->OnMenuOpening();
    shop->OnMenuOpen();
    courtrover::GameEngineTabLayoutButton* hidden = shop->TabOf(PopupShop::Tab::PiggyBank);
    ASSERT_TRUE(hidden);
    hidden->Owner().SetActive(false);
    shop->Select(PopupShop::Tab::PiggyBank, false);
    EXPECT_EQ(shop->lastSelectedTabLayoutEntry.Get(), hidden);
    EXPECT_EQ(shop->selectedTab, PopupShop::Tab::PiggyBank);
    // Selecting does not reject the hidden tab, so the fallback can be seen only through a
    // complete close and reopen. The remembered entry survives the closing and is replaced during
    // the opening.
    shop->OnMenuClosing();
    shop->OnMenuOpening();
    shop->OnMenuOpen();
    EXPECT_EQ(shop->lastSelectedTabLayoutEntry.Get(), shop->TabOf(PopupShop::Tab::CardPacks));
    shop->OnMenuClosing();
}

TEST_F(ShopScreen, AFreePackRechargingShowsItsCountdownIgnoresPressesAndOffersTheVideoOnceRecharged) {
    // 65.5 s reads as 65 whole seconds, "1M, 5S". The half second keeps the text steady if a
    // little time passes before the label is filled.
    const auto storeItem = RechargingFreePack(65.5);

    engine::SceneObject& made =
        engine::Instantiate(*engine::Templates::Find(courtrover::kPanelShopCardPackTemplate),
                            &shop->_panelCardPacks->content->Owner().GetTransform());
    auto& tile = *made.GetComponent<courtrover::PanelShopCardPack>();
    int presses = 0;
    tile.onPurchase = [&presses] { ++presses; };
    // SetStoreItem has to set the buttons and the countdown itself: the checks that follow run
    // before the next frame.
    tile.SetStoreItem(storeItem);

    EXPECT_TRUE(Shown(tile.buttonRefresh.Get()));
    EXPECT_FALSE(Shown(tile.buttonWatchVideo.Get()));
    EXPECT_EQ(TextOf(tile.labelRefresh.Get()), "NEXT IN 1M, 5S");
    // The click handler is called directly, past any hidden button, so it is the tile itself that
    // must turn the press down.
    tile.OnClicked();
    EXPECT_EQ(presses, 0) << "a recharging pack takes no press";

    // 63 of the 65.5 seconds pass in one go, which leaves about 2.5 s to be stepped frame by
    // frame, where the moment of the change can be timed.
    harness.Advance(63.0f);
    EXPECT_TRUE(Shown(tile.buttonRefresh.Get())) << "not yet recharged";
    // The video button is back at most half a second (and a frame) after the currency has recharged.
    const float late = SecondsFromRechargeUntilShown(*storeItem, tile.buttonWatchVideo.Get());
    EXPECT_GE(late, 0);
    EXPECT_LE(late, courtrover::PanelShopCardPack::kRefreshSeconds + testkit::EngineHarness::kFrame);
    EXPECT_FALSE(Shown(tile.buttonRefresh.Get()));
    // This is the same call as before the recharge; it now gets through, which shows that the tile
    // asks for the pack's state at each press.
    tile.OnClicked();
    EXPECT_EQ(presses, 1);
}

// A row of pack tiles wobbles its pictures one after another: each tile plays the wobble from the offset
// its panel gives it, and the picture squashes as it plays.
TEST_F(ShopScreen, PackTilesWobbleTheirPicturesFromTheirOffsets) {
    std::vector<courtrover::PanelShopCardPack*> tiles;
    for (int i = 0; i < 2; ++i)
        tiles.push_back(engine::Instantiate(*engine::Templates::Find(courtrover::kPanelShopCardPackTemplate),
                                            &shop->_panelCardPacks->content->Owner().GetTransform())
                            .GetComponent<courtrover::PanelShopCardPack>());
    // The offsets are set before the first frame is stepped, so both wobbles start in that same
    // frame and stay a fixed distance apart.
    tiles[0]->SetAnimationOffset(0.25f);
    tiles[1]->SetAnimationOffset(0);
    harness.Step();
    std::vector<float> times;
    for (courtrover::PanelShopCardPack* tile : tiles) {
        ASSERT_TRUE(tile->animatorCardPackImage);
        const engine::AnimatorStateInfo playing = tile->animatorCardPackImage->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(playing.IsName(courtrover::PanelShopCardPack::kWobbleState));
        times.push_back(playing.normalizedTime);
    }
    // Normalised time counts in lengths of the state, so 0.25 is a quarter of the wobble.
    // Subtracting the two removes the time both have played since the start.
    EXPECT_NEAR(times[0] - times[1], 0.25f, 0.01f);
    // The starting values lie outside the range a scale near 1 can reach, so the first frame
    // replaces both.
    float widest = 0, narrowest = 2;
    for (int frame = 0; frame < 150; ++frame) {
        harness.Step();
        // The tile without an offset is followed, and the scale is read from the picture's own
        // transform, not from the tile's.
        const float width = tiles[1]->imageCardPack->GetTransform().LocalScale().x;
        widest = std::max(widest, width);
        narrowest = std::min(narrowest, width);
    }
    // The picture must pass 1 by more than 3 percent in both directions, so an animation that
    // plays but does not move the scale fails, and so does one that only grows or only shrinks.
    EXPECT_GT(widest, 1.03f);
    EXPECT_LT(narrowest, 0.97f);
}

TEST_F(ShopScreen, ThePackDetailsShowTheTilesTextsAndBuyOnlyOnceTheFreePackHasRecharged) {
    engine::SceneObject& canvas = courtrover::LayoutBuilder::BuildScreenCanvas("Details", 1);
    auto& details = courtrover::LayoutBuilder::Build<courtrover::PopupCardPackDetails>(canvas.GetTransform());
    details.Owner().SetActive(true);
    const auto storeItem = RechargingFreePack(65.5);
    int purchases = 0;
    // The popup gets finished texts and copies them to its labels; it does not compute them from
    // the pack. The empty player-cards hint must hide the frame around it as well.
    details.Set({.StoreItem = storeItem,
                 .CardPackSprite = nullptr,
                 .Header = "GOLD PACK",
                 .Tier = "TIER 3",
                 .TotalCardsHint = "CARDS: X15",
                 .CurrencyHint = "AT LEAST 500",
                 .PlayerCardsHint = "",
                 .OnPurchase = [&purchases] { ++purchases; }});

    EXPECT_EQ(TextOf(details._labelHeader.Get()), "GOLD PACK");
    EXPECT_EQ(TextOf(details._labelCards.Get()), "CARDS: X15");
    EXPECT_EQ(TextOf(details._labelPrizes.Get()), "AT LEAST 500");
    EXPECT_FALSE(details._panelHint->ActiveSelf()) << "no player-cards hint, no frame";
    EXPECT_TRUE(Shown(details._buttonRefresh.Get()));
    EXPECT_EQ(TextOf(details._labelRefresh.Get()), "NEXT IN 1M, 5S");
    // As on the tile, the handler itself must hold the purchase back, since the call does not go
    // through a button.
    details.OnPurchaseClicked();
    EXPECT_EQ(purchases, 0) << "a recharging pack is not bought";

    // The popup refreshes on its own interval, so it is timed in the same way as the tile but
    // against its own kRefreshSeconds.
    harness.Advance(63.0f);
    const float late = SecondsFromRechargeUntilShown(*storeItem, details._buttonWatchVideo.Get());
    EXPECT_GE(late, 0);
    EXPECT_LE(late, courtrover::PopupCardPackDetails::kRefreshSeconds + testkit::EngineHarness::kFrame);
    details.OnPurchaseClicked();
    EXPECT_EQ(purchases, 1);
}

// The two offers name each other as incompatible, so exactly one may show. Which one follows from
// the order of `nodes`: the first is judged while the second is still active and hides, then the
// second is judged with the first gone and stays. Judging both against the state before the pass
// would hide both.
TEST_F(ShopScreen, TwoTicketOffersExcludingEachOtherLeaveTheLaterInStoreOrder) {
    courtrover::PanelShopTickets& panel = *shop->_panelTickets;
    courtrover::ShopItemDefinition first, second;
    first.itemID = "Tickets5";
    second.itemID = "Tickets10";
    // Builds an offer for 10 gems that lists one other offer as incompatible. The definition is
    // passed by reference and its address kept in the item, so it must outlive the use of that
    // item; a temporary would not do.
    const auto offer = [](const char* id, const char* excludes, courtrover::ShopItemDefinition& definition) {
        playfab::StoreItem sold;
        sold.ItemId = id;
        sold.VirtualCurrencyPrices.emplace();
        sold.VirtualCurrencyPrices->insert_or_assign("GM", 10);
        sold.CustomData = engine::Json{{"IncompatibleItems", {excludes}}};
        return std::make_shared<courtrover::GameEngineStoreItem>(nullptr, sold, &definition);
    };
    // The tiles are put into `nodes` by hand, in store order, so the pass over them can be tested
    // without a store or a shop update.
    for (auto sold : {offer("Tickets5", "Tickets10", first), offer("Tickets10", "Tickets5", second)}) {
        engine::SceneObject& made =
            engine::Instantiate(*engine::Templates::Find(courtrover::kShopNodeTicketsTemplate),
                                &panel.content->Owner().GetTransform());
        auto* tile = made.GetComponent<courtrover::PanelShopNodeTickets>();
        ASSERT_TRUE(tile);
        tile->SetStoreItem(sold);
        panel.nodes.emplace_back(tile);
    }
    // 1 is a marker that no real grid width equals; any other value afterwards shows that
    // UpdateItems resized the grid.
    panel.layoutElement->SetPreferredWidth(1);

    panel.UpdateItems(false);
    EXPECT_FALSE(panel.nodes[0]->Owner().ActiveSelf()) << "hidden while the second still showed";
    EXPECT_TRUE(panel.nodes[1]->Owner().ActiveSelf()) << "shown, the first being hidden by then";
    EXPECT_EQ(panel.GetCountActiveItems(), 1);
    // With `true` the search passes over hidden tiles: the first offer is still in `nodes`, yet it
    // is not found.
    EXPECT_EQ(panel.GetNode("Tickets5", true), nullptr);
    EXPECT_EQ(panel.GetNode("Tickets10", true), panel.nodes[1].Get());
    EXPECT_NE(panel.layoutElement->PreferredWidth(), 1) << "the count changed: the grid was resized";
}

// `cards` and `players` are the finished texts, while coins and gems are plain amounts after
// scaling, from which the test builds the currency line.
struct HintCase {
    const char* name;
    const char* details;
    const char* superType;
    const char* cards;
    // Coins and gems at least; 0 for none.
    int32_t coins;
    int32_t gems;
    const char* players;
};

class DetailsHints : public ShopScreen, public testing::WithParamInterface<HintCase> {};

TEST_P(DetailsHints, ThePackDetailsTellTheGuaranteesScaledByTheBox) {
    const HintCase& c = GetParam();
    const auto data = engine::FromJsonText<courtrover::CardPackData>(c.details);
    ASSERT_TRUE(data);
    EXPECT_EQ(courtrover::PanelShopCardPack::TotalCardsHint(*data, c.superType), c.cards);
    // The amounts are formatted by the account, as in the refusal test, so the expected line does
    // not spell out a currency mark.
    const auto atLeast = [this](const char* currency, int32_t amount) {
        return "AT LEAST " + account->GetFormattedCurrencyString(currency, amount);
    };
    // Coins come before gems when both are guaranteed, and each part repeats "AT LEAST". With
    // neither there is a text of its own rather than an empty line.
    const std::string currencies = c.coins && c.gems ? atLeast("CN", c.coins) + ", " + atLeast("GM", c.gems)
                                   : c.coins         ? atLeast("CN", c.coins)
                                   : c.gems          ? atLeast("GM", c.gems)
                                                     : "NO COINS OR GEMS";
    EXPECT_EQ(courtrover::PanelShopCardPack::CurrencyHint(*data, c.superType), currencies);
    EXPECT_EQ(courtrover::PanelShopCardPack::PlayerCardsHint(*data, c.superType), c.players);
}

// Two epic cards are guaranteed but no rare one, and the expected player hint is empty: a rare
// count of 0 suppresses the whole hint. Min and Max differ, so it shows that the texts quote the
// minimum.
constexpr const char* kGold =
    R"({"SubType":"Gold","TotalCards":5,"GuaranteedPrizes":{"RarePlayerCards":0,"EpicPlayerCards":2},
        "Currencies":[{"Currency":"CN","Min":500,"Max":900},{"Currency":"GM","Min":20,"Max":40}]})";

// The super type multiplies every guarantee: MegaBox by 3 (5 cards become 15, 500 coins 1500, 20
// gems 60), UltraBox by 6 (5 cards become 30, 100 coins 600, 1 rare card 6). Two rows of one
// currency are not added up: gems of 5 and then 8 give 8, not 13. The last case has neither prizes
// nor currencies and still yields a card count.
INSTANTIATE_TEST_SUITE_P(
    Packs, DetailsHints,
    testing::Values(HintCase{"CoinsAndGemsNoRareNoHint", kGold, "", "CARDS: X5", 500, 20, ""},
                    HintCase{"AMegaBoxTripled", kGold, "MegaBox", "CARDS: X15", 1500, 60, ""},
                    HintCase{"AnUltraBoxSixTimes",
                             R"({"TotalCards":5,"GuaranteedPrizes":{"RarePlayerCards":1,"EpicPlayerCards":1,
                     "MythicalPlayerCards":1},"Currencies":[{"Currency":"CN","Min":100}]})",
                             "UltraBox", "CARDS: X30", 600, 0,
                             "GUARANTEED CARDS: 6 RARE, 6 EPIC, 6 MYTHICAL"},
                    HintCase{"GemsOnlyTheLaterRowWins",
                             R"({"TotalCards":3,"GuaranteedPrizes":{"RarePlayerCards":2},
                     "Currencies":[{"Currency":"GM","Min":5},{"Currency":"GM","Min":8}]})",
                             "", "CARDS: X3", 0, 8, "GUARANTEED CARDS: 2 RARE"},
                    HintCase{"Neither", R"({"TotalCards":1})", "", "CARDS: X1", 0, 0, ""}),
    [](const testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

// Here `name` is the store item's name, an input of the check, and not a label for the case; these
// cases therefore run under their index.
struct NameCase {
    const char* name;
    const char* text;
    bool holds;
};

// Needs no shop or account, as NameHolds is called on the class with two plain texts.
class LegendaryDealNames : public testing::TestWithParam<NameCase> {};

// The store item's name must hold the tier and the card amount as whole words.
TEST_P(LegendaryDealNames, TierAndAmountMatchWholeWords) {
    const NameCase& c = GetParam();
    EXPECT_EQ(courtrover::PanelShopLegendaryDailyDeal::NameHolds(c.name, c.text), c.holds)
        << "\"" << c.text << "\" in \"" << c.name << "\"";
}

// "Tier 1" in "Tier 12" is followed by another digit and does not count, and neither does "Tier 1"
// right after the X. In "Legendary Tier 12, Tier 1" the first hit fails and the second holds, so
// the search has to go on after a failed hit. The start and the end of the name both count as word
// borders.
INSTANTIATE_TEST_SUITE_P(Names, LegendaryDealNames,
                         testing::Values(NameCase{"Legendary Tier 1 Amount 5", "Tier 1", true},
                                         NameCase{"Legendary Tier 1 Amount 5", "Amount 5", true},
                                         NameCase{"Legendary Tier 12 Amount 5", "Tier 1", false},
                                         NameCase{"Legendary Tier 1 Amount 50", "Amount 5", false},
                                         NameCase{"Legendary Tier 12, Tier 1", "Tier 1", true},
                                         NameCase{"Tier 1", "Tier 1", true},
                                         NameCase{"XTier 1 Amount 5", "Tier 1", false},
                                         NameCase{"Legendary Amount 5", "Tier 1", false}));

}  // namespace
}  // namespace shoptest
