#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <optional>
#include <string>

#include "collection/Rarity.h"
#include "engine/math/Color.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ResourceProvider.h"
#include "ui/LayoutStyle.h"

// What the collection's item nodes do to their optional parts: a part the template lacks is passed over.
namespace courtrover::nodeparts {

inline void Show(const engine::Ref<engine::SceneObject>& part, bool show) {
    if (part) part->SetActive(show);
}

// Names on cards and nodes read in capitals.
inline std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

inline void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The catalogue's sprite at that path on the image; an empty path leaves the image as it is.
inline void ShowSprite(const engine::Ref<engine::Image>& image, const std::string& path) {
    const ResourceProvider* resources = ResourceProvider::Instance();
    if (!image || path.empty() || !resources) return;
    if (auto sprite = resources->GetResource<engine::Sprite>(path)) image->SetSprite(sprite);
}

// The build draws no frames of its own: the rarity's colour tells it (grey, blue, purple, gold, red).
inline constexpr std::array<engine::Color, 5> kRarityColours{{{0.62f, 0.66f, 0.72f, 1},
                                                              {0.22f, 0.46f, 0.92f, 1},
                                                              {0.58f, 0.30f, 0.86f, 1},
                                                              {0.99f, 0.70f, 0.16f, 1},
                                                              {0.86f, 0.20f, 0.24f, 1}}};

inline void TintByRarity(const engine::Ref<engine::Image>& image, std::optional<Rarity> rarity) {
    const auto index = rarity ? static_cast<size_t>(*rarity) : kRarityColours.size();
    if (image && index < kRarityColours.size()) image->SetColor(kRarityColours[index]);
}

// An item's name from the catalogue: one line, untranslated.
inline layout::TextStyle ItemNameStyle(float size) {
    layout::TextStyle style = layout::text::Value(size);
    style.wrap = false;
    return style;
}

}  // namespace courtrover::nodeparts
