// The menus as a person meets them at a window, against the local back end: each screen's captions are drawn
// where its layout puts them, and only mouse clicks and key presses that come through SDL move the game on:
// the sign-in choice, the loading screen, the policy, the download panel, the main menu and its quit dialog.

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "WindowAgainstBackend.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "main_screens/screens/MenuLoading.h"
#include "main_screens/screens/MenuMain.h"
#include "services/screens/PopupPolicy.h"
#include "ui/Dialog.h"
#include "ui/PanelDownloadAssets.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using MenusInAWindow = WindowAgainstBackend;

TEST_F(MenusInAWindow, ANewPlayerSignsInAsAGuestAndAcceptsThePolicyByClicks) {
    ASSERT_NO_FATAL_FAILURE(NewGuestByClicks());
    EXPECT_EQ(routes, std::vector<std::string>{"Tutorial"}) << "a new player starts with the tutorial";
}

// The percentage the loading screen's bar shows ("37%"); -1 for any other text.
int Percent(const std::string& text) {
    if (text.size() < 2 || text.back() != '%') return -1;
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return -1;
    }
}

// A new player whose install download breaks off half way: the loading screen counts the login up, the
// download panel shows the failure with its retry, and the retry clicked once the connection is back takes
// the player on to the tutorial.
TEST_F(MenusInAWindow, AnInstallDownloadThatBreaksOffShowsTheDownloadPanelWhoseRetryTakesThePlayerOn) {
    engine::Addressables& assets = engine::Addressables::Current();
    assets.SetDownloadBytesPerFrame(1 << 18);
    assets.InjectDownloadFailure("DownloadOnInstall", "connection lost", 3 << 20);
    ASSERT_NO_FATAL_FAILURE(GuestChosenByClick());
    ASSERT_TRUE(FramesUntil([&] {
        const int percent = Percent(loading->textProgress->GetText());
        return percent > 0 && percent < 100 && loading->canvasProgress->Alpha() > 0.99f;
    })) << "the loading screen's progress never shows between its ends";
    Keep("loading");
    EXPECT_TRUE(Shows(loading->textProgress->GetText(), loading->textProgress->Owner()));
    ASSERT_NO_FATAL_FAILURE(PolicyAcceptedByClick());

    courtrover::PanelDownloadAssets* panel = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        panel = dynamic_cast<courtrover::PanelDownloadAssets*>(
            courtrover::MenuManager::Current()->CurrentMenu.Get());
        return panel && panel->failed && panel->canvasGroup->Alpha() >= 1;
    })) << "no download panel shows the failure";
    Frames(2);
    Keep("download-failed");
    EXPECT_TRUE(Shows("FAILED TO DOWNLOAD DownloadOnInstall", panel->labelHint->Owner()));
    EXPECT_TRUE(Shows("RETRY", panel->buttonRetry->Owner()));
    EXPECT_TRUE(routes.empty()) << "the route waits for the retry";

    assets.ClearInjectedFailures();
    ClickOn(panel->buttonRetry->Owner());
    ASSERT_TRUE(FramesUntil([&] { return !routes.empty(); })) << "the retry never routes the player on";
    EXPECT_EQ(routes, std::vector<std::string>{"Tutorial"});
}

TEST_F(MenusInAWindow, OnTheMainMenuEscapeAsksToQuitAbortStaysAndQuitEndsTheRunWithStatusZero) {
    NewGuestPastPolicy();
    CompleteTutorial();
    LoginToMainMenu();
    courtrover::MenuMain* main = courtrover::MenuManager::Current()->MenuMain.Get();
    Frames(2);
    Keep("main-menu");
    EXPECT_TRUE(Shows("PLAY", main->buttonPlay->Owner()));

    PressKey(SDLK_ESCAPE);
    courtrover::Dialog* dialog = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return Opened(dialog = TopDialog()); }));
    Frames(2);
    Keep("quit-dialog");
    EXPECT_TRUE(Shows("QUIT", dialog->labelButtonLeft->Owner()));
    EXPECT_TRUE(Shows("ABORT", dialog->labelButtonRight->Owner()));
    ClickOn(dialog->buttonImageRight->Owner());
    ASSERT_TRUE(FramesUntil([&] { return !TopDialog() && main->IsInteractable(); }))
        << "the main menu takes input again once the dialog has gone";
    EXPECT_FALSE(engine::Application::QuitRequested()) << "ABORT keeps the game running";

    PressKey(SDLK_ESCAPE);
    ASSERT_TRUE(FramesUntil([&] { return Opened(dialog = TopDialog()); }));
    ClickOn(dialog->buttonImageLeft->Owner());
    ASSERT_TRUE(FramesUntil([] { return engine::Application::QuitRequested(); }));
    EXPECT_EQ(engine::Application::ExitCode(), 0);
}

}  // namespace
}  // namespace e2e
