#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/Layout.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace courtrover {

// The bar of one attribute (Speed, Agility, ...): its value, and the value the next level brings as a
// second, longer fill behind it. Values run from 0 to 100.
class AttributeBar : public engine::Component {
public:
    engine::Ref<engine::Text> labelHeader;
    engine::Ref<engine::Text> labelValue;
    engine::Ref<engine::Image> imageFill;
    engine::Ref<engine::Image> imageFillNext;

    float value = 0;
    float valueNext = 0;
    bool nextShown = false;
    // The player node's count-up: what each of its steps adds to this bar.
    float upgradeStep = 0;

    // Keeps both values clamped to 0..100; the label reads the next value as given (past 100 too) while
    // it shows, else the value, both truncated.
    void Set(const std::string& header, float currentValue, float nextValue, bool showNext);
    // A value on its way up: clamped, shown rounded half to even.
    void Set(float currentValue);
    // The fills' lengths after the values.
    void LayOut();
    // The value's label grows by a fifth while the values count up, and back.
    void SetVisualToUpgrade();
    void SetVisualToNormal();

    static constexpr float kUpgradeFontScale = 1.2f;

    // A bar as every screen lays one out: the header, the track with the next value's fill behind the
    // value's, the value.
    static layout::Node Layout(std::string name, layout::Place place);

private:
    float InitialFontSize();
    std::optional<float> initialFontSize_;
};

}  // namespace courtrover
