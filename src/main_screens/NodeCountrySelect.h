#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace courtrover {

struct CountryFlag;

// One entry of a country list: the country's flag and name on a background that lists alternate, and, for
// the chosen country, a selection highlight with a check mark. It remembers the code of the country it shows.
class NodeCountrySelect : public engine::Component {
public:
    engine::Ref<engine::Text> labelCountryName;
    engine::Ref<engine::Image> imageFlag;
    engine::Ref<engine::Image> imageBackground;
    engine::Ref<engine::Image> imageSelectionHighLight;
    engine::Ref<engine::Image> imageCheckMark;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::RectTransform> rectTransform;

    // Shows that country: its code remembered, its full name and its flag shown.
    void SetCountryFlag(const CountryFlag& countryFlag);
    void SetIsoCode(const std::string& code) { isoCode_ = code; }
    void SetName(const std::string& name);
    void SetFlag(std::shared_ptr<engine::Sprite> sprite);
    // The highlight and the check mark go on or off together.
    void SetSelected(bool isSelected);
    void EnableBackground(bool isEnabled);

    engine::RectTransform* RectTransform() const { return rectTransform.Get(); }
    engine::Button* Button() const { return button.Get(); }
    const std::string& IsoCode() const { return isoCode_; }

private:
    std::string isoCode_;
};

}  // namespace courtrover
