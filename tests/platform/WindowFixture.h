#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/platform/sdl/GlRenderBackend.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "kit/EngineHarness.h"

namespace engine {
class Light;
}

namespace platformtest {

// A fresh engine shown in a small window (on the X display the tests run under; .ci/run starts Xvfb with
// Mesa's software OpenGL), every frame read back. Tests skip when no display is named.
class WindowFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    void SetUp() override {
        if (!engine::sdl::SdlPlatform::DisplayAvailable())
            GTEST_SKIP() << "no X display: the window tests run under Xvfb (.ci/run starts one)";
        harness = MakeHarness();
        engine::sdl::PlatformOptions options;
        options.title = "test";
        options.width = width;
        options.height = height;
        options.audio = false;
        std::string error;
        platform = engine::sdl::SdlPlatform::Open(options, error);
        ASSERT_TRUE(platform) << error;
        platform->Renderer().SetCaptureFrames(true);
    }

    // A fresh engine (a fixture may seed it or name command-line switches).
    virtual std::unique_ptr<testkit::EngineHarness> MakeHarness() {
        return std::make_unique<testkit::EngineHarness>();
    }

    void TearDown() override {
        platform.reset();
        harness.reset();
    }

    // One frame: the window's events, then the engine's frame.
    void Frame() {
        platform->PumpEvents();
        harness->Step();
    }

    // A pixel of the last frame, from the bottom left.
    engine::Color32 Pixel(int x, int y) const {
        const auto& renderer = platform->Renderer();
        if (x < 0 || y < 0 || x >= renderer.CapturedWidth() || y >= renderer.CapturedHeight()) return {};
        return renderer
            .CapturedPixels()[static_cast<size_t>(y) * static_cast<size_t>(renderer.CapturedWidth()) +
                              static_cast<size_t>(x)];
    }
    engine::Color32 PixelAt(engine::Vector3 screenPoint) const {
        return Pixel(static_cast<int>(screenPoint.x), static_cast<int>(screenPoint.y));
    }

    // Writes the last frame next to the test's files, to look at when a test fails.
    void Keep(const std::string& name) const;

    // The window's size; a fixture may change it before SetUp.
    int width = kWidth;
    int height = kHeight;
    std::unique_ptr<testkit::EngineHarness> harness;
    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

// What a lit surface facing the given way shows: its colour times the ambient light plus the directional
// light as far as it faces it.
engine::Color Lit(engine::Color color, engine::Vector3 normal, const engine::Light& light);

// Channels within the tolerance of each other (software rasterisers round differently), alpha ignored.
::testing::AssertionResult NearColor(engine::Color32 actual, engine::Color expected, int tolerance = 3);

}  // namespace platformtest
