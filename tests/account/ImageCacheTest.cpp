// Pictures from the web through the two cache levels and the download queue, over frames.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "account/GameEngineCache.h"
#include "account/GameEngineDownload.h"
#include "account/PlayerAccount.h"
#include "debug/Autoplay.h"
#include "engine/data/JsonMapping.h"
#include "engine/net/Net.h"
#include "engine/net/ScriptedHttpTransport.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "kit/TestFilesFolder.h"

namespace {

namespace fs = std::filesystem;
using courtrover::GameEngineCache;
using courtrover::GameEngineDownload;
using engine::ScriptedAnswer;

// A one-colour PNG. Tests recognise it by its width and height, so the colour does not matter.
std::string Picture(int width, int height) {
    engine::Texture2D texture(width, height);
    texture.Fill(engine::Color(0.2f, 0.4f, 0.6f, 1));
    return *engine::ImageConversion::EncodeToPNG(texture);
}

// Each test gets its own files folder, engine run and scripted web. By default a URL ending in
// .txt answers with data that is no picture, one containing "missing" with 404, and the rest with
// the current picture.
class ImageCache : public testing::Test {
protected:
    void SetUp() override {
        engine::Net::SetTransport(transport);
        // The lambda reads the member picture when a request arrives, so a test can replace it
        // after SetUp and still have the new one served.
        transport->SetResponder([this](const engine::HttpRequest& request) -> std::optional<ScriptedAnswer> {
            if (request.url.ends_with(".txt")) return ScriptedAnswer::Ok("not a picture");
            if (request.url.find("missing") != std::string::npos) return ScriptedAnswer::Status(404);
            // Two frames of delay keep a real fetch from finishing inside the Download call. A
            // delivery that is done right after the call must therefore have come from a cache.
            return ScriptedAnswer::Ok(picture).AfterFrames(2);
        });
    }

    struct Delivery {
        bool done = false;
        std::shared_ptr<engine::Texture2D> texture;
        GameEngineCache::Result result;
    };

    // The callback shares ownership of the delivery, so an answer that arrives after the test has
    // dropped its pointer still writes to living memory.
    std::shared_ptr<Delivery> Download(const std::string& url, GameEngineCache::Request request) {
        auto delivery = std::make_shared<Delivery>();
        GameEngineDownload::Instance()->DownloadImage(
            url,
            [delivery](std::shared_ptr<engine::Texture2D> texture, GameEngineCache::Result result) {
                delivery->done = true;
                delivery->texture = std::move(texture);
                delivery->result = result;
            },
            request);
        return delivery;
    }

    // The ASSERT leaves only this helper when 200 steps run out; the calling test goes on, which
    // is why tests check the texture before using it.
    void Wait(const std::shared_ptr<Delivery>& delivery) {
        ASSERT_TRUE(harness.StepUntil([&] { return delivery->done; }, 200));
    }

    GameEngineCache& Cache() { return *GameEngineCache::Instance(); }
    static std::string FileOf(const std::string& name) { return GameEngineCache::GetCachePath(name); }

    // Compares whole URLs, query included, so the same picture with other arguments counts
    // separately.
    size_t Fetches(const std::string& url) const {
        size_t count = 0;
        for (const engine::HttpRequest& request : transport->Requests())
            if (request.url == url) ++count;
        return count;
    }

    // Members are built in this order and destroyed in reverse: the folder exists before the
    // harness starts and is removed only after the harness is gone.
    testkit::TestFilesFolder files{"image-cache"};
    const fs::path folder = files.Path();
    testkit::EngineHarness harness;
    std::shared_ptr<engine::ScriptedHttpTransport> transport =
        std::make_shared<engine::ScriptedHttpTransport>();
    std::string picture = Picture(3, 2);
};

TEST_F(ImageCache, TheKeyIsTheUrlsDigestAndExtensionAndTheFileNameKeepsOnlySafeCharacters) {
    // The extension runs from the last dot to the end of the URL, so the query stays part of the
    // key. Only the file name form below turns "?" and "=" into "_".
    EXPECT_EQ(GameEngineCache::GetCacheKey("https://h/a.png?x=1", ""),
              "1495ead5265e7d9a2665707f1024e86d.png?x=1");
    EXPECT_EQ(GameEngineCache::ToFileName("1495ead5265e7d9a2665707f1024e86d.png?x=1"),
              "1495ead5265e7d9a2665707f1024e86d.png_x_1");
    // A dot before the last "/" is no extension.
    EXPECT_EQ(GameEngineCache::GetCacheKey("https://h.test/pic", "").size(), 32u);
    // A name passed in replaces the digest as key and is taken as it is; characters unfit for a
    // file are replaced only by ToFileName.
    EXPECT_EQ(GameEngineCache::GetCacheKey("https://h/a.png", "avatar_web_a.png"), "avatar_web_a.png");
    // Each "/" becomes "_", which leaves one flat name that cannot step out of the cache folder.
    // Dots inside a name are kept, so a name made only of dots needs the separate rule checked
    // next.
    EXPECT_EQ(GameEngineCache::ToFileName("avatar_web_../../etc/passwd"), "avatar_web_.._.._etc_passwd");
    EXPECT_EQ(GameEngineCache::ToFileName(".."), "_.");
    EXPECT_EQ(GameEngineCache::ToFileName(std::string(300, 'a')).size(), GameEngineCache::kMaxFileNameLength);
    EXPECT_EQ(FileOf("k.png"), (folder / "GameEngineCache" / "k.png").string());
    // An empty key has no file; otherwise the path would be the cache folder itself.
    EXPECT_EQ(FileOf(""), "");
}

TEST_F(ImageCache, ADownloadIsKeptOnDiskAndInMemoryAndTheNextAskIsServedFromMemory) {
    const std::string url = "https://h/a.png?x=1";
    auto first = Download(url, GameEngineCache::Request::FullyCached());
    Wait(first);
    ASSERT_TRUE(first->texture);
    EXPECT_EQ(first->texture->Width(), 3);
    EXPECT_FALSE(first->result.WasCached());
    // The two levels use different names for one picture: the file has the cleaned name, the
    // memory entry the raw key with its query.
    EXPECT_TRUE(fs::exists(folder / "GameEngineCache" / "1495ead5265e7d9a2665707f1024e86d.png_x_1"));
    EXPECT_TRUE(Cache().textureCache.contains("1495ead5265e7d9a2665707f1024e86d.png?x=1"));

    auto second = Download(url, GameEngineCache::Request::FullyCached());
    EXPECT_TRUE(second->done);  // at once
    EXPECT_TRUE(second->result.WasMemoryCached);
    EXPECT_EQ(second->texture, first->texture);
    EXPECT_EQ(Fetches(url), 1u);
    // Both asks count as requests, but only the first goes on to fetch and complete. The second
    // shows up as a cached hit, answered by memory.
    EXPECT_EQ(Cache().imageDownloadsRequest, 2);
    EXPECT_EQ(Cache().imageDownloadsFetching, 1);
    EXPECT_EQ(Cache().imageDownloadsCompleted, 1);
    EXPECT_EQ(Cache().imageDownloadsCachedHit, 1);
    EXPECT_EQ(Cache().cacheHitMemory, 1);
    EXPECT_EQ(Cache().cacheAddedDisk, 1);
    EXPECT_EQ(Cache().cachedInMemory, 1);
}

// The base URL and the suffix in the title data mark the address as a Facebook picture. The
// arguments are added for the fetch alone, while the key is the digest of the plain address, with
// no extension because its last dot is in the host.
TEST_F(ImageCache, AFacebookAvatarIsKeptUnderItsOwnUrlAndFetchedWithThePictureArguments) {
    courtrover::PlayerAccount::Instance()->titleData =
        engine::FromJsonText<courtrover::PlayerAccountTitleData>(
            R"({"Facebook":{"GraphBaseURL":"https://graph.test/","GraphProfilePictureSuffix":"/picture",)"
            R"("GraphProfilePictureArguments":"?type=large"}})");
    auto delivery = Download("https://graph.test/123/picture", GameEngineCache::Request::FullyCached());
    Wait(delivery);
    ASSERT_TRUE(delivery->texture);
    EXPECT_EQ(Fetches("https://graph.test/123/picture?type=large"), 1u);
    EXPECT_TRUE(Cache().textureCache.contains("f9525f3bed576509774a4ba6dd4837c1"));
}

TEST_F(ImageCache, ACorruptFileIsDeletedAndThePictureFetchedAgain) {
    const std::string url = "https://h/a.png?x=1";
    const fs::path file = FileOf(GameEngineCache::GetCacheKey(url, ""));
    // The stream is a temporary, closed at the end of this statement, so the broken bytes are on
    // disk before the download looks for them.
    std::ofstream(file, std::ios::binary) << "\x89PNG broken";
    testkit::LogCapture log;
    auto delivery = Download(url, GameEngineCache::Request::FullyCached());
    // The file is read and rejected within the call, then a fetch starts. Not being done yet shows
    // that the broken file was not delivered.
    EXPECT_FALSE(delivery->done);
    EXPECT_TRUE(log.Contains("GameEngineCache: Invalid cached image"));
    EXPECT_EQ(Cache().cacheMissDisk, 1);
    Wait(delivery);
    ASSERT_TRUE(delivery->texture);
    EXPECT_EQ(Fetches(url), 1u);
    // Reading the file back proves that the fetched picture took the broken one's place; the 1x1
    // texture is only a target for the loader.
    engine::Texture2D reread(1, 1);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(engine::ImageConversion::LoadImage(reread, bytes));
}

TEST_F(ImageCache, AGenuineEightByEightPictureIsAPicture) {
    // Set before the download, because the responder copies the picture when the request comes in.
    // An image this small must not be mistaken for a failed fetch.
    picture = Picture(8, 8);
    auto delivery = Download("https://h/small.png", GameEngineCache::Request::FullyCached());
    Wait(delivery);
    ASSERT_TRUE(delivery->texture);
    EXPECT_EQ(delivery->texture->Width(), 8);
    EXPECT_EQ(Cache().imageDownloadsFetchingFailed, 0);
}

TEST_F(ImageCache, IdenticalDownloadsShareOneFetch) {
    const std::string url = "https://h/shared.png";
    auto first = Download(url, GameEngineCache::Request::FullyCached());
    // Asked before any frame has passed, so the first fetch is still under way and nothing is
    // cached yet.
    auto second = Download(url, GameEngineCache::Request::FullyCached());
    Wait(first);
    Wait(second);
    EXPECT_EQ(Fetches(url), 1u);
    ASSERT_TRUE(first->texture && second->texture);
    // The second found what the first had just cached.
    EXPECT_EQ(second->texture, first->texture);
    EXPECT_EQ(Cache().imageDownloadsCachedHit, 1);
}

TEST_F(ImageCache, ThePopupPresetKeepsNothingInMemory) {
    const std::string url = "https://h/promo.png";
    auto first = Download(url, GameEngineCache::Request::DefaultPromotionImagePopup());
    Wait(first);
    ASSERT_TRUE(first->texture);
    EXPECT_TRUE(Cache().textureCache.empty());
    // With nothing in memory, the file alone answers, and it does so within the call. Reading it
    // does not add a memory entry either.
    auto second = Download(url, GameEngineCache::Request::DefaultPromotionImagePopup());
    EXPECT_TRUE(second->done);
    EXPECT_TRUE(second->result.WasDiskCached);
    EXPECT_TRUE(Cache().textureCache.empty());
    EXPECT_EQ(Fetches(url), 1u);

    // The update preset reads neither level and writes both.
    auto fresh = Download(url, GameEngineCache::Request::DefaultUpdateAvatar());
    Wait(fresh);
    EXPECT_EQ(Fetches(url), 2u);
    EXPECT_EQ(Cache().textureCache.size(), 1u);
    // Both levels hold the picture by now, so these refusals come from the request, which permits
    // neither level to be read.
    GameEngineCache::Result result;
    EXPECT_FALSE(Cache().IsCached(url, GameEngineCache::Request::None(), result));
    EXPECT_EQ(Cache().GetTexture2D(url, GameEngineCache::Request::None(), result), nullptr);
}

TEST_F(ImageCache, RunningAutomatedPlaysCacheMissSwitchFetchesEveryPictureAgain) {
    const std::string url = "https://h/a.png";
    auto first = Download(url, GameEngineCache::Request::FullyCached());
    Wait(first);
    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    // Put straight into the account's avatar cache, a separate store from the texture cache, to
    // show that the switch affects both.
    account->avatarCache.insert_or_assign("avatar_web_a.png", std::make_shared<engine::Sprite>());
    courtrover::Autoplay* autoplay = courtrover::Autoplay::Instance();
    autoplay->simulateCacheMiss = true;
    // The switch counts only while automated play runs.
    EXPECT_TRUE(Download(url, GameEngineCache::Request::FullyCached())->done);
    EXPECT_TRUE(account->GetAvatarFromCache("avatar_web_a.png"));

    autoplay->IsAutoplayActive = true;
    // The sprite is still stored; the lookup acts as if it were not. Automated play therefore
    // hides cached entries instead of clearing them.
    EXPECT_FALSE(account->GetAvatarFromCache("avatar_web_a.png"));
    auto missed = Download(url, GameEngineCache::Request::FullyCached());
    EXPECT_FALSE(missed->done) << "neither memory nor the file answers";
    Wait(missed);
    EXPECT_FALSE(missed->result.WasCached());
    EXPECT_EQ(Fetches(url), 2u);
}

TEST_F(ImageCache, OnlyWebAddressesAreFetched) {
    testkit::LogCapture log;
    // A local path, a CDN address with no CDN configured and a foreign scheme are each refused
    // within the call. The callback still runs, with no texture, so a waiting caller is not left
    // hanging.
    for (const char* url : {"file:///etc/passwd", "cdnazure://pic.png", "ftp://h/a.png"}) {
        auto delivery = Download(url, GameEngineCache::Request::FullyCached());
        EXPECT_TRUE(delivery->done && !delivery->texture) << url;
    }
    // A fetch that had only been queued would start within these frames, so the empty request list
    // below means more than it would right after the calls.
    harness.StepFrames(3);
    EXPECT_TRUE(transport->Requests().empty());
    EXPECT_TRUE(log.Contains("GameEngineDownload: No Azure CDN configured"));
    EXPECT_TRUE(log.Contains("GameEngineDownload: Not a web address, not fetched"));

    // With a CDN configured its address takes the place of the scheme.
    courtrover::PlayerAccount::Instance()->Backend =
        engine::FromJsonText<courtrover::GameEnginePlayerAccountBackendSettings>(
            R"({"BackendsConfiguration":{"Azure":{"CDN":"https://cdn.test/"}}})");
    auto mapped = Download("cdnazure://pic.png", GameEngineCache::Request::FullyCached());
    Wait(mapped);
    EXPECT_TRUE(mapped->texture);
    EXPECT_EQ(Fetches("https://cdn.test/pic.png"), 1u);
}

TEST_F(ImageCache, FailedFetchesAndDataThatDoesNotDecodeLeaveNothingBehind) {
    testkit::LogCapture log;
    // The two fail at different points: this one with a 404, the text with a good answer that does
    // not decode. Both count as failed fetches, and neither may leave an entry that a later ask
    // would take for a picture.
    auto missing = Download("https://h/missing.png", GameEngineCache::Request::FullyCached());
    auto text = Download("https://h/notes.txt", GameEngineCache::Request::FullyCached());
    Wait(missing);
    Wait(text);
    EXPECT_FALSE(missing->texture || text->texture);
    EXPECT_EQ(Cache().imageDownloadsFetchingFailed, 2);
    EXPECT_TRUE(log.Contains("GameEngineDownload: Invalid cached image"));
    EXPECT_TRUE(Cache().textureCache.empty());
    EXPECT_FALSE(fs::exists(FileOf(GameEngineCache::GetCacheKey("https://h/notes.txt", ""))));
}

TEST_F(ImageCache, AFileDownloadLandsInItsCacheFileOrLeavesNone) {
    struct Outcome {
        bool done = false;
        GameEngineCache::Result result;
    };
    // Starts a download that delivers a result but no texture. The outcome is shared with the
    // callback for the same reason as in Download.
    const auto fetch = [&](const std::string& url, GameEngineCache::Request request) {
        auto outcome = std::make_shared<Outcome>();
        GameEngineDownload::Instance()->DownloadToFileAndCache(
            url,
            [outcome](GameEngineCache::Result result) {
                outcome->done = true;
                outcome->result = result;
            },
            request);
        return outcome;
    };
    const std::string url = "https://h/banner.png";
    auto first = fetch(url, GameEngineCache::Request::DefaultPromotionImagePopup());
    ASSERT_TRUE(harness.StepUntil([&] { return first->done; }, 200));
    EXPECT_TRUE(fs::exists(FileOf(GameEngineCache::GetCacheKey(url, ""))));
    auto again = fetch(url, GameEngineCache::Request::DefaultPromotionImagePopup());
    // The second ask finds the file and is finished within the call, and it is counted as a cached
    // hit under the counters for file downloads, not those for images.
    EXPECT_TRUE(again->done && again->result.WasDiskCached);
    EXPECT_EQ(Cache().downloadsCachedHit, 1);

    // A request that reads nothing fetches over an old file, which a failure removes.
    const std::string missing = "https://h/missing-banner.png";
    // An old file is planted at the exact path the download will write to. If it remained after
    // the failure, a later ask that reads the disk would take it for a valid answer.
    std::ofstream(FileOf(GameEngineCache::GetCacheKey(missing, ""))) << "stale";
    // A fresh request permits nothing, so setting this one flag gives a download that writes the
    // file but never looks at it first.
    GameEngineCache::Request writeOnly;
    writeOnly.WriteToDisk = true;
    auto failed = fetch(missing, writeOnly);
    ASSERT_TRUE(harness.StepUntil([&] { return failed->done; }, 200));
    EXPECT_FALSE(failed->result.WasCached());
    EXPECT_FALSE(fs::exists(FileOf(GameEngineCache::GetCacheKey(missing, ""))));
    EXPECT_EQ(Cache().downloadsFetchingFailed, 1);
}

TEST_F(ImageCache, AFileReadOverFramesCountsAsADiskHit) {
    // The scripted transport reads local files as the platform's transport does.
    transport->SetResponder([](const engine::HttpRequest& request) -> std::optional<ScriptedAnswer> {
        std::ifstream file(request.url.substr(std::string("file://").size()), std::ios::binary);
        if (!file) return ScriptedAnswer::ConnectionFailure("no file");
        return ScriptedAnswer::Ok(std::string(std::istreambuf_iterator<char>(file), {}));
    });
    const std::string url = "https://h/stored.png";
    // Written directly to the cache path, so no download has put the picture in memory and the
    // read has to come from disk.
    std::ofstream(FileOf(GameEngineCache::GetCacheKey(url, "")), std::ios::binary) << picture;
    std::vector<std::shared_ptr<engine::Texture2D>> read;
    // The read is a routine that goes on over frames, so its result arrives only while the harness
    // steps.
    Cache().StartRoutine(
        Cache().GetTexture2DFromDiskAsync(url, [&](auto texture) { read.push_back(texture); }));
    Cache().StartRoutine(Cache().GetTexture2DFromDiskAsync("https://h/never-stored.png",
                                                           [&](auto texture) { read.push_back(texture); }));
    // Both callbacks must have run before the entries are read. The stored picture was started
    // first and is expected first.
    ASSERT_TRUE(harness.StepUntil([&] { return read.size() == 2; }, 200));
    ASSERT_TRUE(read[0]);
    EXPECT_EQ(read[0]->Width(), 3);
    EXPECT_FALSE(read[1]);
    // Only the stored picture counts as a hit; the address that was never stored still calls back,
    // with no texture.
    EXPECT_EQ(Cache().cacheHitDisk, 1);
}

}  // namespace
