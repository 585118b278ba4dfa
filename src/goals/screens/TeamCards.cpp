/*
 * Builds small player cards and wires their dragging, dropping, motion and draw order. MakeCard
 * adds the components that SetUpDrag and SetUpDrop look up later; on a card without them those two
 * do nothing. MakeDragCopy makes its copy through MakeCard as well, then turns the copy's own drag
 * and drop off. Glide, shake and lean all run as tweens on the card's transform, and GlideTo and
 * Shake stop the running ones first, so the latest call decides how the card moves.
 */
#include "goals/screens/TeamCards.h"

#include <algorithm>
#include <utility>

#include "collection/CharacterDefinition.h"
#include "collection/PlayerCard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tween.h"
#include "match/Player.h"
#include "ui/DraggableObject.h"
#include "ui/DroppableReplace.h"

namespace courtrover::teamcards {

namespace {

// Seconds of one swing of a shaking card, and its lean.
constexpr float kShakeSwing = 0.08f;
constexpr float kShakeDegrees = 4;
constexpr engine::Color kDropGlow{1, 0.85f, 0.3f, 0.35f};

// Goes on from the nearest canvas to its root, so the canvas that DrawAbove gives a card is not
// taken for the screen's.
engine::Canvas* ScreenCanvas(const engine::SceneObject& object) {
    engine::Canvas* canvas = engine::Canvas::FindNearest(object);
    return canvas ? &canvas->RootCanvas() : nullptr;
}

}  // namespace

PlayerCard* MakeCard(const std::shared_ptr<Player>& player, engine::Transform& parent) {
    const engine::Template* small =
        player && player->characterDefinition ? player->characterDefinition->cardTemplateSmall() : nullptr;
    if (!small) return nullptr;
    engine::SceneObject& made = engine::Instantiate(*small, &parent);
    PlayerCard* card = made.GetComponent<PlayerCard>();
    if (!card) {
        // The instance already hangs under the parent, so it has to be removed when it turns out
        // to hold no PlayerCard.
        engine::Destroy(made);
        return nullptr;
    }
    // The whole card takes taps, drags and drops, whatever part of it is under the finger.
    auto& hit = made.GetOrAddComponent<engine::Image>();
    // Alpha 0 keeps the image invisible while it still receives raycasts.
    hit.SetColor({1, 1, 1, 0});
    hit.SetRaycastTarget(true);
    made.GetOrAddComponent<engine::Button>();
    made.GetOrAddComponent<DraggableObject>();
    auto& drop = made.GetOrAddComponent<DroppableReplace>();
    // The glow of a card a copy may be dropped on.
    engine::SceneObject& glow = engine::SceneObject::CreateWithRect("HighlightDroppable");
    engine::RectTransform& rect = *glow.GetRectTransform();
    rect.SetParent(&made.GetTransform(), false);
    // With the anchors at the card's opposite corners, the size delta is added to the card's own
    // size: a card of 100 by 140 gets a glow of 116 by 156, and the glow follows when the card is
    // resized.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({16, 16});
    auto& image = glow.AddComponent<engine::Image>();
    image.SetColor(kDropGlow);
    image.SetRaycastTarget(false);
    image.SetEnabled(false);
    drop.imageHighlightDroppable = &image;
    return card;
}

void SetUpDrag(PlayerCard& card, DragSetup setup) {
    auto* drag = card.Owner().GetComponent<DraggableObject>();
    if (!drag) return;
    // A setup without a provider makes the card undraggable; the same flag decides at the end
    // whether the component is enabled.
    drag->allowDrag = static_cast<bool>(setup.provider);
    drag->startOnHorizontalDrag = setup.horizontal;
    drag->startOnVerticalDrag = setup.vertical;
    drag->draggableProviderInterface = setup.provider;
    drag->draggingCanvas = ScreenCanvas(card.Owner());
    // Cleared first, so that a card set up again without a propagateTo does not keep the handler
    // of its earlier setup.
    drag->dragPropagateComponentOnInvalidDrag.Reset();
    if (setup.propagateTo)
        for (engine::Component* component : setup.propagateTo->GetComponents<engine::Component>())
            if (dynamic_cast<engine::IBeginDragHandler*>(component)) {
                // The first component found that handles the beginning of a drag is taken; the
                // rest are not looked at.
                drag->dragPropagateComponentOnInvalidDrag = component;
                break;
            }
    drag->onBeginDrag = std::move(setup.onBegin);
    drag->onEndDrag = std::move(setup.onEnd);
    // A card that could not be dragged when it started is switched off; it may be dragged now.
    drag->SetEnabled(drag->allowDrag);
}

void SetUpDrop(PlayerCard& card, InterfaceRef<IDraggableProvider> provider) {
    if (auto* drop = card.Owner().GetComponent<DroppableReplace>())
        drop->draggableProviderInterface = provider;
}

engine::SceneObject* MakeDragCopy(const DraggableObject& source, const engine::PointerEventData& eventData) {
    const auto* card = source.Owner().GetComponent<PlayerCard>();
    if (!card || !card->player) return nullptr;
    // SetUpDrag stores this canvas from the card's place in the hierarchy; without one there is
    // nowhere to put the copy and the drag gets none.
    engine::Transform* parent = source.draggingCanvas ? &source.draggingCanvas->GetTransform() : nullptr;
    if (!parent) return nullptr;
    PlayerCard* copy = MakeCard(card->player, *parent);
    if (!copy) return nullptr;
    engine::SceneObject& object = copy->Owner();
    // The copy comes from MakeCard with working drag and drop components, so both are switched off
    // here.
    if (auto* drop = object.GetComponent<DroppableReplace>()) drop->allowDrop = false;
    if (auto* drag = object.GetComponent<DraggableObject>()) drag->allowDrag = false;
    object.GetTransform().SetLocalScale({kCardScale, kCardScale, kCardScale});
    copy->Set(card->player, true);
    // The targets under the copy see the pointer whatever the copy redraws.
    copy->IgnoreTouch(true);
    // Pressed at x 300 and now at 280 counts as left and turns by +15 degrees; an unchanged x
    // counts as right and turns by -15.
    const bool wentLeft = eventData.position.x < eventData.pressPosition.x;
    engine::Tween::LocalRotate(object.GetTransform(), {0, 0, wentLeft ? kLeanDegrees : -kLeanDegrees},
                               kGlideSeconds);
    return &object;
}

void GlideTo(engine::Transform& transform, engine::Vector3 world, std::function<void()> onDone) {
    // A lean or an endless shake still running would compete with the turn to upright below.
    engine::Tween::KillTweensOf(transform);
    engine::Tween::LocalRotate(transform, {0, 0, 0}, kGlideSeconds);
    // onDone hangs on the move alone, which lasts as long as the turn.
    engine::Tween::Move(transform, world, kGlideSeconds)->OnComplete(std::move(onDone));
}

engine::Vector3 ClampedGlideTarget(engine::Vector3 world) {
    // A height of 1500 becomes 1225 and one of -250 becomes -100; x and z pass through unchanged.
    world.y = std::clamp(world.y, kLowestGlide, kHighestGlide);
    return world;
}

void Shake(PlayerCard& card, bool shake) {
    engine::Transform& transform = card.GetTransform();
    // Done for both values of shake: the swing repeats without end, so this is what stops it, and
    // the reset below removes the angle at which it stopped. A glide on the same transform is
    // stopped too.
    engine::Tween::KillTweensOf(transform);
    transform.SetLocalEulerAngles({0, 0, 0});
    if (!shake) return;
    // Starting at one end makes the yoyo swing between -4 and 4 degrees instead of between upright
    // and one side.
    transform.SetLocalEulerAngles({0, 0, -kShakeDegrees});
    engine::Tween::LocalRotate(transform, {0, 0, kShakeDegrees}, kShakeSwing)
        ->SetLoops(-1, engine::LoopType::Yoyo);
}

void DrawAbove(engine::SceneObject& object, bool above) {
    if (!above) {
        if (auto* own = object.GetComponent<engine::Canvas>()) engine::Destroy(*own);
        return;
    }
    const engine::Canvas* screen = ScreenCanvas(object);
    auto& canvas = object.GetOrAddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    // With the screen's canvas at order 10 the card sorts at 11; without a screen canvas it sorts
    // at 1.
    canvas.SetSortingOrder((screen ? screen->SortingOrder() : 0) + 1);
}

}  // namespace courtrover::teamcards
