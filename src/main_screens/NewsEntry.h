#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace courtrover {

// One entry of a news list, filled by the list that shows it.
class NewsEntry : public engine::Component {
public:
    engine::Ref<engine::Text> labelTitle;
    engine::Ref<engine::Text> labelMessage;
    engine::Ref<engine::Image> image;
    // Marks an entry the player has not read.
    engine::Ref<engine::Image> imageNew;
    std::function<void()> onClicked;

    // The click sound, then the list's callback.
    void OnClicked();
};

}  // namespace courtrover
