#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
struct EventSystems {
    std::vector<Ref<EventSystem>> enabled;
};
EventSystems& Registry() {
    return Engine::Current().Service<EventSystems>();
}
}  // namespace

EventSystem* EventSystem::Current() {
    auto& enabled = Registry().enabled;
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

void EventSystem::UpdateModules() {
    currentInputModule_.Reset();
    for (BaseInputModule* module : Owner().GetComponents<BaseInputModule>()) {
        if (module->IsActiveAndEnabled()) {
            currentInputModule_ = module;
            return;
        }
    }
}

void EventSystem::Update() {
    BaseInputModule* module = currentInputModule_.Get();
    if (module && module->IsActiveAndEnabled()) module->Process();
}

}  // namespace engine
