#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
}  // namespace layout

// What a pack holds at a glance, for the screens that describe a pack without opening it: its name and
// tier over its picture, how many cards it gives, the most coins and gems in it, and a hint.
class PackInfoPanel : public engine::Component {
public:
    static const layout::Node& Layout();
    static constexpr const char* kTemplate = "PackInfoPanel";

    engine::Ref<engine::Text> labelHeader;
    engine::Ref<engine::Text> labelTier;
    engine::Ref<engine::Text> labelCards;
    engine::Ref<engine::Text> labelPrizes;
    engine::Ref<engine::Text> labelHint;
    engine::Ref<engine::Image> imageCardPack;

    void Set(const std::string& name, int32_t tier, std::shared_ptr<engine::Sprite> sprite, int32_t cards,
             int32_t maxCurrencyCN, int32_t maxCurrencyGM, const std::string& hint);
    bool IsOpen() const;
};

}  // namespace courtrover
