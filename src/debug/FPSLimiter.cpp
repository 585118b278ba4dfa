/*
 * Start destroys the component unless build settings exist and say Development.
 */
#include "debug/FPSLimiter.h"

#include "debug/DevelopmentBuild.h"
#include "engine/core/SceneObject.h"

namespace courtrover {

void FPSLimiter::Start() {
    if (!IsDevelopmentBuild()) engine::Destroy(*this);
}

}  // namespace courtrover
