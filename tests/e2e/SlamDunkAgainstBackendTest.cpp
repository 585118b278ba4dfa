// A slam-dunk visit against the local back end over loopback, from the boot scene: the carousel's slam-dunk
// card starts the stadium's slam-dunk game, the first-visit help is answered, one attempt is played with
// presses of the shoot button (three dunks landed), its prize is asked for, and the player leaves from the
// next prize table back to the carousel. One attempt is paid and the prize pack stored once; a fresh login
// reads the same. A visit without free attempts opens the golden offer, whose button buys golden attempts
// from the store stand-in (its receipts validated by the back end) and plays one of them.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameAgainstBackend.h"
#include "account/ExecuteResult.h"
#include "account/PlayerAccount.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/input/InputManager.h"
#include "engine/input/InputPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Boot.h"
#include "kit/BackendContentFolder.h"
#include "main_screens/screens/MenuLoading.h"
#include "main_screens/screens/MenuMain.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/Stick.h"
#include "match_presentation/TutorialManager.h"
#include "match_screens/SlamDunkManager.h"
#include "match_screens/screens/MenuGameMode.h"
#include "match_screens/screens/PanelGameModeNode.h"
#include "match_screens/screens/PopupSlamDunk.h"
#include "match_screens/screens/SlamDunk.h"
#include "sdk/playfab/PlayFabEconomy.h"
#include "sdk/store/LocalBillingService.h"
#include "services/GameEngineInAppPurchase.h"
#include "services/screens/PopupPolicy.h"
#include "ui/Dialog.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/GameEngineSpinnerPanel.h"
#include "ui/screens/MenuManager.h"

namespace {

using courtrover::GameEngineMenu;
using courtrover::MenuManager;
using courtrover::SlamDunk;
using Step = SlamDunk::SlamDunkStep;

constexpr const char* kGoldenDunks = "courtrover.iap.goldendunks";

class SlamDunkAgainstBackend : public e2e::GameAgainstBackend {
protected:
    // The store stand-in sells the golden attempts, and the back end trusts its receipts.
    void SetUp() override {
        store::LocalBillingOptions options;
        options.products = {{kGoldenDunks, "USD", "1.99", "$1.99"}};
        billing = store::LocalBillingService::Create(options);
        ASSERT_NE(billing, nullptr);
        receiptPublicKeys = {billing->PublicKeyPem()};
        // A new player's promotion would pop up on the hub as its league calls answer: the content has none.
        content.DisablePromotions();
        backendDataDirectory = content.DataDirectory();
        ASSERT_NO_FATAL_FAILURE(GameAgainstBackend::SetUp());
        courtrover::GameEngineInAppPurchase::Instance()->SetBillingService(billing);
    }
    testkit::BackendContentFolder content;
    void TearDown() override {
        Shoot(false);
        GameAgainstBackend::TearDown();
    }
    static void Shoot(bool held) {
        engine::InputManager::Current().GetPlayer(0)->ReportButton("Shoot", held);
    }

    // A new guest past the policy whose back end counts the tutorial and both first matches as done, with the
    // experience of rank 3, which the slam-dunk game asks for, at the main menu.
    void NewPlayerAfterTwoMatches() {
        ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
        {
            auto store = server->GetStore().Begin();
            store.SetUserData(PlayerID(), courtrover::backend::DataScope::ReadOnly, "Tutorial",
                              R"({"StepsCompleted":["GameTutorial","FirstMatch","SecondMatch"]})");
            // Experience never resets: its only version is 0, once the statistic has begun.
            ASSERT_TRUE(store.StartStatistic("XP"));
            ASSERT_TRUE(store.SetStatistic(PlayerID(), "XP", 0, 450));
            ASSERT_TRUE(store.Commit());
        }
        LoginToMainMenu();
    }
    // The three free attempts spent, as earlier visits would have: the back end charged each.
    void UseUpTheFreeAttempts() {
        for (int spent = 0; spent < 3; ++spent) {
            bool started = false;
            courtrover::SlamDunkManager::Instance()->SlamDunkStarted(false, {},
                                                                     [&](const auto&) { started = true; });
            ASSERT_TRUE(FramesUntil([&] { return started; }));
        }
        ASSERT_EQ(StoredBalance("SD"), 0);
    }
    // The back end's balance as its client API answers it over HTTP; -1 without an answer.
    int64_t StoredBalance(const std::string& currency) {
        std::optional<playfab::GetUserInventoryResult> answer;
        playfab::GetUserInventory(
            *courtrover::PlayerAccount::Instance()->playFabClient, {},
            [&](const playfab::GetUserInventoryResult& result) { answer = result; },
            [](const playfab::PlayFabError& failure) { ADD_FAILURE() << failure.ErrorMessage; });
        if (!FramesUntil([&] { return answer.has_value(); }) || !answer->VirtualCurrency) return -1;
        const auto found = answer->VirtualCurrency->find(currency);
        return found == answer->VirtualCurrency->end() ? -1 : found->second;
    }
    // The carousel's slam-dunk card, pressed from the main menu; the stadium's game once it runs.
    SlamDunk* EnterFromTheCarousel() {
        courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
        MenuManager* manager = MenuManager::Current();
        Press(manager->MenuMain->buttonPlay);
        EXPECT_TRUE(FramesUntil([&] { return Opened(manager->MenuGameMode.Get()); }));
        courtrover::PanelGameModeNode* card = SlamDunkCard(*manager->MenuGameMode);
        EXPECT_NE(card, nullptr);
        if (!card) return nullptr;
        EXPECT_FALSE(card->IsLocked) << "rank " << account->userProfile.rank();
        Press(card->button);
        SlamDunk* slamDunk = nullptr;
        EXPECT_TRUE(FramesUntil([&] {
            // The stadium's root, once its scene is there.
            if (!engine::SceneObject::Find("Global")) return false;
            const courtrover::Global* root = courtrover::Global::global();
            if (!root || !root->game || !root->game->isSlamDunk) return false;
            slamDunk = dynamic_cast<SlamDunk*>(root->game->slamDunk.Get());
            return slamDunk != nullptr;
        }));
        return slamDunk;
    }
    // The stadium's current screen once it is a slam-dunk popup and open.
    courtrover::PopupSlamDunk* OpenPopup() {
        courtrover::PopupSlamDunk* popup = nullptr;
        EXPECT_TRUE(FramesUntil([&] {
            popup = dynamic_cast<courtrover::PopupSlamDunk*>(StadiumScreen());
            return popup && Opened(popup);
        }));
        return popup;
    }
    // The popup's close button asks whether to leave; the answer leads back to the carousel.
    void LeaveFrom(courtrover::PopupSlamDunk& popup) {
        popup.OnCancelClicked();
        courtrover::Dialog* question = nullptr;
        ASSERT_TRUE(FramesUntil([&] {
            question = dynamic_cast<courtrover::Dialog*>(StadiumScreen());
            return question && Opened(question);
        }));
        question->OnLeftButtonClicked();
        ASSERT_TRUE(FramesUntil(
            [&] {
                const MenuManager* menus = MenuManager::Current();
                return menus && Opened(menus->MenuGameMode.Get());
            },
            60));
    }
    // A player with no free attempt left, in the stadium at the golden offer, which the store's golden
    // attempts are on sale for.
    courtrover::PopupSlamDunk* ToTheGoldenOffer(SlamDunk*& slamDunk) {
        NewPlayerAfterTwoMatches();
        UseUpTheFreeAttempts();
        EXPECT_TRUE(FramesUntil([] {
            return courtrover::SlamDunkManager::Instance()->GetGoldenSlamDunkConfiguration().has_value();
        })) << "the store's product is known";
        slamDunk = EnterFromTheCarousel();
        if (!slamDunk || !PlayUntil(*slamDunk, Step::Golden, 0)) return nullptr;
        EXPECT_TRUE(helpAnswered) << "the first visit's help";
        courtrover::PopupSlamDunk* offer = OpenPopup();
        if (!offer) return nullptr;
        EXPECT_EQ(slamDunk->popupGoldenDunk.Get(), offer);
        EXPECT_EQ(offer->labelButtonOk->GetText(), "3 SLAM DUNKS\n$1.99");
        return offer;
    }
    static const courtrover::GameEngineSpinnerPanel* Spinner(const courtrover::PopupSlamDunk& popup) {
        return popup.IsSpinnerActive() ? popup.spinnerCanvas->spinnerPanel.Get() : nullptr;
    }
    static bool OfflineDialogSuppressed() {
        return courtrover::Global::global()->game->suppressOfflineDialog;
    }

    static courtrover::PanelGameModeNode* SlamDunkCard(const courtrover::MenuGameMode& carousel) {
        for (engine::Transform* child : carousel.rectTransformNodes->Children())
            if (auto* card = child->Owner().GetComponent<courtrover::PanelGameModeNode>();
                card && card->gameMode == "SlamDunk")
                return card;
        return nullptr;
    }
    static GameEngineMenu* StadiumScreen() {
        const courtrover::Global* root = courtrover::Global::global();
        return root && root->menuManager ? root->menuManager->CurrentMenu.Get() : nullptr;
    }
    // The player of the round until it reaches the step: the help is answered, every popup's main button
    // pressed once it is open, and the first dunks of the attempt pressed inside the green zone (one frame
    // ahead of the marker, which the press reaches in the next frame); the others are left to the marker.
    bool PlayUntil(SlamDunk& slamDunk, Step step, int landed) {
        return FramesUntil(
            [&] {
                GameEngineMenu* screen = StadiumScreen();
                if (auto* help = dynamic_cast<courtrover::Dialog*>(screen); help && Opened(help)) {
                    help->OnLeftButtonClicked();
                    helpAnswered = true;
                }
                if (auto* popup = dynamic_cast<courtrover::PopupSlamDunk*>(screen);
                    popup && Opened(popup) && popup->buttonOk->Owner().ActiveSelf())
                    popup->OnOkClicked();
                const courtrover::Stick* dunker = courtrover::Global::global()->game->StickAt(0);
                const float next =
                    slamDunk.shotMeterValue + engine::Time::DeltaTime() * slamDunk.shotMeterSpeed * 2.5f;
                Shoot(slamDunk.currentStep == Step::Dunking && slamDunk.subDunk <= landed &&
                      dunker->dunkFreeze && slamDunk.shotMeterValue > -1 &&
                      std::abs(next) < 0.5f * slamDunk.shotMeterGreenPercent);
                return slamDunk.currentStep == step;
            },
            240);
    }

    bool helpAnswered = false;
    std::shared_ptr<store::LocalBillingService> billing;
};

TEST_F(SlamDunkAgainstBackend, TheCarouselsSlamDunkPlaysAnAttemptWhosePackIsStoredOnceAndPaidOnce) {
    NewPlayerAfterTwoMatches();
    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    ASSERT_EQ(account->GetVirtualCurrencyBalance("SD"), 3);
    // The stadium's slam-dunk game starts.
    SlamDunk* slamDunk = EnterFromTheCarousel();
    ASSERT_NE(slamDunk, nullptr);
    ASSERT_TRUE(PlayUntil(*slamDunk, Step::Result, 3));
    EXPECT_TRUE(helpAnswered) << "the first visit's help";
    EXPECT_TRUE(courtrover::TutorialManager::Instance()->DidCompleteStep("SlamDunkTutorial"));
    EXPECT_EQ(slamDunk->resultLastDunks, 3);
    EXPECT_EQ(slamDunk->GetWonPrize(), 3) << "the lowest prize";

    // The prize is asked for, then the next prize table opens: its close button asks whether to leave.
    ASSERT_TRUE(PlayUntil(*slamDunk, Step::Golden, 0));
    courtrover::PopupSlamDunk* prizes = OpenPopup();
    ASSERT_NE(prizes, nullptr);
    EXPECT_EQ(account->GetVirtualCurrencyBalance("SD"), 2) << "one attempt paid";
    // Back on the carousel in the menu scene.
    ASSERT_NO_FATAL_FAILURE(LeaveFrom(*prizes));
    EXPECT_EQ(ReadOnly("CardPacks")["CardPacks"].size(), 1u) << "the prize pack stored once";

    LoginToMainMenu();
    EXPECT_EQ(account->GetVirtualCurrencyBalance("SD"), 2);
    EXPECT_EQ(ReadOnly("CardPacks")["CardPacks"].size(), 1u);
    EXPECT_TRUE(courtrover::TutorialManager::Instance()->DidCompleteStep("SlamDunkTutorial"));
}

TEST_F(SlamDunkAgainstBackend, TheGoldenOfferBuysGoldenAttemptsOnceAndPlaysOneOfThem) {
    SlamDunk* slamDunk = nullptr;
    courtrover::PopupSlamDunk* offer = ToTheGoldenOffer(slamDunk);
    ASSERT_NE(offer, nullptr);
    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    ASSERT_EQ(StoredBalance("GD"), 0);

    // A tap on the offer's button: the purchasing spinner stays up, the round paused and the offline dialog
    // held back, until the purchase is in and the offer closes.
    Press(offer->buttonOk);
    const engine::Ref<courtrover::PopupSlamDunk> buying(offer);
    int framesBuying = 0;
    ASSERT_TRUE(FramesUntil([&] {
        if (!buying || !Opened(buying.Get())) return true;
        const courtrover::GameEngineSpinnerPanel* spinner = Spinner(*buying);
        EXPECT_TRUE(spinner && spinner->text == "PROCESSING") << "frame " << framesBuying;
        EXPECT_TRUE(OfflineDialogSuppressed()) << "frame " << framesBuying;
        EXPECT_EQ(slamDunk->currentStep, Step::Golden);
        ++framesBuying;
        return false;
    }));
    EXPECT_GT(framesBuying, 30) << "the store answers after half a second";
    EXPECT_TRUE(!buying || !buying->IsSpinnerActive()) << "the spinner hidden as the offer closes";
    EXPECT_FALSE(OfflineDialogSuppressed());
    EXPECT_TRUE(billing->Unconfirmed().empty()) << "the store's purchase confirmed";
    EXPECT_EQ(account->GetVirtualCurrencyBalance("GD"), 3);
    EXPECT_EQ(StoredBalance("GD"), 3) << "the bundle's golden attempts, credited once";

    // The purchase was taken by the round's acknowledgement: another finds nothing to credit.
    std::optional<bool> again;
    account->Execute(
        "PurchasedGoldenDunk", engine::Json::object(), [&](const engine::Json&) { again = true; },
        [&](const auto&) { again = false; });
    ASSERT_TRUE(FramesUntil([&] { return again.has_value(); }));
    EXPECT_FALSE(*again);
    EXPECT_EQ(StoredBalance("GD"), 3);

    // A golden attempt is played with presses: three dunks landed win the golden table's lowest prize.
    ASSERT_TRUE(PlayUntil(*slamDunk, Step::Result, 3));
    EXPECT_TRUE(slamDunk->isGolden);
    ASSERT_TRUE(slamDunk->slamDunkAttempt.has_value());
    EXPECT_TRUE(slamDunk->slamDunkAttempt->Golden) << "started as a golden attempt";
    EXPECT_EQ(slamDunk->GetWonPrize(), 3);
    const auto golden = courtrover::PopupSlamDunk::GetSlamDunkPrize(true, slamDunk->randomPrizeIndex, 0);
    ASSERT_TRUE(golden.has_value());
    ASSERT_TRUE(PlayUntil(*slamDunk, Step::Golden, 0));
    courtrover::PopupSlamDunk* next = OpenPopup();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->labelButtonOk->GetText(), "PLAY") << "two golden attempts left";
    EXPECT_EQ(StoredBalance("GD"), 2) << "paid with one golden attempt";
    EXPECT_EQ(StoredBalance("SD"), 0);
    const engine::Json packs = ReadOnly("CardPacks")["CardPacks"];
    ASSERT_EQ(packs.size(), 1u) << "the prize pack stored once";
    ASSERT_FALSE(golden->prize.CardPack.Content.empty());
    EXPECT_EQ(packs[0]["Content"][0]["Amount"], golden->prize.CardPack.Content[0].Amount)
        << "the golden table's prize";
    ASSERT_NO_FATAL_FAILURE(LeaveFrom(*next));

    LoginToMainMenu();
    EXPECT_EQ(account->GetVirtualCurrencyBalance("GD"), 2);
    EXPECT_EQ(account->GetVirtualCurrencyBalance("SD"), 0);
    EXPECT_EQ(ReadOnly("CardPacks")["CardPacks"].size(), 1u);
}

TEST_F(SlamDunkAgainstBackend, ACancelledOrRefusedPurchaseCreditsNothingAndKeepsTheOfferOpen) {
    billing->ScriptPurchase({store::PurchaseOutcome::Kind::Cancel, 0.5});
    billing->ScriptPurchase({store::PurchaseOutcome::Kind::Fail, 0.5, 0, "Card declined"});
    SlamDunk* slamDunk = nullptr;
    courtrover::PopupSlamDunk* offer = ToTheGoldenOffer(slamDunk);
    ASSERT_NE(offer, nullptr);
    const engine::Ref<courtrover::PopupSlamDunk> open(offer);

    // Cancelled: the spinner goes without a word.
    Press(offer->buttonOk);
    ASSERT_TRUE(offer->IsSpinnerActive());
    ASSERT_TRUE(FramesUntil([&] {
        const courtrover::GameEngineSpinnerPanel* spinner = open ? Spinner(*open) : nullptr;
        EXPECT_TRUE(!spinner || spinner->text == "PROCESSING");
        EXPECT_TRUE(!spinner || OfflineDialogSuppressed());
        return !spinner;
    }));
    ASSERT_TRUE(open && Opened(open.Get())) << "the offer stays open";
    EXPECT_FALSE(OfflineDialogSuppressed());

    // Refused by the store: "PURCHASE FAILED" for two seconds.
    Press(offer->buttonOk);
    ASSERT_TRUE(FramesUntil([&] {
        const courtrover::GameEngineSpinnerPanel* spinner = open ? Spinner(*open) : nullptr;
        return spinner && spinner->text == "PURCHASE FAILED";
    }));
    EXPECT_FALSE(OfflineDialogSuppressed());
    const float failedAt = engine::Time::UnscaledTime();
    ASSERT_TRUE(FramesUntil([&] { return open && !open->IsSpinnerActive(); }));
    EXPECT_NEAR(engine::Time::UnscaledTime() - failedAt, 2.0f, 0.05f);
    EXPECT_TRUE(Opened(open.Get())) << "the offer stays open";
    EXPECT_EQ(slamDunk->currentStep, Step::Golden);
    EXPECT_EQ(courtrover::PlayerAccount::Instance()->GetVirtualCurrencyBalance("GD"), 0);
    EXPECT_EQ(StoredBalance("GD"), 0) << "nothing credited";
}

}  // namespace
