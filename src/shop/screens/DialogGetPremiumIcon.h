#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/Dialog.h"

namespace engine {
class RawImage;
class Texture2D;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
}

// The dialog that offers the season pass's premium app icon: a picture of the icon over the dialog's text.
class DialogGetPremiumIcon : public DialogDelegate {
public:
    // The app's alternate icons, each with the picture that previews it.
    struct AlternateIcon {
        std::string name;
        std::shared_ptr<engine::Texture2D> preview;
    };

    static const layout::Node& Layout();
    static constexpr const char* kTemplate = "DialogGetPremiumIcon";

    engine::Ref<Dialog> dialog;
    engine::Ref<engine::RawImage> imagePremiumIcon;
    std::vector<AlternateIcon> alternateIcons;

    // The first icon of that name gives the picture its preview; a name the list lacks leaves the picture.
    void SetPremiumIcon(const std::string& name);
};

}  // namespace courtrover
