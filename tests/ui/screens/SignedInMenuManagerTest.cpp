/*
 * Checks the manager calls that depend on the signed-in account or send something to the back end.
 * The account fixture supplies the account and a transport that records requests; the manager and
 * a root canvas are added on top of it. Tests set switches in the account's title data, make the
 * call, run frames and then read the recorded requests. Signing in is left to each test, so the
 * signed-out state can be checked as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "account/AccountFixture.h"
#include "collection/screens/PopupPromotion.h"
#include "framework/SceneTransitionManager.h"
#include "ui/MenuFixture.h"
#include "ui/screens/MenuManager.h"

namespace uitest {
namespace {

using courtrover::MenuManager;
using engine::Json;
using testing::ElementsAre;

// The menu scene over a signed-in account, for what the manager asks of the account or tells the back end.
class SignedInMenuManager : public accounttest::AccountFixture {
protected:
    // Runs once before the first test of the suite, so the templates are registered before any
    // set-up makes a manager.
    static void SetUpTestSuite() { courtrover::RegisterUiTemplates(); }

    // The account side is set up first. The canvas object already exists, as it is made with the
    // fixture's members, and gets its Canvas component here; one frame then runs before the test
    // body starts.
    void SetUp() override {
        AccountFixture::SetUp();
        manager = &engine::SceneObject::Create("MenuManager").AddComponent<MenuManager>();
        canvas.AddComponent<engine::Canvas>();
        harness.Step();
    }

    template <class T>
    T& MakeScreen(const std::string& name) {
        return MakeScreenObject<T>(canvas.GetTransform(), name);
    }
    void Settle() { harness.StepFrames(40); }

    // Returns the bodies of the requests whose address contains the name, in the order they were
    // sent. Any address with that text in it counts, so the name must be specific enough, and the
    // matching bodies must be JSON.
    std::vector<Json> FunctionCalls(const std::string& name) const {
        std::vector<Json> arguments;
        for (const engine::HttpRequest& request : transport->Requests()) {
            if (request.url.find(name) == std::string::npos) continue;
            arguments.push_back(Json::parse(request.body));
        }
        return arguments;
    }

    engine::SceneObject& canvas = engine::SceneObject::CreateWithRect("Canvas");
    MenuManager* manager = nullptr;
};

TEST_F(SignedInMenuManager, MenusMayOpenFromTheOpenCurrentScreenOfAnOnlineSignedInPlayer) {
    auto& main = MakeScreen<LoggingMenu>("MenuMain");
    auto& other = MakeScreen<LoggingMenu>("Other");
    manager->ShowMenu(&main);
    Settle();
    // The screen is already open and current, so signing in is the one condition still lacking.
    EXPECT_FALSE(manager->IsSafeToOpenMenus(&main)) << "not signed in";
    SignIn();
    EXPECT_TRUE(manager->IsSafeToOpenMenus(&main));
    EXPECT_FALSE(manager->IsSafeToOpenMenus(&other)) << "not the current screen";
    EXPECT_FALSE(manager->IsSafeToOpenMenus(nullptr));
    courtrover::GameEngineConnectivity::Instance()->hasConnectivity = false;
    EXPECT_FALSE(manager->IsSafeToOpenMenus(&main)) << "offline";
    // Connectivity is restored first, so that the last refusal can be due only to the popup. That
    // refusal holds right after the push, without waiting for the popup to open.
    courtrover::GameEngineConnectivity::Instance()->hasConnectivity = true;
    manager->PushMenu(&other);
    EXPECT_FALSE(manager->IsSafeToOpenMenus(&main)) << "under a popup";
}

TEST_F(SignedInMenuManager, TheMatchMenuEventDescribesTheCurrentScreen) {
    SignIn();
    account->titleData.emplace();
    account->titleData->Debugging.SendEventOnMatchMenuChange = true;
    account->loginSessionUniqueID = "session-7";
    courtrover::SceneTransitionManager::Instance()->returnToMenu = "MenuTournamentGrid";
    // Sent before any screen is shown, to get the event without a current menu. The second one is
    // sent between ShowMenu and Settle, which catches the screen open but not yet opened.
    MenuManager::WriteDebugMatchMenu("MenuMatch", "OnMenuOpened", "mm2");
    auto& match = MakeScreen<LoggingMenu>("MenuMatch");
    manager->ShowMenu(&match);
    MenuManager::WriteDebugMatchMenu("MenuMatch", "OnMenuOpening", "mm1");
    Settle();
    const auto events = accounttest::PlayerEventsNamed(*transport, "player_match_menus_debug");
    ASSERT_EQ(events.size(), 2u);
    std::vector<std::string> keys;
    // Both the names and their order are compared, exactly as sent, so renaming or moving a key
    // breaks this test.
    for (const auto& [key, value] : events[0].items())
        keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("menuName", "action", "callID", "lastShownMenu", "currentMenu", "isOpen",
                                  "isOpened", "iClosing", "returnToMenu", "SessionID"));
    // The keys that describe the current screen are still sent when there is none, with null as
    // their value.
    EXPECT_EQ(events[0]["currentMenu"], nullptr) << "no current screen";
    EXPECT_EQ(events[0]["isOpen"], nullptr);
    EXPECT_EQ(events[0]["returnToMenu"], "MenuTournamentGrid");
    EXPECT_EQ(events[0]["SessionID"], "session-7");
    EXPECT_EQ(events[1]["menuName"], "MenuMatch");
    EXPECT_EQ(events[1]["action"], "OnMenuOpening");
    EXPECT_EQ(events[1]["callID"], "mm1");
    EXPECT_EQ(events[1]["lastShownMenu"], "MenuMatch");
    EXPECT_EQ(events[1]["currentMenu"], "MenuMatch");
    EXPECT_EQ(events[1]["isOpen"], true);
    EXPECT_EQ(events[1]["isOpened"], false) << "still opening";
    EXPECT_EQ(events[1]["iClosing"], false);
}

TEST_F(SignedInMenuManager, TheMatchMenuEventWaitsForItsSwitch) {
    SignIn();
    // The title data is there but its switch is left at the default, so the signed-in account
    // still sends no event.
    account->titleData.emplace();
    MenuManager::WriteDebugMatchMenu("MenuMatch", "OnMenuOpened", "mm2");
    EXPECT_TRUE(accounttest::PlayerEventsNamed(*transport, "player_match_menus_debug").empty());
}

TEST_F(SignedInMenuManager, APromotionOpensWithItsInputsAndReportsItsImpression) {
    SignIn();
    account->titleData.emplace();
    account->titleData->GameSettings_.emplace().SendPromotionEvents = true;
    auto& popup = MakeScreen<courtrover::PopupPromotion>("PopupPromotion");
    manager->PopupPromotion = popup;
    courtrover::Promotion promo;
    promo.Name = "Summer";
    promo.Store = "PromoSummer";
    bool closed = false;
    manager->ShowPromotion(promo, courtrover::PromotionContext::Shop, courtrover::PromotionImpression::Cycle,
                           [&] { closed = true; });
    EXPECT_EQ(manager->CurrentMenu.Get(), &popup);
    ASSERT_TRUE(popup.initialPromotion);
    EXPECT_EQ(popup.initialPromotion->Store, "PromoSummer");
    EXPECT_EQ(popup.context, courtrover::PromotionContext::Shop);
    EXPECT_EQ(popup.impression, courtrover::PromotionImpression::Cycle);
    // One frame lets the impression go out, and exactly one call must have been made by then.
    harness.Step();
    const auto calls = FunctionCalls("PromotionEvent");
    ASSERT_EQ(calls.size(), 1u);
    const Json& arguments = calls[0]["FunctionArgument"];
    EXPECT_EQ(arguments["Action"], "Show");
    EXPECT_EQ(arguments["Name"], "Summer");
    EXPECT_EQ(arguments["Store"], "PromoSummer");
    // The enum values travel as their names, not as numbers.
    EXPECT_EQ(arguments["Context"], "Shop");
    EXPECT_EQ(arguments["Impression"], "Cycle");
    popup.PopMenu();
    // The callback belongs to the closing of the popup, so the flag is read once the pop has had
    // its frames.
    Settle();
    EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace uitest
