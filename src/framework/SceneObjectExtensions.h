#pragma once

#include "engine/core/SceneObject.h"

namespace courtrover {

class SceneObjectExtensions {
public:
    // The object's component of type T, added when it has none.
    template <class T>
    static T& GetOrAddComponent(engine::SceneObject& object) {
        return object.GetOrAddComponent<T>();
    }
};

}  // namespace courtrover
