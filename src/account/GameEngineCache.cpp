/*
 * Keeps pictures under one key at two levels, textureCache and files, and looks in memory before
 * disk. GetCacheKey yields the memory key, and GetCachePath with ToFileName turns that key into a
 * path; an empty path means there is no place for a file, which the checks, writes and deletes
 * below accept. GetTexture2D reads and can lift a disk picture into memory, while CacheTexture2D
 * encodes and stores. A picture stored under an explicit key has to be asked for and disposed of
 * with the same key.
 */
#include "account/GameEngineCache.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <utility>

#include "engine/core/Log.h"
#include "engine/device/AtomicFileWrite.h"
#include "engine/device/FilesFolder.h"
#include "engine/net/Net.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameEngineMisc.h"

namespace courtrover {

namespace {

namespace fs = std::filesystem;

// Renaming the folder leaves the files already cached behind, as lookups go to the new folder.
constexpr const char* kFolderName = "GameEngineCache";

// Works on single bytes and plain ASCII, so a letter that takes two bytes in UTF-8 fails twice and
// ToFileName turns it into "__".
bool IsFileNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

// The file's bytes; nothing when it cannot be read or is larger than any picture the decoder takes.
std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    // An oversized file is not read. The buffer returned instead is one byte over the limit and
    // holds no picture, so decoding fails and GetTexture2D deletes the file; nullopt would leave
    // it on disk.
    if (size > engine::ImageConversion::kMaxEncodedBytes)
        return std::string(engine::ImageConversion::kMaxEncodedBytes + 1, '\0');
    std::ifstream file(path, std::ios::binary);
    std::string bytes(static_cast<size_t>(size), '\0');
    // A read that comes up short, or a file that did not open, fails here, so no partly filled
    // buffer reaches the decoder.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    if (path.empty()) return false;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    return engine::WriteFileAtomically(path, std::span<const uint8_t>(data, bytes.size()));
}

void DeleteFile(const std::string& path) {
    std::error_code ignored;
    if (!path.empty()) fs::remove(path, ignored);
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

// The picture in the bytes, in a new texture; nothing when they do not decode.
std::shared_ptr<engine::Texture2D> Decode(const std::string& bytes) {
    auto texture = std::make_shared<engine::Texture2D>(4, 4, engine::TextureFormat::RGBA32, false);
    if (!engine::ImageConversion::LoadImage(*texture, bytes)) return nullptr;
    return texture;
}

}  // namespace

std::string GameEngineCache::GetCacheKey(const std::string& url, const std::string& cacheKey) {
    if (!cacheKey.empty()) return cacheKey;
    const size_t slash = url.rfind('/');
    const size_t segment = slash == std::string::npos ? 0 : slash + 1;
    // For "v1.2/pic" the last dot is at 2 but the segment starts at 5, so there is no extension.
    // For "pic.png?v=1.5" the extension is ".5", as the last dot counts. The npos test is needed
    // because npos is larger than any segment start and substr would throw.
    const size_t dot = url.rfind('.');
    const std::string extension =
        dot != std::string::npos && dot >= segment ? url.substr(dot) : std::string();
    return GameEngineMisc::MD5(url) + extension;
}

// Different keys can end in one name: "a/b" and "a_b" both give "a_b", and bytes after the 128th
// are dropped. Explicit keys must differ in what remains here to have files of their own.
std::string GameEngineCache::ToFileName(const std::string& cacheKey) {
    std::string name = cacheKey.substr(0, kMaxFileNameLength);
    for (char& c : name)
        if (!IsFileNameCharacter(c)) c = '_';
    // No hidden files, and never "." or "..".
    if (!name.empty() && name.front() == '.') name.front() = '_';
    return name;
}

std::string GameEngineCache::GetCachePath(const std::string& cacheKey) {
    if (cacheKey.empty()) return {};
    const auto files = engine::FilesFolder::Path();
    if (!files) return {};
    const fs::path folder = *files / kFolderName;
    // A folder that cannot be made is not reported here; the later file check or write fails
    // instead. Lookups come through here too, so even a read can create the folder.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder.string() + "/" + ToFileName(cacheKey);
}

bool GameEngineCache::SimulatingCacheMiss() {
    const GameEngineAutoplayBase* autoplay = GameEngineAutoplayBase::Running();
    return autoplay && autoplay->simulateCacheMiss;
}

// Tests presence only: the file is not opened or decoded, no hit or miss is counted, and the
// simulated cache miss is not consulted.
bool GameEngineCache::IsCached(const std::string& url, const Request& request, Result& result) const {
    result = Result::None();
    if (!request.ReadFromMemory && !request.ReadFromDisk) return false;
    const std::string key = GetCacheKey(url, request.CacheKey);
    if (request.ReadFromMemory && textureCache.contains(key)) {
        result.WasMemoryCached = true;
        return true;
    }
    if (request.ReadFromDisk && FileExists(GetCachePath(key))) {
        result.WasDiskCached = true;
        return true;
    }
    return false;
}

std::shared_ptr<engine::Texture2D> GameEngineCache::GetTexture2D(const std::string& url,
                                                                 const Request& request, Result& result) {
    result = Result::None();
    if (SimulatingCacheMiss() || (!request.ReadFromMemory && !request.ReadFromDisk)) return nullptr;
    const std::string key = GetCacheKey(url, request.CacheKey);
    if (request.ReadFromMemory) {
        // The caller shares the cached texture object, so a change to its pixels shows for every
        // other holder.
        if (const auto found = textureCache.find(key); found != textureCache.end()) {
            result.WasMemoryCached = true;
            ++cacheHitMemory;
            return found->second;
        }
        ++cacheMissMemory;
    }
    if (!request.ReadFromDisk) return nullptr;
    const std::string path = GetCachePath(key);
    if (!FileExists(path)) {
        ++cacheMissDisk;
        return nullptr;
    }
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) {
        engine::Log::Warning("GameEngineCache: Failed to load cached image for " + url);
        ++cacheMissDisk;
        return nullptr;
    }
    std::shared_ptr<engine::Texture2D> texture = Decode(*bytes);
    if (!texture) {
        // Deleting the broken file makes the next request a plain miss, so the picture can be
        // fetched and stored again. A file that merely could not be read, above, is kept.
        DeleteFile(path);
        ++cacheMissDisk;
        engine::Log::Warning("GameEngineCache: Invalid cached image");
        return nullptr;
    }
    ++cacheHitDisk;
    result.WasDiskCached = true;
    if (request.WriteToMemory) {
        ++cacheAddedMemory;
        // Only a request that does not read memory can get here with the key present, as the
        // lookup above would have returned it. The older entry stays, and the caller gets the
        // newly decoded texture, which is then a separate object.
        if (textureCache.contains(key)) {
            engine::Log::Error("GameEngineCache: Ignore duplicate " + key);
        } else {
            StoreInMemory(key, texture);
        }
    }
    return texture;
}

// The URL is taken by value because the coroutine goes on after the caller has returned. The
// callback gets null when the read or the decoding fails. Unlike GetTexture2D, this neither fills
// textureCache nor deletes a broken file.
engine::Routine GameEngineCache::GetTexture2DFromDiskAsync(std::string url, TextureCallback onDownloaded) {
    engine::HttpRequest request;
    // The empty explicit key means that pictures stored under a CacheKey of their own are not
    // looked up here.
    request.url = "file://" + GetCachePath(GetCacheKey(url, {}));
    const std::shared_ptr<engine::HttpOperation> operation = engine::Net::Send(std::move(request));
    co_await operation;
    std::shared_ptr<engine::Texture2D> texture;
    if (operation->Result() == engine::HttpResult::Success) texture = Decode(operation->Response().body);
    if (texture) ++cacheHitDisk;
    if (onDownloaded) onDownloaded(std::move(texture));
}

void GameEngineCache::CacheTexture2D(const std::shared_ptr<engine::Texture2D>& texture,
                                     const std::string& url, const Request& request) {
    if (!texture || (!request.WriteToMemory && !request.WriteToDisk)) return;
    const std::string key = GetCacheKey(url, request.CacheKey);
    if (request.WriteToDisk) {
        const std::string path = GetCachePath(key);
        // The URL picks the format, not the key: "pic.jpeg" does not hold ".jpg" and is stored as
        // PNG under a name ending in ".jpeg". Reading back is unaffected, as Decode is given the
        // bytes without the name.
        const std::optional<std::string> encoded = url.find(".jpg") != std::string::npos
                                                       ? engine::ImageConversion::EncodeToJPG(*texture)
                                                       : engine::ImageConversion::EncodeToPNG(*texture);
        if (encoded && WriteFile(path, *encoded)) {
            ++cacheAddedDisk;
        } else {
            ++cacheAddFailure;
            engine::Log::Warning("GameEngineCache: Failed to cache " + url + " to " + path);
        }
    }
    if (request.WriteToMemory) {
        // Replacing an entry counts as an addition too, so this can exceed cachedInMemory even
        // when nothing was disposed.
        ++cacheAddedMemory;
        StoreInMemory(key, texture);
    }
}

void GameEngineCache::StoreInMemory(const std::string& key, std::shared_ptr<engine::Texture2D> texture) {
    // Overwrites on purpose: DefaultUpdateAvatar writes without reading, and the new picture must
    // win over the old one. A replaced texture lives on while others still hold it.
    textureCache.insert_or_assign(key, std::move(texture));
    cachedInMemory = static_cast<int32_t>(textureCache.size());
}

void GameEngineCache::Dispose(const std::string& url, bool, bool disposeFromMemory,
                              const std::string& cacheKey) {
    if (!disposeFromMemory) return;
    const auto found = textureCache.find(GetCacheKey(url, cacheKey));
    if (found == textureCache.end()) return;
    // Drops only the cache's share; whoever still holds the texture can go on using it.
    textureCache.erase(found);
    ++cacheDisposedMemory;
    cachedInMemory = static_cast<int32_t>(textureCache.size());
}

void GameEngineCache::Remove(const std::string& fileName) {
    // The name passes through ToFileName as in SaveTexture, so both reach the same file. A texture
    // in memory stays.
    DeleteFile(GetCachePath(fileName));
}

void GameEngineCache::SaveTexture(const engine::Texture2D& texture, const std::string& fileName) {
    // Writes PNG whatever the name's extension says, and touches neither textureCache nor the
    // counters.
    if (const auto encoded = engine::ImageConversion::EncodeToPNG(texture))
        WriteFile(GetCachePath(fileName), *encoded);
}

// A file that does not decode is left in place here, unlike in GetTexture2D.
std::shared_ptr<engine::Texture2D> GameEngineCache::LoadTexture(const std::string& fileName) {
    const std::string path = GetCachePath(fileName);
    if (!FileExists(path)) return nullptr;
    const std::optional<std::string> bytes = ReadFile(path);
    return bytes ? Decode(*bytes) : nullptr;
}

}  // namespace courtrover
