#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

namespace engine {

class Engine;
class SceneObject;
class Scene;

enum class LoadSceneMode { Single, Additive };

// Builds the objects of a scene. Scenes are registered by name; what a scene holds is made by its builder.
using SceneBuilder = std::function<void(Scene& scene)>;

class Scene {
public:
    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    // The root objects, in the order they joined the scene.
    const std::vector<SceneObject*>& RootObjects() const { return roots_; }
    int RootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class Engine;
    friend class SceneObject;
    friend class Transform;
    explicit Scene(std::string name) : name_(std::move(name)) {}
    void AddRoot(SceneObject& object);
    void RemoveRoot(SceneObject& object);

    std::string name_;
    bool loaded_ = false;
    std::vector<SceneObject*> roots_;
};

// A scene load under way. Without permission to activate, it stops at progress 0.9 and waits.
class SceneLoadOperation final : public AsyncOperation {
public:
    SceneLoadOperation(std::string sceneName, LoadSceneMode mode)
        : sceneName_(std::move(sceneName)), mode_(mode) {}

    bool AllowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    const std::string& SceneName() const { return sceneName_; }
    LoadSceneMode Mode() const { return mode_; }

private:
    friend class Engine;
    std::string sceneName_;
    LoadSceneMode mode_;
    bool allowSceneActivation_ = true;
    bool prepared_ = false;
};

class SceneManager {
public:
    // The registry of scenes by name, shared by every engine of the process.
    static void Register(std::string name, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);

    // Loads on a later frame. An unknown scene logs an error and gives nothing.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name,
                                                              LoadSceneMode mode = LoadSceneMode::Single);
    // The same load, activated as soon as it is ready (on the next frame).
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads an additively loaded scene at once, destroying its objects.
    static bool UnloadScene(std::string_view name);

    static Scene& ActiveScene();
    static bool SetActiveScene(Scene& scene);
    static Scene* FindScene(std::string_view name);
    // Loaded scenes, without the one that holds the persistent objects.
    static int SceneCount();
    static Scene& SceneAt(int index);

    static Event<Engine, Scene&, LoadSceneMode>& SceneLoaded();
    static Event<Engine, Scene&>& SceneUnloaded();
};

}  // namespace engine
