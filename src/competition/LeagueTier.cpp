/*
 * Decides from the game mode and the selected stadium whether league badges belong in the arena,
 * then dresses each one from the template LeagueManager picks for the player's league. LeagueTier
 * sets the visibility first, and each badge it shows then looks up its own template and may hide
 * itself again.
 */
#include "competition/LeagueTier.h"

#include "competition/LeagueManager.h"
#include "competition/StadiumManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "framework/GameMode.h"
#include "framework/GameProfile.h"

namespace courtrover {

namespace {

// The match about to be played is not the tutorial and its arena is a league's or the pinnacle.
bool InALeagueArena() {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    // A missing profile or mode does not count as the tutorial, so the stadium alone decides then.
    if (profile && profile->gameMode && profile->gameMode->gameModeType == GameModeType::Tutorial)
        return false;
    const StadiumManager* stadiums = StadiumManager::InstanceIfAwake();
    const auto& stadium = stadiums ? stadiums->selectedStadium : nullptr;
    if (!stadium || !stadium->stadiumConfiguration) return false;
    return stadium->stadiumConfiguration->IsLeagueStadium || stadium->stadiumConfiguration->IsPinnacle;
}

}  // namespace

void LeagueTier::Setup() {
    isSetUp = true;
    const bool show = InALeagueArena();
    for (const engine::Ref<LeagueTierBadge>& badge : leagueTierBadges) {
        if (!badge) continue;
        // Must come before the badge's Setup, which hides a badge without a template; the other
        // way round it would be shown again.
        badge->Owner().SetActive(show);
        if (show) badge->Setup();
    }
}

void LeagueTierBadge::Setup() {
    const LeagueManager* leagues = LeagueManager::Instance();
    if (!leagues) return;
    engine::Ref<LeagueTierBadge> self(this);
    leagues->GetLeagueBadgeMesh([self](engine::SceneObject* badgeTemplate) {
        if (!self) return;
        if (!badgeTemplate) {
            self->Owner().SetActive(false);
            return;
        }
        const auto* mesh = badgeTemplate->GetComponent<engine::MeshFilter>();
        const auto* look = badgeTemplate->GetComponent<engine::MeshRenderer>();
        // The mesh is shared with the template, not duplicated. Mesh and material are set
        // independently, each only where both objects have the component.
        if (auto* filter = self->Owner().GetComponent<engine::MeshFilter>(); filter && mesh)
            filter->SetSharedMesh(mesh->SharedMesh());
        if (auto* renderer = self->Owner().GetComponent<engine::MeshRenderer>(); renderer && look)
            renderer->SetSharedMaterial(look->SharedMaterial());
    });
}

}  // namespace courtrover
