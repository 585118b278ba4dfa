#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/Routine.h"
#include "framework/GameEngineSingleton.h"

namespace engine {
class Texture2D;
}

namespace courtrover {

// Pictures from the web in two levels: textures in memory for the run, and files in the cache folder
// ("GameEngineCache" in the files folder) that survive restarts. Each call says which levels it reads and
// writes. A cache key is the caller's explicit key, or the MD5 of the URL followed by the URL's extension;
// as a file name it keeps only letters, digits, ".", "_" and "-" (the rest become "_"), never starts with
// ".", and is at most 128 characters long.
class GameEngineCache : public GameEngineSingleton<GameEngineCache> {
public:
    static constexpr size_t kMaxFileNameLength = 128;

    struct Request {
        bool ReadFromMemory = false;
        bool ReadFromDisk = false;
        bool WriteToMemory = false;
        bool WriteToDisk = false;
        // Empty: the key is derived from the URL.
        std::string CacheKey;

        static Request None() { return {}; }
        static Request FullyCached() { return {true, true, true, true, {}}; }
        static Request DefaultGetAvatar() { return {true, true, true, true, {}}; }
        static Request DefaultPromotionImage() { return {true, true, true, true, {}}; }
        static Request DefaultPromotionImagePopup() { return {false, true, false, true, {}}; }
        static Request DefaultUpdateAvatar() { return {false, false, true, true, {}}; }
        static Request DefaultGetFriendsAvatar() { return {true, true, false, true, {}}; }
    };

    struct Result {
        bool WasMemoryCached = false;
        bool WasDiskCached = false;

        bool WasCached() const { return WasMemoryCached || WasDiskCached; }
        static Result None() { return {}; }
    };

    using TextureCallback = std::function<void(std::shared_ptr<engine::Texture2D>)>;

    std::unordered_map<std::string, std::shared_ptr<engine::Texture2D>> textureCache;
    // Read by nothing; they only ever grow, except cachedInMemory, which is the size of textureCache.
    int32_t cachedInMemory = 0;
    int32_t cacheHitMemory = 0;
    int32_t cacheHitDisk = 0;
    int32_t cacheMissMemory = 0;
    int32_t cacheMissDisk = 0;
    int32_t cacheAddedMemory = 0;
    int32_t cacheAddedDisk = 0;
    int32_t cacheAddFailure = 0;
    int32_t cacheDisposedMemory = 0;
    int32_t cacheDisposedDisk = 0;
    int32_t downloadsRequest = 0;
    int32_t downloadsCachedHit = 0;
    int32_t downloadsFetching = 0;
    int32_t downloadsFetchingFailed = 0;
    int32_t downloadsCompleted = 0;
    int32_t imageDownloadsRequest = 0;
    int32_t imageDownloadsCachedHit = 0;
    int32_t imageDownloadsFetching = 0;
    int32_t imageDownloadsFetchingFailed = 0;
    int32_t imageDownloadsCompleted = 0;

    // The explicit key when not empty, else the URL's MD5 and extension (from the last "." of its last path
    // segment, a query included).
    static std::string GetCacheKey(const std::string& url, const std::string& cacheKey);
    // The key's file in the cache folder (made when missing); empty for an empty key or without a files
    // folder.
    static std::string GetCachePath(const std::string& cacheKey);
    // The key as a file name (see the class comment).
    static std::string ToFileName(const std::string& cacheKey);

    bool IsCached(const std::string& url, const Request& request, Result& result) const;
    // From memory, else from the key's file (kept in memory when the request writes memory). A file that does
    // not decode is deleted.
    std::shared_ptr<engine::Texture2D> GetTexture2D(const std::string& url, const Request& request,
                                                    Result& result);
    // Reads the URL's file (by its derived key) over later frames.
    engine::Routine GetTexture2DFromDiskAsync(std::string url, TextureCallback onDownloaded);
    // To the key's file (JPEG when the URL holds ".jpg", else PNG) and to memory, as the request asks.
    void CacheTexture2D(const std::shared_ptr<engine::Texture2D>& texture, const std::string& url,
                        const Request& request);
    // From memory only: cache files are not touched.
    void Dispose(const std::string& url, bool disposeFromDisk, bool disposeFromMemory,
                 const std::string& cacheKey);

    // Files of the cache folder by name; failures are ignored (Load answers nothing).
    static void Remove(const std::string& fileName);
    static void SaveTexture(const engine::Texture2D& texture, const std::string& fileName);
    static std::shared_ptr<engine::Texture2D> LoadTexture(const std::string& fileName);

    // Running automated play's switch that answers every picture read as a miss.
    static bool SimulatingCacheMiss();

private:
    void StoreInMemory(const std::string& key, std::shared_ptr<engine::Texture2D> texture);
};

}  // namespace courtrover
