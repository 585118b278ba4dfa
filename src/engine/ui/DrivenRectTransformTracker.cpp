/*
 * Appends one entry per call without merging, so repeated layouts must call Clear first or entries
 * pile up.
 */
#include "engine/ui/DrivenRectTransformTracker.h"

#include "engine/core/Transform.h"

namespace engine {

void DrivenRectTransformTracker::Add(const Object& driver, RectTransform& rect,
                                     DrivenTransformProperties properties) {
    entries_.push_back({&driver, &rect, properties});
}

}  // namespace engine
