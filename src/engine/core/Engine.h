#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AppIdentity.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

class Component;
class SceneObject;

struct EngineOptions {
    // The clock frames read; a system clock unless given.
    std::shared_ptr<Clock> clock;
    // Fixes every draw of the engine's generator; drawn from the system's entropy when absent.
    std::optional<uint32_t> seed;
    std::vector<std::string> commandLine;
    // The application's names (its namespace, files folder, environment variables), made the process's when
    // given; an engine without one keeps the names the process has.
    std::optional<AppIdentity> identity;
};

// The running world: scenes and their objects, the frame loop, time, routines and timed calls. One engine
// runs at a time; static facades (Time, Random, SceneManager, Application) read the current one.
//
// One frame: scene loads → input → physics steps (fixed step from an accumulator that follows the time scale;
// per step the components' FixedUpdate, then the physics systems) → Update → timed calls and routines →
// LateUpdate → end-of-frame routines → drawing → deferred destroys.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    void RunFrame();

    // What the platform reports.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyLowMemory();
    // The application quits: every component hears OnApplicationQuit once.
    void NotifyQuit();

    // One engine is one run of the application; the number tells runs apart within the process.
    uint64_t RunId() const { return runId_; }

    // A per-run service of an engine module (the input state, the physics world...), made on first use and
    // gone with the engine.
    template <class T>
    T& Service();

    Clock& GetClock() const { return *clock_; }
    RandomGenerator& RandomSource() { return random_; }

    // Engine modules join the frame here: input before the physics steps, the solver after each step's
    // FixedUpdate hooks, the immediate-mode interface just before its components' OnGUI pass, drawing after
    // that pass.
    Event<Engine>& InputPhase() { return inputPhase_; }
    Event<Engine>& PhysicsStepPhase() { return physicsStepPhase_; }
    Event<Engine>& GuiPhase() { return guiPhase_; }
    Event<Engine>& DrawPhase() { return drawPhase_; }

    // Components of the loaded scenes in creation order; inactive ones only when asked.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    size_t LiveObjectCount() const;

    // Holds back waking while a template or a scene is built, so that its values are set first.
    class ConstructionScope {
    public:
        ConstructionScope();
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
    };

private:
    friend class Component;
    friend class SceneObject;
    friend class Transform;
    friend class SceneManager;
    friend class Time;
    friend class Application;
    friend struct detail::RoutineRecord;
    friend void detail::SuspendOn(detail::RoutineRecord*, detail::WaitSpec);
    friend void Destroy(SceneObject&);
    friend void Destroy(Component&);
    friend void DestroyImmediate(SceneObject&);
    friend void DestroyImmediate(Component&);
    friend void DontDestroyOnLoad(SceneObject&);

    enum class FramePhase {
        Idle,
        Start,
        Input,
        Physics,
        Update,
        Routines,
        LateUpdate,
        EndOfFrame,
        Draw,
        Cleanup
    };
    enum class Hook { FixedUpdate, Update, LateUpdate, Gui };

    struct TimeState {
        double unscaledDelta = 0;
        double delta = 0;
        double fixedDelta = 1.0 / 60.0;
        double timeScale = 1;
        double maximumDelta = 1.0 / 3.0;
        double scaledTime = 0;
        double unscaledTime = 0;
        double fixedTime = 0;
        double realtime = 0;
        double lastFrameRealtime = 0;
        double levelLoadTime = 0;
        double fixedAccumulator = 0;
        int frameCount = 0;
        bool inFixedStep = false;
    };

    struct TimedCall {
        Component* owner;
        std::shared_ptr<detail::Life> life;
        std::string name;
        double due;
        double period;  // negative: once
        bool cancelled = false;
    };

    // Objects and components.
    SceneObject& NewObject(std::string name, bool rect);
    void Register(Component& component);
    void Wake(Component& component);
    void ActivateComponent(Component& component);
    void ComponentActivityChanged(Component& component);
    void RunHooks(Hook hook);
    void RunPendingStarts();
    void RequestDestroy(SceneObject& object);
    void RequestDestroy(Component& component);
    void DestroyObjectNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void EndComponent(Component& component);
    void RunDeferredDestroys();
    void Compact();

    // Scenes.
    Scene& CreationScene();
    Scene& PersistentScene() { return *persistentScene_; }
    void ProcessSceneLoads();
    void ActivateScene(SceneLoadOperation& operation);
    void UnloadSceneNow(Scene& scene);
    void MakePersistent(SceneObject& object);
    bool IsLoadedScene(const Scene* scene) const;

    // Routines and timed calls.
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(uint64_t id);
    void StopRoutinesOf(const Component& owner);
    void ResumeRecord(detail::RoutineRecord& record);
    // Destroys the coroutine of a routine that finished or was stopped; its record goes after the pass.
    void EndRecord(detail::RoutineRecord& record);
    void ProcessRoutines(bool endOfFrame);
    bool WaitIsOver(const detail::RoutineRecord& record, bool endOfFrame) const;
    void AddTimedCall(Component& owner, std::string_view name, double delay, double period);
    void CancelTimedCalls(const Component& owner, std::string_view name, bool all);
    bool HasTimedCall(const Component& owner, std::string_view name, bool any) const;
    void ProcessTimedCalls();

    // Time.
    void AdvanceTime();
    void RunPhysicsSteps();

    static Engine* current_;
    uint64_t runId_;
    std::vector<std::pair<const void*, std::shared_ptr<void>>> services_;
    // The run whose services a caller may keep a pointer to; 0 once they are being torn down.
    uint64_t servicesRun_ = 0;

    std::shared_ptr<Clock> clock_;
    RandomGenerator random_;
    std::vector<std::string> commandLine_;
    TimeState time_;
    FramePhase phase_ = FramePhase::Idle;

    // Destroyed objects leave empty slots, and destroyed components stay listed (flagged), until the end of
    // the frame, so that iteration in progress never meets freed memory.
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> components_;  // creation order
    // The components whose class overrides each frame hook, in creation order.
    std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_, guiComponents_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> pendingWake_;
    int constructionDepth_ = 0;
    int64_t nextCreationOrder_ = 0;
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<std::unique_ptr<SceneObject>> objectGraveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    bool needsCompaction_ = false;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistentScene_;
    Scene* activeScene_ = nullptr;
    Scene* buildingScene_ = nullptr;
    std::vector<std::shared_ptr<SceneLoadOperation>> sceneLoads_;
    Event<Engine, Scene&, LoadSceneMode> sceneLoaded_;
    Event<Engine, Scene&> sceneUnloaded_;

    std::vector<std::unique_ptr<detail::RoutineRecord>> routines_;
    uint64_t nextRoutineId_ = 0;
    std::vector<TimedCall> timedCalls_;

    Event<Engine> inputPhase_;
    Event<Engine> physicsStepPhase_;
    Event<Engine> guiPhase_;
    Event<Engine> drawPhase_;
    Event<Engine> lowMemory_;

    bool quitRequested_ = false;
    bool quitting_ = false;
    bool paused_ = false;
    bool focused_ = true;
    int exitCode_ = 0;
};

namespace detail {
struct RoutineRecord {
    uint64_t id = 0;
    Component* owner = nullptr;
    std::shared_ptr<Life> ownerLife;
    std::shared_ptr<RoutineStatus> status;
    Routine::Handle root;
    Routine::Handle leaf;
    WaitKind kind = WaitKind::NextFrame;
    int readyFrame = 0;
    double until = 0;
    std::function<bool()> condition;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};
}  // namespace detail

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

template <class T>
T& Engine::Service() {
    static const char key = 0;
    // Most callers ask for the same few services many times a frame: the last one found is kept with the
    // run it belongs to (a later engine, even at the same address, has another run).
    thread_local struct {
        uint64_t run = 0;
        T* service = nullptr;
    } last;
    if (last.run != 0 && last.run == servicesRun_) return *last.service;
    T* found = nullptr;
    for (auto& [id, service] : services_) {
        if (id == &key) {
            found = static_cast<T*>(service.get());
            break;
        }
    }
    if (!found) {
        auto created = std::make_shared<T>();
        found = created.get();
        services_.emplace_back(&key, std::move(created));
    }
    last = {servicesRun_, found};
    return *found;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (Component* component : components_) {
        if (component->destroyed_) continue;
        if (!includeInactive && !component->Owner().ActiveInHierarchy()) continue;
        if (auto* typed = dynamic_cast<T*>(component)) found.push_back(typed);
    }
    return found;
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    for (Component* component : components_) {
        if (component->destroyed_) continue;
        if (!includeInactive && !component->Owner().ActiveInHierarchy()) continue;
        if (auto* typed = dynamic_cast<T*>(component)) return typed;
    }
    return nullptr;
}

}  // namespace engine
