/*
 * Forwards the rect transform lookup to the object owning the component.
 */
#include "engine/ui/UIBehaviour.h"

namespace engine {

RectTransform* UIBehaviour::GetRectTransform() const {
    return Owner().GetRectTransform();
}

}  // namespace engine
