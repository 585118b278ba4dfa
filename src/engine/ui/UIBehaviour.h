#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// Base of the interface components. They live on objects with a rect transform.
class UIBehaviour : public Component {
public:
    // Enabled and on an object active in the hierarchy.
    bool IsActive() const { return IsActiveAndEnabled(); }
    // The object's rect transform, or nothing on an object with a plain transform.
    RectTransform* GetRectTransform() const;
};

}  // namespace engine
