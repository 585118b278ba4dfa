/*
 * Gives each wrapper kind the type name it is loaded as and a typed getter for the result. LoadOne
 * asks GetResourceType which type to request and later fills obj, which the getters read through
 * Typed. Both methods of a class must name the same type, or its getter throws after a successful
 * load.
 */
#include "framework/GameEngineAddressablesAssetReference.h"

#include <stdexcept>
#include <string>

#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace courtrover {

// Defined here and not in the header, so wrapper classes that call it have to implement their
// getters in this file. An empty obj gives null; a failed cast throws, which keeps a wrong type
// distinct from a missing asset.
template <class T>
std::shared_ptr<T> GameEngineAddressablesAssetReference::Typed() const {
    if (!obj) return nullptr;
    auto typed = obj.As<T>();
    if (!typed) {
        throw std::runtime_error("GameEngineAddressablesAssetReference: the asset is a " + obj.type +
                                 ", not a " +
                                 std::string(engine::AssetTypeName<std::remove_const_t<T>>::value));
    }
    return typed;
}

std::string_view GameEngineAddressablesAssetReferenceSprite::GetResourceType() const {
    return engine::AssetTypeName<engine::Sprite>::value;
}
std::shared_ptr<engine::Sprite> GameEngineAddressablesAssetReferenceSprite::sprite() const {
    return Typed<engine::Sprite>();
}

std::string_view GameEngineAddressablesAssetReferenceTexture2D::GetResourceType() const {
    return engine::AssetTypeName<engine::Texture2D>::value;
}
std::shared_ptr<engine::Texture2D> GameEngineAddressablesAssetReferenceTexture2D::texture2D() const {
    return Typed<engine::Texture2D>();
}

std::string_view GameEngineAddressablesAssetReferenceMaterial::GetResourceType() const {
    return engine::AssetTypeName<engine::Material>::value;
}
std::shared_ptr<engine::Material> GameEngineAddressablesAssetReferenceMaterial::material() const {
    return Typed<engine::Material>();
}

std::string_view GameEngineAddressablesAssetReferenceTemplate::GetResourceType() const {
    return engine::AssetTypeName<engine::Template>::value;
}
std::shared_ptr<const engine::Template> GameEngineAddressablesAssetReferenceTemplate::loadedTemplate() const {
    return Typed<const engine::Template>();
}

}  // namespace courtrover
