// The shop's small pieces as a person sees them in a window: price buttons in each of their states (an
// offer to redeem, a free pack still recharging, a video to watch, a purchase running) and a row of the
// cards a pack opens to, each drawn where its layout puts it with its own caption.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowAgainstBackend.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/CardPackContent.h"
#include "shop/screens/ButtonPurchase.h"
#include "shop/screens/Card.h"
#include "shop/screens/CardManager.h"
#include "shop/screens/CurrencyCard.h"
#include "shop/screens/PackInfoPanel.h"
#include "shop/screens/RedeemCardPackContentPanel.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace e2e {
namespace {

using namespace courtrover;

// Puts shop pieces on a canvas, runs some frames and checks the words each piece then shows.
// BuildBoard must come before AddButton and AddCard, because both hang their piece under a row
// that exists only once the board is built. The price buttons come from a registered template and
// the cards from the game's own card makers, so the test sees the same pieces the shop uses. The
// test of the two panels needs no rows and builds its own canvas.
class ShopWidgetsInAWindow : public WindowAgainstBackend {
protected:
    // A board over the whole screen with a row for the buttons and one for the cards.
    void BuildBoard() {
        using namespace layout;
        // Static, so the description is made on the first call only; each call still builds its
        // own objects from it.
        static const Node board =
            Node("ShopWidgets", Fill())
                .Picture(art::Backdrop())
                .Children({
                    Label("Title", At(Anchor::Top, {0, -40}, {1600, 90}), "PRICE BUTTONS AND CARDS",
                          text::Header()),
                    Node("Buttons", At(Anchor::Top, {0, -170}, {1840, 150})).Row(30, {20, 10, 20, 10}),
                    Node("Cards", At(Anchor::Bottom, {0, 160}, {1840, 360})).Row(40, {20, 10, 20, 10}),
                });
        engine::SceneObject& canvas = LayoutBuilder::BuildScreenCanvas("Canvas", 0);
        engine::SceneObject& built = LayoutBuilder::Build(board, &canvas.GetTransform());
        // The names looked up here must match the names of the board's nodes, since what Find
        // returns is used at once.
        buttons = &built.GetTransform().Find("Buttons")->Owner();
        cards = &built.GetTransform().Find("Cards")->Owner();
    }

    // Makes a button from the registered template as a child of the buttons row and returns it by
    // reference; the row's object tree owns it.
    ButtonPurchase& AddButton() {
        const engine::Template* prefab = engine::Templates::Find(ButtonPurchase::kTemplate);
        return *engine::Instantiate(*prefab, &buttons->GetTransform()).GetComponent<ButtonPurchase>();
    }

    // A fatal assertion returns only from this helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to end the test as well.
    void AddCard(engine::SceneObject* card) {
        ASSERT_TRUE(card);
        card->GetTransform().SetParent(&cards->GetTransform(), false);
    }

    // Pointers into the built tree, not owned here, and null until BuildBoard has run.
    engine::SceneObject* buttons = nullptr;
    engine::SceneObject* cards = nullptr;
};

// Sets up every button and card first and checks them after the frames, so one picture holds all
// states together.
TEST_F(ShopWidgetsInAWindow, PriceButtonsShowEachStateAndARowOfPackCardsShowsItsPrizes) {
    BuildBoard();
    ButtonPurchase& redeem = AddButton();
    redeem.SetText("Redeem", redeem._spriteBackgroundPurchaseInApp);
    ButtonPurchase& recharging = AddButton();
    // The caption is plain text and not a running timer, so the same words are expected after the
    // frames. This button must end up not interactable.
    recharging.SetText("Next in 1M, 5S", nullptr, false);
    recharging.SetTransparency();
    ButtonPurchase& video = AddButton();
    // The caption is not passed in: the button supplies "WATCH VIDEO" itself, as it does
    // "Purchasing..." for the running purchase below.
    video.SetWatchVideo();
    video.SetButtonImage(video.spriteBackgroundVideo);
    ButtonPurchase& purchasing = AddButton();
    purchasing.SetButtonImage(purchasing._spriteBackgroundPurchaseVirtual);
    purchasing.SetPurchasing();

    // Builds a prize from the four fields the card makers are given here; a kind that has no use
    // for a field passes an empty string.
    const auto content = [](const char* type, const char* currency, const char* subType, int amount) {
        CardPackContent prize;
        prize.Type = type;
        prize.Currency = currency;
        prize.SubType = subType;
        prize.Amount = amount;
        return prize;
    };
    CardManager& maker = *CardManager::Instance();
    // The amount is given as 12500 and expected on the card with a thousands separator, "12,500".
    const auto coinCard = CardPackContentPOExtension::GetCard(content("Currency", "CN", "", 12500), -1);
    // The check for null comes before Owner() is called, so a missing card reaches AddCard as null
    // and ends the test there instead of crashing it.
    ASSERT_NO_FATAL_FAILURE(AddCard(coinCard.card ? &coinCard.card->Owner() : nullptr));
    const auto gemCard = CardPackContentPOExtension::GetCard(content("Currency", "GM", "", 250), -1);
    ASSERT_NO_FATAL_FAILURE(AddCard(gemCard.card ? &gemCard.card->Owner() : nullptr));
    // Made by the card manager directly, where the other cards go through GetCard. The amount 2 is
    // expected as "x2" and the subtype as the caption "Gold".
    CardPackCard* gold = maker.CreateCardPackCard(content("CardPack", "", "Gold", 2), nullptr);
    ASSERT_NO_FATAL_FAILURE(AddCard(gold ? &gold->Owner() : nullptr));
    const auto flags = CardPackContentPOExtension::GetCard(content("Flags", "", "", 1), -1);
    ASSERT_NO_FATAL_FAILURE(AddCard(flags.card ? &flags.card->Owner() : nullptr));
    const auto streak = CardPackContentPOExtension::GetCard(content("WinStreak", "", "", 1), -1);
    ASSERT_NO_FATAL_FAILURE(AddCard(streak.card ? &streak.card->Owner() : nullptr));

    // The pieces are looked at after some frames have run, not in the state they have right after
    // set-up.
    Frames(30);
    Keep("shop-price-buttons-and-cards");
    EXPECT_TRUE(Shows("Redeem", redeem.Owner()));
    EXPECT_TRUE(Shows("Next in 1M, 5S", recharging.Owner()));
    EXPECT_FALSE(recharging.button->Interactable());
    EXPECT_TRUE(Shows("WATCH VIDEO", video.Owner()));
    EXPECT_TRUE(Shows("Purchasing...", purchasing.Owner()));
    EXPECT_FALSE(purchasing.button->Interactable());
    EXPECT_TRUE(Shows("12,500", coinCard.card->Owner()));
    EXPECT_TRUE(Shows("250", gemCard.card->Owner()));
    EXPECT_TRUE(Shows("x2", gold->Owner()));
    EXPECT_TRUE(Shows("Gold", gold->Owner()));
    EXPECT_TRUE(Shows("FLAGS", flags.card->Owner()));
    EXPECT_TRUE(Shows("WIN STREAK", streak.card->Owner()));
    // The spikes run around the coin card.
    auto* coinsCard = dynamic_cast<CurrencyCard*>(coinCard.card);
    // GetCard hands back a more general card type, so the cast both proves that a currency prize
    // made a CurrencyCard and gives access to its spikes.
    ASSERT_TRUE(coinsCard);
    // A lower bound, so a card with more spikes passes too.
    EXPECT_GE(coinsCard->spikes.size(), 25u);
}

// The pack-info panel and the redeem content panel side by side, each with its own words in its own place.
TEST_F(ShopWidgetsInAWindow, ThePackInfoAndRedeemContentPanelsShowTheirWordsWhereTheyAre) {
    engine::SceneObject& canvas = LayoutBuilder::BuildScreenCanvas("Canvas", 0);
    engine::SceneObject& info = LayoutBuilder::Build(PackInfoPanel::Layout(), &canvas.GetTransform());
    // This offset and the 420 of the other panel keep the two apart; moving either towards the
    // middle can break the overlap check at the end.
    info.GetRectTransform()->SetAnchoredPosition({-400, 0});
    auto& panel = *info.GetComponent<PackInfoPanel>();
    // The name is given in lower case and expected as "GOLD PACK". The 2 becomes "TIER 2", the 6
    // becomes "CARDS: X6", and the two zeros give "NO COINS OR GEMS".
    panel.Set("gold pack", 2, nullptr, 6, 0, 0, "WIN A MATCH TO OPEN IT");
    engine::SceneObject& redeem =
        LayoutBuilder::Build(RedeemCardPackContentPanel::Layout(), &canvas.GetTransform());
    redeem.GetRectTransform()->SetAnchoredPosition({420, 0});
    // This constructor takes type, subtype and amount, so the currency is set separately on the
    // next line.
    CardPackContent gems("Currency", "", 3);
    gems.Currency = "GM";
    // The "x3" comes from the prize's own amount and the "250" from the last argument, so the two
    // numbers cannot be mistaken for each other.
    redeem.GetComponent<RedeemCardPackContentPanel>()->SetUpForCardPackContent(gems, nullptr, 250);

    Frames(30);
    Keep("shop-pack-info-and-redeem-content");
    EXPECT_TRUE(Shows("GOLD PACK", panel.labelHeader->Owner()));
    EXPECT_TRUE(Shows("TIER 2", panel.labelTier->Owner()));
    EXPECT_TRUE(Shows("CARDS: X6", panel.labelCards->Owner()));
    EXPECT_TRUE(Shows("NO COINS OR GEMS", panel.labelPrizes->Owner()));
    // Searched for in the whole panel, not in one label as the lines above are.
    EXPECT_TRUE(Shows("WIN A MATCH TO OPEN IT", info));
    EXPECT_TRUE(Shows("GEMS", redeem));
    EXPECT_TRUE(Shows("250", redeem));
    EXPECT_TRUE(Shows("x3", redeem));
    EXPECT_FALSE(ScreenRect(info).Overlaps(ScreenRect(redeem))) << "side by side";
}

}  // namespace
}  // namespace e2e
