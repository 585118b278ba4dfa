/*
 * Works out when a component counts as active and passes routines and timed calls on to the
 * current engine, which runs them. Only the table from call names to functions is kept here, and a
 * name is looked up when its call is run, not when it is scheduled.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}
const std::string& Component::Name() const {
    return owner_->Name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshActiveAndEnabled();
}

// The one place that compares the wanted state with the stored one, so OnEnable and OnDisable come
// only on a real change. Before Awake the result stays false: SetEnabled then just records its
// value, and the engine refreshes again after waking the component.
void Component::RefreshActiveAndEnabled() {
    const bool wanted = enabled_ && awoken_ && !destroyed_ && owner_->ActiveInHierarchy();
    if (wanted == activeAndEnabled_) return;
    // Stored before the engine is told, because the hook it runs may call SetEnabled and come back
    // here.
    activeAndEnabled_ = wanted;
    Engine::Current().ComponentActivityChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (handle) Engine::Current().StopRoutine(handle.Id());
}

void Component::StopAllRoutines() {
    Engine::Current().StopRoutinesOf(*this);
}

void Component::BindInvoke(std::string name, std::function<void()> call) {
    for (auto& [bound, existing] : invokeBindings_) {
        if (bound == name) {
            // Rebinding replaces the function in place, so calls already scheduled under the name
            // run the new one.
            existing = std::move(call);
            return;
        }
    }
    invokeBindings_.emplace_back(std::move(name), std::move(call));
}

void Component::CallBoundInvoke(const std::string& name) {
    for (auto& [bound, call] : invokeBindings_) {
        if (bound == name) {
            // Copied: the call may rebind its own name.
            auto run = call;
            if (run) run();
            return;
        }
    }
    Log::Error("Component: no call named '" + name + "' is bound on '" + Name() + "'");
}

void Component::Invoke(std::string_view name, float delay) {
    Engine::Current().AddTimedCall(*this, name, delay, -1);
}

void Component::InvokeRepeating(std::string_view name, float firstDelay, float period) {
    // Invoke passes -1 as the period of a single call, so a negative period is raised to 0 to stay
    // distinct from it.
    Engine::Current().AddTimedCall(*this, name, firstDelay, period < 0 ? 0 : period);
}

void Component::CancelInvoke() {
    Engine::Current().CancelTimedCalls(*this, {}, true);
}
void Component::CancelInvoke(std::string_view name) {
    Engine::Current().CancelTimedCalls(*this, name, false);
}
bool Component::IsInvoking() const {
    return Engine::Current().HasTimedCall(*this, {}, true);
}
bool Component::IsInvoking(std::string_view name) const {
    return Engine::Current().HasTimedCall(*this, name, false);
}

}  // namespace engine
