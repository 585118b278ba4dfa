#include "engine/render/Renderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/SameBits.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"

namespace engine {

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        ownCopy_.push_back(false);
    } else {
        materials_.front() = std::move(material);
        ownCopy_.front() = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownCopy_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::OwnCopy(size_t slot) {
    std::shared_ptr<Material>& material = materials_[slot];
    if (material && !ownCopy_[slot]) {
        auto copy = std::make_shared<Material>(*material);
        copy->name = material->name + " (Instance)";
        material = std::move(copy);
    }
    ownCopy_[slot] = material != nullptr;
    return material;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    return materials_.empty() ? nullptr : OwnCopy(0);
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    ownCopy_.front() = materials_.front() != nullptr;
}

const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    for (size_t slot = 0; slot < materials_.size(); ++slot)
        OwnCopy(slot);
    return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownCopy_.clear();
    for (const auto& material : materials_)
        ownCopy_.push_back(material != nullptr);
}

Bounds Renderer::GetBounds() const {
    const BoundsSource source = GetBoundsSource();
    // The world box is a function of the local box and the anchor's world matrix alone. The stamp is taken
    // after every change the matrix holds, so while neither the anchor nor a parent changed after it, the
    // matrix, and the box carried by it, are the same to the bit. A transform made since (one at a freed
    // anchor's address) changed after the stamp by being made.
    if (boundsAnchor_ == source.anchor && SameBits(boundsCarried_, *source.box) &&
        source.anchor->UnchangedSince(boundsStamp_))
        return worldBounds_;
    worldBounds_ = source.box->Transformed(source.anchor->LocalToWorldMatrix());
    boundsCarried_ = *source.box;
    boundsAnchor_ = source.anchor;
    boundsStamp_ = Transform::ChangeStamp();
    return worldBounds_;
}

Renderer::BoundsSource Renderer::GetBoundsSource() const {
    return {&localBounds_, &GetTransform()};
}

Renderer::BoundsSource MeshRenderer::GetBoundsSource() const {
    if (!filter_) filter_ = Owner().GetComponent<MeshFilter>();
    const MeshFilter* filter = filter_.Get();
    if (!filter || !filter->SharedMesh()) return Renderer::GetBoundsSource();
    return {&filter->SharedMesh()->bounds, &GetTransform()};
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    const RenderSystem& system = RenderSystem::Current();
    if (visibleFrame_ >= 0 &&
        (visibleFrame_ == system.LastDrawFrame() || visibleFrame_ == Time::FrameCount()))
        return true;
    return system.InAViewDrawnUnlisted(*this);
}

void Renderer::OnEnable() {
    RenderSystem::Current().Add(*this);
}

void Renderer::OnDisable() {
    RenderSystem::Current().Remove(*this);
}

}  // namespace engine
