/*
 * Builds a scene object around its transform, attaches further components and spreads active state
 * down the hierarchy. The component list owns the components, with the transform in front and
 * transform_ as a plain pointer to it. Parent and child links live in the transforms, so questions
 * about the hierarchy go through them. Creation, registration and destruction are passed on to the
 * current engine.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

SceneObject& SceneObject::Create(std::string name) {
    return Engine::Current().NewObject(std::move(name), false);
}

SceneObject& SceneObject::CreateWithRect(std::string name) {
    return Engine::Current().NewObject(std::move(name), true);
}

SceneObject::SceneObject(std::string name, bool rect) : name_(std::move(name)) {
    std::unique_ptr<Transform> transform;
    if (rect) {
        transform = std::make_unique<RectTransform>();
    } else {
        transform = std::make_unique<Transform>();
    }
    transform->owner_ = this;
    // The plain pointer is taken before the move below empties the unique_ptr. The transform must
    // go in first, because ReplaceTransformWithRect swaps the front component.
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

RectTransform* SceneObject::GetRectTransform() const {
    // RectTransform is the one class derived from Transform (it is final), and it marks itself.
    return transform_->isRect_ ? static_cast<RectTransform*>(transform_) : nullptr;
}

// Climbs to the root on each call, since the root carries the scene link; the result is null when
// the root is in no scene.
Scene* SceneObject::GetScene() const {
    const SceneObject* root = this;
    while (root->transform_->Parent())
        root = &root->transform_->Parent()->Owner();
    return root->scene_;
}

size_t SceneObject::ChildObjectCount() const {
    return transform_->Children().size();
}
SceneObject& SceneObject::ChildObject(size_t index) const {
    // The index is not checked; it must be below ChildObjectCount().
    return transform_->Children()[index]->Owner();
}
SceneObject* SceneObject::ParentObject() const {
    return transform_->Parent() ? &transform_->Parent()->Owner() : nullptr;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, uint8_t frameHooks) {
    // The reference stays valid after the move and when the list grows, because only the owning
    // pointer changes place.
    Component& attached = *component;
    attached.owner_ = this;
    attached.frameHooks_ = frameHooks;
    // The component has its owner and hooks, and is in the list, before the engine hears of it.
    components_.push_back(std::move(component));
    Engine::Current().Register(attached);
    return attached;
}

void SceneObject::ReplaceTransformWithRect() {
    if (transform_->isRect_) return;
    Transform& old = *transform_;
    auto rect = std::make_unique<RectTransform>();
    RectTransform& created = *rect;
    created.owner_ = this;
    created.localPosition_ = old.localPosition_;
    created.localRotation_ = old.localRotation_;
    created.localScale_ = old.localScale_;
    // The new transform takes the old one's place in the hierarchy.
    created.parent_ = std::exchange(old.parent_, nullptr);
    ++Transform::lastHierarchyChange_;
    created.children_ = std::move(old.children_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly; the old
    // transform must no longer list children that now belong to the new one.
    old.children_.clear();
    for (Transform* child : created.children_)
        child->parent_ = &created;
    if (created.parent_) {
        // Overwriting the entry in place keeps the object's position among its siblings.
        for (Transform*& sibling : created.parent_->children_) {
            if (sibling == &old) sibling = &created;
        }
    }
    // Switched before the engine calls below, so that code they run already finds the new
    // transform through the object.
    transform_ = &created;
    std::unique_ptr<Component> oldOwned = std::exchange(components_.front(), std::move(rect));
    Engine& engine = Engine::Current();
    engine.Register(created);
    engine.EndComponent(*oldOwned);
    // Handed to the engine instead of being destroyed here, so the old transform outlives this
    // call.
    engine.componentGraveyard_.push_back(std::move(oldOwned));
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const Transform* parent = transform_->Parent();
    // A root counts as having an active parent. Activating a child under an inactive parent only
    // records activeSelf_: false && true is still false, so no hooks run until the parent is
    // activated.
    PropagateActive(parent ? parent->Owner().activeInHierarchy_ : true);
}

void SceneObject::PropagateActive(bool parentActive) {
    const bool active = parentActive && activeSelf_;
    // An unchanged result ends the walk here, since nothing below depends on anything else that
    // changed. A child with activeSelf_ off therefore shields its whole subtree when its parent is
    // switched.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    Engine& engine = Engine::Current();
    // Goes by index and reads the size each time, because a hook may attach a component and move
    // the list's storage.
    for (size_t i = 0; i < components_.size(); ++i) {
        // A hook may have turned the object again (an Awake that deactivates its own object): that call has
        // already brought everything below up to date.
        if (activeInHierarchy_ != active) return;
        Component& component = *components_[i];
        if (component.destroyed_) continue;
        if (active) {
            if (engine.constructionDepth_ > 0 && !component.awoken_)
                continue;  // it wakes when the build ends
            engine.ActivateComponent(component);
        } else {
            // Deactivating an object stops the routines of its components.
            engine.StopRoutinesOf(component);
            component.RefreshActiveAndEnabled();
        }
    }
    // Checked once more, because the last component's hook may have turned the object after the
    // test in the loop.
    if (activeInHierarchy_ != active) return;
    // Walks a copy, as hooks may change the child list. The current activeInHierarchy_ is passed
    // for each child, so if one child's hook turns this object off, the remaining children are not
    // switched on.
    for (Transform* child : std::vector<Transform*>(transform_->Children())) {
        child->Owner().PropagateActive(activeInHierarchy_);
    }
}

SceneObject* SceneObject::Find(std::string_view name) {
    for (const auto& object : Engine::Current().objects_) {
        // Skips empty slots, destroyed objects and inactive ones; among equal names the first in
        // the engine's list wins.
        if (object && !object->destroyed_ && object->activeInHierarchy_ && object->name_ == name)
            return object.get();
    }
    return nullptr;
}

// ---- destruction and persistence
// ----------------------------------------------------------------------------

void Destroy(SceneObject& object) {
    Engine::Current().RequestDestroy(object);
}
void Destroy(Component& component) {
    Engine::Current().RequestDestroy(component);
}
void DestroyImmediate(SceneObject& object) {
    Engine::Current().DestroyObjectNow(object);
}

void DestroyImmediate(Component& component) {
    // The cast also matches a RectTransform. An object reads transform_ without a null check, so
    // it cannot go on without one.
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("Engine: a transform cannot be destroyed on its own; destroy its object instead");
        return;
    }
    Engine::Current().DestroyComponentNow(component);
}

void DontDestroyOnLoad(SceneObject& object) {
    // Given a child, this keeps its root and everything under that root.
    Engine::Current().MakePersistent(object);
}

}  // namespace engine
