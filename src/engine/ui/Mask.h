#pragma once

#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

// Clips its children to the shape of the graphic on its object: headless, to that graphic's rect, and
// pointer hits outside it do not reach them. Without a graphic on the object it clips nothing.
class Mask : public UIBehaviour, public ICanvasRaycastFilter {
public:
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }
    bool MaskEnabled() const;
    Graphic* GetGraphic() const;

    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
