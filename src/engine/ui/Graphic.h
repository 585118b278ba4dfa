#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Canvas;
class Material;
class Texture;
class Texture2D;
class Tween;

// Something drawn on a canvas: a colour, a material, a rect, and a mesh rebuilt when marked dirty (once per
// frame, before drawing). Headless nothing is drawn; the game sets and reads the state, and the mesh is
// there for components that build their own geometry.
//
// Colour transitions of selectables and cross-fades tint the graphic (TintColor) without touching the
// colour the game set; the shown colour is the product of both.
//
// Subclasses that override the enable, disable or destroy hooks call the base: it keeps the graphic in
// the list that pointer hits are found in.
class Graphic : public UIBehaviour {
public:
    Graphic();
    ~Graphic() override;

    Color GetColor() const { return color_; }
    virtual void SetColor(Color color);
    // Whether pointer hits can land on it.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value);
    // Shrinks (positive) or grows (negative) the hit area: left, bottom, right, top.
    Vector4 RaycastPadding() const { return raycastPadding_; }
    void SetRaycastPadding(Vector4 padding);

    // The material set, or the shared default interface material.
    std::shared_ptr<Material> GetMaterial() const;
    // Nothing goes back to the default material.
    virtual void SetMaterial(std::shared_ptr<Material> material);
    // The material set, without the default in its place.
    const std::shared_ptr<Material>& AssignedMaterial() const { return material_; }
    static const std::shared_ptr<Material>& DefaultMaterial();
    // The texture drawn (any the engine can sample); the shared plain white texture unless a subclass has
    // one.
    virtual std::shared_ptr<Texture> MainTexture() const;
    static const std::shared_ptr<Texture2D>& WhiteTexture();

    // The nearest enabled canvas above, or nothing.
    Canvas* GetCanvas() const;

    Color TintColor() const { return tint_; }
    // Tints towards the colour (alpha too only with useAlpha) over the duration; 0 is at once.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // Colour times tint, with the alpha of the canvas groups above.
    Color ShownColor() const;

    // Marking dirty queues the rebuild for the next canvas update.
    void SetAllDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    virtual void SetLayoutDirty();
    bool IsVerticesDirty() const { return verticesDirty_; }
    bool IsMaterialDirty() const { return materialDirty_; }
    // Fills the mesh now.
    void Rebuild();
    const VertexHelper& Mesh() const { return mesh_; }

    // The rect in local space (headless the pixel grid is not snapped).
    Rect GetPixelAdjustedRect() const;
    // Whether a hit at the screen point may land here, asking the canvas groups and raycast filters on this
    // object and above (up to a canvas that overrides sorting). The rect itself is tested by the raycaster.
    virtual bool Raycast(Vector2 screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;

protected:
    // Fills the mesh builder; by default one quad over the rect in the colour.
    virtual void OnPopulateMesh(VertexHelper& vertices);
    virtual void UpdateMaterial() {}

private:
    friend class GraphicRaycaster;

    // The rect transform, cached while the object keeps it (the pointer hit pass reads it for every graphic).
    RectTransform* CachedRectTransform() const {
        if (&Owner().GetTransform() != cachedTransform_) CacheRectTransform();
        return cachedRect_;
    }
    void CacheRectTransform() const;

    // What the pointer hit pass reads of every graphic, side by side.
    mutable const Transform* cachedTransform_ = nullptr;
    mutable RectTransform* cachedRect_ = nullptr;
    Vector4 raycastPadding_;
    bool raycastTarget_ = true;
    Color color_ = Color::White();
    Color tint_ = Color::White();
    std::shared_ptr<Material> material_;
    std::shared_ptr<Tween> crossFade_;
    VertexHelper mesh_;
    bool verticesDirty_ = false;
    bool materialDirty_ = false;
    size_t registrySlot_ = static_cast<size_t>(-1);
};

}  // namespace engine
