#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace courtrover {

// One row of a statistics table, filled by the screen that shows the table.
class PanelStatsEntry : public engine::Component {
public:
    engine::Ref<engine::Text> labelHeader;
    engine::Ref<engine::Text> labelValue;
    engine::Ref<engine::Image> imageHighlightLeft;
    engine::Ref<engine::Image> imageHighlightRight;
};

}  // namespace courtrover
