// The promotion popup of the menu scene, driven by taps on the engine clock: its pages and their marks, the
// layout each page takes and where its cards go, the countdown that takes an expired page away, the reports
// of pages seen and the close that waits for them behind "UPDATING", a free offer redeemed once, and the
// last limited offer bought taking its page away.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "account/GameEngineCache.h"
#include "account/GameEngineItemDefinition.h"
#include "account/Items.h"
#include "collection/PromotionManager.h"
#include "collection/PromotionPictures.h"
#include "collection/screens/PopupPromotion.h"
#include "debug/screens/PromotionDebugView.h"
#include "engine/core/Transform.h"
#include "engine/data/JsonMapping.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "kit/BuildTypeForTheTest.h"
#include "kit/TestFilesFolder.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/GameEngineSpinnerPanel.h"

namespace {

using courtrover::GameEngineMenu;
using courtrover::PopupPromotion;
using courtrover::PopupPromotionNode;
using courtrover::PromotionCardArea;
using courtrover::PromotionItem;
using courtrover::PromotionItemKind;
using engine::Json;

// A test builds its promotions with Offer and Promotion, gives them to the manager with Hold,
// queues the server's replies with Answer and only then calls Open. The order matters: Open
// asserts that the manager already knows the store, and the first page sends its report while the
// popup opens, so its reply has to be waiting by then.
class PromotionPopup : public hubtest::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only, so without this check
        // the next line would go on to use a manager that may not be there.
        if (HasFatalFailure()) return;
        popup = manager->PopupPromotion.Get();
        ASSERT_NE(popup, nullptr);
        account->didReceiveCatalog = true;
        promotions = courtrover::PromotionManager::Instance();
    }

    // Times are taken from the account's server clock, not the machine's, so an offset such as
    // At(3) is measured on the clock that the test steps forward.
    std::string At(double seconds) const {
        return account->serverTimeUTC().AddSeconds(seconds).ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
    }
    // An offer of a pack of that many cards (coins), for gems.
    static Json Offer(const std::string& uid, int cards,
                      const Json& price = {{"Currency", "GM"}, {"Amount", 60}}) {
        Json content = Json::array();
        // Amounts rise by card, 100, 200, 300 and so on, so no two cards of a pack are alike.
        for (int i = 0; i < cards; ++i)
            content.push_back({{"Type", "Currency"}, {"Currency", "CN"}, {"Amount", 100 * (i + 1)}});
        // The UID and the ItemId differ on purpose: uid "A1" gives ItemId "Promo_A1". A purchase
        // reply names the ItemId, while a promotion's RedeemedItems lists the UID.
        return {{"UID", uid},
                {"ItemId", "Promo_" + uid},
                {"Price", price},
                {"CustomData", {{"CardPack", {{"Content", content}}}}}};
    }
    // A promotion of the layout, its picture on disk already, its offers known to the catalog.
    Json Promotion(const std::string& store, const std::string& layout, std::vector<Json> items,
                   int order = 0) {
        // The address is derived from the store, so each promotion has a picture of its own and
        // the same store finds the same one again.
        const std::string url = "https://cdn.test/" + store + ".png";
        courtrover::testing_promotions::PutPopupPictureOnDisk(url);
        for (const Json& item : items) {
            const std::string id = item["ItemId"];
            // A test may build the same offer twice, as the first popup test does with "A1", so an
            // item that is already defined is left as it is.
            if (courtrover::Items::Instance()->GetItemDefinitionByID(id)) continue;
            auto definition = std::make_shared<courtrover::GameEngineItemDefinition>();
            definition->itemID = id;
            courtrover::Items::Instance()->AddItem(definition);
        }
        // Name is the store with "Name" in front, which lets a test tell which of the two the
        // popup used: store "PromoA" becomes the page PopupPromotionNode_NamePromoA. The hour of
        // ExpireTime outlasts the tests; one that needs an expiry overwrites the field before
        // Hold.
        return {{"Store", store},
                {"Name", "Name" + store},
                {"ExpireTime", At(3600)},
                {"Items", items},
                {"CustomData",
                 {{"UrlPromotion", url},
                  {"Template", layout},
                  {"OrderPopup", order},
                  {"Header", "OFFER " + store}}}};
    }
    // The list goes through the JSON mapping instead of being built as objects, so the field names
    // used in Promotion must match what the mapping reads.
    void Hold(const std::vector<Json>& list) {
        Json record = {{"PromotionsActive", list}};
        promotions->UpdatePromotions(engine::FromJson<courtrover::Promotions>(record));
        harness.StepFrames(3);
    }
    // Opened from the hub's badge on that promotion, every page's picture read.
    void Open(const std::string& store) {
        // An ASSERT inside a helper leaves only that helper, hence this wrapper here and around
        // the calls of Open in the tests.
        ASSERT_NO_FATAL_FAILURE(OpenHub());
        const courtrover::Promotion* shown = promotions->GetPromotionWithStore(store);
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(shown->IsReadyForPurchase());
        manager->ShowPromotion(*shown, courtrover::PromotionContext::MainMenu,
                               courtrover::PromotionImpression::Click, {});
        ASSERT_TRUE(harness.StepUntil([&] { return popup->menuState == GameEngineMenu::MenuState::Opened; }));
        // Opened is reached before every page has its picture, since the pages beside the opener's
        // read theirs one a frame. Ten frames are enough for the five pages of the largest test
        // that uses Open.
        harness.StepFrames(10);
    }
    // A missing path is recorded as a failure and the popup's own transform is returned, so the
    // caller still gets a valid reference. ASSERT can't be used here because it needs a function
    // returning void.
    engine::Transform& Find(const std::string& path) const {
        engine::Transform* found = popup->GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found ? *found : popup->GetTransform();
    }
    void Click(engine::Transform& control) { ASSERT_TRUE(engine::EventSystem::Click(control.Owner())); }
    std::vector<std::string> PageNames() const {
        std::vector<std::string> names;
        for (const auto& page : popup->pages)
            names.push_back(page->Owner().Name());
        return names;
    }
    // Needs a page whose template has been set, so call it only once the popup has its pages.
    PromotionItem& ItemOf(PopupPromotionNode& page, size_t index) {
        return *page._promotionTemplate->_items.at(index);
    }
    // The cards shown in each of the offer's areas: left, top, middle, bottom.
    static std::vector<int> CardsByArea(const PromotionItem& item) {
        // Cards are counted by their own active flag, which a hidden parent doesn't change. Two
        // active cards under a hidden area therefore give -2, which exposes cards placed where
        // nobody sees them. An area without active cards gives 0 whether it is shown or hidden.
        std::vector<int> counts;
        for (const auto& area : item._areas) {
            int shown = 0;
            for (int i = 0; i < area->ChildCount(); ++i)
                shown += area->GetChild(i)->Owner().ActiveSelf() ? 1 : 0;
            counts.push_back(area->Owner().ActiveSelf() ? shown : -shown);
        }
        return counts;
    }
    // Counts every request since the transport was last cleared, earlier openings of the popup
    // included. The slash makes the whole last part of the address match, so a longer name with
    // the same ending isn't counted.
    size_t Sent(const std::string& function) const {
        size_t count = 0;
        for (const engine::HttpRequest& request : transport->Requests())
            count += request.url.ends_with("/" + function) ? 1 : 0;
        return count;
    }
    // Gives an empty string while there is no spinner, so a comparison with "UPDATING" fails
    // cleanly instead of following a null pointer.
    std::string SpinnerText() const {
        return popup->spinnerCanvas && popup->spinnerCanvas->spinnerPanel
                   ? popup->spinnerCanvas->spinnerPanel->labelText->GetText()
                   : std::string();
    }
    // True as soon as the popup has left Opened, and also before it was ever opened. A test that
    // needs the close to be finished waits for MenuState::Closed instead.
    bool Closed() const { return popup->menuState != GameEngineMenu::MenuState::Opened; }

    // As a member it is constructed before SetUp runs and destroyed after TearDown, so it spans
    // the whole test.
    testkit::TestFilesFolder files{"promotion-popup"};
    // Borrowed from the menu manager in SetUp and never deleted here; the same goes for the
    // promotions pointer below.
    PopupPromotion* popup = nullptr;
    courtrover::PromotionManager* promotions = nullptr;
};

TEST(PromotionCards, EachKindPlacesItsCardsByItsTable) {
    using A = PromotionCardArea;
    // areas[i] is the area of card i, so the order within a row counts as well as the totals.
    // SingleDetailed with 6 cards puts the first on the left and then alternates top and bottom:
    // one left, three top, two bottom.
    struct Case {
        PromotionItemKind kind;
        int cards;
        std::vector<A> areas;
    };
    const Case cases[] = {
        {PromotionItemKind::DoubleVertical, 6, {A::Top, A::Top, A::Middle, A::Middle, A::Bottom, A::Bottom}},
        {PromotionItemKind::DoubleVertical, 5, {A::Top, A::Top, A::Middle, A::Middle, A::Bottom}},
        {PromotionItemKind::DoubleVertical, 4, {A::Top, A::Middle, A::Middle, A::Bottom}},
        {PromotionItemKind::DoubleVertical, 3, {A::Top, A::Middle, A::Middle}},
        {PromotionItemKind::DoubleVertical, 2, {A::Top, A::Middle}},
        {PromotionItemKind::DoubleVertical, 1, {A::Top}},
        {PromotionItemKind::SingleDetailed, 4, {A::Left, A::Top, A::Top, A::Top}},
        {PromotionItemKind::SingleDetailed, 6, {A::Left, A::Top, A::Bottom, A::Top, A::Bottom, A::Top}},
        {PromotionItemKind::DoubleHorizontal, 3, {A::Top, A::Bottom, A::Top}},
        {PromotionItemKind::DoubleHorizontalDetailed, 3, {A::Bottom, A::Top, A::Bottom}},
    };
    // All rows share one assertion, so the message adds the kind and the number of cards to tell
    // which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(courtrover::PromotionCardPlacement(c.kind, c.cards), c.areas)
            << static_cast<int>(c.kind) << " with " << c.cards;
}

TEST_F(PromotionPopup, OnePageShowsNoArrowsAndSeveralPagesAreNamedOrderedAndReportedOnceEach) {
    Hold({Promotion("PromoA", "Single", {Offer("A1", 2)})});
    Answer("PromotionPopup", Json{{"PromotionPopup", Json::object()}});
    ASSERT_NO_FATAL_FAILURE(Open("PromoA"));
    EXPECT_EQ(PageNames(), std::vector<std::string>{"PopupPromotionNode_NamePromoA"});
    EXPECT_FALSE(popup->buttonNext->Owner().ActiveInHierarchy());
    EXPECT_FALSE(popup->buttonPrev->Owner().ActiveInHierarchy());
    EXPECT_NE(popup->transformPagination->Find("Toggle_NamePromoA"), nullptr);
    EXPECT_EQ(Sent("PromotionPopup"), 1u) << "the initial page is reported as it opens";
    Click(Find("ScrollRect/PopupPromotionNode_NamePromoA/ButtonClose"));
    ASSERT_TRUE(harness.StepUntil([&] { return Closed(); }, 300));

    for (int i = 0; i < 3; ++i)
        Answer("PromotionPopup", Json{{"PromotionPopup", Json::object()}});
    // The list is given as C, A, B with orders 30, 10, 20, so the expected A, B, C can only come
    // from sorting by OrderPopup, not from the order of arrival.
    Hold({Promotion("PromoC", "Single", {Offer("C1", 1)}, 30),
          Promotion("PromoA", "Single", {Offer("A1", 1)}, 10),
          Promotion("PromoB", "Single", {Offer("B1", 1)}, 20)});
    ASSERT_NO_FATAL_FAILURE(Open("PromoB"));
    EXPECT_EQ(PageNames(),
              (std::vector<std::string>{"PopupPromotionNode_NamePromoA", "PopupPromotionNode_NamePromoB",
                                        "PopupPromotionNode_NamePromoC"}));
    EXPECT_TRUE(popup->buttonNext->Owner().ActiveInHierarchy());
    EXPECT_EQ(popup->CurrentNode()->_promotion->Store, "PromoB") << "the opener's promotion is shown first";
    // One report is left over from the first opening and one is for PromoB, the page shown first
    // now.
    EXPECT_EQ(Sent("PromotionPopup"), 2u);
    // The presses walk from B to C, back over B to A, and on to B again. C and A are each shown
    // once and B three times.
    Click(popup->buttonNext->GetTransform());
    EXPECT_EQ(popup->CurrentNode()->_promotion->Store, "PromoC");
    Click(popup->buttonPrev->GetTransform());
    Click(popup->buttonPrev->GetTransform());
    EXPECT_EQ(popup->CurrentNode()->_promotion->Store, "PromoA");
    Click(popup->buttonNext->GetTransform());
    // Leaves time for a surplus report to go out before counting. The 4 is one from the first
    // opening plus one each for A, B and C; PromoA counts again because it is a new opening.
    harness.StepFrames(30);
    EXPECT_EQ(Sent("PromotionPopup"), 4u) << "each page once, however often it is shown";
}

TEST_F(PromotionPopup, APageNamesItsStoreAndPromotionForTestersOutsideProductionOnly) {
    for (const auto build : {testkit::BuildTypeForTheTest::BuildType::Staging,
                             testkit::BuildTypeForTheTest::BuildType::Production}) {
        // Lives until the end of the loop body, so the build type holds from before the popup
        // opens until after it has closed.
        const testkit::BuildTypeForTheTest type(build);
        const bool shown = build != testkit::BuildTypeForTheTest::BuildType::Production;
        Hold({Promotion("PromoA", "Single", {Offer("A1", 1)})});
        Answer("PromotionPopup", Json{{"PromotionPopup", Json::object()}});
        ASSERT_NO_FATAL_FAILURE(Open("PromoA"));
        const PopupPromotionNode& page = *popup->CurrentNode();
        ASSERT_NE(page._debugView, nullptr);
        ASSERT_NE(page._debugView->canvas, nullptr);
        EXPECT_EQ(page._debugView->canvas->Enabled(), shown) << shown;
        // The text is expected in both builds; only the canvas that draws it is switched off in
        // Production.
        EXPECT_EQ(page._debugView->text->GetText(), "PromoA\nNamePromoA");
        Click(Find("ScrollRect/PopupPromotionNode_NamePromoA/ButtonClose"));
        ASSERT_TRUE(harness.StepUntil([&] { return Closed(); }, 300));
        // Closed() already holds when the popup leaves Opened, so some frames pass before the next
        // round opens it again.
        harness.StepFrames(10);
    }
}

TEST_F(PromotionPopup, PagesBesideTheOpenersReadTheirPicturesFromDiskOneAFrameAlsoAfterAnEarlyClose) {
    serveFilesFromDisk = true;
    Hold({Promotion("PromoA", "Single", {Offer("A1", 1)}, 1),
          Promotion("PromoB", "Single", {Offer("B1", 1)}, 2),
          Promotion("PromoC", "Single", {Offer("C1", 1)}, 3),
          Promotion("PromoD", "Single", {Offer("D1", 1)}, 4)});
    // Two openings of four pages can send at most eight reports, so no report is left without a
    // reply.
    for (int i = 0; i < 8; ++i)
        Answer("PromotionPopup", Json{{"PromotionPopup", Json::object()}});
    const auto pictured = [&] {
        int count = 0;
        for (const auto& page : popup->pages)
            count += page->_promotionTemplate->_background->GetTexture() ? 1 : 0;
        return count;
    };
    const auto diskReads = [&] {
        int count = 0;
        for (const engine::HttpRequest& request : transport->Requests())
            count += request.url.starts_with("file://") ? 1 : 0;
        return count;
    };
    // Unlike Open, this returns as soon as the four pages exist and adds no frames, so the test
    // can watch the reads while they are still under way.
    const auto show = [&] {
        manager->ShowPromotion(*promotions->GetPromotionWithStore("PromoB"),
                               courtrover::PromotionContext::MainMenu, courtrover::PromotionImpression::Click,
                               {});
        ASSERT_TRUE(harness.StepUntil([&] { return popup->pages.size() == 4u; }));
    };
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    // Closed while reads still wait: they are dropped, and the next opening reads from the start.
    ASSERT_NO_FATAL_FAILURE(show());
    // With fewer than three of four pictures read, at least two are outstanding, so the close
    // really does interrupt waiting reads.
    ASSERT_LT(pictured(), 3);
    popup->PopMenu();
    ASSERT_TRUE(
        harness.StepUntil([&] { return popup->menuState == GameEngineMenu::MenuState::Closed; }, 300));
    EXPECT_TRUE(popup->pages.empty());
    Settle();
    // Drops the requests of the first opening, so that diskReads counts only the second.
    transport->ClearRequests();
    ASSERT_NO_FATAL_FAILURE(show());
    EXPECT_EQ(pictured(), 1) << "the opener's page reads its own picture at once";
    int before = pictured();
    // The limit of 20 frames ends the loop if a read never finishes; the check for 4 after it then
    // fails instead of the test hanging.
    for (int frame = 0; frame < 20 && pictured() < 4; ++frame) {
        EXPECT_LE(diskReads(), before) << "one read waits while another runs";
        harness.StepFrames(1);
        EXPECT_LE(pictured(), before + 1) << "at most one decode a frame";
        before = pictured();
    }
    EXPECT_EQ(pictured(), 4);
    EXPECT_EQ(diskReads(), 3) << "the other pages read the disk, none downloads";
}

TEST_F(PromotionPopup, EachPageTakesItsLayoutAndPlacesItsCards) {
    Hold({Promotion("PromoV", "DoubleVertical", {Offer("V1", 5), Offer("V2", 3)}, 1),
          Promotion("PromoD", "SingleDetailed", {Offer("D1", 4)}, 2),
          Promotion("PromoE", "SingleDetailed", {Offer("E1", 6)}, 3),
          Promotion("PromoU", "NoSuchLayout", {Offer("U1", 2)}, 4),
          Promotion("PromoFew", "DoubleVertical", {Offer("F1", 2)}, 5)});
    for (int i = 0; i < 5; ++i)
        Answer("PromotionPopup", Json{{"PromotionPopup", Json::object()}});
    ASSERT_NO_FATAL_FAILURE(Open("PromoV"));
    ASSERT_EQ(popup->pages.size(), 5u);
    PopupPromotionNode& vertical = *popup->pages[0];
    EXPECT_EQ(vertical._promotionTemplate->_templateType, courtrover::PromotionTemplateType::DoubleVertical);
    EXPECT_TRUE(vertical._promotionTemplate->Owner().ActiveSelf()) << "shown once its picture was read";
    EXPECT_FALSE(vertical._panelSpinner->ActiveSelf());
    // Left, top, middle, bottom; a negative count is an area left hidden.
    EXPECT_EQ(CardsByArea(ItemOf(vertical, 0)), (std::vector<int>{0, 2, 2, 1}));
    // Three cards go top, middle, middle, so the bottom area stays empty.
    EXPECT_EQ(CardsByArea(ItemOf(vertical, 1)), (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(ItemOf(vertical, 0)._buttonPurchase->labelPrice->GetText(), "60<sprite name=\"gem\">");

    // Two presses lead from pages[0] past pages[1] to pages[2], the two SingleDetailed pages
    // checked next.
    Click(popup->buttonNext->GetTransform());
    Click(popup->buttonNext->GetTransform());
    harness.StepFrames(10);
    // Four cards fill the left and three top places and none at the bottom; the six of the next
    // page add two there, as in the placement table.
    EXPECT_EQ(CardsByArea(ItemOf(*popup->pages[1], 0)), (std::vector<int>{1, 3, 0, 0}));
    EXPECT_EQ(CardsByArea(ItemOf(*popup->pages[2], 0)), (std::vector<int>{1, 3, 0, 2}));
    EXPECT_EQ(popup->pages[3]->_promotionTemplate->_templateType, courtrover::PromotionTemplateType::Single)
        << "an unknown layout name takes the first layout";
    PopupPromotionNode& few = *popup->pages[4];
    EXPECT_FALSE(ItemOf(few, 0).Owner().ActiveSelf()) << "a layout of two offers with one shows no offer";
    EXPECT_EQ(few._promotionTemplate->_labelHeader->GetText(), "OFFER PromoFew");
}

TEST_F(PromotionPopup, APageWhoseTimeRunsOutLeavesAndTheLastOneClosesThePopup) {
    Json ending = Promotion("PromoA", "Single", {Offer("A1", 1)});
    // Replaces the default hour and has to happen before Hold, which hands over the promotion as
    // it is then.
    ending["ExpireTime"] = At(3);
    Hold({ending});
    Answer("PromotionPopup", Json{{"PromotionPopup", Json::object()}});
    ASSERT_NO_FATAL_FAILURE(Open("PromoA"));
    // A reference into the page, so it must not be read once the page has left; the checks after
    // the wait look only at the popup.
    const engine::Text& countdown = *popup->CurrentNode()->_promotionTemplate->_labelExpire;
    EXPECT_TRUE(countdown.Owner().ActiveSelf());
    // Hold and Open have stepped frames since At(3) was taken, so less than three seconds remain
    // and the label already stands at 2.
    EXPECT_EQ(countdown.GetText(), "2S");
    harness.Advance(1.0f);
    EXPECT_EQ(countdown.GetText(), "1S");
    ASSERT_TRUE(harness.StepUntil([&] { return Closed(); }, 300)) << "gone at 0, and the popup with it";
    EXPECT_TRUE(popup->pages.empty());
}

TEST_F(PromotionPopup, AFreeOfferIsRedeemedBehindUpdatingOnceAndATakenOnesPressDoesNothing) {
    Json gift = Offer("G1", 1, {{"Free", true}});
    gift["CustomData"]["RequestAction"] = {{"Redeem", true}};
    Json taken = Offer("G2", 1, {{"Free", true}});
    Json promotion = Promotion("PromoG", "DoubleVertical", {gift, taken});
    // Matched by the offer's UID, "G2", not by its ItemId "Promo_G2".
    promotion["RedeemedItems"] = Json::array({"G2"});
    Hold({promotion});
    Answer("PromotionPopup", Json{{"PromotionPopup", Json::object()}});
    ASSERT_NO_FATAL_FAILURE(Open("PromoG"));
    PopupPromotionNode& page = *popup->CurrentNode();
    EXPECT_EQ(ItemOf(page, 0)._buttonPurchase->labelPrice->GetText(), "CLAIM FREE");
    EXPECT_EQ(ItemOf(page, 1)._buttonPurchase->labelPrice->GetText(), "YOURS");

    // The handler is called directly, not through a tap, so the offer itself has to ignore the
    // press whatever state its button is in.
    ItemOf(page, 1).OnPurchaseClicked();
    harness.StepFrames(30);
    EXPECT_EQ(Sent("PromotionRedeem") + Sent("ShopPurchase"), 0u) << "a taken offer's press does nothing";
    EXPECT_FALSE(Closed());

    // The reply is held back 20 frames so that the spinner can be seen two frames after the press,
    // while the request is still open.
    Answer("PromotionRedeem", engine::ScriptedAnswer::Ok(Json{{"Success", true}}.dump()).AfterFrames(20));
    ItemOf(page, 0).OnPurchaseClicked();
    harness.StepFrames(2);
    EXPECT_TRUE(popup->IsSpinnerActive());
    EXPECT_EQ(SpinnerText(), "UPDATING");
    EXPECT_FALSE(Closed());
    ASSERT_TRUE(harness.StepUntil([&] { return Closed(); }, 300));
    EXPECT_EQ(Sent("PromotionRedeem"), 1u);
}

TEST_F(PromotionPopup, TheLastLimitedOfferBoughtTakesThePageAwayAndTheCloseWaitsForTheReport) {
    Hold({Promotion("PromoA", "Single", {Offer("A1", 1)})});
    // The page's report answers late; the purchase at once.
    Answer("PromotionPopup",
           engine::ScriptedAnswer::Ok(Json{{"PromotionPopup", Json::object()}}.dump()).AfterFrames(240));
    Answer("ShopPurchase",
           Json{{"Success", true},
                {"EventUID", "E1"},
                {"Items", Json::parse(R"([{"ItemId":"Promo_A1","ItemInstanceId":"I1","UnitPrice":60}])")}});
    ASSERT_NO_FATAL_FAILURE(Open("PromoA"));
    // The offer costs 60, so a balance of 100 covers it.
    account->SetLocalVirtualCurrencyBalance("GM", 100);
    ASSERT_EQ(account->GetVirtualCurrencyBalance("GM"), 100);
    ItemOf(*popup->CurrentNode(), 0).OnPurchaseClicked();
    // The page leaves first, while the popup stays open. The report sent on opening is answered
    // only after 240 frames, and that gap is what the next two checks rely on.
    ASSERT_TRUE(harness.StepUntil([&] { return popup->pages.empty(); }, 600)) << "bought out: the page goes";
    EXPECT_EQ(Sent("ShopPurchase"), 1u);
    EXPECT_FALSE(Closed()) << "the report still runs";
    EXPECT_EQ(SpinnerText(), "UPDATING");
    ASSERT_TRUE(harness.StepUntil([&] { return Closed(); }, 600));
    // Waiting for the report doesn't send it a second time.
    EXPECT_EQ(Sent("PromotionPopup"), 1u);
}

}  // namespace
