#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetLoad.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Event.h"

namespace engine {

class SceneObject;
class Transform;

enum class AssetPackState { NotDownloaded = 0, Downloading = 1, Downloaded = 2, Failed = 3 };

struct AssetPackStatus {
    std::string name;
    AssetPackState state = AssetPackState::NotDownloaded;
    int64_t size = 0;
    int64_t downloadedBytes = 0;
    std::string error;
};

// The asset system of one run (Engine::Service): the catalogue, asynchronous typed loads that complete on a
// later frame (in the input phase), one use per succeeded load, packs and their downloads. An asset stays
// loaded while it has uses; the last release unloads it, so a later load makes a fresh object.
//
// Tests steer it: a key can be made to fail, loads and downloads can be delayed by frames, and download
// speed is set in bytes per frame.
class Addressables {
public:
    Addressables();
    ~Addressables();
    Addressables(const Addressables&) = delete;
    Addressables& operator=(const Addressables&) = delete;

    // The running engine's service.
    static Addressables& Current();

    // The catalogue is read from data/assets/catalog.json on first use unless one was set.
    const AssetCatalog& Catalog();
    void SetCatalog(AssetCatalog catalog);

    // Loads. The type is the catalogue's type name; a key of another type fails.
    std::shared_ptr<AssetLoad> LoadAssetAsync(const AssetReference& reference, std::string_view type);
    template <class T>
    std::shared_ptr<AssetLoad> LoadAssetAsync(const AssetReference& reference) {
        return LoadAssetAsync(reference, AssetTypeName<T>::value);
    }
    // Gives back the load's use. A load released before it completes never takes one. Releasing twice, or a
    // failed load, does nothing (false).
    bool Release(const std::shared_ptr<AssetLoad>& load);
    int UseCount(const AssetReference& reference) const;
    bool IsLoaded(const AssetReference& reference) const;

    // Template copies.
    std::shared_ptr<InstantiateOperation> InstantiateAsync(const AssetReference& reference,
                                                           Transform* parent = nullptr);
    // Destroys a copy made by InstantiateAsync and gives back its use; false for any other object.
    bool ReleaseInstance(SceneObject& instance);

    // Packs and downloads. A key names an asset, or a pack as a whole (the label of every asset in it).
    std::vector<AssetPackStatus> Packs();
    std::optional<AssetPackStatus> Pack(std::string_view name);
    // The pack a key's assets live in: empty for assets that are part of the build; nothing for a key that
    // names neither an asset nor a pack.
    std::optional<std::string> ResolvePack(std::string_view key);
    // Bytes still to fetch for a key: what is left of its pack; 0 for installed or downloaded packs.
    int64_t GetDownloadSize(const AssetReference& reference);
    std::shared_ptr<DownloadOperation> DownloadDependenciesAsync(const AssetReference& reference);
    // Raised with the pack's name when a download asks for a pack that is not on the device.
    Event<Addressables, const std::string&> packRequested;
    // The store asked how many bytes of a pack are still to fetch; it answers on a later frame.
    std::shared_ptr<PackSizeOperation> GetPackDownloadSizeAsync(std::string_view pack);

    // Test steering.
    void InjectLoadFailure(std::string key, std::string error = "injected failure");
    // Downloads of the pack fail once afterBytes of it have arrived (at once with 0).
    void InjectDownloadFailure(std::string pack, std::string error = "injected failure",
                               int64_t afterBytes = 0);
    // The store's size answers for the pack fail with that error code.
    void InjectPackSizeFailure(std::string pack, int errorCode);
    void ClearInjectedFailures();
    // Extra frames before the store answers size questions (0: the next frame).
    void SetPackSizeDelayFrames(int frames);
    // Extra frames before loads of a key complete (0: the next frame).
    void SetLoadDelayFrames(std::string key, int frames);
    void SetDefaultLoadDelayFrames(int frames);
    void SetDownloadBytesPerFrame(int64_t bytes);
    // Loads not yet complete.
    size_t PendingLoadCount() const { return pendingLoads_.size(); }

private:
    struct Cached {
        LoadedAsset asset;
        int uses = 0;
    };
    struct PackRuntime {
        AssetPackStatus status;
        AssetPackDelivery delivery = AssetPackDelivery::InstallTime;
    };
    struct InjectedDownloadFailure {
        std::string error;
        int64_t afterBytes = 0;
    };

    void EnsureCatalog();
    void Tick();
    void CompleteLoad(AssetLoad& load);
    void AdvanceDownloads();
    void AnswerPackSizes();
    // Moves the pack by one frame's bytes, or fails it as injected.
    void AdvancePack(PackRuntime& pack);
    PackRuntime* FindPack(std::string_view name);
    int DelayFor(const std::string& key) const;

    std::optional<AssetCatalog> catalog_;
    std::unordered_map<AssetReference, Cached> cache_;
    std::vector<std::shared_ptr<AssetLoad>> pendingLoads_;
    std::unordered_map<int64_t, std::shared_ptr<AssetLoad>> instances_;  // by instance id
    std::vector<std::shared_ptr<DownloadOperation>> downloads_;
    std::vector<std::shared_ptr<PackSizeOperation>> sizeQueries_;
    std::vector<PackRuntime> packs_;
    std::map<std::string, std::string, std::less<>> loadFailures_;
    std::map<std::string, InjectedDownloadFailure, std::less<>> downloadFailures_;
    std::map<std::string, int, std::less<>> packSizeFailures_;
    int packSizeDelay_ = 0;
    std::map<std::string, int, std::less<>> loadDelays_;
    int defaultLoadDelay_ = 0;
    int64_t downloadBytesPerFrame_ = 1 << 20;
    int tick_ = 0;
};

}  // namespace engine
