#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
struct Art;
struct Place;
}  // namespace layout

class CountingValue;

// A player's stake or prize beside his picture: an amount with its currency icon.
class PanelPlayerEntryFee : public engine::Component {
public:
    // A pill at that place: the currency's icon at its left end, the counting amount beside it.
    static layout::Node Layout(std::string name, const layout::Place& place, const layout::Art& icon);

    engine::Ref<engine::Text> labelAmount;
    engine::Ref<CountingValue> countingValue;
    engine::Ref<engine::Image> imageIcon;

    // Shows the amount at once, or counts to it.
    void SetValue(int32_t amount, bool animated);
    // Shows the amount at once, with group separators.
    void SetAmount(int32_t amount);
    // Counts to the value however small the change.
    void CountTo(int32_t value);
    void CountToZero() { CountTo(0); }
    // Where coins fly to or from: the icon's world position, else the panel's.
    engine::Vector3 GetIconPosition() const;
};

}  // namespace courtrover
