/*
 * Follows render textures through their life: described, created, released, and for temporaries
 * handed back to a pool and freed after some unused frames. The fixture supplies a running engine,
 * whose RenderSystem counts the temporaries and ages them as frames are stepped. A parameterised
 * test then runs a list of operations on a created texture and checks whether the pixels version
 * moved. That version tells a holder of a copy when to renew it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

using engine::RenderTexture;
using engine::RenderTextureFormat;

namespace {

class RenderTextures : public testing::Test {
protected:
    testkit::EngineHarness harness;
};

TEST_F(RenderTextures, ExistBetweenCreateAndRelease) {
    RenderTexture texture(128, 64, 16, RenderTextureFormat::ARGB32);
    EXPECT_FALSE(texture.IsCreated());
    EXPECT_FALSE(texture.HasCpuPixels());
    EXPECT_TRUE(texture.Create());
    // Creating a created texture succeeds and does nothing, so the count stays at 1. It rises
    // again only after a release.
    EXPECT_TRUE(texture.Create());
    EXPECT_EQ(texture.CreateCount(), 1);
    // The buffer holds one colour per pixel, 8192 here, and is empty again once released.
    EXPECT_EQ(texture.ColorBuffer().size(), 128u * 64u);
    texture.Release();
    EXPECT_FALSE(texture.IsCreated());
    EXPECT_TRUE(texture.ColorBuffer().empty());
    EXPECT_TRUE(texture.Create());
    EXPECT_EQ(texture.CreateCount(), 2);
}

TEST_F(RenderTextures, TheDescriptionIsFixedWhileCreated) {
    testkit::LogCapture log;
    RenderTexture texture(32, 32, 0);
    texture.SetAntiAliasing(3);
    EXPECT_EQ(texture.AntiAliasing(), 2) << "sample counts step down to 1, 2, 4 or 8";
    texture.Create();
    // While the texture exists, both setters leave the value as it was and log an error, hence the
    // two errors counted below. After the release the same width is accepted.
    texture.SetWidth(64);
    texture.SetDepth(24);
    EXPECT_EQ(texture.Width(), 32);
    EXPECT_EQ(texture.Depth(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    texture.Release();
    texture.SetWidth(64);
    EXPECT_EQ(texture.Width(), 64);
    // A zero side can be described, but Create refuses it.
    RenderTexture empty(0, 8);
    EXPECT_FALSE(empty.Create());
}

TEST_F(RenderTextures, TheActiveTargetIsHeldWeakly) {
    auto texture = std::make_shared<RenderTexture>(8, 8);
    RenderTexture::SetActive(texture);
    EXPECT_EQ(RenderTexture::Active(), texture);
    // The test held the one owning pointer. If SetActive kept another, the texture would live on
    // and still be the active target.
    texture.reset();
    EXPECT_EQ(RenderTexture::Active(), nullptr) << "a texture gone means the screen again";
}

TEST_F(RenderTextures, ReleasedTemporariesAreHandedOutAgainForTheSameDescription) {
    auto first = RenderTexture::GetTemporary(256, 256, 16);
    EXPECT_TRUE(first->IsCreated());
    auto second = RenderTexture::GetTemporary(256, 256, 16);
    EXPECT_NE(first, second) << "a temporary in use is not shared";
    RenderTexture::ReleaseTemporary(first);
    EXPECT_EQ(RenderTexture::GetTemporary(256, 256, 16), first);
    // From here second waits in the pool. The requests that differ in depth or format must pass it
    // by, and the matching one comes last because it takes second out again.
    RenderTexture::ReleaseTemporary(second);
    EXPECT_NE(RenderTexture::GetTemporary(256, 256, 24), second) << "another depth is another texture";
    EXPECT_NE(RenderTexture::GetTemporary(256, 256, 16, RenderTextureFormat::ARGBHalf), second);
    // Spelling out the default format and one sample describes the same texture as leaving them
    // out.
    EXPECT_EQ(RenderTexture::GetTemporary(256, 256, 16, RenderTextureFormat::Default, 1), second);
}

TEST_F(RenderTextures, ATemporaryNobodyTakesIsFreedAfterAWhile) {
    auto& system = engine::RenderSystem::Current();
    auto kept = RenderTexture::GetTemporary(64, 64);
    auto released = RenderTexture::GetTemporary(32, 32);
    RenderTexture::ReleaseTemporary(released);
    // The limit itself is still within the time kept, so both are counted; the 2 further frames
    // pass it. The temporary still in use is counted too but does not age out.
    harness.StepFrames(engine::RenderSystem::kTemporaryFramesKept);
    EXPECT_EQ(system.TemporaryCount(), 2);
    harness.StepFrames(2);
    EXPECT_EQ(system.TemporaryCount(), 1);
    // The test's own pointer keeps the object alive, so it can see that its buffer has been
    // released.
    EXPECT_FALSE(released->IsCreated());
    EXPECT_TRUE(kept->IsCreated());
}

TEST_F(RenderTextures, ReleasingATextureThatIsNoTemporaryOnlyWarns) {
    testkit::LogCapture log;
    auto texture = std::make_shared<RenderTexture>(8, 8);
    texture->name = "Preview";
    RenderTexture::ReleaseTemporary(texture);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Preview' is not a temporary render texture"));
}

// A graphics device keeps its own copy of a render texture and renews it when the pixels version moved: every
// way of writing the CPU copy moves it, and reading leaves it alone (or the device would show stale pixels,
// or upload them for nothing).
struct PixelsCase {
    const char* name;
    std::function<void(RenderTexture&)> use;
    // Whether the use must move the version.
    bool changes;
};

// Inherits the fixture as well as the parameter, so these cases run inside the engine harness too.
class RenderTexturePixels : public RenderTextures, public testing::WithParamInterface<PixelsCase> {};

TEST_P(RenderTexturePixels, WritesMoveThePixelsVersionAndReadsDoNot) {
    RenderTexture texture(8, 8);
    ASSERT_TRUE(texture.Create());
    // Read after Create, so a change made by creating does not count. The check asks only whether
    // the number differs, and a write may move it by more than one.
    const int before = texture.PixelsVersion();
    GetParam().use(texture);
    EXPECT_EQ(texture.PixelsVersion() != before, GetParam().changes);
}

// The same 8 × 8 size as the target. The callers dereference the returned pointer inside the call,
// which keeps the source alive until the copy is done.
std::shared_ptr<engine::Texture2D> Red() {
    auto red = std::make_shared<engine::Texture2D>(8, 8);
    red->Fill(engine::Color::Red());
    return red;
}

// Release and DiscardContents belong with the writes: the old pixels no longer hold after them, so
// a copy made before must not pass for current.
INSTANTIATE_TEST_SUITE_P(
    Uses, RenderTexturePixels,
    testing::Values(PixelsCase{"Clear", [](RenderTexture& t) { t.Clear(engine::Color::Blue()); }, true},
                    PixelsCase{"ColorBuffer",
                               [](RenderTexture& t) {
                                   // Writes straight through the returned reference, with no
                                   // further call on the texture that could announce the change.
                                   t.ColorBuffer()[0] = {1, 2, 3, 4};
                               },
                               true},
                    PixelsCase{"Blit", [](RenderTexture& t) { engine::Graphics::Blit(*Red(), t); }, true},
                    PixelsCase{"CopyTexture",
                               [](RenderTexture& t) { engine::Graphics::CopyTexture(*Red(), t); }, true},
                    PixelsCase{"DiscardContents", [](RenderTexture& t) { t.DiscardContents(); }, true},
                    PixelsCase{"Release", [](RenderTexture& t) { t.Release(); }, true},
                    PixelsCase{"GetPixel32", [](RenderTexture& t) { (void)t.GetPixel32(1, 1); }, false},
                    PixelsCase{"Sample", [](RenderTexture& t) { (void)t.Sample(0.5f, 0.5f); }, false},
                    PixelsCase{"ReadablePixels", [](RenderTexture& t) { (void)t.ReadablePixels(); }, false}),
    testkit::CaseName());

}  // namespace
