/*
 * Schedules End on Awake through a named invoke, after timeOut seconds.
 */
#include "framework/GameEngineDestroyTimed.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace courtrover {

namespace {
constexpr const char* kEnd = "End";
}

void GameEngineDestroyTimed::Awake() {
    BindInvoke(kEnd, [this] { End(); });
    Invoke(kEnd, timeOut);
}

void GameEngineDestroyTimed::Reset() {
    // The pending call has to go first, or End would still run at the old time. The current
    // timeOut is used, so a changed value takes effect here.
    CancelInvoke(kEnd);
    Invoke(kEnd, timeOut);
}

void GameEngineDestroyTimed::End() {
    if (deactivateOnly) {
        Owner().SetActive(false);
        return;
    }
    if (detachChildren) GetTransform().DetachChildren();
    engine::Destroy(Owner());
}

}  // namespace courtrover
