// The menus as a person meets them at a window, against the local back end: each screen's captions are drawn
// where its layout puts them, and only mouse clicks and key presses that come through SDL move the game on:
// the sign-in choice, the policy, the main menu and its quit dialog.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "GameAgainstBackend.h"
#include "engine/core/Application.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/platform/sdl/GlRenderBackend.h"
#include "engine/platform/sdl/PngFile.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Dialog.h"

namespace e2e {
namespace {

class MenusInAWindow : public GameAgainstBackend {
protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    void SetUp() override {
        if (!engine::sdl::SdlPlatform::DisplayAvailable())
            GTEST_SKIP() << "no X display: the window tests run under Xvfb (.ci/run starts one)";
        GameAgainstBackend::SetUp();
        engine::sdl::PlatformOptions options;
        options.title = "menus";
        options.width = kWidth;
        options.height = kHeight;
        options.audio = false;
        std::string error;
        platform = engine::sdl::SdlPlatform::Open(options, error);
        ASSERT_TRUE(platform) << error;
        platform->Renderer().SetCaptureFrames(true);
        beforeFrame = [this] { platform->PumpEvents(); };
    }
    void TearDown() override {
        beforeFrame = nullptr;
        platform.reset();
        if (server) GameAgainstBackend::TearDown();
    }

    // A screen rect of an interface object, in pixels from the bottom left.
    static engine::Rect ScreenRect(const engine::SceneObject& object) {
        engine::Vector3 corners[4];
        object.GetRectTransform()->GetWorldCorners(corners);
        return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }

    // The last frame drew the caption over the object's place, and the picture is not one colour.
    ::testing::AssertionResult Shows(const std::string& caption, const engine::SceneObject& where) const {
        const engine::Rect place = ScreenRect(where);
        bool drawn = false;
        for (const engine::DrawText& text : platform->Renderer().Frame().texts) {
            if (text.text == caption) {
                drawn = true;
                if (place.Contains(text.rect.Center())) return Colourful();
            }
        }
        return ::testing::AssertionFailure()
               << "\"" << caption << "\" " << (drawn ? "drawn away from " : "not drawn over ")
               << where.Name();
    }
    ::testing::AssertionResult Colourful() const {
        std::set<std::tuple<int, int, int>> colours;
        const auto& renderer = platform->Renderer();
        for (const engine::Color32& pixel : renderer.CapturedPixels())
            colours.emplace(pixel.r, pixel.g, pixel.b);
        if (colours.size() >= 8) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the picture has " << colours.size() << " colours";
    }
    // Writes the last frame where the run keeps its files, to look at.
    void Keep(const std::string& name) const {
        const char* folder = std::getenv("COURTROVER_FILES_DIR");
        if (!folder) return;
        const auto& renderer = platform->Renderer();
        std::string error;
        engine::sdl::WritePng(std::string(folder) + "/" + name + ".png", renderer.CapturedWidth(),
                              renderer.CapturedHeight(), renderer.CapturedPixels(), error);
    }

    // A left click at the middle of the object's place, as the window reports one: moved there, pressed,
    // released, a frame apart.
    void ClickOn(const engine::SceneObject& object) {
        const engine::Vector2 centre = ScreenRect(object).Center();
        const int x = static_cast<int>(centre.x);
        const int y = kHeight - 1 - static_cast<int>(centre.y);
        for (Uint32 type :
             {Uint32(SDL_MOUSEMOTION), Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
            SDL_Event event{};
            event.type = type;
            if (type == SDL_MOUSEMOTION) {
                event.motion.x = x;
                event.motion.y = y;
            } else {
                event.button.button = SDL_BUTTON_LEFT;
                event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
                event.button.clicks = 1;
                event.button.x = x;
                event.button.y = y;
            }
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
            Frames(2);
        }
    }
    void PressKey(SDL_Keycode key) {
        for (bool down : {true, false}) {
            SDL_Event event{};
            event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.sym = key;
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
            Frames(2);
        }
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            platform->PumpEvents();
            harness.Step();
        }
    }
    // The open dialog on top, or nothing.
    static courtrover::Dialog* TopDialog() {
        auto* manager = courtrover::MenuManager::Current();
        return manager ? dynamic_cast<courtrover::Dialog*>(manager->CurrentMenu.Get()) : nullptr;
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

TEST_F(MenusInAWindow, ANewPlayerSignsInAsAGuestAndAcceptsThePolicyByClicks) {
    engine::SceneManager::LoadScene(courtrover::game::kBootSceneName);
    courtrover::MenuLoading* loading = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        const courtrover::MenuManager* manager = courtrover::MenuManager::Current();
        loading = manager ? manager->MenuLoading.Get() : nullptr;
        return loading && loading->panelNewUser && loading->panelNewUser->ActiveInHierarchy() &&
               Opened(loading);
    }));
    Frames(30);
    Keep("sign-in-choice");
    EXPECT_TRUE(Shows("PLAY AS GUEST", loading->buttonGuest->Owner()));
    ClickOn(loading->buttonGuest->Owner());

    auto* policy = dynamic_cast<courtrover::PopupPolicy*>(loading->popupPolicy.Get());
    ASSERT_TRUE(FramesUntil([&] { return Opened(policy); }));
    Frames(2);
    Keep("policy-popup");
    EXPECT_TRUE(Shows("ACCEPT", policy->buttonAccept->Owner()));
    ClickOn(policy->buttonAccept->Owner());
    ASSERT_TRUE(FramesUntil([&] { return !routes.empty(); }));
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
