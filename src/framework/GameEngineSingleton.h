#pragma once

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/TypeName.h"
#include "framework/GameEngineSingletonBase.h"
#include "framework/TemplateAttribute.h"

namespace courtrover {

// The base of every manager: exactly one component of class T exists while the application runs. It is found
// or made the first time any code asks for it, and lives until the application quits.
template <class T>
class GameEngineSingleton : public GameEngineSingletonBase {
public:
    // The one instance, made when missing. While the application quits a missing instance is not made again:
    // the answer is nothing, with a warning.
    static T* Instance();
    // Makes sure the manager exists; used where the order of creation matters.
    static void Initialize() { Instance(); }
    // Whether an instance exists, without making one.
    static bool IsAwake() { return static_cast<bool>(_instance); }
    static bool Instantiated() { return static_cast<bool>(_instance); }
    // The instance when it exists, else nothing; never makes one.
    static T* InstanceIfAwake() { return _instance ? _instance.Get() : nullptr; }

    // Managers that override it do their own work first, then call this one.
    void OnApplicationQuit() override {}

protected:
    // Once the application quits no manager is made any more, whether or not its class had an instance to
    // hear the quit. The state belongs to the running engine, so a new run starts afresh.
    static bool Quitting() { return engine::Application::IsQuitting(); }

private:
    static T* Create();
    static engine::SceneObject* FromTemplate(const std::string& typeName);

    static inline engine::Ref<T> _instance;
};

template <class T>
T* GameEngineSingleton<T>::Instance() {
    if (_instance) return _instance.Get();
    const std::string& typeName = engine::FullTypeName<T>();
    if (Quitting()) {
        engine::Log::Warning("GameEngineSingleton: requested Instance while terminating " + typeName);
        return nullptr;
    }
    engine::Engine& engine = engine::Engine::Current();
    _instance = engine.FindObjectOfType<T>();
    if (_instance) {
        const size_t count = engine.FindObjectsOfType<T>().size();
        if (count > 1) {
            const std::string& shortName = engine::ShortTypeName<T>();
            engine::Log::Error("Singleton: there are " + std::to_string(count) + " of " + shortName);
            throw std::runtime_error("Too many (" + std::to_string(count) +
                                     ") prefab singletons of type: " + shortName);
        }
    } else {
        _instance = Create();
    }
    if constexpr (!CarriesSceneLoadShouldDestroyInstance<T>) engine::DontDestroyOnLoad(_instance->Owner());
    return _instance.Get();
}

template <class T>
T* GameEngineSingleton<T>::Create() {
    const std::string& typeName = engine::FullTypeName<T>();
    // The new manager wakes only once it is the instance, so that its Awake can already ask for it.
    engine::Engine::ConstructionScope building;
    engine::SceneObject* object = engine::SceneObject::Find(typeName);
    if (!object) object = engine::SceneObject::Find(typeName + "(Clone)");
    if constexpr (CarriesTemplateAttribute<T>) {
        if (!object) object = FromTemplate(typeName);
    }
    if (!object) object = &engine::SceneObject::Create(typeName);
    T* component = object->GetComponent<T>();
    if (!component) component = &object->AddComponent<T>();
    _instance = component;
    return component;
}

template <class T>
engine::SceneObject* GameEngineSingleton<T>::FromTemplate(const std::string& typeName) {
    const std::string_view attributeName = T::templateAttribute.Name;
    const std::string templateName = attributeName.empty() ? typeName : std::string(attributeName);
    // A missing or broken template leaves the manager without its editor values, never without an instance;
    // a broken one is logged.
    const auto broken = [&](const std::string& failure) {
        engine::Log::Error("GameEngineSingleton: the template " + templateName + " failed (" + failure +
                           "); " + typeName + " is made without it");
    };
    try {
        if (const engine::Template* source = engine::Resources::LoadTemplate(templateName)) {
            return &engine::Instantiate(*source, engine::Vector3::Zero(), engine::Quaternion::Identity());
        }
    } catch (const std::exception& failure) {
        broken(failure.what());
    } catch (...) {
        broken("an exception that is not a std::exception");
    }
    return nullptr;
}

}  // namespace courtrover
