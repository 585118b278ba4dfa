#include "competition/screens/EarnedBadge.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace courtrover {

void EarnedBadge::Set(std::shared_ptr<engine::Sprite> sprite) {
    if (badge) badge->SetSprite(std::move(sprite));
}

void EarnedBadge::OnAnimationImpact() {
    if (particleDots) particleDots->Play();
}

void EarnedBadge::Update() {
    // Only a material of the badge's own glows: the shared default one is every picture's.
    if (!badge) return;
    if (const auto& material = badge->AssignedMaterial()) material->SetFloat("_Glow", glowIntensity);
}

}  // namespace courtrover
