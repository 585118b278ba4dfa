#pragma once

#include <functional>
#include <memory>
#include <string>

#include "account/GameEngineCache.h"
#include "framework/GameEngineSingleton.h"

namespace engine {
class HttpOperation;
class Texture2D;
}  // namespace engine

namespace courtrover {

// Turns a URL into a texture or a cached file, through the image cache and the download queue. Only http and
// https addresses are fetched; the cache keys come from the caller's URL, the fetch uses the mapped one.
class GameEngineDownload : public GameEngineSingleton<GameEngineDownload> {
public:
    using ImageCallback = std::function<void(std::shared_ptr<engine::Texture2D>, GameEngineCache::Result)>;
    using FileCallback = std::function<void(GameEngineCache::Result)>;

    // Developer log lines for requests and failures.
    bool logDownloads = false;

    // "cdnazure://" becomes the configured content-delivery address; a Facebook avatar URL gains the title
    // data's picture arguments; any other URL stays as it is.
    static std::string ParseURL(const std::string& url);

    // The picture through the cache, else fetched (identical fetches joined by the caller's URL), decoded and
    // cached as the request asks. Absent for an empty URL, an address that is not http or https once mapped,
    // a failed fetch or data that does not decode.
    void DownloadImage(const std::string& url, ImageCallback onDownloaded, GameEngineCache::Request request);
    // The URL's body straight into its cache file, unless it is there already; a failed fetch leaves no file.
    void DownloadToFileAndCache(const std::string& url, FileCallback onDownloaded,
                                GameEngineCache::Request request);

private:
    // The mapped URL when it may be fetched; empty (logged) otherwise.
    std::string FetchableURL(const std::string& url) const;
    void DeliverImage(const std::string& url, const engine::HttpOperation& operation,
                      const GameEngineCache::Request& request, const ImageCallback& onDownloaded);
};

}  // namespace courtrover
