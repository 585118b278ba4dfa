/*
 * Posts made-up SDL events into the queue of a real window and runs the fixture's Frame(), which
 * pumps events before it steps the engine. The results are read from the static Screen and
 * Application.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "WindowFixture.h"
#include "engine/core/Application.h"
#include "engine/render/Screen.h"

namespace {

class WindowEventsTest : public platformtest::WindowFixture {};

TEST_F(WindowEventsTest, TheScreenIsTheWindowsDrawableAndFollowsItsSize) {
    EXPECT_EQ(engine::Screen::Width(), kWidth);
    EXPECT_EQ(engine::Screen::Height(), kHeight);
    EXPECT_EQ(engine::Screen::SafeArea(), (engine::Rect{0, 0, kWidth, kHeight}));

    // What the window system reports after a person drags the window larger.
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    // The event's own size fields stay zero, so the window itself must change first. The checks
    // compare Screen with the drawable size SDL gives after the frame.
    SDL_SetWindowSize(window, 400, 300);
    resized.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&resized);
    Frame();
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    EXPECT_EQ(width, 400);
    EXPECT_EQ(engine::Screen::Width(), width);
    EXPECT_EQ(engine::Screen::Height(), height);
    EXPECT_EQ(engine::Screen::SafeArea(),
              (engine::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}));
}

TEST_F(WindowEventsTest, ClosingTheWindowQuitsTheGameAsTheApplicationsQuitDoes) {
    EXPECT_FALSE(engine::Application::QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // SDL_PushEvent only queues the event; the quit reaches the engine in this frame's pumping.
    Frame();
    EXPECT_TRUE(engine::Application::IsQuitting());
    EXPECT_EQ(engine::Application::ExitCode(), 0);
}

}  // namespace
