#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Sprite;
class Texture2D;
class Material;
struct Template;
struct AnimatorController;
class AudioClip;

// The catalogue's name of each asset type the engine loads; a load asks for one and gets nothing of another.
template <class T>
struct AssetTypeName;
template <>
struct AssetTypeName<Sprite> {
    static constexpr std::string_view value = "Sprite";
};
template <>
struct AssetTypeName<Texture2D> {
    static constexpr std::string_view value = "Texture2D";
};
template <>
struct AssetTypeName<Material> {
    static constexpr std::string_view value = "Material";
};
template <>
struct AssetTypeName<Template> {
    static constexpr std::string_view value = "Template";
};
template <>
struct AssetTypeName<AnimatorController> {
    static constexpr std::string_view value = "AnimatorController";
};
template <>
struct AssetTypeName<AudioClip> {
    static constexpr std::string_view value = "AudioClip";
};

// A loaded asset of any type: the catalogue's type name and the object. Registry-owned assets (templates,
// animator controllers) are held without ownership.
struct LoadedAsset {
    std::string type;
    std::shared_ptr<void> object;

    explicit operator bool() const { return object != nullptr; }
    template <class T>
    std::shared_ptr<T> As() const {
        if (type != AssetTypeName<std::remove_const_t<T>>::value) return nullptr;
        return std::static_pointer_cast<T>(object);
    }
};

}  // namespace engine
