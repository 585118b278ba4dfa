/*
 * Helpers for judging captured frames: Lit works out the colour a surface should show, NearColor
 * compares a pixel with such a colour, and Keep saves the frame as a PNG.
 */
#include "WindowFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Transform.h"
#include "engine/platform/sdl/PngFile.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace platformtest {

void WindowFixture::Keep(const std::string& name) const {
    const char* folder = std::getenv("COURTROVER_FILES_DIR");
    // Without the variable no picture is written, and the test goes on.
    if (!folder) return;
    std::filesystem::create_directories(folder);
    std::string error;
    const auto& renderer = platform->Renderer();
    engine::sdl::WritePng(std::string(folder) + "/" + name + ".png", renderer.CapturedWidth(),
                          renderer.CapturedHeight(), renderer.CapturedPixels(), error);
}

engine::Color Lit(engine::Color color, engine::Vector3 normal, const engine::Light& light) {
    const engine::Color ambient = engine::RenderSystem::Current().ambientLight;
    // Forward is negated to point back towards the light. A surface turned away gives a negative
    // product, held at 0 so that only the ambient part remains.
    const float facing = std::max(0.0f, engine::Vector3::Dot(normal, -light.GetTransform().Forward()));
    const engine::Color shine = light.GetColor() * (light.Intensity() * facing);
    return {color.r * (ambient.r + shine.r), color.g * (ambient.g + shine.g), color.b * (ambient.b + shine.b),
            1};
}

::testing::AssertionResult NearColor(engine::Color32 actual, engine::Color expected, int tolerance) {
    // Converted first, so the tolerance counts steps of a Color32 channel: with 3, 100 against 103
    // passes and 100 against 104 fails.
    const engine::Color32 want = engine::Texture::ToColor32(expected);
    const auto off = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, want.r) || off(actual.g, want.g) || off(actual.b, want.b))
        return ::testing::AssertionFailure()
               << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ") is not ("
               << int(want.r) << ", " << int(want.g) << ", " << int(want.b) << ") within " << tolerance;
    return ::testing::AssertionSuccess();
}

}  // namespace platformtest
