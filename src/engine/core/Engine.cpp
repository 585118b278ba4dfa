#include "engine/core/Engine.h"

#include <algorithm>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace engine {

namespace {
// Time comparisons allow for the rounding of accumulated frame times, so that a wait of 1.5 s at 60 frames
// per second ends on frame 90 and not on frame 91.
constexpr double kTimeEpsilon = 1e-6;
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
constexpr const char* kStartSceneName = "Untitled";

uint32_t EntropySeed() {
    return std::random_device{}();
}
uint64_t lastRunId = 0;
}  // namespace

Engine* Engine::current_ = nullptr;

Engine::Engine(EngineOptions options)
    : clock_(options.clock ? std::move(options.clock) : std::make_shared<SystemClock>()),
      random_(options.seed ? *options.seed : EntropySeed()),
      commandLine_(std::move(options.commandLine)) {
    runId_ = ++lastRunId;
    servicesRun_ = runId_;
    if (options.identity) AppIdentity::Install(std::move(*options.identity));
    if (current_) {
        Log::Error("Engine: another engine is running; the new one replaces it as the current one");
    }
    current_ = this;
    time_.lastFrameRealtime = clock_->RealSeconds();
    time_.realtime = time_.lastFrameRealtime;
    persistentScene_.reset(new Scene(kPersistentSceneName));
    persistentScene_->loaded_ = true;
    scenes_.emplace_back(new Scene(kStartSceneName));
    scenes_.back()->loaded_ = true;
    activeScene_ = scenes_.back().get();
}

Engine::~Engine() {
    if (!quitting_) NotifyQuit();
    for (auto& scene : scenes_)
        UnloadSceneNow(*scene);
    UnloadSceneNow(*persistentScene_);
    // Routines whose owners are gone by now are simply dropped with their frames.
    for (auto& record : routines_) {
        if (record->root) record->root.destroy();
        record->status->running = false;
    }
    routines_.clear();
    Compact();
    objects_.clear();
    // Services go last, newest first: objects may have used them on their way out.
    // A service on its way out may still ask for others: it finds those still there, or one made anew, never
    // one kept from before; each is destroyed outside the list, which such an ask may grow.
    servicesRun_ = 0;
    while (!services_.empty()) {
        std::shared_ptr<void> service = std::move(services_.back().second);
        services_.pop_back();
        service.reset();
    }
    if (current_ == this) current_ = nullptr;
}

Engine& Engine::Current() {
    if (!current_) {
        Log::Error("Engine: no engine is running");
        std::abort();
    }
    return *current_;
}

bool Engine::HasCurrent() {
    return current_ != nullptr;
}

// ---- the frame
// ----------------------------------------------------------------------------------------------

void Engine::RunFrame() {
    AdvanceTime();
    phase_ = FramePhase::Start;
    ProcessSceneLoads();
    phase_ = FramePhase::Input;
    inputPhase_.Raise();
    RunPendingStarts();
    phase_ = FramePhase::Physics;
    RunPhysicsSteps();
    RunPendingStarts();
    phase_ = FramePhase::Update;
    RunHooks(Hook::Update);
    phase_ = FramePhase::Routines;
    ProcessTimedCalls();
    ProcessRoutines(false);
    phase_ = FramePhase::LateUpdate;
    RunHooks(Hook::LateUpdate);
    phase_ = FramePhase::EndOfFrame;
    ProcessRoutines(true);
    phase_ = FramePhase::Draw;
    // Raised even with no OnGUI left, so the last pass's elements do not outlive their components.
    guiPhase_.Raise();
    RunHooks(Hook::Gui);
    drawPhase_.Raise();
    phase_ = FramePhase::Cleanup;
    RunDeferredDestroys();
    Compact();
    phase_ = FramePhase::Idle;
    if (quitRequested_ && !quitting_) NotifyQuit();
}

void Engine::AdvanceTime() {
    const double now = clock_->RealSeconds();
    time_.unscaledDelta = std::max(0.0, now - time_.lastFrameRealtime);
    time_.lastFrameRealtime = now;
    time_.realtime = now;
    time_.delta = std::min(time_.unscaledDelta, time_.maximumDelta) * time_.timeScale;
    time_.unscaledTime += time_.unscaledDelta;
    time_.scaledTime += time_.delta;
    ++time_.frameCount;
}

void Engine::RunPhysicsSteps() {
    time_.fixedAccumulator += time_.delta;
    const double step = time_.fixedDelta;
    while (step > 0 && time_.fixedAccumulator + kTimeEpsilon >= step) {
        time_.fixedAccumulator -= step;
        time_.fixedTime += step;
        time_.inFixedStep = true;
        RunHooks(Hook::FixedUpdate);
        physicsStepPhase_.Raise();
        time_.inFixedStep = false;
    }
    // Keep the remainder from drifting below zero through the tolerance above.
    time_.fixedAccumulator = std::max(0.0, time_.fixedAccumulator);
}

void Engine::RunHooks(Hook hook) {
    const std::vector<Component*>& list = hook == Hook::FixedUpdate  ? fixedUpdaters_
                                          : hook == Hook::Update     ? updaters_
                                          : hook == Hook::LateUpdate ? lateUpdaters_
                                                                     : guiComponents_;
    // Components made during this phase wait for their Start; so an index bound taken now is enough. The list
    // may grow (and move) meanwhile, so it is read through the index.
    const size_t count = list.size();
    constexpr size_t kPrefetchAhead = 32;
    for (size_t i = 0; i < count; ++i) {
        // Components live apart in memory: ask for the ones ahead early so that their loads overlap.
        if (i + kPrefetchAhead < count) __builtin_prefetch(list[i + kPrefetchAhead]);
        Component* component = list[i];
        if (!component->activeAndEnabled_ || !component->started_) continue;
        switch (hook) {
            case Hook::FixedUpdate:
                component->FixedUpdate();
                break;
            case Hook::Update:
                component->Update();
                break;
            case Hook::LateUpdate:
                component->LateUpdate();
                break;
            case Hook::Gui:
                component->OnGUI();
                break;
        }
    }
}

void Engine::RunPendingStarts() {
    // Start may make new components; they join this pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* component = pendingStart_[i];
        if (component->started_ || !component->activeAndEnabled_) continue;
        component->started_ = true;
        component->Start();
    }
    pendingStart_.clear();
}

// ---- objects and components
// ---------------------------------------------------------------------------------

Engine::ConstructionScope::ConstructionScope() {
    ++Current().constructionDepth_;
}

Engine::ConstructionScope::~ConstructionScope() {
    Engine& engine = Current();
    if (--engine.constructionDepth_ > 0) return;
    // Wake in creation order; waking may build more, which queues behind.
    for (size_t i = 0; i < engine.pendingWake_.size(); ++i) {
        Component* component = engine.pendingWake_[i];
        if (!component->destroyed_) engine.ActivateComponent(*component);
    }
    engine.pendingWake_.clear();
}

SceneObject& Engine::NewObject(std::string name, bool rect) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), rect));
    SceneObject& created = *object;
    created.slot_ = objects_.size();
    objects_.push_back(std::move(object));
    CreationScene().AddRoot(created);
    Register(*created.transform_);
    return created;
}

void Engine::Register(Component& component) {
    component.creationOrder_ = nextCreationOrder_++;
    components_.push_back(&component);
    if (component.frameHooks_ & detail::kFixedUpdateHook) fixedUpdaters_.push_back(&component);
    if (component.frameHooks_ & detail::kUpdateHook) updaters_.push_back(&component);
    if (component.frameHooks_ & detail::kLateUpdateHook) lateUpdaters_.push_back(&component);
    if (component.frameHooks_ & detail::kGuiHook) guiComponents_.push_back(&component);
    if (constructionDepth_ > 0) {
        pendingWake_.push_back(&component);
    } else {
        ActivateComponent(component);
    }
}

void Engine::ActivateComponent(Component& component) {
    if (!component.Owner().ActiveInHierarchy() || component.destroyed_) return;
    Wake(component);
    component.RefreshActiveAndEnabled();
}

void Engine::Wake(Component& component) {
    if (component.awoken_) return;
    component.awoken_ = true;
    component.Awake();
}

void Engine::ComponentActivityChanged(Component& component) {
    if (component.activeAndEnabled_) {
        if (!component.started_) pendingStart_.push_back(&component);
        component.OnEnable();
    } else {
        component.OnDisable();
    }
}

void Engine::RequestDestroy(SceneObject& object) {
    if (object.destroyRequested_ || object.destroyed_) return;
    object.destroyRequested_ = true;
    destroyObjects_.emplace_back(&object);
}

void Engine::RequestDestroy(Component& component) {
    if (component.destroyRequested_ || component.destroyed_) return;
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("Engine: a transform cannot be destroyed on its own; destroy its object instead");
        return;
    }
    component.destroyRequested_ = true;
    destroyComponents_.emplace_back(&component);
}

void Engine::DestroyComponentNow(Component& component) {
    if (component.destroyed_) return;
    if (component.activeAndEnabled_) {
        component.activeAndEnabled_ = false;
        component.OnDisable();
    }
    EndComponent(component);
    // The memory itself goes at the end of the frame: the component may be running the call that destroyed
    // it, and frame iteration still holds it.
    auto& owned = component.owner_->components_;
    auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != owned.end()) {
        componentGraveyard_.push_back(std::move(*it));
        owned.erase(it);
    }
}

void Engine::EndComponent(Component& component) {
    component.destroyed_ = true;
    if (component.awoken_) component.OnDestroy();
    StopRoutinesOf(component);
    CancelTimedCalls(component, {}, true);
    component.EndLife();
    needsCompaction_ = true;
}

void Engine::DestroyObjectNow(SceneObject& object) {
    if (object.destroyed_) return;
    object.destroyed_ = true;
    // Children first, so that each object leaves a parent that still stands.
    while (object.transform_->ChildCount() > 0) {
        DestroyObjectNow(object.transform_->GetChild(object.transform_->ChildCount() - 1)->Owner());
    }
    for (auto& component : object.components_) {
        if (component->activeAndEnabled_) {
            component->activeAndEnabled_ = false;
            component->OnDisable();
        }
    }
    for (size_t i = 0; i < object.components_.size(); ++i) {
        if (!object.components_[i]->destroyed_) EndComponent(*object.components_[i]);
    }
    object.transform_->SetParent(nullptr, false);
    if (object.scene_) object.scene_->RemoveRoot(object);
    object.scene_ = nullptr;
    object.EndLife();
    objectGraveyard_.push_back(std::move(objects_[object.slot_]));
    needsCompaction_ = true;
}

void Engine::RunDeferredDestroys() {
    // Destroying may ask for more destroys; they happen in this pass too.
    for (size_t i = 0; i < destroyComponents_.size(); ++i) {
        if (Component* component = destroyComponents_[i].Get()) DestroyComponentNow(*component);
    }
    destroyComponents_.clear();
    for (size_t i = 0; i < destroyObjects_.size(); ++i) {
        if (SceneObject* object = destroyObjects_[i].Get()) DestroyObjectNow(*object);
    }
    destroyObjects_.clear();
}

void Engine::Compact() {
    if (needsCompaction_) {
        // Drop every pointer to what was destroyed before its memory goes.
        const auto destroyed = [](const Component* c) { return c->destroyed_; };
        for (auto* list : {&components_, &fixedUpdaters_, &updaters_, &lateUpdaters_, &guiComponents_})
            std::erase_if(*list, destroyed);
        std::erase_if(pendingStart_, destroyed);
        std::erase_if(pendingWake_, destroyed);
        std::erase(objects_, nullptr);
        for (size_t i = 0; i < objects_.size(); ++i)
            objects_[i]->slot_ = i;
        needsCompaction_ = false;
    }
    componentGraveyard_.clear();
    objectGraveyard_.clear();
}

size_t Engine::LiveObjectCount() const {
    return static_cast<size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o && !o->destroyed_; }));
}

// ---- application
// ----------------------------------------------------------------------------------------------

void Engine::NotifyPause(bool paused) {
    paused_ = paused;
    for (size_t i = 0; i < components_.size(); ++i) {
        if (Component* c = components_[i]; c->activeAndEnabled_) c->OnApplicationPause(paused);
    }
}

void Engine::NotifyFocus(bool focused) {
    focused_ = focused;
    for (size_t i = 0; i < components_.size(); ++i) {
        if (Component* c = components_[i]; c->activeAndEnabled_) c->OnApplicationFocus(focused);
    }
}

void Engine::NotifyLowMemory() {
    lowMemory_.Raise();
}

void Engine::NotifyQuit() {
    if (quitting_) return;
    quitting_ = true;
    quitRequested_ = true;
    // Every component that woke hears it, active or not, as managers save on the way out.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (Component* c = components_[i]; c->awoken_ && !c->destroyed_) c->OnApplicationQuit();
    }
}

}  // namespace engine
