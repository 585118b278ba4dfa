// The game's start against the local back end over loopback, from the boot scene: a new device is offered
// the sign-in choices, signs in as a guest, accepts the privacy policy and is routed to the tutorial; once
// the tutorial is done, the next login of the menu scene leads to the main menu.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameAgainstBackend.h"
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
#include "kit/PlatformFacebook.h"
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

class StartUpAgainstBackend : public e2e::GameAgainstBackend {
protected:
    testkit::LogCapture log;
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
    // The consent is sent as the policy closes, and the route does not wait for the back end's answer.
    EXPECT_TRUE(FramesUntil([&] { return ReadOnly("Consent")["ConsentGivenPolicy"] == true; }))
        << "the back end stores the consent";

    // The tutorial done, a login of the same day leads to the main menu.
    CompleteTutorial();
    LoginToMainMenu();
}

// A person can only fail with a Facebook sign-in where the platform has no Facebook: it is not offered.
TEST_F(StartUpAgainstBackend, TheNewUserChoicesOfferFacebookOnlyWhereThePlatformHasIt) {
    for (const bool platformHasFacebook : {false, true}) {
        SCOPED_TRACE(platformHasFacebook ? "with Facebook" : "without Facebook");
        std::optional<testkit::PlatformFacebook> facebook;
        if (platformHasFacebook) facebook.emplace();
        engine::SceneManager::LoadScene(courtrover::game::kBootSceneName);
        // The scene loads with the next frame: until then the screens are the last run's.
        harness.Step();
        MenuLoading* loading = nullptr;
        ASSERT_TRUE(FramesUntil([&] {
            const MenuManager* manager = MenuManager::Current();
            loading = manager ? manager->MenuLoading.Get() : nullptr;
            return loading && loading->panelNewUser && loading->panelNewUser->ActiveSelf();
        }));
        EXPECT_TRUE(loading->buttonGuest->Owner().ActiveInHierarchy());
        EXPECT_EQ(loading->buttonFacebook->Owner().ActiveInHierarchy(), platformHasFacebook);
    }
}

}  // namespace
