/*
 * Fetches pictures and files from the web through the cache and the load balancer's queue. A URL
 * is first mapped to the address to fetch and refused unless that is a web address; then the cache
 * is asked, and only a miss is queued. The queue gets two callbacks, one that fills in the web
 * request and one that handles its outcome. Cache keys come from the URL as the caller gave it,
 * never from the mapped one, so a changed CDN or changed picture arguments still find the stored
 * entry.
 */
#include "account/GameEngineDownload.h"

#include <filesystem>
#include <utility>

#include "account/GameEngineLoadBalancer.h"
#include "account/PlayerAccount.h"
#include "engine/core/Log.h"
#include "engine/net/HttpOperation.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "engine/text/TextUtil.h"

namespace courtrover {

namespace {

constexpr std::string_view kCdnScheme = "cdnazure://";

// An empty CDN counts as none, since putting it in place of the scheme would leave an address
// without a host.
std::optional<std::string> ConfiguredCdn() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account || !account->Backend || !account->Backend->BackendsConfiguration) return std::nullopt;
    const auto& azure = account->Backend->BackendsConfiguration->Azure;
    if (!azure || !azure->CDN || azure->CDN->empty()) return std::nullopt;
    return azure->CDN;
}

const PlayerAccountTitleDataFacebook* FacebookSettings() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account || !account->titleData || !account->titleData->Facebook) return nullptr;
    return &*account->titleData->Facebook;
}

// Looks at the prefix alone and is case-sensitive.
bool IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

GameEngineCache* Cache() {
    return GameEngineCache::Instance();
}

}  // namespace

std::string GameEngineDownload::ParseURL(const std::string& url) {
    if (url.starts_with(kCdnScheme)) {
        // The whole prefix with its "://" is replaced, so the configured CDN must bring its own
        // web scheme and any slash before the path. Without a CDN the URL keeps its scheme, and
        // FetchableURL then refuses it.
        if (const auto cdn = ConfiguredCdn()) return engine::Replace(url, kCdnScheme, *cdn);
        engine::Log::Warning("GameEngineDownload: No Azure CDN configured");
        return url;
    }
    // The arguments are appended as they stand, so they must already begin with the separator the
    // avatar URL needs.
    if (const PlayerAccountTitleDataFacebook* facebook = FacebookSettings();
        facebook && facebook->IsFacebookAvatarURL(url))
        return url + facebook->GraphProfilePictureArguments;
    return url;
}

// An empty answer means "do not fetch"; both download methods test for it before they touch the
// cache.
std::string GameEngineDownload::FetchableURL(const std::string& url) const {
    if (url.empty()) return {};
    std::string mapped = ParseURL(url);
    if (mapped.empty() || IsWebAddress(mapped)) return mapped;
    // Outside data never makes the game read a local file or another scheme.
    engine::Log::Warning("GameEngineDownload: Not a web address, not fetched");
    return {};
}

// A refused URL, a cache hit or a missing queue is answered before this method returns, so the
// callback must be ready to run inside the call. Otherwise it runs when the queued operation is
// handled.
void GameEngineDownload::DownloadImage(const std::string& url, ImageCallback onDownloaded,
                                       GameEngineCache::Request request) {
    // Refers to the parameter instead of copying it, so it may be used only until onDownloaded is
    // moved into the queue's callback below.
    const auto deliver = [&onDownloaded](std::shared_ptr<engine::Texture2D> texture,
                                         GameEngineCache::Result result) {
        if (onDownloaded) onDownloaded(std::move(texture), result);
    };
    const std::string mapped = FetchableURL(url);
    GameEngineCache* cache = Cache();
    if (mapped.empty() || !cache) return deliver(nullptr, GameEngineCache::Result::None());
    ++cache->imageDownloadsRequest;
    GameEngineCache::Result result;
    if (auto texture = cache->GetTexture2D(url, request, result)) {
        ++cache->imageDownloadsCachedHit;
        return deliver(std::move(texture), result);
    }
    if (logDownloads) engine::Log::Info("GameEngineDownload: Requesting " + mapped);
    GameEngineLoadBalancer* queue = GameEngineLoadBalancer::Instance();
    if (!queue) return deliver(nullptr, GameEngineCache::Result::None());
    // The lambdas run after this method has returned, so they hold copies of the strings and the
    // request, and look the singletons up again instead of capturing pointers to them.
    queue->Download(
        mapped, url, GameEngineLoadBalancer::Type::Texture,
        [mapped](GameEngineLoadBalancerTask& task) {
            // Counted when the request is prepared, not when it is queued, so requests still
            // waiting are missing from this number.
            if (GameEngineCache* cache = Cache()) ++cache->imageDownloadsFetching;
            task.webRequest.emplace();
            task.webRequest->url = mapped;
        },
        [url, request, onDownloaded = std::move(onDownloaded)](engine::HttpOperation& operation) {
            if (GameEngineDownload* download = Instance())
                download->DeliverImage(url, operation, request, onDownloaded);
        },
        GameEngineLoadBalancer::Priority::Default);
}

// Runs when the fetch has ended and calls onDownloaded once on each path, with null for a failed
// request or a body that does not decode.
void GameEngineDownload::DeliverImage(const std::string& url, const engine::HttpOperation& operation,
                                      const GameEngineCache::Request& request,
                                      const ImageCallback& onDownloaded) {
    const auto deliver = [&onDownloaded](std::shared_ptr<engine::Texture2D> texture,
                                         GameEngineCache::Result result) {
        if (onDownloaded) onDownloaded(std::move(texture), result);
    };
    GameEngineCache* cache = Cache();
    if (!cache) return deliver(nullptr, GameEngineCache::Result::None());
    if (operation.Result() != engine::HttpResult::Success) {
        ++cache->imageDownloadsFetchingFailed;
        if (logDownloads)
            engine::Log::Warning("GameEngineDownload: Failed to download '" + operation.Request().url + "'");
        return deliver(nullptr, GameEngineCache::Result::None());
    }
    // Counts finished transfers, before decoding; a body that does not decode therefore counts as
    // completed and as failed.
    ++cache->imageDownloadsCompleted;
    // Another request may have filled the cache meanwhile.
    GameEngineCache::Result result;
    // With two requests for one URL in the queue, the second finds the first one's picture here
    // and shares it instead of decoding its own body, provided its request reads a level the first
    // one wrote.
    if (auto texture = cache->GetTexture2D(url, request, result)) {
        ++cache->imageDownloadsCachedHit;
        return deliver(std::move(texture), result);
    }
    auto texture = std::make_shared<engine::Texture2D>(4, 4, engine::TextureFormat::RGBA32, false);
    if (!engine::ImageConversion::LoadImage(*texture, operation.Response().body)) {
        ++cache->imageDownloadsFetchingFailed;
        engine::Log::Warning("GameEngineDownload: Invalid cached image");
        return deliver(nullptr, GameEngineCache::Result::None());
    }
    // Must come before the delivery, which moves the texture away. The picture is reported as not
    // cached because it came from the web, although it is stored by now.
    cache->CacheTexture2D(texture, url, request);
    deliver(std::move(texture), GameEngineCache::Result::None());
}

// The body goes straight to the cache file and is neither decoded nor put in textureCache. The
// request supplies only the read levels and the key; its write flags are not consulted.
void GameEngineDownload::DownloadToFileAndCache(const std::string& url, FileCallback onDownloaded,
                                                GameEngineCache::Request request) {
    const auto deliver = [&onDownloaded](GameEngineCache::Result result) {
        if (onDownloaded) onDownloaded(result);
    };
    const std::string mapped = FetchableURL(url);
    GameEngineCache* cache = Cache();
    if (mapped.empty() || !cache) return deliver(GameEngineCache::Result::None());
    ++cache->downloadsRequest;
    GameEngineCache::Result result;
    if (cache->IsCached(url, request, result)) {
        ++cache->downloadsCachedHit;
        return deliver(result);
    }
    if (logDownloads) engine::Log::Info("GameEngineDownload: Requesting " + mapped);
    // Built from the key IsCached used, so the finished file is the one the next lookup finds. It
    // is empty without a files folder, and then nothing is queued.
    const std::string path =
        GameEngineCache::GetCachePath(GameEngineCache::GetCacheKey(url, request.CacheKey));
    GameEngineLoadBalancer* queue = GameEngineLoadBalancer::Instance();
    if (!queue || path.empty()) return deliver(GameEngineCache::Result::None());
    queue->Download(
        mapped, url, GameEngineLoadBalancer::Type::File,
        [mapped, path](GameEngineLoadBalancerTask& task) {
            task.webRequest.emplace();
            task.webRequest->url = mapped;
            // Names the file that is to receive the body, which is why the success branch below
            // has nothing left to write.
            task.webRequest->downloadPath = path;
            if (GameEngineCache* cache = Cache()) ++cache->downloadsFetching;
        },
        [path, onDownloaded = std::move(onDownloaded)](engine::HttpOperation& operation) {
            GameEngineCache* cache = Cache();
            if (operation.Result() == engine::HttpResult::Success) {
                if (cache) ++cache->downloadsCompleted;
                // None says only that the cache did not answer. A fresh file and a failed download
                // both report it, so it is no sign of success.
                if (onDownloaded) onDownloaded(GameEngineCache::Result::None());
                return;
            }
            // Needed only for the logging switch; the cleanup and the callback below run without
            // it.
            const GameEngineDownload* download = InstanceIfAwake();
            if (download && download->logDownloads) {
                const std::string& error = operation.Response().error;
                engine::Log::Warning("GameEngineDownload: Failed to download '" + operation.Request().url +
                                     "' with " + (error.empty() ? std::string("Unknown") : error));
            }
            if (cache) ++cache->downloadsFetchingFailed;
            std::error_code ignored;
            // IsCached accepts any regular file at this path, so a partial one left behind would
            // pass for a finished download. The error code keeps a file that was never created
            // from mattering.
            std::filesystem::remove(path, ignored);
            if (onDownloaded) onDownloaded(GameEngineCache::Result::None());
        },
        GameEngineLoadBalancer::Priority::Default);
}

}  // namespace courtrover
