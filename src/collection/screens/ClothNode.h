#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
struct Place;
}  // namespace layout

class ClothDefinition;
class EffectGrayscale;
struct Cloth;

// One cloth item as the equipment screens and the cards show it: its preview over its rarity's frame, its
// name, a "new" badge, and a locked look with the level that unlocks it.
class ClothNode : public engine::Component {
public:
    static layout::Node Layout(std::string name, const layout::Place& place);

    engine::Ref<engine::Image> imageRarity;
    engine::Ref<engine::Image> imagePreview;
    engine::Ref<engine::Text> labelName;
    engine::Ref<engine::SceneObject> imageSelected;
    engine::Ref<engine::SceneObject> imageFrameSelected;
    engine::Ref<engine::SceneObject> imageBadgeNew;
    engine::Ref<engine::Text> labelSelect;
    engine::Ref<engine::SceneObject> imageLocked;
    engine::Ref<engine::Text> labelLocked;
    engine::Ref<EffectGrayscale> effectGrayscale;
    std::shared_ptr<Cloth> cloth;

    // Shows the cloth: its preview (once loaded), its rarity's frame and its readable name.
    void SetPreview(std::shared_ptr<Cloth> shown);
    // The "new" badge follows the cloth's mark; a cloth not owned is locked at its unlock rank; the selected
    // frame shows while the own team wears it.
    void UpdateNode();
    void SetNew(bool isNew);
    // Locked, the node is greyed with a lock and, given a level above 0, "LEVEL " and the level; unlocked,
    // the select label shows.
    void SetLocked(bool locked, int32_t level);

    // The cloth's preview picture once its asset is loaded; until then (and in a build without the art) a
    // picture of its kind drawn in its first configured colour.
    static std::shared_ptr<engine::Sprite> Picture(const ClothDefinition& definition);
    // The catalogue's name of the item, else the name of its kind ("JERSEY").
    static std::string ReadableName(const ClothDefinition& definition);
    // The frame sprite of a rarity in a collection of frames ("EquipmentCard/Epic"); empty without one.
    static std::string RarityFrame(const std::string& collection, const std::string& rarity);
};

}  // namespace courtrover
