#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class Material;
class RawImage;
class SceneObject;
class Text;
class UIEffect;
}  // namespace engine

namespace courtrover {

// The grey a text label on its object takes when its subtree is greyed out, in place of the standard grey.
class EffectGrayscaleSettings : public engine::Component {
public:
    engine::Color color{0.4f, 0.4f, 0.4f, 1};
};

// One element a grey-out changed, with what it had before.
struct EffectGrayscaleNode {
    engine::Ref<engine::Image> image;
    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<engine::Text> text;
    engine::Color colorOriginal;
    std::shared_ptr<engine::Material> materialOriginal;
    // The visual effect switched off on the element's object, or none.
    engine::Ref<engine::UIEffect> uiEffect;
};

// Greys out a whole interface subtree (locked items) and restores it: images and raw images take the grey
// material, text labels a grey, and visual effects are switched off. Restoring gives back only what the
// grey-out changed: an image whose material other code replaced meanwhile keeps the new one.
class EffectGrayscale : public engine::Component {
public:
    static constexpr engine::Color kTextGray{0.4f, 0.4f, 0.4f, 1};

    std::shared_ptr<engine::Material> materialGrayscaleImage;
    std::vector<EffectGrayscaleNode> nodes;
    // Objects whose elements are left alone.
    std::vector<engine::Ref<engine::SceneObject>> excludeComponents;
    bool isGrayscaled = false;

    // True greys the subtree (once; again while grey changes nothing), false restores it.
    void Grayscale(bool grayscale);
    void Normal();

private:
    bool IsExcluded(const engine::SceneObject& object) const;
    template <class Element>
    void GreyOut(std::vector<Element*> elements);
    void Remember(EffectGrayscaleNode& node, engine::SceneObject& object);
};

}  // namespace courtrover
