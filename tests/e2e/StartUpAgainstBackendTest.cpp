// The game's start against the local back end over loopback, from the boot scene: a new device is offered
// the sign-in choices, signs in as a guest, accepts the privacy policy and is routed to the tutorial; once
// the tutorial is done, the next login of the menu scene leads to the main menu.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "LocalBackendClient.h"
#include "account/PlayerAccount.h"
#include "backend/BackendServer.h"
#include "engine/core/Scene.h"
#include "engine/data/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/SceneTransitionManager.h"
#include "game/Boot.h"
#include "game/GameRegistration.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "main_screens/screens/MenuLoading.h"
#include "main_screens/screens/MenuMain.h"
#include "services/screens/PopupPolicy.h"
#include "ui/screens/MenuManager.h"

namespace backend = courtrover::backend;
using courtrover::GameEngineMenu;
using courtrover::MenuLoading;
using courtrover::MenuManager;
using engine::Json;

namespace {

class StartUpAgainstBackend : public testing::Test {
protected:
    void SetUp() override {
        backend::BackendOptions options;
        options.log = [](std::string_view) {};
        std::string error;
        server = backend::BackendServer::Start(options, &error);
        ASSERT_TRUE(server) << error;
        courtrover::game::RegisterGame();
        courtrover::PlayerAccount::SetServiceUrl(server->BaseUrl());
        routed =
            MenuLoading::onRouted.Subscribe([this](const std::string& where) { routes.push_back(where); });
    }
    void TearDown() override {
        MenuLoading::onRouted.Unsubscribe(routed);
        courtrover::PlayerAccount::SetServiceUrl("");
    }

    bool FramesUntil(const std::function<bool()>& condition) {
        return e2e::FramesUntil(harness, condition, std::chrono::seconds(30), std::chrono::milliseconds(1));
    }

    static bool Opened(const GameEngineMenu* menu) {
        return menu && menu->menuState == GameEngineMenu::MenuState::Opened;
    }

    // A press through the interface's event system, as a tap on the button does.
    static void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button && button->Owner().ActiveInHierarchy());
        ASSERT_TRUE(engine::EventSystem::Click(button->Owner()));
    }

    Json ReadOnly(const std::string& key) {
        auto store = server->GetStore().BeginRead();
        const std::vector<std::string> keys = {key};
        const auto entries =
            store.UserData(courtrover::PlayerAccount::Instance()->userProfile.userPlayerAccountID,
                           backend::DataScope::ReadOnly, &keys);
        return entries.empty() ? Json() : Json::parse(entries.front().value);
    }

    std::unique_ptr<backend::BackendServer> server;
    testkit::LogCapture log;
    testkit::EngineHarness harness;
    std::vector<std::string> routes;
    engine::Connection routed;
};

TEST_F(StartUpAgainstBackend, ANewDeviceSignsInAsAGuestAcceptsThePolicyAndIsRoutedToTheTutorial) {
    engine::SceneManager::LoadScene(courtrover::game::kBootSceneName);
    MenuLoading* loading = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        const MenuManager* manager = MenuManager::Current();
        loading = manager ? manager->MenuLoading.Get() : nullptr;
        return loading && loading->panelNewUser && loading->panelNewUser->ActiveSelf();
    })) << "the device has no account yet";
    EXPECT_TRUE(routes.empty());
    Press(loading->buttonGuest);

    auto* policy = dynamic_cast<courtrover::PopupPolicy*>(loading->popupPolicy.Get());
    ASSERT_TRUE(FramesUntil([&] { return Opened(policy); })) << "every country enforces the policy";
    EXPECT_TRUE(routes.empty()) << "the route waits for the policy";
    Press(policy->buttonAccept);
    ASSERT_TRUE(FramesUntil([&] { return !routes.empty(); }));
    EXPECT_EQ(routes, std::vector<std::string>{"Tutorial"});
    EXPECT_TRUE(log.Contains("MenuLoading: signed in as Guest_"));
    EXPECT_EQ(ReadOnly("Consent")["ConsentGivenPolicy"], true);

    // The tutorial done, a login of the same day leads to the main menu.
    {
        auto store = server->GetStore().Begin();
        store.SetUserData(courtrover::PlayerAccount::Instance()->userProfile.userPlayerAccountID,
                          backend::DataScope::ReadOnly, "Tutorial", R"({"StepsCompleted":["GameTutorial"]})");
        ASSERT_TRUE(store.Commit());
    }
    // The menu scene again, without a match to return to: its loading screen signs in once more.
    courtrover::SceneTransitionManager::Instance()->returnToMenu.clear();
    routes.clear();
    engine::SceneManager::LoadScene("Menu");
    ASSERT_TRUE(FramesUntil([&] { return !routes.empty(); }));
    EXPECT_EQ(routes, std::vector<std::string>{"MenuMain"});
    ASSERT_TRUE(FramesUntil([&] { return Opened(MenuManager::Current()->MenuMain.Get()); }));
}

}  // namespace
