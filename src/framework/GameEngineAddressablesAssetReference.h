#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/assets/AssetReference.h"
#include "engine/assets/AssetTypes.h"

namespace courtrover {

// A typed handle on one asset of the catalogue, as editor-set fields and records hold it. Its obj is a view
// of the asset that the cache owns: empty before a load and after a failed one.
class GameEngineAddressablesAssetReference {
public:
    using OnLoaded = std::function<void(GameEngineAddressablesAssetReference&)>;

    explicit GameEngineAddressablesAssetReference(OnLoaded onLoaded = {}) : onLoaded(std::move(onLoaded)) {}
    virtual ~GameEngineAddressablesAssetReference() = default;
    GameEngineAddressablesAssetReference(const GameEngineAddressablesAssetReference&) = default;
    GameEngineAddressablesAssetReference& operator=(const GameEngineAddressablesAssetReference&) = default;

    OnLoaded onLoaded;
    engine::LoadedAsset obj;

    // The reference the wrapper stands for; nothing in the base.
    virtual const engine::AssetReference* assetReference() const { return nullptr; }
    // The catalogue type this wrapper loads; the generic object in the base, which nothing can load.
    virtual std::string_view GetResourceType() const { return "Object"; }

protected:
    // The loaded asset as its kind: nothing before a load; an asset of another kind is an error.
    template <class T>
    std::shared_ptr<T> Typed() const;
};

class GameEngineAddressablesAssetReferenceSprite : public GameEngineAddressablesAssetReference {
public:
    explicit GameEngineAddressablesAssetReferenceSprite(engine::AssetReference reference,
                                                        OnLoaded onLoaded = {})
        : GameEngineAddressablesAssetReference(std::move(onLoaded)),
          assetReferenceSprite(std::move(reference)) {}
    engine::AssetReference assetReferenceSprite;
    const engine::AssetReference* assetReference() const override { return &assetReferenceSprite; }
    std::string_view GetResourceType() const override;
    std::shared_ptr<engine::Sprite> sprite() const;
};

class GameEngineAddressablesAssetReferenceTexture2D : public GameEngineAddressablesAssetReference {
public:
    explicit GameEngineAddressablesAssetReferenceTexture2D(engine::AssetReference reference)
        : assetReferenceTexture2D(std::move(reference)) {}
    engine::AssetReference assetReferenceTexture2D;
    const engine::AssetReference* assetReference() const override { return &assetReferenceTexture2D; }
    std::string_view GetResourceType() const override;
    std::shared_ptr<engine::Texture2D> texture2D() const;
};

class GameEngineAddressablesAssetReferenceMaterial : public GameEngineAddressablesAssetReference {
public:
    explicit GameEngineAddressablesAssetReferenceMaterial(engine::AssetReference reference)
        : assetReferenceMaterial(std::move(reference)) {}
    engine::AssetReference assetReferenceMaterial;
    const engine::AssetReference* assetReference() const override { return &assetReferenceMaterial; }
    std::string_view GetResourceType() const override;
    std::shared_ptr<engine::Material> material() const;
};

class GameEngineAddressablesAssetReferenceTemplate : public GameEngineAddressablesAssetReference {
public:
    explicit GameEngineAddressablesAssetReferenceTemplate(engine::AssetReference reference)
        : assetReferenceTemplate(std::move(reference)) {}
    engine::AssetReference assetReferenceTemplate;
    const engine::AssetReference* assetReference() const override { return &assetReferenceTemplate; }
    std::string_view GetResourceType() const override;
    std::shared_ptr<const engine::Template> loadedTemplate() const;
};

}  // namespace courtrover
