/*
 * Follows one picture component through loading, replacing, hiding and destroying its image, and
 * checks after each that it holds no more uses than it should. Loads by asset reference complete
 * during a harness step unless the asset is already cached, while loads by URL go through a
 * replaceable static downloader. Two counts are compared throughout: the uses recorded by the
 * asset cache and those held at the platform beneath it. A use left over in either would keep an
 * asset loaded after the picture has let go of it.
 */
#include "framework/GameEngineAddressableImage.h"

#include <gtest/gtest.h>

#include "engine/assets/Addressables.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "framework/GameEngineAddressables.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace courtrover {
namespace {

using engine::AssetReference;

// Builds a picture object with both an Image and a RawImage, so one load can be checked on both
// targets, and a separate object as its loading panel. "Bad" is a proper catalog entry whose load
// is made to fail.
class AddressableImage : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto catalog = engine::AssetCatalog::Parse(
            R"({"assets": [{"key": "A", "type": "Sprite"}, {"key": "B", "type": "Sprite"},
                           {"key": "T", "type": "Texture2D"}, {"key": "Bad", "type": "Sprite"}]})",
            error);
        ASSERT_TRUE(catalog) << error;
        engine::Addressables::Current().SetCatalog(std::move(*catalog));
        engine::Addressables::Current().InjectLoadFailure("Bad");
        object = &engine::SceneObject::CreateWithRect("Picture");
        object->AddComponent<engine::Image>();
        object->AddComponent<engine::RawImage>();
        loading = &engine::SceneObject::Create("Loading");
        picture = &object->AddComponent<GameEngineAddressableImage>();
        picture->panelLoading = loading;
    }
    // The downloader is static and outlives the test, while the URL test's lambda refers to that
    // test's local variables. Without this reset a later load could call it with dangling
    // references.
    void TearDown() override { GameEngineAddressableImage::imageDownloader = {}; }
    int Uses(const char* key) {
        return GameEngineAddressables::Instance()->ReferenceCount(AssetReference(key));
    }
    int PlatformUses(const char* key) {
        return engine::Addressables::Current().UseCount(AssetReference(key));
    }

    // Constructed with the fixture, so it exists before SetUp creates objects. The raw pointers
    // below do not own what they point to.
    testkit::EngineHarness harness;
    engine::SceneObject* object = nullptr;
    engine::SceneObject* loading = nullptr;
    GameEngineAddressableImage* picture = nullptr;
};

TEST_F(AddressableImage, ShowsTheSpriteAndHoldsOneUseWhateverIsShownAgain) {
    std::shared_ptr<engine::Sprite> shown;
    picture->LoadAsset<engine::Sprite>(AssetReference("A"), [&](auto sprite) { shown = sprite; });
    EXPECT_TRUE(loading->ActiveSelf());
    harness.Step();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(loading->ActiveSelf());
    EXPECT_EQ(object->GetComponent<engine::Image>()->GetSprite(), shown);
    EXPECT_EQ(object->GetComponent<engine::RawImage>()->GetTexture(), shown->texture);

    picture->LoadAsset<engine::Sprite>(AssetReference("A"));  // cached: shown at once
    // Showing the same asset twice still leaves one use, so a single release on replacement or
    // destruction is enough.
    EXPECT_EQ(Uses("A"), 1);

    picture->LoadAsset<engine::Sprite>(AssetReference("B"));
    harness.Step();
    EXPECT_EQ(Uses("A"), 0);
    EXPECT_EQ(PlatformUses("A"), 0);
    EXPECT_EQ(Uses("B"), 1);
    EXPECT_EQ(picture->loadedAssetReference, AssetReference("B"));

    // Destroying the object has to return the use of B, as nobody else will release it.
    engine::DestroyImmediate(*object);
    EXPECT_EQ(Uses("B"), 0);
}

TEST_F(AddressableImage, OverlappingLoadsShowTheLastCompletionAndKeepOneUse) {
    // A is requested first but arrives last. B is shown in between, then A replaces it and B's use
    // goes back. The order of completion decides what stays, not the order of the requests.
    engine::Addressables::Current().SetLoadDelayFrames("A", 2);
    picture->LoadAsset<engine::Sprite>(AssetReference("A"));
    picture->LoadAsset<engine::Sprite>(AssetReference("B"));
    harness.StepFrames(3);
    EXPECT_EQ(picture->loadedAssetReference, AssetReference("A"));
    EXPECT_EQ(Uses("A"), 1);
    EXPECT_EQ(Uses("B"), 0);
    EXPECT_EQ(PlatformUses("B"), 0);
}

TEST_F(AddressableImage, ALoadArrivingWhileHiddenIsGivenBackAtOnce) {
    picture->releaseOnDisable = true;
    picture->LoadAsset<engine::Sprite>(AssetReference("A"));
    // The object is hidden while the load is still under way, so the asset arrives at a picture
    // that must not keep it.
    object->SetActive(false);
    harness.Step();
    EXPECT_EQ(Uses("A"), 0);
    EXPECT_EQ(PlatformUses("A"), 0);
    EXPECT_FALSE(picture->loadedAssetReference);
}

TEST_F(AddressableImage, ALoadArrivingAfterDestructionIsHandedBack) {
    picture->LoadAsset<engine::Sprite>(AssetReference("A"));
    // The load outlives its picture here. Its completion must return the asset without relying on
    // the destroyed component.
    engine::DestroyImmediate(*object);
    harness.Step();
    EXPECT_EQ(Uses("A"), 0);
    EXPECT_EQ(PlatformUses("A"), 0);
}

TEST_F(AddressableImage, FailedLoadsLogAndKeepLoading) {
    testkit::LogCapture log;
    int calls = 0;
    picture->LoadAsset<engine::Sprite>(AssetReference("Bad"), [&](auto) { ++calls; });
    harness.Step();
    EXPECT_TRUE(log.Contains("GameEngineAddressableImage: Faild to load Bad"));
    // A failed load by reference does not call the callback at all, unlike a failed load by URL,
    // which passes null.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(loading->ActiveSelf());

    picture->LoadAsset<engine::Texture2D>(AssetReference("T"));
    harness.Step();
    picture->LoadAsset<engine::Sprite>(AssetReference("T"));  // cached as a texture
    EXPECT_TRUE(log.Contains("GameEngineAddressableImage: Faild to load T, reason:"));
    // The one use belongs to the earlier texture load. The failed request for a sprite adds none
    // and takes none away.
    EXPECT_EQ(Uses("T"), 1);
}

TEST_F(AddressableImage, DestroyingWhileTheApplicationQuitsLeavesTheCacheAlone) {
    picture->LoadAsset<engine::Sprite>(AssetReference("A"));
    harness.Step();
    // Called directly to put the picture into its quitting state. From then on destruction skips
    // the release, so the use of A remains.
    picture->OnApplicationQuit();
    engine::DestroyImmediate(*object);
    EXPECT_EQ(Uses("A"), 1);
}

TEST_F(AddressableImage, UrlImagesBecomeSpritesOfTheWholeTexture) {
    // Width and height differ so that swapped dimensions would show.
    auto texture = std::make_shared<engine::Texture2D>(6, 3);
    // Answers inside the call, which is why this test needs no harness step.
    GameEngineAddressableImage::imageDownloader = [&](const std::string& url, const auto&, auto done) {
        done(url == "https://example.org/a.png" ? texture : nullptr);
    };
    std::shared_ptr<engine::Sprite> shown;
    int calls = 0;
    picture->LoadAsset<engine::Sprite>("https://example.org/a.png",
                                       courtrover::GameEngineCache::Request::None(), [&](auto sprite) {
                                           ++calls;
                                           shown = sprite;
                                       });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->rect.width, 6);
    EXPECT_EQ(shown->rect.height, 3);
    // An image from a URL has no asset reference, so there is nothing to release for it later.
    EXPECT_FALSE(picture->loadedAssetReference);

    // The downloader does deliver a texture for this address, yet the result is null because this
    // load asks for a Texture2D and not a Sprite.
    picture->LoadAsset<engine::Texture2D>("https://example.org/a.png",
                                          courtrover::GameEngineCache::Request::None(), [&](auto result) {
                                              ++calls;
                                              EXPECT_EQ(result, nullptr);
                                          });
    picture->LoadAsset<engine::Sprite>("https://example.org/missing.png",
                                       courtrover::GameEngineCache::Request::None(), [&](auto result) {
                                           ++calls;
                                           EXPECT_EQ(result, nullptr);
                                       });
    // One call for each of the three loads: a caller by URL hears of failure as well as success.
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(loading->ActiveSelf());
}

}  // namespace
}  // namespace courtrover
