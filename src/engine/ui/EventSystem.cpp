/*
 * Keeps track of the enabled event systems, runs the input module of the current one each frame,
 * and owns the selected object. Raycasts collect hits from all active raycasters into one list
 * sorted topmost first. ClickAt and Click build a pointer event by hand and send it through the
 * same handlers as a tap, without an input module; ClickAt finds its target by raycast, Click is
 * given one.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StableSort.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
// Event systems in the order they were enabled. The last is the current one, so disabling it hands
// control back to the one enabled before it.
struct EventSystems {
    std::vector<Ref<EventSystem>> enabled;
};
EventSystems& Registry() {
    return Engine::Current().Service<EventSystems>();
}

// Each key counts only when all earlier ones tie: a hit with sorting order 5 beats one with order
// 2 whatever their depths. Distance and index run the other way, smaller first.
bool TopmostFirst(const RaycastResult& a, const RaycastResult& b) {
    if (a.renderPriority != b.renderPriority) return a.renderPriority > b.renderPriority;
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

void RaycastEverything(const PointerEventData& data, std::vector<RaycastResult>& results) {
    results.clear();
    // The shared pass covers the graphics of all plain raycasters, so running it once per
    // raycaster would list each hit several times. The exact type check leaves subclasses to their
    // own Raycast.
    bool graphicsDone = false;
    for (BaseRaycaster* raycaster : BaseRaycaster::All()) {
        if (!raycaster->IsActive()) continue;
        // Plain graphic raycasters share one pass over the graphics.
        if (typeid(*raycaster) == typeid(GraphicRaycaster)) {
            if (!graphicsDone) GraphicRaycaster::RaycastGraphics(data.position, results);
            graphicsDone = true;
            continue;
        }
        raycaster->Raycast(data, results);
    }
    // Hits that tie on every key, such as equal indices from different raycasters, keep the order
    // they were collected in.
    StableSort(results.begin(), results.end(), TopmostFirst);
}

// Down, up and click as a tap on the object would send them.
SceneObject* Tap(PointerEventData& data, SceneObject& over) {
    if (EventSystem* system = data.eventSystem) {
        SceneObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(&over);
        // Drops the selection when the tap lands outside the selected object. Selecting the new
        // object is left to its handlers; if neither side has one, both are null and nothing
        // happens.
        if (selectable != system->CurrentSelectedGameObject()) system->SetSelectedGameObject(nullptr, data);
    }
    BaseInputModule::HandlePointerExitAndEnter(data, &over);
    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy(&over, data, ExecuteEvents::pointerDownHandler);
    // An object that handles clicks but not presses can still be tapped.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(&over);
    data.pointerPress = pressed;
    data.rawPointerPress = &over;
    SceneObject* clicked = nullptr;
    if (pressed) {
        ExecuteEvents::Execute(pressed, data, ExecuteEvents::pointerUpHandler);
        // The click needs the same object for press and click. If a child takes the press but only
        // its parent handles clicks, no click is sent and the result is null.
        if (ExecuteEvents::GetEventHandler<IPointerClickHandler>(&over) == pressed) {
            ExecuteEvents::Execute(pressed, data, ExecuteEvents::pointerClickHandler);
            clicked = pressed;
        }
    }
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    // Leaves the object again, so a tap does not end with the pointer still inside it.
    BaseInputModule::HandlePointerExitAndEnter(data, nullptr);
    return clicked;
}

// Where a tap on the object lands: the middle of its rect on the screen.
Vector2 RectTransformCenter(const SceneObject& object) {
    if (const RectTransform* rect = object.GetRectTransform())
        return RectTransformUtility::ScreenBounds(*rect).Center();
    // Without a rect, the world x and y are taken as screen pixels.
    const Vector3 position = object.GetTransform().Position();
    return {position.x, position.y};
}

PointerEventData TapData(Vector2 position) {
    PointerEventData data(EventSystem::Current());
    data.position = position;
    data.pressPosition = position;
    data.eligibleForClick = true;
    data.clickCount = 1;
    data.clickTime = Time::UnscaledTime();
    return data;
}
}  // namespace

EventSystem* EventSystem::Current() {
    auto& enabled = Registry().enabled;
    // Entries whose system no longer exists are removed first, so back() refers to a live one.
    std::erase_if(enabled, [](const Ref<EventSystem>& system) { return !system; });
    return enabled.empty() ? nullptr : enabled.back().Get();
}

void EventSystem::OnEnable() {
    Registry().enabled.emplace_back(this);
    UpdateModules();
}

void EventSystem::OnDisable() {
    std::erase_if(Registry().enabled,
                  [this](const Ref<EventSystem>& system) { return system.Get() == this; });
}

void EventSystem::Start() {
    if (SceneObject* first = firstSelected_.Get()) SetSelectedGameObject(first);
}

void EventSystem::UpdateModules() {
    BaseInputModule* previous = currentInputModule_.Get();
    BaseInputModule* chosen = nullptr;
    // The first enabled module on the object wins, in component order.
    for (BaseInputModule* module : Owner().GetComponents<BaseInputModule>()) {
        if (module->IsActiveAndEnabled()) {
            chosen = module;
            break;
        }
    }
    if (!chosen) {
        currentInputModule_.Reset();
        return;
    }
    // A module that stays chosen is not activated a second time.
    if (chosen == previous) return;
    if (previous) previous->DeactivateModule();
    currentInputModule_ = chosen;
    chosen->ActivateModule();
}

void EventSystem::Update() {
    // With several systems enabled only the current one processes input, so no event is handled
    // twice.
    if (Current() != this) return;
    if (!currentInputModule_) UpdateModules();
    BaseInputModule* module = currentInputModule_.Get();
    if (module && module->IsActiveAndEnabled()) module->Process();
}

void EventSystem::SetSelectedGameObject(SceneObject* selected) {
    BaseEventData data(this);
    SetSelectedGameObject(selected, data);
}

void EventSystem::SetSelectedGameObject(SceneObject* selected, BaseEventData& eventData) {
    // The select and deselect handlers below run while this flag is set, so a handler that asks
    // for another selection is refused instead of recursing.
    if (selecting_) {
        Log::Error("EventSystem: a selection was asked for while selecting; it is ignored");
        return;
    }
    if (selected == selected_.Get()) return;
    selecting_ = true;
    ExecuteEvents::Execute(selected_.Get(), eventData, ExecuteEvents::deselectHandler);
    // Set between the two events: deselect handlers still see the old selection, select handlers
    // already see the new one.
    selected_ = selected;
    ExecuteEvents::Execute(selected, eventData, ExecuteEvents::selectHandler);
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const BaseInputModule* module = currentInputModule_.Get();
    return module && module->IsPointerOverGameObject(pointerId);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    RaycastEverything(eventData, results);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    PointerEventData data(Current());
    data.position = screenPoint;
    std::vector<RaycastResult> results;
    RaycastEverything(data, results);
    return results;
}

SceneObject* EventSystem::ClickAt(Vector2 screenPoint) {
    PointerEventData data = TapData(screenPoint);
    const std::vector<RaycastResult> hits = RaycastAll(screenPoint);
    const RaycastResult* first = BaseInputModule::FindFirstRaycast(hits);
    // Nothing under the point means no events are sent and the selection stays as it was.
    if (!first) return nullptr;
    data.pointerCurrentRaycast = *first;
    data.pointerPressRaycast = *first;
    return Tap(data, *first->gameObject);
}

// Goes straight to the target without a raycast, so anything drawn over it does not block the tap.
// True means that a click was sent, not merely a press.
bool EventSystem::Click(SceneObject& target) {
    PointerEventData data = TapData(RectTransformCenter(target));
    return Tap(data, target) != nullptr;
}

}  // namespace engine
