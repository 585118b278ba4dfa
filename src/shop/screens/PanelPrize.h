#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
struct Place;
}  // namespace layout

// A prize slot: the prize's picture with its amount under it. The screens that hold it fill both.
class PanelPrize : public engine::Component {
public:
    static layout::Node Layout(std::string name, const layout::Place& place);

    engine::Ref<engine::Text> labelAmount;
    engine::Ref<engine::Image> imagePreview;
};

}  // namespace courtrover
