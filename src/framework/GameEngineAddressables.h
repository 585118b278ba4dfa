#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetLoad.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/Routine.h"
#include "framework/GameEngineAddressablesAssetReference.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// One cached asset and its uses; the engine load behind it is handed back when the entry goes.
struct GameEngineAddressablesCachedAsset {
    engine::LoadedAsset obj;
    int32_t referenceCount = 1;
    std::shared_ptr<engine::AssetLoad> load;
};

// The one place game code loads sprites, textures, materials and templates behind asset references. One
// shared cache counts the uses of each asset: every hit and every load that brings an asset adds one, every
// release takes one, and the last release hands the asset back (at once, or at the next memory release when
// the build's switch says so).
//
// Completions may arrive in any order and after releases: a release asked for while the reference's loads
// are still under way is kept and settled by the next completion, so counts never leak and never go below 0.
class GameEngineAddressables : public GameEngineSingleton<GameEngineAddressables> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    using References = std::vector<std::shared_ptr<GameEngineAddressablesAssetReference>>;
    using OnDownloadProgress = std::function<void(const std::string& runtimeKey)>;

    std::unordered_map<engine::AssetReference, GameEngineAddressablesCachedAsset> cacheAssetReference;
    bool releaseImmediatelyForDevelopmentBuild = true;
    bool releaseImmediatelyForReleaseBuild = true;
    // A fixed asset-loading delay in seconds (0: none); running automated play with delayAssetLoading draws
    // its own for each load instead.
    float automatedPlayLoadDelaySeconds = 0;

    // The cached asset as a T (one use added), or nothing. A cached asset of another kind throws.
    template <class T>
    std::shared_ptr<T> GetCachedObject(const engine::AssetReference& assetReference);
    // Caches a finished load (or, when the reference is cached already, adds a use there and hands the load
    // back) and answers the asset to use; nothing for a failed load.
    template <class T>
    std::shared_ptr<T> AddCachedObject(const engine::AssetReference& assetReference,
                                       const std::shared_ptr<engine::AssetLoad>& load,
                                       bool releaseIfAlreadyCached = false);

    void LoadAsync(const References& references, std::function<void()> onDone,
                   OnDownloadProgress onDownloadProgress = {});
    template <class T>
    void LoadAsync(const std::shared_ptr<GameEngineAddressablesAssetReference>& reference,
                   std::function<void(std::shared_ptr<T>)> onDone,
                   OnDownloadProgress onDownloadProgress = {});
    template <class T>
    void PreloadAsync(const engine::AssetReference& assetReference, std::function<void()> onDone = {});

    void Release(const engine::AssetReference& assetReference, bool instant = false);
    void Release(const References& references, bool instant = false);

    // A template outside the cache: every load needs its own ReleaseTemplate.
    void LoadTemplate(const engine::AssetReference& assetReference,
                      std::function<void(std::shared_ptr<const engine::Template>)> onDone = {});
    void ReleaseTemplate(const std::shared_ptr<const engine::Template>& obj);

    void FreeUnusedAddressables();
    // Loads what the background manager says a login stage ("BeforePlayerLogin", "AfterPlayerLogin") needs;
    // onDone once it is loaded, at once when there is nothing to load.
    void DownloadRequiredContent(const std::string& loginStage, int iteration, std::function<void()> onDone);
    float GetAsyncLoadDelayTime() const;

    // The uses of a reference (0 when it is not cached).
    int32_t ReferenceCount(const engine::AssetReference& assetReference) const;

private:
    struct InFlight {
        int loads = 0;
        int releasesOwed = 0;
    };
    using Completion = std::function<void(const std::shared_ptr<engine::AssetLoad>&)>;

    engine::LoadedAsset GetCached(const engine::AssetReference& assetReference, std::string_view type);
    engine::LoadedAsset AddCached(const engine::AssetReference& assetReference,
                                  const std::shared_ptr<engine::AssetLoad>& load);
    // Starts an engine load; the completion sees the load after any owed release has been settled.
    void StartLoad(const engine::AssetReference& assetReference, std::string_view type,
                   Completion completion);
    // Settles a completion: a kept release takes this load's use, else the load is cached.
    engine::LoadedAsset Settle(const engine::AssetReference& assetReference,
                               const std::shared_ptr<engine::AssetLoad>& load);
    bool ReleasesNow(bool instant) const;
    void HandBack(const engine::AssetReference& assetReference);
    void AfterDelay(std::function<void()> action);
    engine::Routine DelayThen(float seconds, std::function<void()> action);
    void LoadOne(const std::shared_ptr<GameEngineAddressablesAssetReference>& wrapper,
                 const OnDownloadProgress& onDownloadProgress, std::function<void()> done);

    std::unordered_map<engine::AssetReference, InFlight> inFlight_;
    std::vector<std::shared_ptr<engine::AssetLoad>> templateLoads_;
};

template <class T>
std::shared_ptr<T> GameEngineAddressables::GetCachedObject(const engine::AssetReference& assetReference) {
    return GetCached(assetReference, engine::AssetTypeName<std::remove_const_t<T>>::value).template As<T>();
}

template <class T>
std::shared_ptr<T> GameEngineAddressables::AddCachedObject(const engine::AssetReference& assetReference,
                                                           const std::shared_ptr<engine::AssetLoad>& load,
                                                           bool /*releaseIfAlreadyCached*/) {
    return AddCached(assetReference, load).template As<T>();
}

template <class T>
void GameEngineAddressables::LoadAsync(const std::shared_ptr<GameEngineAddressablesAssetReference>& reference,
                                       std::function<void(std::shared_ptr<T>)> onDone,
                                       OnDownloadProgress onDownloadProgress) {
    AfterDelay(
        [this, reference, onDone = std::move(onDone), onDownloadProgress = std::move(onDownloadProgress)] {
            LoadOne(reference, onDownloadProgress, [reference, onDone] {
                if (!onDone) return;
                onDone(reference && reference->obj ? reference->obj.template As<T>() : nullptr);
            });
        });
}

template <class T>
void GameEngineAddressables::PreloadAsync(const engine::AssetReference& assetReference,
                                          std::function<void()> onDone) {
    const auto type = engine::AssetTypeName<std::remove_const_t<T>>::value;
    if (GetCached(assetReference, type)) return;
    StartLoad(assetReference, type,
              [this, assetReference, onDone](const std::shared_ptr<engine::AssetLoad>& load) {
                  Settle(assetReference, load);
                  if (onDone) onDone();
              });
}

}  // namespace courtrover
