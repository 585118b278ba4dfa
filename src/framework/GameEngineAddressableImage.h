#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "account/GameEngineCache.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class RawImage;
class SceneObject;
class Sprite;
class Texture2D;
}  // namespace engine

namespace courtrover {

// Shows a picture that is not built into a screen: a sprite or texture behind an asset reference, or an image
// downloaded from a URL, with an optional loading indicator. It holds exactly one use of the asset it shows
// and gives it back when it shows another, is disabled (when asked) or destroyed.
class GameEngineAddressableImage : public engine::Component {
public:
    // Fetches an image by URL through the account's download service, reading and writing the image caches
    // the request names; set by that service. Without one, URL loads end with nothing.
    using ImageDownloader =
        std::function<void(const std::string& url, const GameEngineCache::Request& request,
                           std::function<void(std::shared_ptr<engine::Texture2D>)>)>;
    static inline ImageDownloader imageDownloader;

    engine::Ref<engine::SceneObject> panelLoading;
    bool hideImageWhileLoading = false;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::RawImage> rawImage;
    std::optional<engine::AssetReference> defaultAssetReferenceSpriteOnAwake;
    std::optional<engine::AssetReference> defaultAssetReferenceSpriteOnEnable;
    bool releaseOnDisable = false;
    bool releaseOnDestroy = true;
    std::optional<engine::AssetReference> loadedAssetReference;
    bool quitting = false;

    // T is engine::Sprite or engine::Texture2D.
    template <class T>
    void LoadAsset(const engine::AssetReference& assetReference,
                   std::function<void(std::shared_ptr<T>)> onLoaded = {});
    // Downloads and shows an image as a sprite, through the image caches the request names.
    template <class T>
    void LoadAsset(const std::string& url, const GameEngineCache::Request& request,
                   std::function<void(std::shared_ptr<T>)> onLoaded = {});

    void ShowLoading(bool loading);
    void Release();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    template <class T>
    void LoadByReference(engine::AssetReference assetReference,
                         std::function<void(std::shared_ptr<T>)> onLoaded);
    template <class T>
    void ProcessLoadedAsset(std::optional<engine::AssetReference> assetReference, std::shared_ptr<T> asset,
                            const std::function<void(std::shared_ptr<T>)>& onLoaded);
    void Show(const std::shared_ptr<engine::Sprite>& sprite);
    void Show(const std::shared_ptr<engine::Texture2D>& texture);
    void AfterDelay(std::function<void()> action);
    engine::Routine DelayThen(float seconds, std::function<void()> action);
};

}  // namespace courtrover
