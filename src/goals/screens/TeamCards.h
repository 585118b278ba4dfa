#pragma once

#include <functional>
#include <memory>

#include "engine/math/Vector3.h"
#include "ui/IDraggableProvider.h"
#include "ui/InterfaceRef.h"

namespace engine {
class PointerEventData;
class SceneObject;
class Transform;
}  // namespace engine

namespace courtrover {

class DraggableObject;
class Player;
class PlayerCard;

// What the court and the bench of the team screen do alike with their small cards.
namespace teamcards {

// Seconds a card or a copy takes to glide to its new place after a drop.
inline constexpr float kGlideSeconds = 0.3f;
// Seconds after a drop during which no card may be dragged, so that a second drag waits for the first
// drop's glides.
inline constexpr float kDragLockSeconds = 0.4f;
// The small card's scale on the court and of a dragged copy: about the size of a big node shrunk to
// PanelFieldPlayer::kShrinkScale, so that a node arriving on the court becomes its card.
inline constexpr float kCardScale = 0.85f;
// The copy leans this many degrees toward where the finger moves.
inline constexpr float kLeanDegrees = 15;
// A card that glides to a bench card far outside the list stops at these heights.
inline constexpr float kLowestGlide = -100;
inline constexpr float kHighestGlide = 1225;

// The player's small card of his rarity under the parent, taking taps and drops; nothing without a
// template.
PlayerCard* MakeCard(const std::shared_ptr<Player>& player, engine::Transform& parent);

// A card's drag: which moves start it, the provider, the copy's canvas, and where a drag that may not start
// goes (the list that scrolls); the two callbacks hear the drag's begin and end.
struct DragSetup {
    InterfaceRef<IDraggableProvider> provider;
    bool horizontal = true;
    bool vertical = true;
    engine::SceneObject* propagateTo = nullptr;
    std::function<void()> onBegin;
    std::function<void()> onEnd;
};
void SetUpDrag(PlayerCard& card, DragSetup setup);
// The card takes drops for the provider.
void SetUpDrop(PlayerCard& card, InterfaceRef<IDraggableProvider> provider);

// The copy that follows the finger: a small card of the dragged player at the copy scale, leaning left when
// the finger went left of where it pressed, right otherwise.
engine::SceneObject* MakeDragCopy(const DraggableObject& source, const engine::PointerEventData& eventData);

// Glides to the world position and turns upright over kGlideSeconds, then calls onDone (not when the
// object is gone by then).
void GlideTo(engine::Transform& transform, engine::Vector3 world, std::function<void()> onDone);
// The world position with its height kept between kLowestGlide and kHighestGlide.
engine::Vector3 ClampedGlideTarget(engine::Vector3 world);

// A card shakes while a copy is over it.
void Shake(PlayerCard& card, bool shake);

// The card drawn above the screen (its own sorting, one over the screen's canvas) or back in its place.
void DrawAbove(engine::SceneObject& object, bool above);

}  // namespace teamcards

}  // namespace courtrover
