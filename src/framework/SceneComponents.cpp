/*
 * Gives small scene components their behaviour, mostly one action on their own object when it
 * wakes or starts. Two do more: EventSystemHandler switches the input module off on a pointer
 * release and has a routine switch it on again, and RandomObjectEnabler picks which of its objects
 * to show. GameEngineLightmapBuildSettings makes its one instance from a template on first use.
 */
#include "framework/SceneComponents.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace courtrover {

void EventSystemHandler::Start() {
    eventSystem_ = engine::EventSystem::Current();
    engine::Input::SetMultiTouchEnabled(false);
}

void EventSystemHandler::Update() {
    if (!engine::Input::PrimaryPointerReleased()) return;
    engine::EventSystem* system = eventSystem_.Get();
    if (!system) return;
    if (engine::BaseInputModule* module = system->CurrentInputModule()) module->SetEnabled(false);
    StartRoutine(EnableInputAfterDelay());
}

engine::Routine EventSystemHandler::EnableInputAfterDelay() {
    co_await engine::WaitSeconds(inputDelay);
    // The event system may have been destroyed during the wait, so the reference is read again.
    engine::EventSystem* system = eventSystem_.Get();
    if (!system) co_return;
    if (engine::BaseInputModule* module = system->CurrentInputModule()) module->SetEnabled(true);
    system->UpdateModules();
}

void RandomObjectEnabler::Awake() {
    // Everything is switched off first, so that only the picked objects end up active, whatever
    // the scene had set.
    for (auto& object : gameObjects) {
        if (object) object->SetActive(false);
    }
    // Range leaves out its upper end, hence the + 1: with 2 and 3 it is Range(2, 4), which gives 2
    // or 3.
    const int wanted = engine::Random::Range(minAmount, maxAmount + 1);
    std::vector<size_t> order(gameObjects.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // A partial shuffle: each of the first n places takes a uniform pick of what is left.
    const size_t count = std::min(order.size(), static_cast<size_t>(std::max(0, wanted)));
    for (size_t i = 0; i < count; ++i) {
        // With four objects, a first pick of 2 turns 0 1 2 3 into 2 1 0 3 and shows object 2; the
        // next pick starts at place 1, so no object comes twice. An empty reference uses up its
        // pick and shows nothing.
        const int pick = engine::Random::Range(static_cast<int>(i), static_cast<int>(order.size()));
        std::swap(order[i], order[static_cast<size_t>(pick)]);
        if (auto& object = gameObjects[order[i]]) object->SetActive(true);
    }
}

void SaveTransformOnStart::Start() {
    position = GetTransform().Position();
    rotation = GetTransform().EulerAngles();
}

void SetDeactiveOnAwake::Awake() {
    Owner().SetActive(false);
}

void SetDeactiveOnStart::Start() {
    Owner().SetActive(false);
}

void SetMeshDeactiveOnAwake::Awake() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
}

GameEngineLightmapBuildSettings* GameEngineLightmapBuildSettings::Settings() {
    static engine::Ref<GameEngineLightmapBuildSettings> cached;
    // A destroyed copy makes the reference test false, and the template is then instantiated anew.
    if (cached) return cached.Get();
    const engine::Template* source = engine::Resources::LoadTemplate("GameEngineLightmapBuildSettings");
    if (!source) return nullptr;
    engine::SceneObject& copy = engine::Instantiate(*source);
    // Kept asleep and out of the way: only its values are wanted.
    copy.SetActive(false);
    // The cached copy has to outlive scene changes.
    engine::DontDestroyOnLoad(copy);
    cached = copy.GetComponent<GameEngineLightmapBuildSettings>();
    return cached.Get();
}

}  // namespace courtrover
