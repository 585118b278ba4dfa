#pragma once

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"

namespace Tallpine::Core {

// The core package's own component singleton: the one component of type T, on an object of its own made when
// none exists and kept across scene loads.
template <class T>
class SingletonComponent : public engine::Component {
public:
    static T* Instance() {
        engine::Engine& engine = engine::Engine::Current();
        if (T* found = engine.FindObjectOfType<T>()) return found;
        engine::SceneObject& object = engine::SceneObject::Create(engine::ShortTypeName<T>());
        engine::DontDestroyOnLoad(object);
        return &object.AddComponent<T>();
    }
};

}  // namespace Tallpine::Core
