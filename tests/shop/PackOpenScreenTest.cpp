// What the pack-opening screen shows around its steps: duplicates turned into gems, the header's balances
// counting up, the background's colour and brightness, the piggy-bank bar, the diagnostic events, the bot
// rule of bought packs and the one close.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/Items.h"
#include "account/PlayerAccountTitleDataCardPacks.h"
#include "collection/CharacterDefinition.h"
#include "collection/PiggyBankManager.h"
#include "collection/PlayerManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameProfile.h"
#include "goals/MissionCardPack.h"
#include "goals/screens/PanelCountCards.h"
#include "kit/LogCapture.h"
#include "match/Player.h"
#include "shop/CardPackHooks.h"
#include "shop/HoopPack.h"
#include "shop/PackOpenFixture.h"
#include "shop/screens/Card.h"
#include "shop/screens/CountCard.h"
#include "shop/screens/CurrencyCard.h"
#include "shop/screens/PanelPiggyPoints.h"
#include "ui/CoinSpawner.h"
#include "ui/ConfettiEffect.h"
#include "ui/ISkipMenu.h"
#include "ui/LayoutStyle.h"
#include "ui/SpawnCoin.h"

namespace courtrover {
namespace {

using namespace packopentest;

class PackOpenScreen : public PackOpenFixture {
protected:
    void SetUp() override {
        PackOpenFixture::SetUp();
        PlayerAccountTitleDataCardPacks cardPacks;
        cardPacks.RepeatedPrizeCurrencyExchange.emplace().PlayerCards = {{10, 1}, {20, 2}, {30, 3}, {40, 4}};
        account->titleData->CardPacks = cardPacks;
        CardPackHooks::Current().itemRarity = [](const std::string&, const std::string&) {
            return std::optional(Rarity::Epic);
        };
    }

    // An item of the catalog, so that a prize of it can be shown.
    static void KnowItem(const std::string& itemID) {
        auto item = std::make_shared<ItemDefinition>();
        item->itemID = itemID;
        Items::Instance()->AddItem(item);
    }

    // A player the account owns, fully upgraded: a card of his is a duplicate.
    static void OwnMaxedPlayer(const std::string& itemID) {
        KnowItem(itemID);
        auto definition = std::make_shared<CharacterDefinition>();
        definition->itemID = itemID;
        definition->characterConfiguration.Rarity = "Epic";
        definition->characterConfiguration.Upgrades = {CharacterUpgradeConfiguration{}};
        auto player = std::make_shared<Player>();
        player->characterDefinition = definition;
        player->SetIsOwning(true);
        player->upgradeLevel = 1;
        PlayerManager::Instance()->players[itemID] = player;
    }

    static std::shared_ptr<CardPack> PaidWithGems(std::vector<CardPackContent> contents) {
        auto pack = Pack("G1", std::move(contents), "");
        pack->Context.emplace().PriceCurrency = "GM";
        return pack;
    }

    std::string Description() const { return popup->labelDescription->GetText(); }
    // The gems released so far.
    int32_t GemsFlying() const { return popup->gemSpawner->coinsSpawnIndex; }
    int32_t GemTarget() const { return popup->panelCurrencyGM->targetValue; }
};

// Left on screen, a duplicate turns into its gems after 0.75 s: the line says so, five gems fly for 2 s
// and the gem balance counts up by the exchange. Tapped on before that, it is exchanged as it moves into
// the grid, without a flight, and the balance still counts up. Either way the redeem names it.
TEST_F(PackOpenScreen, ADuplicateTurnsIntoGemsOnScreenOrAtOnceWhenTappedAway) {
    OwnMaxedPlayer("player.rover");
    CardPackContent rover("Player", "player.rover", 5);
    for (const bool tappedAway : {false, true}) {
        SCOPED_TRACE(tappedAway ? "tapped away" : "left on screen");
        steps.clear();
        transport->ClearRequests();
        Open({PaidWithGems({rover, Coins(10)})});
        Run(0.02f);
        const int32_t gemsBefore = GemTarget();
        const int32_t flownBefore = GemsFlying();
        if (tappedAway) {
            Run(0.55f);
            Tap();
            Run(0.05f);
            EXPECT_EQ(steps, (Steps{"Card", "Card"}));
            Run(1.0f);
            EXPECT_EQ(GemsFlying(), flownBefore) << "no gem flies";
            EXPECT_EQ(GemTarget(), gemsBefore + 3);
        } else {
            Run(0.7f);
            EXPECT_NE(Description(), "YOU ALREADY OWN THIS ITEM!");
            EXPECT_EQ(GemsFlying(), flownBefore);
            EXPECT_EQ(GemTarget(), gemsBefore);
            Run(0.1f);
            EXPECT_EQ(Description(), "YOU ALREADY OWN THIS ITEM!");
            EXPECT_FLOAT_EQ(popup->gemSpawner->animationTime, 2);
            EXPECT_EQ(GemTarget(), gemsBefore + 3);
            Run(0.8f);
            EXPECT_EQ(GemsFlying(), flownBefore + 5);
            for (engine::Transform* flying : popup->gemSpawner->GetTransform().Children()) {
                const auto* gem = flying->Owner().GetComponent<SpawnCoin>();
                ASSERT_TRUE(gem && gem->coinImage);
                EXPECT_EQ(gem->coinImage->GetColor(), layout::palette::kBlue)
                    << "a gem flies blue, not as a coin";
            }
            const auto* turned = dynamic_cast<const CurrencyCard*>(popup->activeCardEmitter->card.Get());
            ASSERT_TRUE(turned) << "the flip put the gem card in the player card's place";
            EXPECT_EQ(turned->currency, "GM");
            Tap();
            Run(0.05f);
        }
        Run(0.6f);
        Tap();
        Run(0.5f);
        ASSERT_EQ(Redeems().size(), 1u);
        EXPECT_EQ(Redeems()[0]["RepeatedItemIDs"], Json::array({"player.rover"}));
        Tap();
        Run(0.1f);
    }
}

// The coin and gem balances count up by their cards, over 0.35 s from 0.3 s after the card shows; other
// currencies count nothing here.
TEST_F(PackOpenScreen, OnlyCoinAndGemCardsCountTheHeaderUp) {
    struct Case {
        std::string currency;
        int32_t coins;
        int32_t gems;
    };
    for (const Case& one : {Case{"CN", 250, 0}, Case{"GM", 0, 250}, Case{"GD", 0, 0}}) {
        SCOPED_TRACE(one.currency);
        CardPackContent prize("Currency", "", 250);
        prize.Currency = one.currency;
        Open({Pack("C1", {prize})});
        const int32_t coins = popup->panelCurrencyCN->targetValue;
        const int32_t gems = popup->panelCurrencyGM->targetValue;
        Run(0.25f);
        EXPECT_EQ(popup->panelCurrencyCN->targetValue, coins);
        Run(0.1f);
        EXPECT_EQ(popup->panelCurrencyCN->targetValue, coins + one.coins);
        EXPECT_EQ(popup->panelCurrencyGM->targetValue, gems + one.gems);
        if (one.coins > 0) {
            EXPECT_LT(popup->panelCurrencyCN->ShownValue(), coins + one.coins)
                << "it counts, it does not jump";
            Run(0.4f);
            EXPECT_EQ(popup->panelCurrencyCN->ShownValue(), coins + one.coins);
        }
        Run(0.5f);
        Tap();
        Run(0.1f);
    }
}

// A card of a rarity tints the background with that rarity's scheme, its brightness boosted to 2 and
// falling by 2.5 a second back to the scheme's own; a rarity beyond the schemes falls back to the first.
TEST_F(PackOpenScreen, ACardBoostsItsRaritysBrightnessWhichFallsBack) {
    OwnMaxedPlayer("player.rover");
    Open({Pack("L1", {CardPackContent("Player", "player.rover", 5), Coins(10)}, "")});
    PackOpenColorScheme& epic = popup->colorSchemes[2];
    ASSERT_EQ(popup->activeColorScheme, &epic);
    const auto brightness = [&] { return epic.materialWork->GetFloat(PackOpenColorScheme::kBrightness); };
    EXPECT_FLOAT_EQ(brightness(), 2);
    Run(0.2f);
    EXPECT_NEAR(brightness(), 1.5f, 0.05f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(brightness(), epic.initialHueBright);
    EXPECT_FALSE(popup->hueUp);

    testkit::LogCapture log;
    popup->SetColorScheme(7, false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No color scheme available for index 7"));
    EXPECT_EQ(popup->activeColorScheme, &popup->colorSchemes[0]);
}

// Each box look is its own template with its own animator: it drops in, squashes with its wobble sound
// while it waits, and on the tap that opens it the whole box goes and its two halves fly apart. A look the
// catalogue lacks takes the basic box.
TEST_F(PackOpenScreen, EachBoxLookWobblesWithItsSoundAndSplitsWhenTapped) {
    GameEngineAudio::Instance();
    const auto wobbles = [] {
        int heard = 0;
        for (const engine::AudioPlayRecord& record : engine::AudioSystem::Current().PlayLog().Records())
            heard += record.clip == "BoxWobble" ? 1 : 0;
        return heard;
    };
    struct Look {
        std::shared_ptr<CardPack> pack;
        std::string shown;
        std::string controller;
    };
    const auto ofSubType = [](std::string subType) {
        std::string controller = "pack_open_box_" + subType;
        for (char& letter : controller)
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        return Look{Pack("B-" + subType, {Coins(10), Coins(20)}, subType), subType, controller};
    };
    // A mission pack of any sub type but "Basic" is legendary; a hoop pack shows its hoop.
    const auto mission = [](std::string subTypeIntern) {
        auto pack = std::make_shared<MissionCardPack>();
        pack->UID = "M-" + subTypeIntern;
        pack->Type = "CardPack";
        pack->SubType = "Mission";
        pack->SubTypeIntern = std::move(subTypeIntern);
        pack->Content = {Coins(10), Coins(20)};
        return pack;
    };
    const auto hoop = [](HoopType type) {
        auto pack = std::make_shared<HoopPack>();
        pack->UID = "H-" + std::to_string(static_cast<int>(type));
        pack->Type = "CardPack";
        pack->SubType = "Hoop";
        pack->HoopType = type;
        pack->Content = {Coins(10), Coins(20)};
        return pack;
    };
    std::vector<Look> looks;
    for (const char* subType : {"Basic", "Super", "Gold", "Mega", "MegaBox", "UltraBox", "Seasonal"})
        looks.push_back(ofSubType(subType));
    looks.push_back({Pack("B-Hoopless", {Coins(10), Coins(20)}, "Hoopless"), "Basic", "pack_open_box_basic"});
    looks.push_back({mission("Basic"), "Mission", "pack_open_box_mission"});
    looks.push_back({mission("Gold"), "MissionLegendary", "pack_open_box_mission"});
    looks.push_back({mission(""), "MissionLegendary", "pack_open_box_mission"});
    looks.push_back(
        {Pack("B-Mission", {Coins(10), Coins(20)}, "Mission"), "Mission", "pack_open_box_mission"});
    looks.push_back({hoop(HoopType::Score), "HoopScore", "pack_open_box_hoop"});
    looks.push_back({hoop(HoopType::Pointer2), "HoopPointer2", "pack_open_box_hoop"});
    looks.push_back({hoop(HoopType::Pointer3), "HoopPointer3", "pack_open_box_hoop"});
    looks.push_back({hoop(HoopType::Dunk), "HoopDunk", "pack_open_box_hoop"});
    looks.push_back({Pack("B-Hoop", {Coins(10), Coins(20)}, "Hoop"), "HoopScore", "pack_open_box_hoop"});
    for (const auto& [pack, shown, controller] : looks) {
        SCOPED_TRACE(pack->UID);
        Open({pack});
        PackOpenCardPack* box = popup->packOpenCardPack.Get();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->Owner().Name(), "PackOpenCardPack" + shown + "(Clone)");
        ASSERT_TRUE(box->animator && box->animator->Controller());
        EXPECT_EQ(box->animator->Controller()->name, controller);
        box->audioClipWobble = engine::AudioClip::Create("BoxWobble", 4410, 1, 44100);
        const int wobblesBefore = wobbles();
        float widest = 0;
        for (int frame = 0; frame < 150; ++frame) {
            Run(1.0f / 60);
            widest = std::max(widest, box->_imagePack->GetTransform().LocalScale().x);
        }
        EXPECT_GT(widest, 1.04f) << "the box squashes as it waits";
        EXPECT_GE(wobbles() - wobblesBefore, 1) << "and its wobble sound plays with it";
        EXPECT_LT(box->_imagePackUpperHalf->GetColor().a, 0.01f) << "the halves stay unseen until it opens";
        Tap();
        Run(0.15f);
        EXPECT_GT(box->_imagePackUpperHalf->GetColor().a, 0.9f);
        auto& upper = dynamic_cast<engine::RectTransform&>(box->_imagePackUpperHalf->GetTransform());
        auto& lower = dynamic_cast<engine::RectTransform&>(box->_imagePackLowerHalf->GetTransform());
        EXPECT_GT(upper.AnchoredPosition().y, 20) << "the upper half flies up";
        EXPECT_LT(lower.AnchoredPosition().y, -20) << "the lower half flies down";
        EXPECT_LT(box->_imagePack->GetColor().a, 0.01f) << "the whole box is gone";
        // Through the cards to the next pack.
        for (int tap = 0; tap < 6; ++tap) {
            Run(0.6f);
            Tap();
        }
        Run(0.5f);
    }
}

// The counter in the corner comes with the box at the number of the pack's cards (its back card dimmed as
// laid out); each card turns the front card away for a new one counting one less, the last two turn away
// for good and the last brings up none; it goes with the result and starts again with the next pack.
TEST_F(PackOpenScreen, TheCardCounterCountsThePacksCardsDownCardByCard) {
    const auto state = [](const engine::Ref<CountCard>& card) {
        return card && card->animator ? std::string(card->animator->GetCurrentAnimatorStateInfo(0).name)
                                      : std::string("<gone>");
    };
    const auto count = [](const engine::Ref<CountCard>& card) {
        return card && card->labelCount ? card->labelCount->GetText() : std::string("<none>");
    };
    Open({Pack("P1", {Coins(10), Coins(20), Coins(30)}), Pack("P2", {Coins(40), Coins(50)})});
    Run(0.1f);
    ASSERT_EQ(steps, (Steps{"Box"}));
    PanelCountCards& counter = *popup->panelCountCards;
    EXPECT_TRUE(counter.Owner().ActiveInHierarchy());
    EXPECT_EQ(count(counter.countCardFront), "3");
    ASSERT_TRUE(counter.countCardBack && counter.countCardBack->canvasGroup);
    EXPECT_FLOAT_EQ(counter.countCardBack->canvasGroup->Alpha(), 0.6f);

    // Per card of the first pack: the clip its old front card plays, and what the front card then reads.
    std::vector<std::string> turns;
    const PackOpenModule* last = popup->packOpenSequencer->activeModule;
    for (int frame = 0; frame < 60 * 12 && popup->cardPackIndex == 0; ++frame) {
        engine::Ref<CountCard> front = counter.countCardFront;
        if (frame % 40 == 39)
            Tap();
        else
            Run(1.0f / 60);
        const PackOpenModule* now = popup->packOpenSequencer->activeModule;
        if (now != last && dynamic_cast<const PackOpenModuleContent*>(now)) {
            Run(1.0f / 60);  // a clip starts on the frame after its trigger
            turns.push_back(
                state(front) + " -> " +
                (counter.countCardFront == front ? "no new card" : count(counter.countCardFront)));
        }
        if (KindOf(now) == "Result") {
            EXPECT_FALSE(counter.Owner().ActiveSelf()) << "hidden with the result";
        }
        last = now;
    }
    EXPECT_EQ(turns, (std::vector<std::string>{"Rotate -> 2", "RotateAndFadeOut -> 1",
                                               "RotateAndFadeOut -> no new card"}));
    ASSERT_EQ(popup->cardPackIndex, 1);
    Run(0.1f);
    EXPECT_TRUE(counter.Owner().ActiveInHierarchy());
    EXPECT_EQ(count(counter.countCardFront), "2") << "the next pack counts afresh";
    EXPECT_EQ(counter.GetTransform().ChildCount(), 2) << "a fresh stack of two";
}

// A card comes out of a burst of sparks that fly out round it and die away; cards put straight into the
// grid burst nothing, and the grid clears what is left of a burst.
TEST_F(PackOpenScreen, ANewCardBurstsSparksThatFlyOutAndTheGridClearsThem) {
    const auto sparksOf = [](const PackOpenCardEmitter& emitter) {
        return emitter.particleExplode ? emitter.particleExplode->emitter->ChildCount() : -1;
    };
    Open({Pack("S1", {Coins(10), Coins(20)}, "")});
    PackOpenCardEmitter* first = popup->activeCardEmitter.Get();
    ASSERT_TRUE(first && first->particleExplode);
    Run(0.1f);
    EXPECT_EQ(sparksOf(*first), 28);
    const engine::Vector3 middle = first->GetTransform().Position();
    float farthest = 0;
    const engine::Transform& sparks = *first->particleExplode->emitter;
    for (int index = 0; index < sparks.ChildCount(); ++index)
        farthest = std::max(farthest, (sparks.GetChild(index)->Position() - middle).Magnitude());
    EXPECT_GT(farthest, 80) << "the sparks fly out past the card's middle";
    Run(1.0f);
    EXPECT_EQ(sparksOf(*first), 0) << "and die away";
    Tap();
    Run(0.1f);
    PackOpenCardEmitter* second = popup->activeCardEmitter.Get();
    ASSERT_TRUE(second && second != first);
    Run(0.1f);
    EXPECT_GT(sparksOf(*second), 0);
    Tap();
    for (int frame = 0; frame < 60 && steps.size() < 3; ++frame)
        Run(1.0f / 60);
    ASSERT_EQ(steps, (Steps{"Card", "Card", "Result"}));
    EXPECT_EQ(sparksOf(*second), 0) << "a burst still flying does not follow its card into the grid";
    Tap();
    Run(0.5f);

    Open({Pack("S2", {Coins(10), Coins(20), Coins(30)})}, true);
    Run(0.2f);
    for (const PackOpenCardEmitter* inGrid : popup->resultPanel->Emitters())
        EXPECT_EQ(sparksOf(*inGrid), 0);
}

// A new card flashes white: its pictures start white and take their own colours back as the flash falls,
// its texts showing as it fades (never below nothing). A card put into the grid mid-flash shows its own
// colours and texts there at once.
TEST_F(PackOpenScreen, ACardsFlashWhitensItsPicturesAndTheGridShowsItWhole) {
    Open({Pack("F1", {Coins(1500), Coins(20)}, "")});
    Card* shown = popup->activeCardEmitter->card.Get();
    ASSERT_TRUE(shown && !shown->whitenImages.empty() && !shown->whitenTexts.empty());
    engine::Image& picture = *shown->whitenImages.front();
    engine::Text& amount = *shown->whitenTexts.front();
    EXPECT_EQ(picture.GetColor(), engine::Color(1, 1, 1, picture.GetColor().a)) << "white as it comes";
    EXPECT_FLOAT_EQ(amount.GetColor().a, 0);
    Run(0.5f);
    // Strength 1.25 - 0.5: a quarter of the way back to its own colours.
    const engine::Color mid = picture.GetColor();
    EXPECT_LT(mid.b, 0.99f);
    EXPECT_NEAR(amount.GetColor().a, 0.25f, 0.03f);
    Tap();
    for (int frame = 0; frame < 60 && steps.size() < 2; ++frame)
        Run(1.0f / 60);
    Tap();
    for (int frame = 0; frame < 60 && steps.size() < 3; ++frame)
        Run(1.0f / 60);
    ASSERT_EQ(steps, (Steps{"Card", "Card", "Result"}));
    for (const PackOpenCardEmitter* inGrid : popup->resultPanel->Emitters()) {
        ASSERT_TRUE(inGrid->card);
        EXPECT_FALSE(inGrid->IsFlashing());
        for (const auto& text : inGrid->card->whitenTexts)
            EXPECT_FLOAT_EQ(text->GetColor().a, 1);
    }
    EXPECT_LT(picture.GetColor().b, mid.b) << "the first card has its own colour back";
    EXPECT_EQ(amount.GetText(), "1,500");
    Tap();
    Run(0.5f);
}

// The piggy-bank points a pack adds come as a card after the prizes; the header shows the bank's points
// at the pack's start and fills to the new total when the card shows.
TEST_F(PackOpenScreen, PiggyPointsComeAsALastCardAndFillTheHeadersBar) {
    PlayerAccountTitleDataPiggyBank piggyBank;
    piggyBank.PackPoints["Gold"] = 20;
    account->titleData->PiggyBank = piggyBank;
    PiggyBankUserData bank;
    bank.Points = 50;
    bank.PointsRequired = 100;
    PiggyBankManager::Instance()->userConfiguration = bank;
    PackOpenServices::Current() = PackOpenServices::FromManagers();
    ASSERT_TRUE(PiggyBankManager::IsEligible());
    Open({Pack("P1", {Coins(10)})});
    PanelPiggyPoints& bar = *popup->panelPiggyPoints;
    EXPECT_TRUE(bar.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(bar.currentValue, 50);
    // The header's bar is the screens' piggy bar: half full over its 7 % floor, locked, not gold.
    EXPECT_FLOAT_EQ(bar.sliderProgress->Value(), 0.07f + 0.93f * 0.5f);
    EXPECT_TRUE(bar.imageLock->ActiveSelf());
    EXPECT_FALSE(bar.labelFull->ActiveSelf());
    Run(0.6f);
    Tap();
    Run(0.05f);
    EXPECT_EQ(steps, (Steps{"Card", "Card"}));
    const auto* piggyCard = dynamic_cast<const PiggyBankPointsCard*>(popup->activeCardEmitter->card.Get());
    ASSERT_TRUE(piggyCard);
    EXPECT_EQ(piggyCard->labelAmount->GetText(), "+20");
    EXPECT_FLOAT_EQ(bar.targetValue, 70);
    EXPECT_LT(bar.currentValue, 70) << "the bar animates";
    Run(1.2f);
    EXPECT_EQ(popup->pigSpawner->coinsSpawnIndex, 5) << "five pigs fly to the header";
    EXPECT_FLOAT_EQ(bar.currentValue, 70);
    EXPECT_FLOAT_EQ(bar.sliderProgress->Value(), 0.07f + 0.93f * 0.7f);
}

// A popup the player may not leave for the piggy bank.
class AskedMenu : public Menu, public ISkipMenu {
public:
    bool answer = true;
    bool CanSkip(const std::string& reason) const override { return reason == "PiggyBank" && answer; }
};

// In the result a piggy card whose points fill the bank shows open; it leads to the piggy bank only when the
// popup under the screen lets the player go there (a plain menu does, a skip menu by its answer).
TEST_F(PackOpenScreen, AFullPiggyCardLeadsToTheBankOnlyWhenTheMenuBelowLetsThePlayerGo) {
    PlayerAccountTitleDataPiggyBank piggyBank;
    piggyBank.PackPoints["Gold"] = 20;
    account->titleData->PiggyBank = piggyBank;
    PiggyBankUserData bank;
    bank.Points = 90;
    bank.PointsRequired = 100;
    bank.Price = CurrencyPrice{"GM", 60};
    PiggyBankManager::Instance()->userConfiguration = bank;
    PackOpenServices::Current() = PackOpenServices::FromManagers();
    struct Case {
        const char* name;
        bool skipMenu;
        bool answer;
        bool leads;
    };
    for (const Case& c :
         {Case{"plain menu", false, false, true}, Case{"skip menu that lets go", true, true, true},
          Case{"skip menu that keeps", true, false, false}}) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& below = engine::SceneObject::Create("Below");
        Menu* menu = nullptr;
        if (c.skipMenu) {
            auto& asked = below.AddComponent<AskedMenu>();
            asked.answer = c.answer;
            menu = &asked;
        } else {
            menu = &below.AddComponent<Menu>();
        }
        steps.clear();
        Open({Pack("P1", {Coins(10), Coins(20)})});
        popup->owningMenu = menu;
        for (int tap = 0; tap < 8 && std::find(steps.begin(), steps.end(), "Result") == steps.end(); ++tap) {
            Run(0.6f);
            Tap();
        }
        Run(0.05f);
        ASSERT_NE(std::find(steps.begin(), steps.end(), "Result"), steps.end());
        PackOpenModuleContent* step = popup->packOpenSequencer->GetLastContentModule("PiggyBankPoints");
        const auto* piggyCard = step ? dynamic_cast<const PiggyBankPointsCard*>(step->card.Get()) : nullptr;
        ASSERT_TRUE(piggyCard && piggyCard->button);
        EXPECT_TRUE(piggyCard->showOpen);
        EXPECT_EQ(piggyCard->button->Interactable(), c.leads);
        EXPECT_EQ(piggyCard->imageOpen->ActiveSelf(), c.leads);
        for (int tap = 0; tap < 3; ++tap) {
            Tap();
            Run(0.6f);
        }
        popup->owningMenu = nullptr;
        engine::Destroy(below);
    }
}

// With the title data asking for them, the screen writes its events with these bodies exactly.
TEST_F(PackOpenScreen, TheDiagnosticEventsCarryTheirBodies) {
    account->titleData->Debugging.SendEventOnPackOpen = true;
    KnowItem("cloth.red");
    CardPackContent cloth("Cloth", "cloth.red");
    auto pack = Pack("E1", {Coins(10), cloth});
    failRedeems = 1;
    popup->Set({pack}, -1, false, {}, true);
    popup->Owner().SetActive(true);
    popup->OnMenuOpen();
    Record();
    for (int tap = 0; tap < 4; ++tap) {
        Run(0.6f);
        Tap();
    }
    Run(0.3f);
    const auto events = [this](const std::string& name) {
        return accounttest::PlayerEventsNamed(*transport, name);
    };
    EXPECT_EQ(events("player_packs_open"),
              (std::vector<Json>{Json::parse(R"({"instantResult":false,"hasRedeemCallback":true,)"
                                             R"("Types":"CardPack","UIDs":"E1"})")}));
    const Json common =
        Json::parse(R"({"InstantResult":false,"Type":"CardPack","UID":"E1","ItemIDs":"cloth.red"})");
    EXPECT_EQ(events("player_packs_redeem_start"), std::vector<Json>{common});
    Json error = common;
    error["Parameter"] = "CardPackRedeem#0(), ProtocolError/HTTP/1.1 400 Bad Request/400";
    EXPECT_EQ(events("player_packs_redeem_error"), std::vector<Json>{error});
    EXPECT_TRUE(events("player_packs_redeem_finished").empty());
    EXPECT_EQ(events("player_packs_closing"), std::vector<Json>{common});
    // Closing twice closes once.
    popup->ClosePanel();
    Run(0.1f);
    EXPECT_EQ(events("player_packs_closing").size(), 1u);
}

// A pack bought with gems, coins or money from the shop, its offers or its daily deals marks the next
// match as played after a purchase; the source is compared without case, as a store without a shop writes
// "shop".
TEST_F(PackOpenScreen, ABoughtPackMarksTheNextMatchWhateverTheSourcesCase) {
    struct Case {
        std::string source;
        std::string paidWith;
        bool marks;
    };
    GameProfile& profile = *GameProfile::Instance();
    for (const Case& one :
         {Case{"Shop", "GM", true}, Case{"shop", "CN", true}, Case{"DailyDeals", "RM", true},
          Case{"Offers", "GM", true}, Case{"Shop", "RV", false}, Case{"VictoryPacks", "GM", false}}) {
        SCOPED_TRACE(one.source + " " + one.paidWith);
        profile.applyBotRulePurchaseBeforeMatch = false;
        auto pack = Pack("B1", {Coins(10)});
        pack->Context.emplace();
        pack->Context->Source = one.source;
        pack->Context->PriceCurrency = one.paidWith;
        Open({pack});
        Run(1.0f);
        EXPECT_EQ(profile.applyBotRulePurchaseBeforeMatch, one.marks);
        Tap();
        Run(0.1f);
    }
}

}  // namespace
}  // namespace courtrover
