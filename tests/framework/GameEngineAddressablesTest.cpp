/*
 * Exercises the reference-counted cache that sits between callers and the platform's asset
 * loading. A caller passes wrappers or plain references; the cache asks the platform for what it
 * lacks, counts one use per load and gives the platform its asset back when the count reaches
 * zero. The tests compare the cache's count with the platform's after late, duplicate, failed and
 * early-released loads, and a seeded random run mixes these cases. Templates take a separate path
 * that the cache does not count, and two tests cover the splash picture and an artificial load
 * delay. The rule for callers throughout is one release per load, whether it succeeded or not.
 */
#include "framework/GameEngineAddressables.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine/assets/Addressables.h"
#include "engine/core/Template.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "framework/BackgroundManager.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace courtrover {
namespace {

using engine::AssetReference;
using Wrapper = std::shared_ptr<GameEngineAddressablesAssetReference>;

// "Bad" is a valid entry whose load is failed by injection. "Crate" refers to the template that
// SetUp registers under the same name, so the two spellings must agree.
constexpr const char* kCatalog = R"({"assets": [
    {"key": "A", "type": "Sprite"}, {"key": "B", "type": "Sprite"}, {"key": "C", "type": "Texture2D"},
    {"key": "Bad", "type": "Sprite"}, {"key": "Clip", "type": "AudioClip"},
    {"key": "Crate", "type": "Template", "template": "AddressablesTestCrate"}]})";

// A wrapper of a kind the cache does not load.
class ClipReference : public GameEngineAddressablesAssetReference {
public:
    engine::AssetReference reference{"Clip"};
    // Points into the wrapper itself, so the result is valid only while the wrapper lives.
    const engine::AssetReference* assetReference() const override { return &reference; }
    std::string_view GetResourceType() const override { return "AudioClip"; }
};

// Installs the catalog and the injected failure before each test, and offers short forms for the
// two counts the tests compare.
class AddressablesCache : public testing::Test {
protected:
    void SetUp() override {
        engine::Templates::Register("AddressablesTestCrate", [](engine::SceneObject&) {});
        std::string error;
        auto catalog = engine::AssetCatalog::Parse(kCatalog, error);
        ASSERT_TRUE(catalog) << error;
        platform().SetCatalog(std::move(*catalog));
        platform().InjectLoadFailure("Bad");
        cache = GameEngineAddressables::Instance();
    }
    engine::Addressables& platform() { return engine::Addressables::Current(); }
    // Makes a new wrapper on each call, so two calls with one key act as two independent callers.
    // The callback keeps the pointer to the counter, which must therefore outlive the pending
    // load; null means the caller does not count.
    static std::shared_ptr<GameEngineAddressablesAssetReferenceSprite> Sprite(const char* key,
                                                                              int* loaded = nullptr) {
        return std::make_shared<GameEngineAddressablesAssetReferenceSprite>(
            AssetReference(key), [loaded](GameEngineAddressablesAssetReference&) {
                if (loaded) ++*loaded;
            });
    }
    // Uses counted by the cache. Several of them can stand behind one platform use.
    int Uses(const char* key) const { return cache->ReferenceCount(AssetReference(key)); }
    int PlatformUses(const char* key) { return platform().UseCount(AssetReference(key)); }

    testkit::EngineHarness harness;
    GameEngineAddressables* cache = nullptr;
};

TEST_F(AddressablesCache, OutOfOrderCompletionsAndDuplicatesCountEveryUse) {
    // A needs three frames and B the default time, so B, listed second, completes first.
    platform().SetLoadDelayFrames("A", 3);
    int loadedA = 0, loadedB = 0, done = 0;
    auto firstA = Sprite("A", &loadedA);
    auto secondA = Sprite("A", &loadedA);
    auto b = Sprite("B", &loadedB);
    std::vector<std::string> progress;
    cache->LoadAsync(
        {firstA, b, secondA, nullptr}, [&] { ++done; },
        [&](const std::string& key) { progress.push_back(key); });
    // Progress is reported while the loads are being started, before any has completed. It names a
    // duplicate again and skips the null entry.
    EXPECT_EQ(progress, (std::vector<std::string>{"A", "B", "A"}));

    harness.Step();  // B first
    EXPECT_EQ(loadedB, 1);
    EXPECT_EQ(done, 0);
    harness.StepFrames(3);
    // The batch ends only when both loads of A have arrived, although B was there long before.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(loadedA, 2);
    EXPECT_EQ(Uses("A"), 2);
    EXPECT_EQ(Uses("B"), 1);
    // The duplicate's own copy went back: one platform use behind one cache entry.
    EXPECT_EQ(PlatformUses("A"), 1);
    EXPECT_EQ(firstA->sprite(), secondA->sprite());

    // The count goes from 2 to 1, so the platform's asset has to stay. The second release takes it
    // to 0, which returns the asset and removes the entry.
    cache->Release(AssetReference("A"));
    EXPECT_EQ(PlatformUses("A"), 1);
    cache->Release(AssetReference("A"));
    EXPECT_EQ(PlatformUses("A"), 0);
    EXPECT_FALSE(cache->cacheAssetReference.contains(AssetReference("A")));
    // More frames pass to show that the batch's completion is not reported a second time.
    harness.StepFrames(2);
    EXPECT_EQ(done, 1);
}

TEST_F(AddressablesCache, ReleaseBeforeCompletionLeavesNoUse) {
    int calls = 0;
    // Starts as a real sprite so that the null found below must have come from the callback.
    std::shared_ptr<engine::Sprite> result = std::make_shared<engine::Sprite>();
    cache->LoadAsync<engine::Sprite>(Sprite("A"), [&](std::shared_ptr<engine::Sprite> sprite) {
        ++calls;
        result = sprite;
    });
    // The load is still pending, so this release has to be remembered and applied on arrival. The
    // callback is still called once, but with null, because the asset has already been given up.
    cache->Release(AssetReference("A"));
    cache->Release(AssetReference("A"));  // one more than was loaded: never below zero
    harness.StepFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(Uses("A"), 0);
    EXPECT_EQ(PlatformUses("A"), 0);

    // The surplus release was not kept for later loads.
    cache->LoadAsync<engine::Sprite>(Sprite("A"), [](std::shared_ptr<engine::Sprite>) {});
    harness.Step();
    EXPECT_EQ(Uses("A"), 1);
}

TEST_F(AddressablesCache, FailuresAreReportedOnceAndHoldNothing) {
    int loadedBad = 0, loadedA = 0, done = 0;
    auto bad = Sprite("Bad", &loadedBad);
    auto a = Sprite("A", &loadedA);
    testkit::LogCapture log;
    auto clip = std::make_shared<ClipReference>();
    // The same failing wrapper is listed twice and one wrapper has a type that is not supported.
    // None of them may keep the batch from completing.
    cache->LoadAsync({bad, a, clip, bad}, [&] { ++done; });
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("GameEngineAddressable: LoadAsync with invalid type"));
    harness.StepFrames(2);
    EXPECT_EQ(done, 1);
    // The wrapper's callback runs for failed loads too, once per listing. It does not mean that an
    // asset is there; obj has to be checked.
    EXPECT_EQ(loadedBad, 2);
    EXPECT_EQ(loadedA, 1);
    EXPECT_FALSE(bad->obj);
    EXPECT_EQ(Uses("Bad"), 0);
    EXPECT_EQ(PlatformUses("Bad"), 0);

    // The caller releases each load, failed or not: nothing goes below zero.
    cache->Release({bad, a, clip, bad});
    EXPECT_EQ(Uses("A"), 0);
    EXPECT_EQ(PlatformUses("A"), 0);
}

// Whatever the order of loads, completions, failures and releases, a caller that releases once per load
// leaves nothing behind: no cache entry, no platform use, and every onDone heard once.
TEST_F(AddressablesCache, BalancedLoadsAndReleasesAlwaysEndAtZero) {
    const char* keys[] = {"A", "B", "Bad"};
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // The standard fixes the sequence of mt19937 for a given seed, so a failure can be
        // repeated from the seed in its message.
        std::mt19937 random(seed);
        std::map<std::string, int> owedReleases;
        int started = 0, finished = 0;
        for (int step = 0; step < 60; ++step) {
            const char* key = keys[random() % 3];
            // Out of four values two start a load, one releases and one lets a frame pass, so
            // loads tend to pile up while others are still pending.
            switch (random() % 4) {
                case 0:
                case 1: {
                    platform().SetLoadDelayFrames(key, static_cast<int>(random() % 4));
                    ++started;
                    ++owedReleases[key];
                    if (random() % 2) {
                        cache->LoadAsync({Sprite(key), Sprite(key)}, [&] { ++finished; });
                        // The pair is one batch with one completion but two uses. From zero, this
                        // branch leaves started at 1 and owedReleases at 2.
                        ++owedReleases[key];
                    } else {
                        cache->LoadAsync<engine::Sprite>(Sprite(key), [&](auto) { ++finished; });
                    }
                    break;
                }
                case 2:
                    // Releases no more than was loaded, which is the balance under test. The load
                    // it pays for may still be pending, so early releases occur here as well.
                    if (owedReleases[key] > 0) {
                        --owedReleases[key];
                        cache->Release(AssetReference(key));
                    }
                    break;
                default:
                    harness.Step();
            }
        }
        // Pays off what is still owed. The count is a reference into the map and ends at zero.
        for (auto& [key, count] : owedReleases) {
            for (; count > 0; --count)
                cache->Release(AssetReference(key));
        }
        // The longest delay drawn is three frames, so six are enough for the loads still pending
        // to arrive.
        harness.StepFrames(6);
        EXPECT_EQ(finished, started) << "seed " << seed;
        for (const char* key : keys) {
            EXPECT_EQ(Uses(key), 0) << key << " seed " << seed;
            EXPECT_EQ(PlatformUses(key), 0) << key << " seed " << seed;
        }
        // The cache is shared by the 40 rounds, so an entry left here would also disturb the next
        // seed.
        EXPECT_TRUE(cache->cacheAssetReference.empty()) << "seed " << seed;
    }
}

TEST_F(AddressablesCache, EntriesRestAtZeroUntilFreedWhenReleaseIsDeferred) {
    // Both settings are switched off so that release is deferred whichever kind of build runs the
    // test.
    cache->releaseImmediatelyForDevelopmentBuild = false;
    cache->releaseImmediatelyForReleaseBuild = false;
    cache->PreloadAsync<engine::Sprite>(AssetReference("A"));
    cache->PreloadAsync<engine::Texture2D>(AssetReference("C"));
    harness.Step();
    cache->Release(AssetReference("A"));
    // One release more than was loaded. The count rests at zero and the platform still holds its
    // one use, since nothing has freed the entry yet.
    cache->Release(AssetReference("A"));
    EXPECT_EQ(Uses("A"), 0);
    EXPECT_EQ(PlatformUses("A"), 1);

    // A new load finds the resting entry without asking the platform.
    int loaded = 0;
    cache->LoadAsync({Sprite("A", &loaded)}, [] {});
    EXPECT_EQ(loaded, 1);
    // Nothing was asked of the platform, and the wrapper's callback had already run within the
    // call.
    EXPECT_EQ(platform().PendingLoadCount(), 0u);
    EXPECT_EQ(Uses("A"), 1);

    cache->Release(AssetReference("A"));
    // A is back at zero after its second use and is removed. C still has the use from its preload.
    cache->FreeUnusedAddressables();
    EXPECT_FALSE(cache->cacheAssetReference.contains(AssetReference("A")));
    EXPECT_EQ(PlatformUses("A"), 0);
    EXPECT_EQ(Uses("C"), 1);  // in use: stays

    // The instant flag overrides the deferred setting, so the platform's use goes at once without
    // a call to free unused entries.
    cache->Release(AssetReference("C"), /*instant=*/true);
    EXPECT_EQ(PlatformUses("C"), 0);
}

TEST_F(AddressablesCache, SynchronousPathsAndKindMismatch) {
    int done = 0;
    // An empty batch completes inside the call, so a caller must be ready for its callback before
    // LoadAsync returns.
    cache->LoadAsync({}, [&] { ++done; });
    EXPECT_EQ(done, 1);

    cache->PreloadAsync<engine::Sprite>(AssetReference("A"), [&] { ++done; });
    harness.Step();
    EXPECT_EQ(done, 2);
    cache->PreloadAsync<engine::Sprite>(AssetReference("A"), [&] { ++done; });  // cached: a use, no call
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Uses("A"), 2);

    // The null entry is skipped and A is cached, so this batch also completes without a step,
    // adding the third use.
    cache->LoadAsync({nullptr, Sprite("A")}, [&] { ++done; });
    EXPECT_EQ(done, 3);
    EXPECT_EQ(Uses("A"), 3);

    // Asking for a cached asset as the wrong kind throws and leaves the count as it was, whereas a
    // key that is not cached simply gives null.
    EXPECT_THROW(cache->GetCachedObject<engine::Texture2D>(AssetReference("A")), std::runtime_error);
    EXPECT_EQ(Uses("A"), 3);
    EXPECT_EQ(cache->GetCachedObject<engine::Sprite>(AssetReference("Nothing")), nullptr);
}

TEST_F(AddressablesCache, TemplatesOutsideTheCacheNeedOneReleaseEach) {
    std::vector<std::shared_ptr<const engine::Template>> loaded;
    for (int i = 0; i < 2; ++i)
        cache->LoadTemplate(AssetReference("Crate"), [&](auto source) { loaded.push_back(source); });
    harness.Step();
    ASSERT_EQ(loaded.size(), 2u);
    ASSERT_TRUE(loaded[0]);
    EXPECT_EQ(loaded[0]->name, "AddressablesTestCrate");
    // Two loads of one template hold two platform uses, and the cache records none. Each load
    // therefore needs its own ReleaseTemplate; releasing by asset reference is the path for cached
    // assets.
    EXPECT_EQ(PlatformUses("Crate"), 2);
    EXPECT_EQ(Uses("Crate"), 0);
    cache->ReleaseTemplate(loaded[0]);
    EXPECT_EQ(PlatformUses("Crate"), 1);
    cache->ReleaseTemplate(loaded[1]);
    // A release beyond the two loads leaves the platform's count at zero.
    cache->ReleaseTemplate(loaded[1]);
    EXPECT_EQ(PlatformUses("Crate"), 0);
}

// Before the player login the standard splash picture is loaded and becomes the one in use; any other stage
// needs nothing, so its load completes at once.
TEST_F(AddressablesCache, RequiredContentIsTheSplashPictureBeforeThePlayerLogin) {
    BackgroundManager& backgrounds = *BackgroundManager::Instance();
    // Gives the default picture a known wrapper, so the test can follow its key and compare the
    // pointer below.
    backgrounds.addressableAssetSplashScreenDefault = Sprite("B");
    int done = 0;
    cache->DownloadRequiredContent("AfterPlayerLogin", 0, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(backgrounds.addressableAssetSplashScreen, nullptr);
    cache->DownloadRequiredContent("BeforePlayerLogin", 0, [&] { ++done; });
    EXPECT_EQ(done, 1);
    // The picture becomes the one in use as soon as loading starts, while the completion waits for
    // the step that follows.
    EXPECT_EQ(backgrounds.addressableAssetSplashScreen, backgrounds.addressableAssetSplashScreenDefault);
    harness.Step();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Uses("B"), 1) << "kept for the run";
    ASSERT_NE(backgrounds.addressableAssetSplashScreen->sprite(), nullptr);
}

TEST_F(AddressablesCache, AutomatedPlayDelayIsWholeMilliseconds) {
    EXPECT_EQ(cache->GetAsyncLoadDelayTime(), 0.0f);
    cache->automatedPlayLoadDelaySeconds = 0.0257f;
    // 0.0257 seconds are 25.7 milliseconds, and the fraction is cut off, not rounded, giving 25.
    EXPECT_EQ(cache->GetAsyncLoadDelayTime(), 25.0f);
    int done = 0;
    cache->LoadAsync({Sprite("A")}, [&] { ++done; });
    harness.Step();
    EXPECT_EQ(done, 0);
    // One step was too short for the delay. Moving on by 0.1 seconds passes the 25 milliseconds,
    // and the batch completes.
    harness.Advance(0.1f);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace courtrover
