#pragma once

// The whole game in a real window against the local back end: a person's view of it (the captions each frame
// draws, where, and a picture of it to keep) and a person's hands (mouse clicks and key presses that reach
// the game only through SDL's event queue, handed over by the platform's pump before each frame).

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "GameAgainstBackend.h"
#include "SdlEvents.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/platform/sdl/GlRenderBackend.h"
#include "engine/platform/sdl/PngFile.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSprites.h"
#include "kit/BackendContentFolder.h"
#include "main_screens/screens/MenuLoading.h"
#include "match_presentation/HUD.h"
#include "services/screens/PopupPolicy.h"
#include "ui/Dialog.h"
#include "ui/screens/MenuManager.h"

namespace e2e {

// A window's size in pixels; the interface scales to it.
struct WindowSize {
    int width = 1280;
    int height = 720;
};

class WindowAgainstBackend : public GameAgainstBackend {
protected:
    explicit WindowAgainstBackend(WindowSize size = WindowSize(), uint32_t seed = 12345,
                                  std::vector<std::string> commandLine = {})
        : GameAgainstBackend(seed, std::move(commandLine)), window(size) {}

    void SetUp() override {
        if (!engine::sdl::SdlPlatform::DisplayAvailable())
            GTEST_SKIP() << "no X display: the window tests run under Xvfb (.ci/run starts one)";
        // A new player's promotion pops up on the hub once its picture is on disk, at a moment no frame
        // count fixes: the screens' roads run without promotions unless a test shows them.
        if (!promotionsPopUp) {
            if (backendDataDirectory.empty()) backendDataDirectory = quietContent.emplace().DataDirectory();
            // Never the shipped content itself, only a test's copy.
            if (std::filesystem::path(backendDataDirectory) !=
                std::filesystem::path(courtrover::backend::BackendServer::DefaultDataDirectory()))
                testkit::BackendContentFolder::DisablePromotionsIn(backendDataDirectory);
        }
        GameAgainstBackend::SetUp();
        engine::sdl::PlatformOptions options;
        options.title = "menus";
        options.width = window.width;
        options.height = window.height;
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

    // A new device from the boot scene by clicks: the guest button, then the policy's accept button, each
    // drawn with its caption; the loading screen's first route taken.
    void NewGuestByClicks() {
        ASSERT_NO_FATAL_FAILURE(GuestChosenByClick());
        ASSERT_NO_FATAL_FAILURE(PolicyAcceptedByClick());
        ASSERT_TRUE(FramesUntil([&] { return !routes.empty(); }));
    }
    // The boot scene up to the sign-in choice, and its guest button clicked.
    void GuestChosenByClick() {
        engine::SceneManager::LoadScene(courtrover::game::kBootSceneName);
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
    }
    // The policy popup of a new account, once it opens, accepted by a click.
    void PolicyAcceptedByClick() {
        auto* policy = dynamic_cast<courtrover::PopupPolicy*>(loading->popupPolicy.Get());
        ASSERT_TRUE(FramesUntil([&] { return Opened(policy); }));
        Frames(2);
        Keep("policy-popup");
        EXPECT_TRUE(Shows("ACCEPT", policy->buttonAccept->Owner()));
        ClickOn(policy->buttonAccept->Owner());
    }

    // A new guest who has walked the first-time road, on the main menu: the hub opens without a hint, and no
    // victory pack waits in its slots. What the test also stores goes in before the hub loads.
    void PlayerOnTheHub(const std::function<void(courtrover::backend::StoreTransaction&)>& alsoStore = {}) {
        ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
        {
            auto store = server->GetStore().Begin();
            store.SetUserData(PlayerID(), courtrover::backend::DataScope::ReadOnly, "Tutorial",
                              R"({"StepsCompleted":["GameTutorial","FirstMatch","SecondMatch",)"
                              R"("OpenFirstVictoryPack","TeamManagerEnter","OpenLeaderboard"]})");
            store.SetUserData(PlayerID(), courtrover::backend::DataScope::ReadOnly, "VictoryPacks",
                              R"({"CardPacks":[]})");
            if (alsoStore) alsoStore(store);
            ASSERT_TRUE(store.Commit());
        }
        courtrover::SceneTransitionManager::Instance()->returnToMenu.clear();
        engine::SceneManager::LoadScene("Menu");
        ASSERT_TRUE(FramesUntil([] {
            const courtrover::MenuManager* menus = courtrover::MenuManager::Current();
            return menus && Opened(menus->MenuMain.Get());
        }));
        Frames(20);
    }

    // The match of the stadium scene, outside the tutorial; null in the menus and in the tutorial.
    static courtrover::Game* RunningMatch() {
        // The menu scene has no match, and asking it for one is an error.
        if (engine::SceneManager::ActiveScene().Name() == "Menu") return nullptr;
        courtrover::Global* root = courtrover::Global::global();
        courtrover::Game* game = root ? root->game.Get() : nullptr;
        return game && !game->isTutor ? game : nullptr;
    }
    static courtrover::HUD* MatchHud() {
        courtrover::Global* root = courtrover::Global::global();
        return root ? dynamic_cast<courtrover::HUD*>(root->hud.Get()) : nullptr;
    }

    // The object at that path under the root.
    static const engine::SceneObject& Part(const engine::Component& root, const std::string& path) {
        const engine::Transform* found = root.GetTransform().Find(path);
        EXPECT_TRUE(found) << path;
        return found->Owner();
    }
    // The last frame's pixel at a point of the object's rect, given as fractions from its top left.
    engine::Color32 PixelIn(const engine::SceneObject& object, float across, float down) const {
        const engine::Rect rect = ScreenRect(object);
        const auto& renderer = platform->Renderer();
        const int x = static_cast<int>(rect.XMin() + across * rect.width);
        const int y = static_cast<int>(rect.YMax() - down * rect.height);
        return renderer.CapturedPixels()[static_cast<size_t>(y * renderer.CapturedWidth() + x)];
    }
    // A screen rect of an interface object, in pixels from the bottom left.
    static engine::Rect ScreenRect(const engine::SceneObject& object) {
        engine::Vector3 corners[4];
        object.GetRectTransform()->GetWorldCorners(corners);
        return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }

    // A drawn label's words, without the marks where its inline sprites sit.
    static std::string Words(const engine::DrawText& text) {
        std::string words = text.text;
        for (size_t mark = words.find(engine::kSpriteMark); mark != std::string::npos;
             mark = words.find(engine::kSpriteMark, mark))
            words.erase(mark, engine::kSpriteMark.size());
        return words;
    }
    // The last frame drew the caption over the object's place, and the picture is not one colour.
    ::testing::AssertionResult Shows(const std::string& caption, const engine::SceneObject& where) const {
        const engine::Rect place = ScreenRect(where);
        bool drawn = false;
        for (const engine::DrawText& text : platform->Renderer().Frame().texts) {
            if (Words(text) == caption) {
                drawn = true;
                if (place.Contains(text.rect.Center())) return Colourful();
            }
        }
        return ::testing::AssertionFailure()
               << "\"" << caption << "\" " << (drawn ? "drawn away from " : "not drawn over ")
               << where.Name();
    }
    // The last frame drew the caption somewhere.
    bool Drawn(const std::string& caption) const {
        for (const engine::DrawText& text : platform->Renderer().Frame().texts)
            if (Words(text) == caption) return true;
        return false;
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
        ClickAtPixel(static_cast<int>(centre.x), window.height - 1 - static_cast<int>(centre.y));
    }
    // A left click at a window pixel (from the top left), moved there, pressed, released, a frame apart.
    void ClickAtPixel(int x, int y) {
        ASSERT_TRUE(PushMouseMotion(x, y)) << SDL_GetError();
        Frames(2);
        ASSERT_TRUE(PushLeftButton(x, y, true)) << SDL_GetError();
        Frames(2);
        ASSERT_TRUE(PushLeftButton(x, y, false)) << SDL_GetError();
        Frames(2);
    }
    // A tap at the middle of the object's place through the interface's event system, as automated play
    // taps: it reaches what a finger there would reach first. Answers whether the object took it, or the
    // button it is part of, or a part of it.
    ::testing::AssertionResult Tap(const engine::SceneObject& object) {
        const engine::SceneObject* took = engine::EventSystem::ClickAt(ScreenRect(object).Center());
        Frames(1);
        if (took && (Within(*took, object) || Within(object, *took))) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "a tap on " << object.Name() << " reached " << (took ? took->Name() : "nothing");
    }
    // The part is the whole or under it.
    static bool Within(const engine::SceneObject& part, const engine::SceneObject& whole) {
        for (const engine::Transform* at = &part.GetTransform(); at; at = at->Parent())
            if (&at->Owner() == &whole) return true;
        return false;
    }
    // What a click at the middle of the object's place would reach first, for a failure to name.
    static std::string TopmostOver(const engine::SceneObject& object) {
        const auto hits = engine::EventSystem::RaycastAll(ScreenRect(object).Center());
        return hits.empty() || !hits.front().gameObject ? "nothing" : hits.front().gameObject->Name();
    }
    void PressKey(SDL_Keycode key) {
        for (bool down : {true, false}) {
            ASSERT_TRUE(PushKey(key, down)) << SDL_GetError();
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
    // The dialog on top of the screens, waited for until it has opened; nothing when none opens in time.
    courtrover::Dialog* OpenedDialog() {
        return FramesUntil([] { return Opened(TopDialog()); }) ? TopDialog() : nullptr;
    }

    const WindowSize window;
    // Whether this test shows the content's promotions.
    bool promotionsPopUp = false;
    // The content without promotions, made only for a test that names no content of its own.
    std::optional<testkit::BackendContentFolder> quietContent;
    std::unique_ptr<engine::sdl::SdlPlatform> platform;
    // The boot scene's loading screen, once the sign-in choice shows.
    courtrover::MenuLoading* loading = nullptr;
};

}  // namespace e2e
