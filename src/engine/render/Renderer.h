#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/render/Shader.h"

namespace engine {

class Material;
class MeshFilter;
class Transform;

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

// Draws its object; switched on and off with the component's enabled flag.
//
// Materials: the shared materials are assets that other renderers may use too. The first access to the
// renderer's own material(s) replaces each shared one with a copy named "<name> (Instance)" that belongs
// to this renderer alone; later accesses return the same copies. Giving the renderer a material as its
// own makes that one its copy; giving it a shared material ends the copy of that slot.
class Renderer : public Component {
public:
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // The first material as this renderer's own copy (nothing without a material).
    std::shared_ptr<Material> GetMaterial();
    void SetMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& GetMaterials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

    // The box around what is drawn: local to the object (or the root bone) and in the world.
    const Bounds& LocalBounds() const { return localBounds_; }
    void SetLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }
    // The box of GetBoundsSource carried into the world by its anchor's world placement. The answer is kept
    // with the box it was carried from, its anchor and the change stamp it was taken at, and given again
    // while the box is the same to the bit and neither the anchor nor any parent has moved since (the
    // arena's renderers stand still for a whole match). Renderers that bound something else (the points of
    // a stroke) override this.
    virtual Bounds GetBounds() const;

    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int SortingLayerID() const { return sortingLayerId_; }
    void SetSortingLayerID(int id) { sortingLayerId_ = id; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    ShadowCastingMode ShadowCasting() const { return shadowCasting_; }
    void SetShadowCasting(ShadowCastingMode mode) { shadowCasting_ = mode; }
    bool ReceiveShadows() const { return receiveShadows_; }
    void SetReceiveShadows(bool receive) { receiveShadows_ = receive; }

    // Seen by a camera in the last draw phase (or by a camera rendered on request in this frame). Behind a
    // backend that takes no list of renderers, worked out on asking, against those cameras' views.
    bool IsVisible() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // What the world bounds are carried from: a box in the space of a transform, the anchor.
    struct BoundsSource {
        const Bounds* box;
        const Transform* anchor;
    };
    // The local bounds on the renderer's own transform.
    virtual BoundsSource GetBoundsSource() const;

private:
    friend class RenderSystem;

    std::shared_ptr<Material> OwnCopy(size_t slot);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> ownCopy_;
    Bounds localBounds_{Vector3::Zero(), Vector3::One()};
    std::string sortingLayerName_ = "Default";
    int sortingLayerId_ = 0;
    int sortingOrder_ = 0;
    ShadowCastingMode shadowCasting_ = ShadowCastingMode::On;
    bool receiveShadows_ = true;
    int visibleFrame_ = -1;
    // The last world bounds and what they were carried from (GetBounds).
    mutable Bounds boundsCarried_;
    mutable const Transform* boundsAnchor_ = nullptr;
    mutable uint64_t boundsStamp_ = 0;
    mutable Bounds worldBounds_;
};

// Draws the mesh of its object's mesh filter. Its bounds are the mesh's, once it has one.
class MeshRenderer : public Renderer {
protected:
    BoundsSource GetBoundsSource() const override;

private:
    // The object's first mesh filter when last looked up. Components join at the end of their object's
    // list, so a filter that was the first live one stays the first while it lives; a mesh filter has no
    // hooks of its own, so it reads empty here from the moment its object's look-ups pass over it.
    mutable Ref<MeshFilter> filter_;
};

}  // namespace engine
