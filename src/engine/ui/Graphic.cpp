/*
 * Keeps the drawing state of one interface element and decides when its mesh is rebuilt and
 * whether pointer hits may land on it. Setters change a field and raise a dirty flag, and the
 * first flag raised queues the graphic in the shared UiState; Rebuild then fills the mesh and
 * clears the flags. Marking does nothing while the graphic is inactive, so OnEnable marks
 * everything afresh. The same UiState holds the list of enabled graphics that GraphicRaycaster
 * walks, and changes that affect hits are reported to it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiState.h"

namespace engine {

namespace {
constexpr size_t kNoSlot = static_cast<size_t>(-1);

bool SameColor(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
}  // namespace

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::SetColor(Color color) {
    if (SameColor(color_, color)) return;
    color_ = color;
    SetVerticesDirty();
}

std::shared_ptr<Material> Graphic::GetMaterial() const {
    return material_ ? material_ : DefaultMaterial();
}

// Compares pointers only: editing the material already assigned and setting it again marks nothing
// dirty.
void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    if (material_ == material) return;
    material_ = std::move(material);
    SetMaterialDirty();
}

const std::shared_ptr<Material>& Graphic::DefaultMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto made = std::make_shared<Material>(Shader::Find("UI/Default"));
        made->name = "Default UI Material";
        return made;
    }();
    return material;
}

std::shared_ptr<Texture> Graphic::MainTexture() const {
    return WhiteTexture();
}

const std::shared_ptr<Texture2D>& Graphic::WhiteTexture() {
    static const std::shared_ptr<Texture2D> texture = [] {
        auto made = std::make_shared<Texture2D>(4, 4);
        made->name = "White";
        made->Fill(Color::White());
        return made;
    }();
    return texture;
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::FindNearest(Owner());
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    const Color to = useAlpha ? target : Color{target.r, target.g, target.b, tint_.a};
    // A running fade is stopped first, or two tweens would write tint_ in turn. The new one starts
    // from the tint reached so far, so an interrupted fade doesn't jump.
    if (crossFade_) {
        crossFade_->Kill();
        crossFade_.reset();
    }
    if (duration <= 0) {
        if (!SameColor(tint_, to)) {
            tint_ = to;
            SetVerticesDirty();
        }
        return;
    }
    const Color from = tint_;
    // The tween runs t from 0 to 1 between the two captured colours: from alpha 1 to 0, t = 0.25
    // gives 0.75. The callback holds a raw this, which is why OnDestroy kills the tween.
    crossFade_ = Tween::Float(0, 1, duration, [this, from, to](float t) {
        tint_ = Color::LerpUnclamped(from, to, t);
        SetVerticesDirty();
    });
    crossFade_->SetTarget(*this).SetEase(Ease::Linear).SetUnscaledTime(ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor({tint_.r, tint_.g, tint_.b, alpha}, duration, ignoreTimeScale, true);
}

// Alphas multiply: colour 0.8, tint 0.5 and groups 0.5 show as 0.2.
Color Graphic::ShownColor() const {
    Color shown = color_ * tint_;
    shown.a *= CanvasGroup::EffectiveAlpha(Owner());
    return shown;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetVerticesDirty() {
    if (verticesDirty_ || !IsActive()) return;
    verticesDirty_ = true;
    detail::UiState::Get().QueueGraphic(*this);
}

void Graphic::SetMaterialDirty() {
    if (materialDirty_ || !IsActive()) return;
    materialDirty_ = true;
    // A raised verticesDirty_ means the graphic is already queued, and that one entry serves the
    // material too. Otherwise the flag is raised here, so a material change also refills the mesh.
    if (!verticesDirty_) {
        verticesDirty_ = true;
        detail::UiState::Get().QueueGraphic(*this);
    }
}

void Graphic::SetLayoutDirty() {
    if (!IsActive()) return;
    if (RectTransform* rect = CachedRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void Graphic::Rebuild() {
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    // Cleared only after the mesh is filled, so marking vertices dirty from inside OnPopulateMesh
    // queues nothing.
    verticesDirty_ = false;
    if (materialDirty_) {
        UpdateMaterial();
        materialDirty_ = false;
    }
}

void Graphic::OnPopulateMesh(VertexHelper& vertices) {
    vertices.Clear();
    const Rect rect = GetPixelAdjustedRect();
    const Color32 color(color_);
    vertices.AddVert({rect.XMin(), rect.YMin(), 0}, color, {0, 0, 0, 0});
    vertices.AddVert({rect.XMin(), rect.YMax(), 0}, color, {0, 1, 0, 0});
    vertices.AddVert({rect.XMax(), rect.YMax(), 0}, color, {1, 1, 0, 0});
    vertices.AddVert({rect.XMax(), rect.YMin(), 0}, color, {1, 0, 0, 0});
    vertices.AddTriangle(0, 1, 2);
    vertices.AddTriangle(2, 3, 0);
}

Rect Graphic::GetPixelAdjustedRect() const {
    const RectTransform* rect = CachedRectTransform();
    return rect ? rect->GetRect() : Rect{};
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    bool ignoreGroups = false;
    for (const Transform* at = &GetTransform(); at; at = at->Parent()) {
        const SceneObject& object = at->Owner();
        bool lastLevel = false;
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            Component* component = &object.ComponentAt(i);
            if (!component->IsAlive() || !component->IsActiveAndEnabled()) continue;
            if (const auto* canvas = detail::ComponentAs<Canvas>(component)) {
                // A canvas that sorts on its own ends what the levels above have to say.
                lastLevel = lastLevel || canvas->OverrideSorting();
            } else if (const auto* group = detail::ComponentAs<CanvasGroup>(component)) {
                // Once a group has cut off its parents, later groups are passed over, but raycast
                // filters further up are still asked.
                if (ignoreGroups) continue;
                if (!group->BlocksRaycasts()) return false;
                ignoreGroups = group->IgnoreParentGroups();
            } else if (const auto* filter = detail::ComponentAs<ICanvasRaycastFilter>(component)) {
                if (!filter->IsRaycastLocationValid(screenPoint)) return false;
            }
        }
        // Checked after the component loop, so groups and filters beside the overriding canvas
        // still have their say.
        if (lastLevel) break;
    }
    return true;
}

void Graphic::SetRaycastTarget(bool value) {
    if (raycastTarget_ == value) return;
    raycastTarget_ = value;
    // The raycaster reuses its list of hit bounds until it is told of a change or a target moves;
    // without this call it would go on using the old flag.
    detail::UiState::Get().HitTargetsChanged();
}

void Graphic::SetRaycastPadding(Vector4 padding) {
    if (raycastPadding_ == padding) return;
    raycastPadding_ = padding;
    detail::UiState::Get().HitTargetsChanged();
}

void Graphic::CacheRectTransform() const {
    cachedTransform_ = &Owner().GetTransform();
    cachedRect_ = Owner().GetRectTransform();
}

void Graphic::OnEnable() {
    detail::UiState::Get().HitTargetsChanged();
    auto& graphics = detail::UiState::Get().graphics;
    if (registrySlot_ == kNoSlot) {
        registrySlot_ = graphics.size();
        graphics.push_back(this);
    }
    // Flags left raised from before would make SetAllDirty return early and queue nothing.
    verticesDirty_ = false;
    materialDirty_ = false;
    SetAllDirty();
}

void Graphic::OnDisable() {
    detail::UiState::Get().HitTargetsChanged();
    auto& graphics = detail::UiState::Get().graphics;
    if (registrySlot_ != kNoSlot && registrySlot_ < graphics.size() && graphics[registrySlot_] == this) {
        // Removes in constant time by moving the last graphic into the gap: disabling A in [A, B,
        // C] leaves [C, B], with C now in slot 0. List order therefore means nothing for drawing.
        Graphic* last = graphics.back();
        graphics[registrySlot_] = last;
        last->registrySlot_ = registrySlot_;
        graphics.pop_back();
    }
    // Must follow the swap, which writes the old slot back into this graphic when it is itself the
    // last.
    registrySlot_ = kNoSlot;
    if (RectTransform* rect = CachedRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void Graphic::OnDestroy() {
    if (crossFade_) crossFade_->Kill();
    crossFade_.reset();
}

void Graphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
}

}  // namespace engine
