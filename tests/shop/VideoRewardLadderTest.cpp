// The video-reward ladder in the shop's tab and in its popup: taken rewards checked and grey, only the next
// one answering its watch button, the ladder cut at the first offer its store cannot sell, locked rewards
// kept a surprise, and a video not watched to its end giving its button or border back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopTabsFixture.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "shop/ResourceProvider.h"
#include "shop/screens/PanelShopNodeSmall.h"
#include "shop/screens/PanelShopProgressiveRewards.h"
#include "shop/screens/PopupProgressiveRewards.h"
#include "shop/screens/ProgressiveRewardsNodes.h"
#include "ui/EffectGrayscale.h"

namespace shoptest {
namespace {

using courtrover::PanelShopNodeSmall;
using courtrover::ProgressiveRewardsNodeState;
using courtrover::ProgressiveRewardsShopNode;
using State = ProgressiveRewardsNodeState;

// An offer of the ladder: its UID names its catalog item too; its pack holds coins, or is a card pack.
std::string Offer(const std::string& uid, const std::string& content, bool hideLocked = false) {
    // The content is pasted as raw JSON between the array's brackets, so it must be a complete
    // object such as kCoins, or several parted by commas.
    return R"({"ItemId":")" + uid + R"(","UID":")" + uid + R"(","CustomData":{"HideLockedContent":)" +
           (hideLocked ? "true" : "false") + R"(,"CardPack":{"Content":[)" + content + "]}}}";
}
const std::string kCoins = R"({"Type":"Currency","Currency":"CN","Amount":1500})";
// The Type of a content matches a key of the template lists in SetUp; "Currency" and "CardPack"
// are the two kinds of tile these tests can build.
const std::string kPack = R"({"Type":"CardPack","SubType":"Gold","Amount":1})";

// Gives each test a shop with a ladder of its own making. SetLadder changes only the data: the tab
// shows it after UpdateStore or after the menu opens, the popup after UpdateNodes.
class Ladder : public ShopTabsFixture {
protected:
    void SetUp() override {
        ShopTabsFixture::SetUp();
        // An offer's ItemId must be found in this catalog, so a test that needs a sixth offer has
        // to add its item here as well as to the sold list.
        ApplyCatalog(engine::Json::parse(R"([
            {"ItemId":"A","ItemClass":"ShopItemDefinition"},{"ItemId":"B","ItemClass":"ShopItemDefinition"},
            {"ItemId":"C","ItemClass":"ShopItemDefinition"},{"ItemId":"D","ItemClass":"ShopItemDefinition"},
            {"ItemId":"E","ItemClass":"ShopItemDefinition"}])"));
        using Collection = courtrover::ResourceProvider::ResourceCollection;
        // Two sets of tiles under the same keys. The tab's ladder draws from the wide ones, as the
        // casts to the horizontal types further down show.
        Collection wide{"ShopNodeHorizontalPrefabs"};
        wide.templates = {
            {"Currency", engine::Templates::Find(courtrover::kShopNodeHorizontalCurrencyTemplate)},
            {"CardPack", engine::Templates::Find(courtrover::kShopNodeHorizontalCardPackTemplate)}};
        Collection small{"ShopNodeSmallPrefabs"};
        small.templates = {{"Currency", engine::Templates::Find("ShopNodeSmallCurrency")},
                           {"CardPack", engine::Templates::Find("ShopNodeSmallCardPack")}};
        // The assignment replaces the provider's whole list, so both sets have to be given
        // together.
        courtrover::ResourceProvider::Instance()->collections = {wide, small};
    }

    // The ladder of those offers with the store selling the given items for one video each.
    void SetLadder(const std::vector<std::string>& offers, const std::string& redeemed,
                   const std::vector<std::string>& sold = {"A", "B", "C", "D", "E"}) {
        // An item left out of sold gets no price in the store, though its offer still stands in
        // the ladder; this is how a test makes an offer that cannot be sold.
        std::vector<std::pair<std::string, std::string>> items;
        for (const std::string& id : sold)
            items.emplace_back(id, R"({"RV":1})");
        // The store comes before RebuildShops, so the prices are there when the ladder is put
        // together.
        AddStore("ProgressiveVideoRewards", items);
        std::string list;
        for (const std::string& offer : offers)
            list += (list.empty() ? "" : ",") + offer;
        // One hour ahead on the account's server time, so the ladder is not due for a refresh
        // during the test. dump already puts quotes around a date written as text, so none are
        // added below.
        const std::string refresh = engine::ToJson(account->serverTimeUTC().AddSeconds(3600)).dump();
        // redeemed is pasted in as JSON too: a UID must bring its own quotes, as in R"("A")".
        shops->RebuildShops(
            *engine::FromJsonText<courtrover::Shops>(
                R"({"ProgressiveVideoRewards":{"Store":"ProgressiveVideoRewards",)"
                R"("Name":"ProgressiveVideoRewards","RefreshTime":)" +
                refresh + R"(,"RedeemedItems":[)" + redeemed + R"(],"Items":[)" + list + "]}}"),
            false);
    }

    courtrover::PanelShopProgressiveRewards& Tab() const { return *shop->_panelProgressiveRewards; }

    // One state for each node in the ladder's order, so a comparison checks the length of the
    // ladder as well as the states.
    std::vector<State> States() const {
        std::vector<State> states;
        for (const auto& node : Tab()._shopNodes)
            states.push_back(node->_state);
        return states;
    }

    // A missing tile, or one without the effect, counts as not grey.
    static bool Grey(const PanelShopNodeSmall* tile) {
        return tile && tile->effectGrayscale && tile->effectGrayscale->isGrayscaled;
    }
};

// With A taken out of three, B is next and C still to come. The test goes through what each state
// looks like, then presses everything to see what answers.
TEST_F(Ladder, TakenRewardsAreCheckedAndOnlyTheNextOneAnswersItsWatchButton) {
    SetLadder({Offer("A", kCoins), Offer("B", kCoins), Offer("C", kPack)}, R"("A")");
    Tab().UpdateStore();
    // Stops the test on a wrong ladder, since the lines below index its three nodes.
    ASSERT_EQ(States(), (std::vector<State>{State::Redeemed, State::Current, State::Future}));
    const ProgressiveRewardsShopNode& taken = *Tab()._shopNodes[0];
    const ProgressiveRewardsShopNode& next = *Tab()._shopNodes[1];
    const ProgressiveRewardsShopNode& later = *Tab()._shopNodes[2];

    EXPECT_TRUE(Shown(taken._checkMark->GetRectTransform()));
    EXPECT_FALSE(Shown(taken._buttonVideo.Get()));
    EXPECT_TRUE(Grey(taken.GetPanelShopNode()));
    EXPECT_FALSE(Shown(next._checkMark->GetRectTransform()));
    // The watch button is judged by its group, which decides whether it answers, and by its grey
    // effect, which shows it. The two must agree, or a button would look alive and do nothing.
    EXPECT_TRUE(next._buttonVideoGroup->Interactable());
    EXPECT_FALSE(next._buttonGrayScale->isGrayscaled);
    EXPECT_FALSE(Grey(next.GetPanelShopNode()));
    EXPECT_FALSE(later._buttonVideoGroup->Interactable());
    EXPECT_TRUE(later._buttonGrayScale->isGrayscaled);
    EXPECT_FALSE(Grey(later.GetPanelShopNode())) << "a reward still to come keeps its look";

    // The wide tiles: the amount with "x", and no price of their own (a video pays).
    const auto* coins =
        dynamic_cast<const courtrover::PanelShopNodeHorizontalCurrency*>(next.GetPanelShopNode());
    // The cast tells which kind of tile was built: a null here means that coins got another
    // template. It has to stop the test, as the next line reads through it.
    ASSERT_TRUE(coins);
    EXPECT_EQ(TextOf(coins->_labelAmount.Get()), "x1,500");
    for (const PanelShopNodeSmall* tile : {next.GetPanelShopNode(), later.GetPanelShopNode()}) {
        EXPECT_FALSE(Shown(tile->buttonWatchVideo.Get()));
        EXPECT_FALSE(Shown(tile->buttonPurchase.Get()));
        EXPECT_FALSE(Shown(tile->buttonFree.Get()));
    }
    EXPECT_TRUE(dynamic_cast<const courtrover::PanelShopNodeHorizontalCardPack*>(later.GetPanelShopNode()));

    // Both the watch button and the tile itself are pressed on all three nodes. B answers to each,
    // so it is listed twice; A and C pass nothing on.
    std::vector<std::string> pressed;
    Tab().onPurchase = [&](ProgressiveRewardsShopNode& node) { pressed.push_back(node._uId); };
    for (const auto& node : Tab()._shopNodes) {
        node->OnVideoClicked();
        node->GetPanelShopNode()->OnClicked();
    }
    EXPECT_EQ(pressed, (std::vector<std::string>{"B", "B"}));
}

// C is missing from the store, so the ladder stops after A and B. D and E are sold but still left
// out: they could be reached only by way of C.
TEST_F(Ladder, TheFirstOfferItsStoreCannotSellEndsTheLadder) {
    SetLadder(
        {Offer("A", kCoins), Offer("B", kCoins), Offer("C", kCoins), Offer("D", kCoins), Offer("E", kCoins)},
        "", {"A", "B", "D", "E"});
    Tab().UpdateStore();
    EXPECT_EQ(States(), (std::vector<State>{State::Current, State::Future}));
    // The popup has a fixed number of tiles and fits only a ladder that can fill them: two rewards
    // are enough for two tiles but not for three.
    EXPECT_TRUE(courtrover::PopupProgressiveRewards::SupportedWithTiles(2));
    EXPECT_FALSE(courtrover::PopupProgressiveRewards::SupportedWithTiles(3)) << "a tile would show nothing";
}

// All three offers hide their content while locked. A is taken and shows it; B stays hidden
// although it is next, so being next is not enough to reveal a reward.
TEST_F(Ladder, ALockedRewardKeepsWhatItHoldsASurpriseUntilItIsTaken) {
    SetLadder({Offer("A", kCoins, true), Offer("B", kCoins, true), Offer("C", kCoins, true)}, R"("A")");
    Tab().UpdateStore();
    std::vector<bool> contentShown;
    for (const auto& node : Tab()._shopNodes)
        contentShown.push_back(Shown(node->GetPanelShopNode()->content.Get()));
    EXPECT_EQ(contentShown, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(Shown(Tab()._shopNodes[1]->GetPanelShopNode()->imageHiddenContent.Get()));
}

// Opens the menu in place of calling UpdateStore, so the nodes here come from the shop's own
// opening and the purchase runs through its real handler.
TEST_F(Ladder, AVideoNotWatchedToItsEndGivesTheTabsWatchButtonBack) {
    SetLadder({Offer("A", kCoins), Offer("B", kCoins)}, "");
    shop->OnMenuOpening();
    shop->OnMenuOpen();
    ASSERT_EQ(States(), (std::vector<State>{State::Current, State::Future}));
    ProgressiveRewardsShopNode& next = *Tab()._shopNodes[0];
    std::vector<std::string> placements;
    // Starts true and is written only by the hook below, so false at the end proves both that the
    // video was asked for and that the button was hidden by then.
    bool buttonShownDuringVideo = true;
    courtrover::ShopHooks::Current().showRewardedVideo =
        [&](engine::Component*, const std::string& placement, const std::string&,
            std::function<void(courtrover::RewardedVideoResult)> onDone) {
            placements.push_back(placement);
            // The button has to be read before onDone, since the abort is what brings it back.
            buttonShownDuringVideo = Shown(next._buttonVideo.Get());
            onDone(courtrover::RewardedVideoResult::Aborted);
        };
    next.OnVideoClicked();
    harness.StepFrames(3);
    EXPECT_EQ(placements, std::vector<std::string>{"ProgressiveVideoRewards"});
    EXPECT_FALSE(buttonShownDuringVideo);
    EXPECT_TRUE(Shown(next._buttonVideo.Get()));
    // The empty list is tested first, because back must not be called on one.
    EXPECT_TRUE(SentNames().empty() || SentNames().back() != "PurchaseItem") << "nothing bought";
}

// Adds the popup on a canvas of its own. Its nodes are filled by UpdateNodes, so each test calls
// SetLadder first.
class LadderPopup : public Ladder {
protected:
    void SetUp() override {
        // The base runs first because the popup is built on the shop and tile templates it sets
        // up.
        Ladder::SetUp();
        engine::SceneObject& canvas = courtrover::LayoutBuilder::BuildScreenCanvas("PopupCanvas", 1);
        popup = &courtrover::LayoutBuilder::Build<courtrover::PopupProgressiveRewards>(canvas.GetTransform());
        // Shown and stepped once before the tests, so the popup has been through a frame as an
        // active object when its nodes are filled.
        popup->Owner().SetActive(true);
        harness.Step();
    }
    courtrover::PopupProgressiveRewards* popup = nullptr;
};

// The popup shows the same three states in its own way: the border and watch button mark B, and
// the marker under A is closed.
TEST_F(LadderPopup, BordersMarkTheNextRewardAndMarkersCloseUnderTakenOnes) {
    SetLadder({Offer("A", kCoins), Offer("B", kCoins), Offer("C", kPack)}, R"("A")");
    popup->UpdateNodes(true);
    // The loop below indexes three nodes and three markers, so a shorter ladder has to stop the
    // test here.
    ASSERT_EQ(popup->nodes.size(), 3u);
    std::vector<bool> borders, closed;
    for (size_t i = 0; i < 3; ++i) {
        borders.push_back(Shown(popup->nodes[i]->background.Get()));
        EXPECT_EQ(Shown(popup->nodes[i]->background.Get()), Shown(popup->nodes[i]->buttonVideo.Get()));
        closed.push_back(Shown(popup->timeSpots[i]->imageClosed.Get()));
        // Each marker must stand straight under its reward; only x is compared, since the two rows
        // differ in height.
        EXPECT_FLOAT_EQ(popup->timeSpots[i]->GetTransform().Position().x,
                        popup->nodes[i]->GetTransform().Position().x);
    }
    EXPECT_EQ(borders, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(closed, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(TextOf(popup->nodes[0]->nodeItem->labelFree.Get()), "YOURS");
    EXPECT_TRUE(Grey(popup->nodes[0]->nodeItem.Get()));
}

// The same broken-off video as in the tab, seen in the popup, where the border disappears while
// the video plays and must come back afterwards.
TEST_F(LadderPopup, AVideoNotWatchedToItsEndGivesThePopupsBorderBack) {
    SetLadder({Offer("A", kCoins), Offer("B", kCoins)}, "");
    popup->UpdateNodes(true);
    courtrover::ProgressiveRewardsNode& next = *popup->nodes[0];
    bool borderDuringVideo = true;
    courtrover::ShopHooks::Current().showRewardedVideo =
        [&](engine::Component*, const std::string&, const std::string&,
            std::function<void(courtrover::RewardedVideoResult)> onDone) {
            borderDuringVideo = Shown(next.background.Get());
            onDone(courtrover::RewardedVideoResult::Aborted);
        };
    // Pressed before the real one, while the flag still holds its starting value; the press on the
    // next reward then has to change it.
    popup->nodes[1]->OnVideoClicked();
    EXPECT_TRUE(borderDuringVideo) << "a later reward's button does nothing";
    next.OnVideoClicked();
    // Gives the popup a few frames to settle after the abort before its border is checked.
    harness.StepFrames(3);
    EXPECT_FALSE(borderDuringVideo);
    EXPECT_TRUE(Shown(next.background.Get()));
}

}  // namespace
}  // namespace shoptest
