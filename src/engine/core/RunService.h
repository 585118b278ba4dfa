#pragma once

#include "engine/core/Engine.h"

namespace engine {

// The running engine's service (Engine::Service), for state that lives with the run but that code outside
// any run (a tool, a test without an engine) may ask for too: that code shares one instance the process
// keeps for it.
template <class T>
T& RunService() {
    if (Engine::HasCurrent()) return Engine::Current().Service<T>();
    static T withoutEngine;
    return withoutEngine;
}

}  // namespace engine
