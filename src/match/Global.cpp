#include "match/Global.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "match/PresentationViews.h"

namespace courtrover {

namespace {

// The cache belongs to the run, so that every run starts without one.
struct GlobalCache {
    engine::Ref<Global> cached;
    bool destroyed = false;
};

GlobalCache& Cache() {
    return engine::Engine::Current().Service<GlobalCache>();
}

}  // namespace

Global* Global::global() {
    GlobalCache& cache = Cache();
    if (cache.cached) return cache.cached.Get();
    if (cache.destroyed) {
        engine::Log::Error("Global: Request global after it has been destroyed");
        return nullptr;
    }
    if (engine::SceneObject* object = engine::SceneObject::Find("Global"))
        cache.cached = object->GetComponent<Global>();
    return cache.cached.Get();
}

bool Global::IsDebugHudOpen() const {
    return hud && hud->IsDebugOptionsOpen();
}

void Global::Awake() {
    GlobalCache& cache = Cache();
    cache.cached = this;
    cache.destroyed = false;
}

void Global::OnDestroy() {
    GlobalCache& cache = Cache();
    if (cache.cached == this) {
        cache.cached.Reset();
        cache.destroyed = true;
    }
}

}  // namespace courtrover
