// The price button's looks and texts, and the cards the pack-opening screen makes of prizes.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "account/GameEngineItemDefinition.h"
#include "account/GameEngineStore.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "collection/CharacterDefinition.h"
#include "collection/PlayerCard.h"
#include "collection/PlayerManager.h"
#include "competition/SeasonsConfiguration.h"
#include "competition/SeasonsFixture.h"
#include "competition/SeasonsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineMath.h"
#include "game/GameRegistration.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "match/Player.h"
#include "sdk/playfab/PlayFabModels.h"
#include "shop/CardPackContent.h"
#include "shop/screens/ButtonPurchase.h"
#include "shop/screens/Card.h"
#include "shop/screens/CardManager.h"
#include "shop/screens/CurrencyCard.h"
#include "ui/LayoutBuilder.h"

namespace courtrover {
namespace {

// Builds a price in an in-game currency; the real-money flag keeps its default. An amount of 0
// makes the free price used below, while 1 of "RV" or "LV" makes a price paid by a video.
GameEngineItemPrice Virtual(const std::string& currency, int32_t amount) {
    GameEngineItemPrice price;
    price.purchaseWithVirtualCurrency = true;
    price.purchaseAble = true;
    price.purchaseCurrencyID = currency;
    price.purchasePrice = amount;
    return price;
}

// Unlike the card tests further down, this fixture does not register the game: the button is built
// straight from its own layout.
class PriceButton : public testing::Test {
protected:
    testkit::EngineHarness harness;
    // Members are initialised in the order they are declared, so the harness has to stay above
    // this line: building the layout creates scene objects and needs the engine running. The
    // fixture holds only a reference to the component.
    ButtonPurchase& widget = *LayoutBuilder::Build(ButtonPurchase::Layout()).GetComponent<ButtonPurchase>();

    std::string Text() const { return widget.label->GetText(); }
    bool Presses() const { return widget.button->Interactable(); }
    // Hands out the sprite's shared pointer, so the tests compare which sprite object is set, not
    // what it looks like.
    const std::shared_ptr<engine::Sprite>& Look() const { return widget.imageButton->GetSprite(); }
};

TEST_F(PriceButton, AnOfferBoughtButNotRedeemedOffersToRedeemWhateverItsPrice) {
    auto bought = std::make_shared<GameEngineItemDefinition>();
    bought->itemID = "iap.pack.gold";
    Items::Instance()->AddItem(bought);
    playfab::ItemInstance instance;
    instance.ItemId = "iap.pack.gold";
    instance.ItemInstanceId = "instance-1";
    instance.RemainingUses = 1;
    // The instance with one use left is what marks the offer as bought but not redeemed. Its
    // ItemId, the definition's itemID and the id given to SetPrice must be the same string for the
    // button to find it.
    bought->AddInstance(instance);

    // The held instance outranks the price: 90 GM would otherwise give the look of a virtual
    // purchase, as the 50 GM price does in the next test.
    widget.SetPrice(Virtual("GM", 90), nullptr, "iap.pack.gold");
    EXPECT_EQ(Text(), "Redeem");
    EXPECT_TRUE(Presses());
    EXPECT_EQ(Look(), widget._spriteBackgroundPurchaseInApp);
    // SetPurchasing takes no argument and words itself by what the last SetPrice found:
    // "Redeeming..." here, "Purchasing..." after the video price below. It has to follow SetPrice.
    widget.SetPurchasing();
    EXPECT_EQ(Text(), "Redeeming...");
    EXPECT_FALSE(Presses());

    // Once redeemed, the offer shows its price again.
    bought->RemoveAllInstances();
    widget.SetPrice(Virtual("RV", 1), nullptr, "iap.pack.gold");
    EXPECT_EQ(Text(), "WATCH VIDEO");
    EXPECT_TRUE(Presses());
    EXPECT_EQ(Look(), widget.spriteBackgroundVideo);
    widget.SetPurchasing();
    EXPECT_EQ(Text(), "Purchasing...");
}

TEST_F(PriceButton, AFreePriceShowsItsTextUntranslatedAndRedeemsWhileAStorePriceWithoutProductIsRefused) {
    GameEngineItemPrice free = Virtual("CN", 0);
    // The empty item id rules out a redeemable instance, so the amount of 0 alone makes this price
    // free; the last argument is the text to show for it.
    widget.SetPrice(free, nullptr, {}, "GRATIS!");
    EXPECT_EQ(Text(), "GRATIS!");
    EXPECT_EQ(Look(), widget._spriteBackgroundFree);
    widget.SetPurchasing();
    EXPECT_EQ(Text(), "Redeeming...");

    // A real-money price needs a product from the store. The amount of 499 does not help: with no
    // store item passed and purchaseAble left at its default, the button refuses it.
    GameEngineItemPrice realMoney;
    realMoney.purchaseWithRealCurrency = true;
    realMoney.purchaseCurrencyID = "RM";
    realMoney.purchasePrice = 499;
    widget.SetPrice(realMoney, nullptr, {});
    EXPECT_EQ(Text(), "No price set");
    EXPECT_FALSE(Presses());
    // A refused price wears the same background as a free one, so only the text and the blocked
    // button tell the two apart.
    EXPECT_EQ(Look(), widget._spriteBackgroundFree);
    // The label's alpha follows whether the button can be pressed: 0.85 while refused, 1 once the
    // 50 GM price is set. It is applied by this call, so it is repeated after the price changes.
    widget.SetTransparency();
    EXPECT_FLOAT_EQ(widget.label->GetColor().a, 0.85f);

    widget.SetPrice(Virtual("GM", 50), nullptr, {});
    EXPECT_TRUE(Presses());
    EXPECT_EQ(Look(), widget._spriteBackgroundPurchaseVirtual);
    widget.SetTransparency();
    EXPECT_FLOAT_EQ(widget.label->GetColor().a, 1.0f);
}

// A free pack paid by a video: with none left and the next one still recharging, the button tells when it
// comes and takes no presses; with one at hand it offers the video.
TEST_F(PriceButton, AFreePackStillRechargingTellsWhenTheNextComesAndOneAtHandOffersTheVideo) {
    PlayerAccount& account = *PlayerAccount::Instance();
    // The recharge time matters only while the balance cannot cover the price: 0 held against a
    // price of 1.
    account.userProfile.userVirtualCurrency["LV"] = 0;
    playfab::VirtualCurrencyRechargeTime recharge;
    // The profile keeps the recharge time as UTC text in whole seconds. It is counted from the
    // account's server time, so 65 seconds ahead reads as 1 minute and 5 seconds.
    recharge.RechargeTime =
        (account.serverTimeUTC() + engine::TimeSpan::FromSeconds(65)).ToString("yyyy-MM-dd'T'HH:mm:ss'Z'");
    account.userProfile.userVirtualCurrencyRechargeTimes["LV"] = recharge;
    playfab::StoreItem listed;
    listed.VirtualCurrencyPrices = engine::OrderedMap<std::string, uint32_t>{{"LV", 1}};
    // The price is not filled in by hand as in the other tests: the store item takes it from the
    // listing, whose single entry is 1 LV.
    GameEngineStoreItem freePack(nullptr, listed, nullptr);

    widget.SetPrice(freePack.price, &freePack, {});
    EXPECT_EQ(Text(), "Next in 1M, 5S");
    EXPECT_FALSE(Presses());
    EXPECT_TRUE(widget._isCurrencyRefreshing);

    // The recharge time stays in the profile, so the balance alone decides: 1 held covers the
    // price of 1. SetPrice is called again to take the new balance into account.
    account.userProfile.userVirtualCurrency["LV"] = 1;
    widget.SetPrice(freePack.price, &freePack, {});
    EXPECT_EQ(Text(), "WATCH VIDEO");
    EXPECT_TRUE(Presses());
    EXPECT_FALSE(widget._isCurrencyRefreshing);
    EXPECT_EQ(Look(), widget.spriteBackgroundVideo);
}

class PackOpeningCards : public testing::Test {
protected:
    // The harness and the log are members, so both exist before this body runs. Registration comes
    // before any test body, since the tests make cards from templates, some looked up by name.
    PackOpeningCards() { game::RegisterGame(); }
    testkit::EngineHarness harness;
    testkit::LogCapture log;
};

// A player prize of 3 cards for a player who held 5: the badge shows 3 and the upgrade panel counts to 8,
// starting half a second after the card was made. A maxed-out player's prize is exchanged and does not
// count.
TEST_F(PackOpeningCards, APlayersPrizeCountsHisCardsUpAfterHalfASecondUnlessHeIsMaxedOut) {
    auto definition = std::make_shared<CharacterDefinition>();
    definition->itemID = "player.rover";
    definition->characterConfiguration.Rarity = "Rare";
    // Two upgrade steps make level 2 the highest; the second half of the test sets that level to
    // max the player out.
    definition->characterConfiguration.Upgrades = {CharacterUpgradeConfiguration{},
                                                   CharacterUpgradeConfiguration{}};
    auto player = std::make_shared<Player>();
    player->characterDefinition = definition;
    player->SetIsOwning(true);
    // The key must equal the prize's ItemID, by which the player is looked up.
    PlayerManager::Instance()->players["player.rover"] = player;

    CardPackContent prize;
    prize.Type = "Player";
    prize.ItemID = "player.rover";
    prize.Amount = 3;
    // The second argument is the number of cards held before the prize, where the count starts: 5
    // + 3 = 8. Prizes without such a count pass -1 in the tests below.
    const auto made = CardPackContentPOExtension::GetCard(prize, 5);
    ASSERT_TRUE(made.playerCard);
    EXPECT_FALSE(made.isRepeated);
    PlayerCard& card = *made.playerCard;
    EXPECT_EQ(card.badgeCount, 3);
    EXPECT_EQ(card.upgradeCards, 5);
    // The times add up from the making of the card: at 0.45 s the count has not started, at 0.55 s
    // it is under way, and at 1.05 s it has reached 8.
    harness.Advance(0.45f);
    EXPECT_EQ(card.upgradeCards, 5);
    harness.Advance(0.1f);
    EXPECT_GT(card.upgradeCards, 5);
    harness.Advance(0.5f);
    EXPECT_EQ(card.upgradeCards, 8);
    EXPECT_FALSE(card.shineBarShown);

    // Fully upgraded, the same prize is exchanged: it does not count.
    player->upgradeLevel = 2;
    const auto maxed = CardPackContentPOExtension::GetCard(prize, 5);
    ASSERT_TRUE(maxed.playerCard);
    EXPECT_TRUE(maxed.isRepeated);
    // A full second is well past the half-second start, so a count would show by now. The value
    // stays at -1 although 5 held cards were passed in.
    harness.Advance(1);
    EXPECT_EQ(maxed.playerCard->upgradeCards, -1);
}

TEST_F(PackOpeningCards, ACurrencyCardLaysOutItsSpikesAlongThePathAndTheMakerCachesItsTemplate) {
    CardPackContent coins;
    coins.Type = "Currency";
    coins.Currency = "CN";
    coins.Amount = 12500;
    CardManager& manager = *CardManager::Instance();
    CurrencyCard* first = manager.CreateCurrencyCard(coins, nullptr);
    ASSERT_TRUE(first);
    // Made directly by the manager, the card writes its amount plain. The separator in "1,500" at
    // the end of this test comes with the GetCard route.
    EXPECT_EQ(first->labelAmount->GetText(), "12500");
    // The spikes are checked only after a frame has run. Their number is held to a range, 25 to
    // 37, rather than to one value.
    harness.Step();
    EXPECT_GE(first->spikes.size(), 25u);
    EXPECT_LE(first->spikes.size(), 37u);
    // The card's own spike image serves as the first spike instead of staying behind as an unused
    // original.
    EXPECT_EQ(first->spikes.front().image.Get(), first->spike.Get());
    // The position is copied by value; a reference could change with the spike and make the
    // comparison below meaningless.
    const engine::Vector3 before = first->spikes[3].image->GetTransform().Position();
    harness.Step();
    EXPECT_NE(first->spikes[3].image->GetTransform().Position(), before);

    // Under a parent that moves, shrinks and turns the card, every spike still sits on the path at its
    // distance and faces the card's middle, as the engine's own transforms place them.
    engine::SceneObject& holder = engine::SceneObject::CreateWithRect("Holder");
    holder.GetTransform().SetLocalPosition({300, -200, 0});
    holder.GetTransform().SetLocalScale({0.6f, 0.6f, 1});
    holder.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, 30));
    // Passing false keeps the card's local values, so the holder's offset, scale and turn really
    // act on it instead of being cancelled out.
    first->GetTransform().SetParent(&holder.GetTransform(), false);
    first->GetTransform().SetLocalPosition({40, 25, 0});
    harness.Step();
    harness.Step();
    const engine::Vector3 middle = first->spikeLookAt->Position();
    for (const CurrencyCardSpike& running : first->spikes) {
        const engine::Vector3 at = running.image->GetTransform().Position();
        // Despite its name, time is a distance along the path here, not seconds. Both points are
        // in world space, so the holder's transform is included in the comparison.
        const engine::Vector3 expected = first->pathCreator->PointAtDistance(running.time);
        EXPECT_NEAR(at.x, expected.x, 0.01f);
        EXPECT_NEAR(at.y, expected.y, 0.01f);
        EXPECT_NEAR(running.rotation.z, GameEngineMath::AngleFromToD({at.x, at.y}, {middle.x, middle.y}),
                    0.01f);
    }

    // An unreadable code counts as coins: the one cached template serves it.
    coins.Currency = "XX";
    ASSERT_TRUE(manager.CreateCurrencyCard(coins, nullptr));
    // The container holds templates, not the cards made: two calls have returned a card by now,
    // yet there is one entry.
    EXPECT_EQ(manager.currencyCards.size(), 1u);

    const auto made = CardPackContentPOExtension::GetCard(
        [] {
            CardPackContent gems;
            gems.Type = "Currency";
            gems.Currency = "GM";
            gems.Amount = 1500;
            return gems;
        }(),
        -1);
    ASSERT_TRUE(made.card);
    // The cast is unchecked and relies on a prize of type "Currency" giving a CurrencyCard.
    EXPECT_EQ(static_cast<CurrencyCard*>(made.card)->labelAmount->GetText(), "1,500");
}

TEST_F(PackOpeningCards, AnInnerPacksCardIsLookedUpBySubTypeThenSuperType) {
    struct Case {
        const char* subType;
        const char* superType;
        const char* kind;
    };
    // The sub type wins when both are given, an empty one falls back to the super type, and a sub
    // type without a look of its own ends at "Unknown", which still has a template.
    for (const Case& c :
         {Case{"Gold", "MegaBox", "Gold"}, Case{"", "MegaBox", "MegaBox"}, Case{"Compound", "", "Unknown"}}) {
        SCOPED_TRACE(c.kind);
        CardPackContent pack;
        pack.Type = "CardPack";
        pack.SubType = c.subType;
        pack.SuperType = c.superType;
        pack.Amount = 2;
        EXPECT_EQ(CardManager::CardPackTypeName(pack), c.kind);
        CardPackCard* card = CardManager::Instance()->CreateCardPackCard(pack, nullptr);
        ASSERT_TRUE(card);
        // Instantiating adds "(Clone)" to the template's name, so "CardPackCardGold(Clone)" proves
        // which template was picked.
        EXPECT_EQ(card->Owner().Name(), std::string("CardPackCard") + c.kind + "(Clone)");
        EXPECT_EQ(card->_labelAmount->GetText(), "x2");
    }
}

// A season prize makes a card only for the running season; its sunshine turns 100 degrees a second.
TEST_F(PackOpeningCards, ASeasonPrizeShowsOnlyTheRunningSeasonWithItsSunshineTurning) {
    // S7 is the only season configured, so S6 gets no card by either route: both return null
    // rather than a card with empty texts.
    seasonstest::Configure({seasonstest::SeasonAt("S7", -1, 24)});
    CardPackContent prize;
    prize.Type = "Season";
    prize.ItemID = "S6";
    EXPECT_FALSE(CardPackContentPOExtension::GetCard(prize, -1).card);
    EXPECT_FALSE(CardManager::Instance()->CreateSeasonCard(prize, nullptr));
    prize.ItemID = "S7";
    // A dynamic_cast of null is null, so the assertion below catches a missing card as well as one
    // of the wrong type.
    auto* season = dynamic_cast<SeasonCard*>(CardPackContentPOExtension::GetCard(prize, -1).card);
    ASSERT_TRUE(season);
    EXPECT_EQ(season->labelName->GetText(), "S7");
    harness.Advance(0.5f);
    const float turned = season->imageSunshine->GetTransform().LocalEulerAngles().z;
    // Half a second at 100 degrees a second is 50 degrees; the tolerance of 2 degrees equals 0.02
    // s of turning.
    EXPECT_NEAR(turned, 50, 2);
}

// The pack-opening emitter's flash: the card's images take the white-gradient material and its values, its
// texts fade keeping their colour, and a card turned over hides its content and its own picture.
TEST_F(PackOpeningCards, AFlashWhitensTheImagesFadesTheTextsAndTurningOverHidesTheContent) {
    Card& card = *engine::Instantiate(*engine::Templates::Find("FlagsCard")).GetComponent<Card>();
    // Both lists are checked first because front() on an empty vector is undefined.
    ASSERT_FALSE(card.whitenImages.empty());
    ASSERT_FALSE(card.whitenTexts.empty());
    auto whiten = std::make_shared<engine::Material>();
    // The images share this very material instead of a copy, so the values set through the card
    // can be read back from it. The material has to be set before its values.
    card.SetImagesMaterial(whiten);
    card.SetImagesShaderProperties(0.6f, 0.3f);
    EXPECT_EQ(card.whitenImages.front()->GetMaterial(), whiten);
    EXPECT_FLOAT_EQ(whiten->GetFloat("_GradBlend"), 0.6f);
    EXPECT_FLOAT_EQ(whiten->GetFloat("_OutlineAlpha"), 0.3f);

    engine::Text& label = *card.whitenTexts.front();
    const engine::Color before = label.GetColor();
    card.SetTextsAlpha(0.25f);
    EXPECT_FLOAT_EQ(label.GetColor().a, 0.25f);
    EXPECT_FLOAT_EQ(label.GetColor().r, before.r);

    card.HideContent(true);
    EXPECT_FALSE(card.GetTransform().Find("Content")->Owner().ActiveSelf());
    // The card's own picture is switched off as a component, not by deactivating its object, which
    // would take the whole card with it.
    EXPECT_FALSE(card.Owner().GetComponent<engine::Image>()->Enabled());
    card.HideContent(false);
    EXPECT_TRUE(card.GetTransform().Find("Content")->Owner().ActiveSelf());
    EXPECT_TRUE(card.Owner().GetComponent<engine::Image>()->Enabled());
}

// On the pack-opening screen every card's clicks may be stopped but the piggy points card's; opened, it
// shows the bank's remaining time and follows it at its half-second checks.
TEST_F(PackOpeningCards, APiggyPointsCardKeepsItsButtonAndFollowsTheBanksRemainingTime) {
    const auto make = [](const char* name) {
        return engine::Instantiate(*engine::Templates::Find(name)).GetComponent<Card>();
    };
    auto* piggy = dynamic_cast<PiggyBankPointsCard*>(make("PiggyBankPointsCard"));
    ASSERT_TRUE(piggy);
    // The refusal needs both this card and this screen name: the same card allows it in "Shop",
    // and another card allows it in "PackOpen".
    EXPECT_FALSE(piggy->AllowDisableClicks("PackOpen"));
    EXPECT_TRUE(piggy->AllowDisableClicks("Shop"));
    EXPECT_TRUE(make("FlagsCard")->AllowDisableClicks("PackOpen"));

    piggy->SetPoints("40");
    EXPECT_EQ(piggy->labelAmount->GetText(), "+40");
    int32_t remaining = 3 * 3600 + 120;
    // The card gets a function rather than a number, and the capture by reference lets the later
    // change to 0 reach it. The starting 10920 seconds read as "3H 2M".
    piggy->secondsRemaining = [&remaining] { return remaining; };
    piggy->ShowOpen(true, true, false);
    EXPECT_FALSE(piggy->inlay->ActiveSelf());
    EXPECT_TRUE(piggy->panelExpireTime->ActiveSelf());
    EXPECT_FALSE(piggy->labelAmount->Owner().ActiveSelf());
    EXPECT_TRUE(piggy->button->Interactable());
    EXPECT_EQ(piggy->labelExpireTime->GetText(), "3H 2M");
    remaining = 0;
    // After 0.3 s no half-second check has come, so the old text stays although the bank's time is
    // already 0; at 0.6 s the check has run and shows "NOW".
    harness.Advance(0.3f);
    EXPECT_EQ(piggy->labelExpireTime->GetText(), "3H 2M");
    harness.Advance(0.3f);
    EXPECT_EQ(piggy->labelExpireTime->GetText(), "NOW");
    piggy->ShowOpen(false, false, false);
    EXPECT_TRUE(piggy->inlay->ActiveSelf());
    EXPECT_FALSE(piggy->button->Interactable());
}

}  // namespace
}  // namespace courtrover
