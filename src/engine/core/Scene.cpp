/*
 * Loads and unloads scenes by name. A load request only joins a queue in the engine;
 * ProcessSceneLoads later takes it from the front, and ActivateScene creates the scene, runs its
 * registered builder and announces it. The static functions work on the current engine's scene
 * list and active scene, while the builders are kept per process.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::map<std::string, SceneBuilder, std::less<>>& SceneRegistry() {
    // Built on first use, so registrations made by static initializers work in whatever order
    // those run. The transparent comparator lets a string_view be looked up without making a
    // string.
    static std::map<std::string, SceneBuilder, std::less<>> registry;
    return registry;
}
}  // namespace

void Scene::AddRoot(SceneObject& object) {
    object.scene_ = this;
    roots_.push_back(&object);
}

void Scene::RemoveRoot(SceneObject& object) {
    std::erase(roots_, &object);
    // An object that already belongs to another scene keeps that link.
    if (object.scene_ == this) object.scene_ = nullptr;
}

// ---- the registry and the facade
// -----------------------------------------------------------------------------

void SceneManager::Register(std::string name, SceneBuilder builder) {
    // Registering a name again replaces its builder.
    SceneRegistry()[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    return SceneRegistry().contains(name);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("SceneManager: the scene '" + std::string(name) + "' is not in the build");
        return nullptr;
    }
    // The queue and the caller share the operation, so the caller can still withhold activation
    // after this returns.
    auto operation = std::make_shared<SceneLoadOperation>(std::string(name), mode);
    Engine::Current().sceneLoads_.push_back(operation);
    return operation;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    LoadSceneAsync(name, mode);
}

bool SceneManager::UnloadScene(std::string_view name) {
    Engine& engine = Engine::Current();
    Scene* scene = FindScene(name);
    // The last scene is refused, because activeScene_ needs a scene to point to.
    if (!scene || engine.scenes_.size() < 2) return false;
    engine.UnloadSceneNow(*scene);
    std::erase_if(engine.scenes_, [&](const auto& s) { return s.get() == scene; });
    if (engine.activeScene_ == scene) engine.activeScene_ = engine.scenes_.front().get();
    return true;
}

Scene& SceneManager::ActiveScene() {
    return *Engine::Current().activeScene_;
}

bool SceneManager::SetActiveScene(Scene& scene) {
    Engine& engine = Engine::Current();
    // Compares addresses only, so a scene outside the loaded list is refused without being read.
    if (!engine.IsLoadedScene(&scene)) return false;
    engine.activeScene_ = &scene;
    return true;
}

Scene* SceneManager::FindScene(std::string_view name) {
    for (auto& scene : Engine::Current().scenes_) {
        // When a scene is loaded twice under one name, the earlier one is found.
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

int SceneManager::SceneCount() {
    return static_cast<int>(Engine::Current().scenes_.size());
}
Scene& SceneManager::SceneAt(int index) {
    // A negative index turns into a huge size_t, so at() throws for it just as for one past the
    // end.
    return *Engine::Current().scenes_.at(static_cast<size_t>(index));
}
Event<Engine, Scene&, LoadSceneMode>& SceneManager::SceneLoaded() {
    return Engine::Current().sceneLoaded_;
}
Event<Engine, Scene&>& SceneManager::SceneUnloaded() {
    return Engine::Current().sceneUnloaded_;
}

// ---- the engine's side
// ----------------------------------------------------------------------------------------

Scene& Engine::CreationScene() {
    // While a builder runs, its own scene is the answer, even for an additive load that leaves
    // another scene active.
    return buildingScene_ ? *buildingScene_ : *activeScene_;
}

bool Engine::IsLoadedScene(const Scene* scene) const {
    return std::any_of(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == scene; });
}

void Engine::ProcessSceneLoads() {
    // Loads complete in the order they were asked for; one held before activation holds back those behind it.
    while (!sceneLoads_.empty()) {
        SceneLoadOperation& operation = *sceneLoads_.front();
        // The first pass moves the load to 0.9 and, if allowed, goes on to activate it in the same
        // call. A held load returns here on later calls, skips this step and has only its
        // permission checked again.
        if (!operation.prepared_) {
            operation.prepared_ = true;
            operation.SetProgress(0.9f);
            if (!operation.allowSceneActivation_) return;
        }
        if (!operation.allowSceneActivation_) return;
        // This copy keeps the operation alive once it leaves the queue, which may hold the last
        // reference: LoadScene drops the one it gets.
        auto held = sceneLoads_.front();
        sceneLoads_.erase(sceneLoads_.begin());
        ActivateScene(*held);
    }
}

void Engine::ActivateScene(SceneLoadOperation& operation) {
    // A map iterator survives insertions, so code run by the unload below may register scenes
    // without spoiling it.
    auto builder = SceneRegistry().find(operation.SceneName());
    if (operation.Mode() == LoadSceneMode::Single) {
        for (auto& scene : scenes_)
            UnloadSceneNow(*scene);
        scenes_.clear();
    }
    // The constructor is private and open to Engine as a friend; std::make_unique could not call
    // it.
    scenes_.emplace_back(new Scene(operation.SceneName()));
    Scene& scene = *scenes_.back();
    if (operation.Mode() == LoadSceneMode::Single) {
        // The previous active scene went with the clear above, so the pointer is renewed before
        // the builder runs.
        activeScene_ = &scene;
        time_.levelLoadTime = time_.scaledTime;
    }
    {
        // The previous value is put back afterwards, so a build started inside another returns to
        // the outer scene.
        Scene* outer = buildingScene_;
        buildingScene_ = &scene;
        ConstructionScope building;
        if (builder != SceneRegistry().end() && builder->second) builder->second(scene);
        buildingScene_ = outer;
    }
    // Set before the event so that handlers see a loaded scene; the operation finishes last, after
    // they have run.
    scene.loaded_ = true;
    sceneLoaded_.Raise(scene, operation.Mode());
    operation.Finish();
}

void Engine::MakePersistent(SceneObject& object) {
    // Only roots are listed in a scene, so the whole tree moves, even when the call names a child.
    SceneObject* root = &object;
    while (root->ParentObject())
        root = root->ParentObject();
    if (root->scene_ == persistentScene_.get()) return;
    if (root->scene_) root->scene_->RemoveRoot(*root);
    persistentScene_->AddRoot(*root);
}

void Engine::UnloadSceneNow(Scene& scene) {
    // A second unload does nothing and raises no second event.
    if (!scene.loaded_) return;
    // The scene lets go of all its roots at once, rather than each root leaving it on its own.
    const std::vector<SceneObject*> roots = std::exchange(scene.roots_, {});
    for (SceneObject* root : roots)
        root->scene_ = nullptr;
    for (SceneObject* root : roots)
        DestroyObjectNow(*root);
    scene.loaded_ = false;
    if (&scene != persistentScene_.get()) sceneUnloaded_.Raise(scene);
}

}  // namespace engine
