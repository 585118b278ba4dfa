// A purchase refused for lack of money, reported as the shop reports it: the account sends the record as
// the shop showed it, and the back end stores it with the shortfall its own balance gives, charging and
// granting nothing; in a window, a victory pack opened too early for the player's gems opens the shop on
// them with the shortfall.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RecordingTransport.h"
#include "SignedInAgainstBackend.h"
#include "WindowAgainstBackend.h"
#include "engine/data/Json.h"
#include "engine/net/Net.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "kit/DatabaseRows.h"
#include "main_screens/screens/MenuMain.h"
#include "shop/VictoryCardPack.h"
#include "shop/VictoryPackManager.h"
#include "shop/screens/PanelShop.h"
#include "shop/screens/PanelVictoryPackSlot.h"
#include "shop/screens/PanelVictoryPacks.h"
#include "shop/screens/PopupCardPack.h"
#include "shop/screens/PopupPackOpen.h"
#include "shop/screens/PopupShop.h"
#include "ui/screens/MenuManager.h"

namespace {

namespace backend = courtrover::backend;
using engine::Json;

class InsufficientFundsAgainstBackend : public e2e::SignedInAgainstBackend {
protected:
    void SetUp() override {
        RemoveDatabase();
        ASSERT_NO_FATAL_FAILURE(SignedInAgainstBackend::SetUp());
        previous = engine::Net::SharedTransport();
        transport = std::make_shared<e2e::RecordingTransport>(previous);
        engine::Net::SetTransport(transport);
    }
    void TearDown() override {
        engine::Net::SetTransport(previous);
        server.reset();
        RemoveDatabase();
    }
    backend::BackendOptions Options() override {
        backend::BackendOptions options = SignedInAgainstBackend::Options();
        options.databasePath = database.string();
        return options;
    }
    void RemoveDatabase() const { testkit::RemoveDatabaseFiles(database.string()); }

    std::vector<std::vector<std::string>> Balances() {
        return testkit::DatabaseRows(
            database.string(), "SELECT currency, amount FROM balances WHERE player_id = ?1 ORDER BY currency",
            PlayerId(), 2);
    }
    std::vector<std::vector<std::string>> Reports() {
        return testkit::DatabaseRows(
            database.string(),
            "SELECT currency, amount_required, balance, amount_missing, reported_missing"
            " FROM insufficient_funds_reports WHERE player_id = ?1 ORDER BY rowid",
            PlayerId(), 5);
    }

    const std::filesystem::path database =
        std::filesystem::temp_directory_path() /
        ("courtrover-insufficient-funds-" + std::to_string(::getpid()) + ".db");
    std::shared_ptr<engine::HttpTransport> previous;
    std::shared_ptr<e2e::RecordingTransport> transport;
};

// The gem's blues: bright, far bluer than red.
int GemPixelsIn(const std::vector<engine::Color32>& pixels, int width, engine::Rect place) {
    int count = 0;
    for (int y = std::max(0, static_cast<int>(place.YMin())); y < static_cast<int>(place.YMax()); ++y)
        for (int x = std::max(0, static_cast<int>(place.XMin()));
             x < static_cast<int>(place.XMax()) && x < width; ++x) {
            const size_t at = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
            if (at >= pixels.size()) return count;
            const engine::Color32 pixel = pixels[at];
            count += pixel.b > 200 && pixel.b > pixel.r + 80 ? 1 : 0;
        }
    return count;
}

TEST_F(InsufficientFundsAgainstBackend, TheShopsRecordIsSentAndStoredWithTheBackEndsShortfall) {
    const auto balances = Balances();
    ASSERT_FALSE(balances.empty());
    // The client's copy of the balance is behind: it believes the player holds no gems; the back end's 50.
    account->SetLocalVirtualCurrencyBalance("GM", 0);
    const courtrover::InsufficientFunds record = account->InsufficientFunds("GM", 170);
    ASSERT_EQ(record.amountMissing, 170);
    account->ReportInsufficientFunds(record);
    ASSERT_TRUE(FramesUntil([&] { return !Reports().empty(); }));
    harness.StepFrames(5);

    ASSERT_EQ(transport->Count("InsufficientFunds"), 1u);
    const Json sent = Json::parse(transport->LastBody("InsufficientFunds"));
    EXPECT_EQ(sent["FunctionName"], "InsufficientFunds");
    EXPECT_EQ(sent["FunctionArgument"]["InsufficientFunds"],
              Json::parse(R"({"currency":"GM","amountRequired":170,"amountMissing":170})"));
    EXPECT_EQ(Reports(), (std::vector<std::vector<std::string>>{{"GM", "170", "50", "120", "170"}}));
    EXPECT_EQ(Balances(), balances) << "nothing charged or credited";
}

}  // namespace

namespace {

// A victory pack opened before it has unlocked, in a window: the back end prices the time left at more gems
// than the player holds and refuses; the shop opens on its gems and tells the shortfall, which is stored
// once.
class VictoryPackShortOfGemsInAWindow : public e2e::WindowAgainstBackend {
protected:
    VictoryPackShortOfGemsInAWindow() : e2e::WindowAgainstBackend({1920, 1080}) {}
    void SetUp() override {
        RemoveDatabase();
        backendDatabasePath = database.string();
        ASSERT_NO_FATAL_FAILURE(e2e::WindowAgainstBackend::SetUp());
        previous = engine::Net::SharedTransport();
        transport = std::make_shared<e2e::RecordingTransport>(previous);
        engine::Net::SetTransport(transport);
    }
    void TearDown() override {
        if (previous) engine::Net::SetTransport(previous);
        e2e::WindowAgainstBackend::TearDown();
        server.reset();
        RemoveDatabase();
    }
    void RemoveDatabase() const { testkit::RemoveDatabaseFiles(database.string()); }
    std::vector<std::vector<std::string>> Reports() const {
        return testkit::DatabaseRows(
            database.string(),
            "SELECT currency, amount_required, balance, amount_missing, reported_missing"
            " FROM insufficient_funds_reports WHERE player_id = ?1 ORDER BY rowid",
            PlayerID(), 5);
    }
    std::vector<std::vector<std::string>> Balances() const {
        return testkit::DatabaseRows(
            database.string(), "SELECT currency, amount FROM balances WHERE player_id = ?1 ORDER BY currency",
            PlayerID(), 2);
    }

    const std::filesystem::path database =
        std::filesystem::temp_directory_path() /
        ("courtrover-victory-pack-short-" + std::to_string(::getpid()) + ".db");
    std::shared_ptr<engine::HttpTransport> previous;
    std::shared_ptr<e2e::RecordingTransport> transport;
};

// Locked, 10,200 s to unlock at a gem a minute: 170 gems against the 50 a new player starts with. Another
// pack unlocks for decades beside it, so the popup offers opening this one now rather than its unlocking.
constexpr const char* kLockedGoldPack =
    R"({"CardPacks":[{"UID":"locked-gold","Type":"VictoryCardPack","SubType":"Gold","Tier":1,)"
    R"("State":"Locked","SlotIndex":0,"UnlockTime":10200,"ReduceTime":900,"TimePerCost":60,"IsFree":false,)"
    R"("Content":[{"Type":"Currency","Currency":"CN","Amount":60}]},)"
    R"({"UID":"slow-basic","Type":"VictoryCardPack","SubType":"Basic","Tier":1,"State":"Unlocking",)"
    R"("StartUnlock":"2026-01-01T00:00:00Z","SlotIndex":1,"UnlockTime":1000000000,"ReduceTime":900,)"
    R"("TimePerCost":60,"IsFree":false,"Content":[{"Type":"Currency","Currency":"CN","Amount":10}]}]})";

TEST_F(VictoryPackShortOfGemsInAWindow, TheRefusalOpensTheGemsWithTheShortfallForTwoSecondsAndStoresIt) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    {
        auto store = server->GetStore().Begin();
        store.SetUserData(PlayerID(), backend::DataScope::ReadOnly, "VictoryPacks", kLockedGoldPack);
        ASSERT_TRUE(store.Commit());
    }
    ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());
    const auto balances = Balances();
    courtrover::VictoryCardPack* pack =
        courtrover::VictoryPackManager::Instance()->GetVictoryCardPackWithUID("locked-gold");
    ASSERT_TRUE(pack);
    ASSERT_EQ(pack->GetUnlockPrice(), 170);

    // The main menu's slot opens the pack's popup, which offers to open it now for its 170 gems (its
    // unlocking must wait for the other pack's).
    courtrover::MenuManager& menus = *courtrover::MenuManager::Current();
    courtrover::PanelVictoryPackSlot* slot = menus.MenuMain->panelVictoryPacks->slots[0].Get();
    ASSERT_TRUE(slot && slot->cardPack && slot->cardPack->UID == "locked-gold");
    ClickOn(slot->Owner());
    courtrover::PopupCardPack* popup = menus.PopupCardPack.Get();
    ASSERT_TRUE(FramesUntil([&] { return Opened(popup); }))
        << "the click reached " << TopmostOver(slot->Owner());
    Frames(20);
    Keep("victory-pack-popup");
    EXPECT_TRUE(Shows("GOLD", popup->Owner()));
    ASSERT_TRUE(popup->imageCardPack && popup->imageCardPack->GetSprite());
    EXPECT_EQ(popup->imageCardPack->GetSprite()->name, "CardPackGold") << "the box of the pack's look";
    EXPECT_TRUE(Shows("OPEN NOW", popup->buttonOpenNow->Owner()));
    EXPECT_TRUE(Shows("ANOTHER PACK IS UNLOCKING", popup->buttonLocked->Owner()));
    EXPECT_FALSE(popup->buttonStartUnlock->Owner().ActiveSelf());
    const std::string price = courtrover::PlayerAccount::Instance()->GetFormattedCurrencyString("GM", 170);
    EXPECT_EQ(popup->labelOpenNowPrice->GetText(), price);
    EXPECT_TRUE(Shows("170", popup->buttonOpenNow->Owner())) << "the gem price is drawn on the button";
    ClickOn(popup->buttonOpenNow->Owner());

    courtrover::PopupShop* shop = courtrover::MenuManager::Current()->PopupShop.Get();
    courtrover::PanelShop* gems = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        gems = shop->PanelOf(courtrover::PopupShop::Tab::Gems);
        return Opened(shop) && gems && gems->panelOutOfCurrency->Owner().ActiveSelf();
    }));
    EXPECT_EQ(transport->Count("CardPackPurchaseVictoryCardPack"), 1u);
    EXPECT_FALSE(menus.PopupPackOpen->IsOpen()) << "a refused pack does not open";
    EXPECT_EQ(shop->selectedTab, courtrover::PopupShop::Tab::Gems);

    // Full for two seconds from the moment it shows, gone at three.
    const std::string icon =
        courtrover::PlayerAccount::Instance()->GetFormattedCurrencyString("GM", 0).substr(1);
    const std::string notice = gems->labelOufOfCurrency->GetText();
    EXPECT_EQ(notice, "YOU NEED 120 MORE" + icon);
    Frames(90);  // 1.5 s since it showed
    Keep("victory-pack-short-of-gems");
    // The window draws the words and the gem after them, inside the notice.
    EXPECT_TRUE(Shows("YOU NEED 120 MORE", gems->panelOutOfCurrency->Owner()));
    const engine::Rect place = ScreenRect(gems->panelOutOfCurrency->Owner());
    EXPECT_GE(place.XMin(), 0);
    EXPECT_LE(place.XMax(), static_cast<float>(window.width)) << "the notice is in view";
    bool gemDrawn = false;
    for (const engine::DrawText& text : platform->Renderer().Frame().texts)
        if (Words(text) == "YOU NEED 120 MORE") {
            EXPECT_EQ(text.text, "YOU NEED 120 MORE" + std::string(engine::kSpriteMark));
            ASSERT_EQ(text.sprites.size(), 1u);
            gemDrawn = text.sprites[0].texture != nullptr;
            EXPECT_GE(text.rect.XMin(), place.XMin()) << "the words fit their notice";
            EXPECT_LE(text.rect.XMax(), place.XMax()) << "the words fit their notice";
        }
    EXPECT_TRUE(gemDrawn) << "the notice's sprite is the drawn gem";
    EXPECT_GT(GemPixelsIn(platform->Renderer().CapturedPixels(), platform->Renderer().CapturedWidth(), place),
              60)
        << "the gem shows in the notice";
    Frames(20);  // 1.85 s
    EXPECT_FLOAT_EQ(gems->panelOutOfCurrency->Alpha(), 1);
    Frames(40);  // 2.5 s
    EXPECT_GT(gems->panelOutOfCurrency->Alpha(), 0);
    EXPECT_LT(gems->panelOutOfCurrency->Alpha(), 1);
    Frames(34);  // 3.07 s
    EXPECT_FALSE(gems->panelOutOfCurrency->Owner().ActiveSelf());

    // One report, the back end's own balance and shortfall; nothing charged, the pack still locked.
    ASSERT_TRUE(FramesUntil([&] { return !Reports().empty(); }));
    Frames(10);
    EXPECT_EQ(Reports(), (std::vector<std::vector<std::string>>{{"GM", "170", "50", "120", "120"}}));
    EXPECT_EQ(Balances(), balances);
    EXPECT_EQ(ReadOnly("VictoryPacks")["CardPacks"][0]["State"], "Locked");
}

}  // namespace
