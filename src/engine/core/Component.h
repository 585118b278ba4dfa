#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;

// A behaviour attached to a scene object. The engine calls the hooks below; within one phase of a frame,
// hooks run in the order the components were created.
//
// Life: Awake once, when the object is first active (deferred until a template or scene finishes building, so
// that its values are set first); OnEnable/OnDisable whenever the component becomes enabled on an active
// object or stops being so; Start once, before the component's first frame hooks; OnDestroy when it is
// destroyed (only if it had woken).
//
// Hooks are public in the classes that override them: the engine sees at compile time which frame hooks a
// class overrides and calls only those.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    // Whether the component's frame hooks may run. Disabling does not stop its routines or timed calls.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const { return activeAndEnabled_; }

    template <class T>
    T* GetComponent() const;

    // Routines: frame-stepped coroutines that run until they end, are stopped, or their object is deactivated
    // or destroyed. A routine runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Timed calls by name, on scaled time. A name is bound once to the member it calls.
    void BindInvoke(std::string name, std::function<void()> call);
    void Invoke(std::string_view name, float delay);
    void InvokeRepeating(std::string_view name, float firstDelay, float period);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnAnimatorIK(int /*layerIndex*/) {}
    virtual void OnRectTransformDimensionsChange() {}
    // The immediate-mode interface's pass, once a frame as drawing begins: a component that overrides it
    // makes its labels, buttons and windows here through engine::Gui (engine/ui/Gui.h).
    virtual void OnGUI() {}

    // Whether the component's class overrides OnAnimatorIK (animators call only those).
    bool HearsAnimatorIK() const;

private:
    friend class SceneObject;
    friend class Engine;

    void RefreshActiveAndEnabled();
    void CallBoundInvoke(const std::string& name);

    SceneObject* owner_ = nullptr;
    uint8_t frameHooks_ =
        0;  // which of FixedUpdate, Update, LateUpdate, OnAnimatorIK and OnGUI the class overrides
    int64_t creationOrder_ = 0;
    bool enabled_ = true;
    bool activeAndEnabled_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    bool hadRoutines_ = false;
    bool hadTimedCalls_ = false;
    std::vector<std::pair<std::string, std::function<void()>>> invokeBindings_;
};

namespace detail {
enum FrameHook : uint8_t {
    kFixedUpdateHook = 1,
    kUpdateHook = 2,
    kLateUpdateHook = 4,
    kAnimatorIKHook = 8,
    kGuiHook = 16
};

// The frame hooks a component class overrides: naming a hook through the class gives a member of Component
// itself only when no class on the way down declared it.
template <class T>
constexpr uint8_t FrameHooksOf() {
    using Plain = void (Component::*)();
    return (std::is_same_v<decltype(&T::FixedUpdate), Plain> ? 0 : kFixedUpdateHook) |
           (std::is_same_v<decltype(&T::Update), Plain> ? 0 : kUpdateHook) |
           (std::is_same_v<decltype(&T::LateUpdate), Plain> ? 0 : kLateUpdateHook) |
           (std::is_same_v<decltype(&T::OnAnimatorIK), void (Component::*)(int)> ? 0 : kAnimatorIKHook) |
           (std::is_same_v<decltype(&T::OnGUI), Plain> ? 0 : kGuiHook);
}
}  // namespace detail

inline bool Component::HearsAnimatorIK() const {
    return (frameHooks_ & detail::kAnimatorIKHook) != 0;
}

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace engine
