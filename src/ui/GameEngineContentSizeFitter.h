#pragma once

#include "engine/ui/ContentSizeFitter.h"

namespace courtrover {

// The toolkit's size fitter that can refuse to become smaller than its parent on an axis.
class GameEngineContentSizeFitter : public engine::ContentSizeFitter {
public:
    bool useParentMinHeight = false;
    bool useParentMinWidth = false;

protected:
    float FittedSize(int axis, float layoutSize) const override;
};

}  // namespace courtrover
