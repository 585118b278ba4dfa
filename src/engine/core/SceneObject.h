#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Transform;
class RectTransform;
class Scene;

// An object of a scene: a name, an active flag, a layer and tag, a transform (its first component), ordered
// children through the transform, and components.
class SceneObject final : public Object {
public:
    // A new root object in the active scene. Its components wake as they are added, unless a template or
    // scene is being built.
    static SceneObject& Create(std::string name = "New Game Object");
    // A new object with a rect transform, for user interfaces.
    static SceneObject& CreateWithRect(std::string name);

    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *transform_; }
    // The rect transform, or nothing for an object with a plain transform.
    RectTransform* GetRectTransform() const;
    Scene* GetScene() const;
    // Destroy has been asked for (it happens at the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested_; }

    template <class T, class... A>
    T& AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T& GetOrAddComponent();
    template <class T>
    std::vector<T*> GetComponents() const;
    // Searches this object, then its children depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Searches this object, then its parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(size_t index) const { return *components_[index]; }

    // The first active object with this name in the loaded scenes.
    static SceneObject* Find(std::string_view name);

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    friend class Scene;

    SceneObject(std::string name, bool rect);
    Component& Attach(std::unique_ptr<Component> component, uint8_t frameHooks);
    void PropagateActive(bool parentActive);
    void ReplaceTransformWithRect();
    size_t ChildObjectCount() const;
    SceneObject& ChildObject(size_t index) const;
    SceneObject* ParentObject() const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    size_t slot_ = 0;         // place in the engine's object list
    Scene* scene_ = nullptr;  // for root objects; children belong to their root's scene
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

// Destroys an object (with its children) or a component at the end of the frame.
void Destroy(SceneObject& object);
void Destroy(Component& component);
// Destroys at once. Frame iteration skips what was destroyed.
void DestroyImmediate(SceneObject& object);
void DestroyImmediate(Component& component);
// Keeps an object's root across scene loads.
void DontDestroyOnLoad(SceneObject& object);

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

namespace detail {

// Whether components of one class are T, remembered per class. Components are looked up by type every
// frame (a renderer its mesh, a menu the screen above an object), and a cast searches the class graph
// and compares class names on the way; its answer, and where the T lies within the component, is the same
// for every component of that class. A few slots indexed by the class's identity; a class that collides
// with another in its slot is cast again and takes the slot over.
template <class T>
struct CastMemo {
    static constexpr size_t kSlots = 32;
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    const std::type_info* type[kSlots] = {};
    std::ptrdiff_t offset[kSlots] = {};
};

template <class T>
T* ComponentAs(Component* component) {
    const std::type_info* type = &typeid(*component);
    if constexpr (std::is_base_of_v<Component, T>) {
        if (type == &typeid(T)) return static_cast<T*>(component);
    }
    thread_local CastMemo<T> memo;
    const size_t slot = (reinterpret_cast<uintptr_t>(type) >> 4) % CastMemo<T>::kSlots;
    if (memo.type[slot] != type) {
        T* cast = dynamic_cast<T*>(component);
        memo.type[slot] = type;
        memo.offset[slot] =
            cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : CastMemo<T>::kNotA;
    }
    if (memo.offset[slot] == CastMemo<T>::kNotA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + memo.offset[slot]);
}

}  // namespace detail

template <class T, class... A>
T& SceneObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    if constexpr (std::is_base_of_v<Transform, T>) {
        static_assert(std::is_same_v<T, RectTransform>, "an object has exactly one transform");
        ReplaceTransformWithRect();
        return *static_cast<T*>(transform_);
    } else {
        return static_cast<T&>(
            Attach(std::make_unique<T>(std::forward<A>(args)...), detail::FrameHooksOf<T>()));
    }
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* typed = detail::ComponentAs<T>(c.get())) return typed;
    }
    return nullptr;
}

template <class T>
T& SceneObject::GetOrAddComponent() {
    if (T* existing = GetComponent<T>()) return *existing;
    return AddComponent<T>();
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* typed = detail::ComponentAs<T>(c.get())) found.push_back(typed);
    }
    return found;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* typed = detail::ComponentAs<T>(c.get())) {
            out.push_back(typed);
            if (firstOnly) return;
        }
    }
    for (size_t i = 0; i < ChildObjectCount(); ++i) {
        ChildObject(i).CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* object = this; object; object = object->ParentObject()) {
        if (!includeInactive && !object->ActiveInHierarchy()) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine

#include "engine/core/Transform.h"
