// The shop's piggy bank in a window against the local back end: a player of the bank's rank with a full bank
// opens the shop on its tab, sees the bank's rewards in a row, its grade, "FULL" and its price, and the
// tab's badge of a new bank, lit once; he breaks the bank by clicks, answers the question, and the back end
// takes the price once and gives him the next bank.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ReceivedCalls.h"
#include "WindowAgainstBackend.h"
#include "backend/Statistics.h"
#include "collection/PiggyBankManager.h"
#include "engine/data/Json.h"
#include "engine/ui/Button.h"
#include "kit/DatabaseRows.h"
#include "main_screens/screens/MenuMain.h"
#include "shop/screens/PanelShopPiggyBank.h"
#include "shop/screens/PanelShopPiggyBankContent.h"
#include "shop/screens/PopupShop.h"
#include "ui/GameEngineTabLayoutButton.h"

namespace e2e {
namespace {

namespace backend = courtrover::backend;
using courtrover::PiggyBankContent;
using courtrover::PiggyBankManager;
using courtrover::PopupShop;
using engine::Json;

class PiggyBankInAWindow : public WindowAgainstBackend {
protected:
    PiggyBankInAWindow() : WindowAgainstBackend({1280, 720}) {}

    void SetUp() override {
        // A new player's 50 gems do not pay for the first bank's 60.
        backend::Json currencies = content.Read("currencies.json");
        for (backend::Json& currency : currencies["Currencies"])
            if (currency["Code"] == "GM") currency["StartAmount"] = 200;
        content.Write("currencies.json", currencies.dump());
        backendDataDirectory = content.DataDirectory();
        testkit::RemoveDatabaseFiles(database.string());
        backendDatabasePath = database.string();
        WindowAgainstBackend::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        calls.Record(server->Functions(), {"PiggyBankRedeem"});
    }
    void TearDown() override {
        WindowAgainstBackend::TearDown();
        server.reset();
        testkit::RemoveDatabaseFiles(database.string());
    }

    static courtrover::MenuManager& Menus() { return *courtrover::MenuManager::Current(); }
    static PiggyBankManager& Bank() { return *PiggyBankManager::Instance(); }

    // A player at rank 5 on the hub whose bank, made by the sign-in, the back end holds full: the game
    // learns of it at the next sign-in.
    void PlayerWithAFullBank() {
        ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub([&](backend::StoreTransaction& store) {
            ASSERT_TRUE(
                backend::WriteStatistic(store, server->GetStatisticSettings(), PlayerID(), "XP", 5000));
        }));
        Json bank = ReadOnly("PiggyBank");
        ASSERT_TRUE(bank.is_object()) << "the sign-in at rank 5 made the bank";
        bank["Points"] = bank.value("PointsRequired", 0);
        {
            auto store = server->GetStore().Begin();
            store.SetUserData(PlayerID(), backend::DataScope::ReadOnly, "PiggyBank", bank.dump());
            ASSERT_TRUE(store.Commit());
        }
        ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());
        Frames(20);
        ASSERT_TRUE(PiggyBankManager::IsEligible());
        ASSERT_TRUE(Bank().CanRedeem()) << "the game holds the full bank";
    }

    // The shop opened by the hub's button.
    PopupShop* OpenShop(const std::string& frame) {
        EXPECT_TRUE(Tap(Menus().MenuMain->buttonShop->Owner()));
        PopupShop* shop = Menus().PopupShop.Get();
        EXPECT_TRUE(FramesUntil([&] { return Opened(shop); }));
        Frames(10);
        Keep(frame);
        return shop;
    }
    static bool BadgeLit(PopupShop& shop) {
        const courtrover::GameEngineTabLayoutButton* tab = shop.TabOf(PopupShop::Tab::PiggyBank);
        return tab && tab->panelBadge && tab->panelBadge->Owner().ActiveInHierarchy();
    }
    void CloseShop(PopupShop& shop) {
        shop.PopMenu();
        EXPECT_TRUE(FramesUntil([&] { return !shop.IsOpen(); }));
        Frames(10);
    }
    // What the last frame drew over the object, for a failure to name.
    std::string CaptionsOver(const engine::SceneObject& where) const {
        std::string found;
        const engine::Rect place = ScreenRect(where);
        for (const engine::DrawText& text : platform->Renderer().Frame().texts)
            if (place.Contains(text.rect.Center())) found += "\"" + Words(text) + "\" ";
        return found;
    }
    int64_t StoredBalance(const std::string& currency) const {
        for (const auto& row : testkit::DatabaseRows(
                 database.string(), "SELECT currency, amount FROM balances WHERE player_id = ?1", PlayerID(),
                 2))
            if (row[0] == currency) return std::stoll(row[1]);
        return -1;
    }

    testkit::BackendContentFolder content;
    const std::filesystem::path database = std::filesystem::temp_directory_path() /
                                           ("courtrover-piggy-window-" + std::to_string(::getpid()) + ".db");
    ReceivedCalls calls;
};

TEST_F(PiggyBankInAWindow, AFullBankShowsItsRewardsAndPriceAndIsBrokenByClicksForItsPriceOnce) {
    ASSERT_NO_FATAL_FAILURE(PlayerWithAFullBank());
    const Json full = ReadOnly("PiggyBank");
    const int64_t price = full["Price"].value("Amount", int64_t{0});
    ASSERT_GT(price, 0);

    // The tab's badge lights for the new bank on the first visit only.
    ASSERT_EQ(Bank().GetNewPiggyBankCount(false), 1) << "nothing has shown the bank as new before the shop";
    PopupShop* shop = OpenShop("piggy-shop");
    ASSERT_TRUE(shop);
    ASSERT_TRUE(shop->TabOf(PopupShop::Tab::PiggyBank)->Owner().ActiveInHierarchy());
    EXPECT_TRUE(BadgeLit(*shop)) << "a new bank";
    ClickOn(shop->TabOf(PopupShop::Tab::PiggyBank)->Owner());
    Frames(50);
    Keep("piggy-bank-tab");
    EXPECT_TRUE(BadgeLit(*shop)) << "lit through the visit's rebuilds";
    const PiggyBankContent& bank = *shop->_panelPiggyBank->piggyContent;
    const engine::Rect panel = ScreenRect(shop->_panelPiggyBank->Owner());
    EXPECT_TRUE(panel.XMin() >= 0 && panel.XMax() <= static_cast<float>(window.width))
        << "the tab is in view";
    EXPECT_TRUE(Shows("FULL", bank.labelProgress->Owner())) << CaptionsOver(shop->_panelPiggyBank->Owner());
    EXPECT_TRUE(Shows(std::to_string(full.value("Tier", 0)), bank.labelGrade->Owner()));
    EXPECT_TRUE(bank.backgroundGold->ActiveInHierarchy());
    EXPECT_FALSE(bank.backgroundNormal->ActiveInHierarchy());
    ASSERT_TRUE(bank.buttonPurchase->Owner().ActiveInHierarchy());
    EXPECT_TRUE(Shows(std::to_string(price), bank.buttonPurchase->Owner()))
        << CaptionsOver(bank.buttonPurchase->Owner());

    // Each of the bank's rewards in the row (the first bank's Gold pack and 1,000 coins), side by side on
    // the gold ground, none over another, each drawing its amount.
    const std::vector<engine::Transform*> holders = bank.rewardArea->Children();
    ASSERT_EQ(holders.size(), 2u);
    ASSERT_EQ(full["Rewards"].size(), 2u);
    const engine::Rect ground = ScreenRect(*bank.backgroundGold);
    const std::vector<std::string> amounts = {"X1", "1,000"};
    float previousRight = ground.XMin();
    for (size_t at = 0; at < holders.size(); ++at) {
        ASSERT_EQ(holders[at]->ChildCount(), 1) << "one prize in each holder";
        const engine::SceneObject& prize = holders[at]->GetChild(0)->Owner();
        const engine::Rect place = ScreenRect(prize);
        EXPECT_GE(place.XMin(), previousRight) << prize.Name() << " lies clear right of the one before";
        EXPECT_LE(place.XMax(), ground.XMax()) << prize.Name();
        EXPECT_TRUE(ground.Contains(place.Center())) << prize.Name();
        EXPECT_NE(CaptionsOver(prize).find(amounts[at]), std::string::npos)
            << prize.Name() << " draws " << CaptionsOver(prize);
        previousRight = place.XMax();
    }

    // Seen once: the next visit has no badge.
    ASSERT_NO_FATAL_FAILURE(CloseShop(*shop));
    shop = OpenShop("piggy-shop-again");
    EXPECT_FALSE(BadgeLit(*shop)) << "the bank was seen";
    ClickOn(shop->TabOf(PopupShop::Tab::PiggyBank)->Owner());
    Frames(50);

    // Broken by clicks: the question first, nothing sent before the answer.
    const int64_t gems = StoredBalance("GM");
    ClickOn(bank.buttonPurchase->Owner());
    courtrover::Dialog* const dialog = OpenedDialog();
    ASSERT_NE(dialog, nullptr);
    Frames(10);
    Keep("piggy-bank-question");
    EXPECT_TRUE(Drawn("YOU ARE GOING TO OPEN THE PIGGY BANK"));
    ASSERT_TRUE(dialog->labelButtonLeft);
    EXPECT_TRUE(Shows("CONFIRM", dialog->labelButtonLeft->Owner()));
    EXPECT_EQ(calls.Count("PiggyBankRedeem"), 0u) << "nothing is sent before the answer";

    ClickOn(dialog->labelButtonLeft->Owner());
    ASSERT_TRUE(FramesUntil([&] { return calls.Count("PiggyBankRedeem") == 1; }));
    ASSERT_TRUE(FramesUntil([&] {
        return Bank().userConfiguration && Bank().userConfiguration->UID != full.value("UID", "");
    })) << "the game holds the next bank";
    Frames(60);
    Keep("piggy-bank-broken");
    EXPECT_EQ(calls.Count("PiggyBankRedeem"), 1u) << "one answer, one redeem";
    EXPECT_EQ(StoredBalance("GM"), gems - price) << "the price taken once";
    EXPECT_NE(ReadOnly("PiggyBank").value("UID", ""), full.value("UID", ""));
}

}  // namespace
}  // namespace e2e
