/*
 * Greys out the images, raw images and texts under an object and later puts them back. Grayscale
 * records each element's material or colour in nodes before changing it, and Normal replays that
 * list and empties it. isGrayscaled pairs the two calls, so repeating either one does nothing.
 */
#include "ui/EffectGrayscale.h"

#include <type_traits>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEffect.h"

namespace courtrover {

bool EffectGrayscale::IsExcluded(const engine::SceneObject& object) const {
    for (const auto& excluded : excludeComponents) {
        // Just the listed object itself is matched; its children are still greyed unless they are
        // listed too.
        if (excluded.Get() == &object) return true;
    }
    return false;
}

void EffectGrayscale::Remember(EffectGrayscaleNode& node, engine::SceneObject& object) {
    engine::UIEffect* effect = object.GetComponent<engine::UIEffect>();
    // An effect that was already off is not recorded, so Normal will not switch it on.
    if (effect && effect->Enabled()) {
        effect->SetEnabled(false);
        node.uiEffect = effect;
    }
}

template <class Element>
void EffectGrayscale::GreyOut(std::vector<Element*> elements) {
    for (Element* element : elements) {
        engine::SceneObject& object = element->Owner();
        if (IsExcluded(object)) continue;
        EffectGrayscaleNode node;
        Remember(node, object);
        if constexpr (std::is_same_v<Element, engine::Text>) {
            node.text = element;
            node.colorOriginal = element->GetColor();
            // A settings component on the text's own object overrides the default grey. The
            // original alpha is kept, so a text at alpha 0.5 turns grey at 0.5.
            const auto* settings = object.GetComponent<EffectGrayscaleSettings>();
            const engine::Color grey = settings ? settings->color : kTextGray;
            element->SetColor(grey.WithAlpha(node.colorOriginal.a));
        } else {
            if constexpr (std::is_same_v<Element, engine::Image>) {
                node.image = element;
            } else {
                node.rawImage = element;
            }
            node.materialOriginal = element->AssignedMaterial();
            element->SetMaterial(materialGrayscaleImage);
        }
        nodes.push_back(std::move(node));
    }
}

void EffectGrayscale::Grayscale(bool grayscale) {
    if (!grayscale) {
        Normal();
        return;
    }
    // A second pass would record the grey look as the original and lose the real one. Elements
    // added after the first pass stay coloured until the next Normal and Grayscale.
    if (isGrayscaled) return;
    isGrayscaled = true;
    nodes.clear();
    GreyOut(Owner().GetComponentsInChildren<engine::Image>(true));
    GreyOut(Owner().GetComponentsInChildren<engine::RawImage>(true));
    GreyOut(Owner().GetComponentsInChildren<engine::Text>(true));
}

void EffectGrayscale::Normal() {
    if (!isGrayscaled) return;
    isGrayscaled = false;
    for (EffectGrayscaleNode& node : nodes) {
        // Each reference is checked because an element may have been destroyed since; a node fills
        // just one of the three element references.
        if (engine::Image* image = node.image.Get()) {
            // An image that was given another material in the meantime keeps it.
            if (image->AssignedMaterial() == materialGrayscaleImage)
                image->SetMaterial(node.materialOriginal);
        }
        if (engine::RawImage* raw = node.rawImage.Get()) raw->SetMaterial(node.materialOriginal);
        if (engine::Text* text = node.text.Get()) text->SetColor(node.colorOriginal);
        if (engine::UIEffect* effect = node.uiEffect.Get()) effect->SetEnabled(true);
    }
    nodes.clear();
}

}  // namespace courtrover
