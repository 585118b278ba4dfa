/*
 * Loads a picture by asset reference or by URL, shows it on the component's Image and RawImage,
 * and tracks the one cache use it holds. A reference is tried in the shared cache first and loaded
 * through Addressables on a miss; both ways end in ProcessLoadedAsset, which gives up the previous
 * asset before showing the new one. A sprite from a URL ends there too, but without a reference.
 * loadedAssetReference is the use still to be given back, which Release does on replacement,
 * disabling or destruction.
 */
#include "framework/GameEngineAddressableImage.h"

#include <exception>

#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAddressables.h"

namespace courtrover {

namespace {
const std::string kFailed = "GameEngineAddressableImage: Faild to load ";
}

template <class T>
void GameEngineAddressableImage::LoadAsset(const engine::AssetReference& assetReference,
                                           std::function<void(std::shared_ptr<T>)> onLoaded) {
    // The reference is captured by value, since the action may run after the caller's own is gone.
    AfterDelay([this, assetReference, onLoaded = std::move(onLoaded)] {
        LoadByReference<T>(assetReference, onLoaded);
    });
}

template <class T>
void GameEngineAddressableImage::LoadByReference(engine::AssetReference assetReference,
                                                 std::function<void(std::shared_ptr<T>)> onLoaded) {
    GameEngineAddressables* cache = GameEngineAddressables::Instance();
    if (!cache) return;
    try {
        if (auto cached = cache->GetCachedObject<T>(assetReference)) {
            // A hit is shown within this call, without switching the loading state on first.
            ProcessLoadedAsset<T>(assetReference, std::move(cached), onLoaded);
            return;
        }
    } catch (const std::exception& error) {
        engine::Log::Error(kFailed + assetReference.ToString() + ", reason: " + error.what());
        return;
    }
    ShowLoading(true);
    auto load = engine::Addressables::Current().LoadAssetAsync<T>(assetReference);
    engine::Ref<GameEngineAddressableImage> self(this);
    // Held weakly, because a load that owns a callback owning the load would keep itself alive.
    // The component is held through a Ref that is tested before use, as the load can outlast it.
    std::weak_ptr<engine::AssetLoad> weakLoad = load;
    load->WhenDone([self, weakLoad, assetReference, onLoaded](engine::AssetLoad& done) {
        auto finished = weakLoad.lock();
        // Nobody shows an asset that arrives after its component is gone: it goes straight back.
        if (!self || !finished) {
            if (finished) engine::Addressables::Current().Release(finished);
            return;
        }
        if (done.Status() != engine::AssetLoadStatus::Succeeded) {
            engine::Log::Error(kFailed + assetReference.ToString());
            return;
        }
        // Asked for again, since the cache may have gone while the load ran. With no cache to hold
        // the asset, the load is given straight back to Addressables.
        GameEngineAddressables* cache = GameEngineAddressables::Instance();
        if (!cache) {
            engine::Addressables::Current().Release(finished);
            return;
        }
        std::shared_ptr<T> asset;
        try {
            asset = cache->AddCachedObject<T>(assetReference, finished);
        } catch (const std::exception& error) {
            engine::Log::Error(kFailed + assetReference.ToString() + ", reason: " + error.what());
            return;
        }
        self->ProcessLoadedAsset<T>(assetReference, std::move(asset), onLoaded);
    });
}

template <class T>
void GameEngineAddressableImage::LoadAsset(const std::string& url, const GameEngineCache::Request& request,
                                           std::function<void(std::shared_ptr<T>)> onLoaded) {
    AfterDelay([this, url, request, onLoaded = std::move(onLoaded)] {
        ShowLoading(true);
        if (!imageDownloader) {
            if (onLoaded) onLoaded(nullptr);
            return;
        }
        engine::Ref<GameEngineAddressableImage> self(this);
        imageDownloader(url, request, [self, onLoaded](std::shared_ptr<engine::Texture2D> texture) {
            if constexpr (std::is_same_v<T, engine::Sprite>) {
                if (texture && self) {
                    // The sprite covers the whole texture: one of 200 by 100 gives the rectangle
                    // 0, 0, 200, 100.
                    auto sprite =
                        engine::Sprite::Create(texture,
                                               engine::Rect(0, 0, static_cast<float>(texture->Width()),
                                                            static_cast<float>(texture->Height())),
                                               {0.5f, 0.5f});
                    // No reference goes along, so a later Release clears the picture but returns
                    // nothing to the cache.
                    self->ProcessLoadedAsset<T>(std::nullopt, std::move(sprite), onLoaded);
                    return;
                }
            }
            if (onLoaded) onLoaded(nullptr);
        });
    });
}

template <class T>
void GameEngineAddressableImage::ProcessLoadedAsset(std::optional<engine::AssetReference> assetReference,
                                                    std::shared_ptr<T> asset,
                                                    const std::function<void(std::shared_ptr<T>)>& onLoaded) {
    // For the same reference the new use was added already, so this leaves its count unchanged overall.
    Release();
    // Must follow Release, which gives back whatever is stored here; set earlier, the new use
    // would be returned and the old one kept.
    loadedAssetReference = std::move(assetReference);
    Show(asset);
    // Called before the check for a disabled component, so the callback runs while the picture is
    // still set, even if it is released right after.
    if (onLoaded) onLoaded(asset);
    ShowLoading(false);
    // A component that is not showing must not keep a use: also when only the component is disabled, or it
    // would hold the use until it is destroyed.
    if (releaseOnDisable && !IsActiveAndEnabled()) Release();
}

void GameEngineAddressableImage::Show(const std::shared_ptr<engine::Sprite>& sprite) {
    if (image) image->SetSprite(sprite);
    if (rawImage) rawImage->SetTexture(sprite ? sprite->texture : nullptr);
}

void GameEngineAddressableImage::Show(const std::shared_ptr<engine::Texture2D>& texture) {
    if (rawImage) rawImage->SetTexture(texture);
}

void GameEngineAddressableImage::ShowLoading(bool loading) {
    if (panelLoading) panelLoading->SetActive(loading);
    if (!hideImageWhileLoading) return;
    // Ending the loading state enables both images whatever they were before, so with this option
    // a load overrides an image that other code had disabled.
    if (image) image->SetEnabled(!loading);
    if (rawImage) rawImage->SetEnabled(!loading);
}

void GameEngineAddressableImage::Release() {
    // Instantiated() is tested before Instance() is used. When the cache is gone or the game
    // quits, the reference stays stored but the pictures are still cleared.
    if (GameEngineAddressables::Instantiated() && !GameEngine::isQuitting()) {
        if (loadedAssetReference) GameEngineAddressables::Instance()->Release(*loadedAssetReference, false);
        // Forgotten once returned, so a second Release cannot give the same use back twice.
        loadedAssetReference.reset();
    }
    if (image) image->SetSprite(nullptr);
    if (rawImage) rawImage->SetTexture(nullptr);
}

void GameEngineAddressableImage::Awake() {
    // Only looked up when not assigned already; either one may stay null, which is why each use
    // tests it.
    if (!image) image = GetComponent<engine::Image>();
    if (!rawImage) rawImage = GetComponent<engine::RawImage>();
    loadedAssetReference.reset();
    if (defaultAssetReferenceSpriteOnAwake && defaultAssetReferenceSpriteOnAwake->RuntimeKeyIsValid())
        LoadAsset<engine::Sprite>(*defaultAssetReferenceSpriteOnAwake);
}

void GameEngineAddressableImage::OnEnable() {
    // Loads again at every enabling, because OnDisable may have given the previous asset back.
    if (defaultAssetReferenceSpriteOnEnable && defaultAssetReferenceSpriteOnEnable->RuntimeKeyIsValid())
        LoadAsset<engine::Sprite>(*defaultAssetReferenceSpriteOnEnable);
}

void GameEngineAddressableImage::OnDisable() {
    if (releaseOnDisable) Release();
}

void GameEngineAddressableImage::OnApplicationQuit() {
    quitting = true;
}

void GameEngineAddressableImage::OnDestroy() {
    // Either flag is enough to skip the release, so it does not matter whether this component or
    // the root hears of the quit first.
    if (releaseOnDestroy && !quitting && !GameEngine::isQuitting()) Release();
}

void GameEngineAddressableImage::AfterDelay(std::function<void()> action) {
    const GameEngineAddressables* cache = GameEngineAddressables::Instance();
    const float milliseconds = cache ? cache->GetAsyncLoadDelayTime() : 0.0f;
    // With no delay or no cache the action runs before this returns, so a cached picture can be
    // showing by the time LoadAsset returns. A delay of 250 milliseconds becomes a wait of 0.25
    // seconds.
    if (milliseconds <= 0) return action();
    StartRoutine(DelayThen(milliseconds / 1000.0f, std::move(action)));
}

// The action is taken by value, so the routine still owns it after the wait.
engine::Routine GameEngineAddressableImage::DelayThen(float seconds, std::function<void()> action) {
    co_await engine::WaitRealSeconds(seconds);
    action();
}

// The template bodies live in this file, so other files can link only to the instantiations listed
// here; another asset type needs its own.
template void GameEngineAddressableImage::LoadAsset<engine::Sprite>(
    const engine::AssetReference&, std::function<void(std::shared_ptr<engine::Sprite>)>);
template void GameEngineAddressableImage::LoadAsset<engine::Texture2D>(
    const engine::AssetReference&, std::function<void(std::shared_ptr<engine::Texture2D>)>);
template void GameEngineAddressableImage::LoadAsset<engine::Sprite>(
    const std::string&, const GameEngineCache::Request&,
    std::function<void(std::shared_ptr<engine::Sprite>)>);
template void GameEngineAddressableImage::LoadAsset<engine::Texture2D>(
    const std::string&, const GameEngineCache::Request&,
    std::function<void(std::shared_ptr<engine::Texture2D>)>);

}  // namespace courtrover
