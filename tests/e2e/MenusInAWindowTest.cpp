// The menus as a person meets them at a window, against the local back end: each screen's captions are drawn
// where its layout puts them, and only mouse clicks and key presses that come through SDL move the game on:
// the sign-in choice, the policy, the main menu and its quit dialog.

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "WindowAgainstBackend.h"
#include "engine/core/Application.h"
#include "main_screens/screens/MenuLoading.h"
#include "main_screens/screens/MenuMain.h"
#include "services/screens/PopupPolicy.h"
#include "ui/Dialog.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using MenusInAWindow = WindowAgainstBackend;

TEST_F(MenusInAWindow, ANewPlayerSignsInAsAGuestAndAcceptsThePolicyByClicks) {
    ASSERT_NO_FATAL_FAILURE(NewGuestByClicks());
    EXPECT_EQ(routes, std::vector<std::string>{"Tutorial"}) << "a new player starts with the tutorial";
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
