/*
 * Draws flags from one-line text designs into a single shared texture and cuts one sprite per line
 * from it. A line is split at spaces and parsed into colour bands and overlaid shapes; a line that
 * cannot be read gets a plain fallback design, so the result keeps the number and order of the
 * lines. DrawCell then asks ColourAt for each pixel's colour, which picks a band and lets the
 * overlays paint over it. Shapes are tested mathematically at pixel centres, in units of the
 * flag's height.
 */
#include "framework/FlagPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/ColorUtility.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/text/TextUtil.h"
#include "engine/ui/Sprite.h"

namespace courtrover {

namespace {

// Points on the flag in units of its height, from the upper hoist corner: x 0..1.5, y 0..1.
constexpr float kAspect = 1.5f;
// Half widths in flag heights: a full bar is 0.2 of the height wide and its inner stripe 0.1.
constexpr float kBarHalfWidth = 0.1f;
constexpr float kInnerBarHalfWidth = 0.05f;

enum class Shape { Disc, Star, Diamond, Plus, Cross, Saltire, Canton, Triangle, Hoist, Diagonal };

// Names must match exactly, in lower case. A new shape needs an entry here and a case in Covers.
constexpr std::pair<std::string_view, Shape> kShapeNames[] = {
    {"disc", Shape::Disc},         {"star", Shape::Star},         {"diamond", Shape::Diamond},
    {"plus", Shape::Plus},         {"cross", Shape::Cross},       {"saltire", Shape::Saltire},
    {"canton", Shape::Canton},     {"triangle", Shape::Triangle}, {"hoist", Shape::Hoist},
    {"diagonal", Shape::Diagonal},
};

struct Overlay {
    Shape shape;
    engine::Color32 colour;
    // The colour of the inner part; without it the whole shape has one colour.
    std::optional<engine::Color32> inner;
};

// A parsed design has at least one band, which ColourAt relies on.
struct Design {
    bool vertical = false;
    std::vector<engine::Color32> bands;
    std::vector<Overlay> overlays;
};

std::optional<engine::Color32> ParseColour(std::string_view text) {
    // The length test admits only the six-digit form without "#", which is added below; the HTML
    // parser could accept other forms too.
    if (text.size() != 6) return std::nullopt;
    const std::optional<engine::Color> colour =
        engine::ColorUtility::TryParseHtmlString("#" + std::string(text));
    if (!colour) return std::nullopt;
    return engine::Color32(*colour);
}

std::optional<Overlay> ParseOverlay(std::string_view token) {
    const std::vector<std::string> parts = engine::Split(token, ':');
    // Checked before parts[1] is read. For example "cross:FFFFFF:FF0000" has three parts and gives
    // a white cross with a red inner stripe.
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    const auto* named = std::find_if(std::begin(kShapeNames), std::end(kShapeNames),
                                     [&](const auto& entry) { return entry.first == parts[0]; });
    const std::optional<engine::Color32> colour = ParseColour(parts[1]);
    if (named == std::end(kShapeNames) || !colour) return std::nullopt;
    Overlay overlay{named->second, *colour, std::nullopt};
    if (parts.size() == 3) {
        overlay.inner = ParseColour(parts[2]);
        // A bad inner colour rejects the overlay, and with it the whole design, instead of being
        // ignored.
        if (!overlay.inner) return std::nullopt;
    }
    return overlay;
}

// The design after the line's code; nothing when any part of it cannot be read.
std::optional<Design> ParseDesign(const std::vector<std::string>& tokens) {
    // The shortest design is a code, a direction and one band. "FR v 0055A4 FFFFFF EF4135" gives
    // three bands side by side from the hoist; "h" would stack them from the top.
    if (tokens.size() < 3 || (tokens[1] != "h" && tokens[1] != "v")) return std::nullopt;
    Design design;
    design.vertical = tokens[1] == "v";
    size_t next = 2;
    // Bands end at the first token with a colon. From there on each token must be an overlay, so a
    // bare colour after one makes the design unreadable.
    for (; next < tokens.size() && tokens[next].find(':') == std::string::npos; ++next) {
        const std::optional<engine::Color32> band = ParseColour(tokens[next]);
        if (!band) return std::nullopt;
        design.bands.push_back(*band);
    }
    if (design.bands.empty()) return std::nullopt;
    for (; next < tokens.size(); ++next) {
        std::optional<Overlay> overlay = ParseOverlay(tokens[next]);
        if (!overlay) return std::nullopt;
        design.overlays.push_back(*overlay);
    }
    return design;
}

constexpr float kStarRadius = 0.32f;

constexpr float Square(float value) {
    return value * value;
}

// The ten corners of a five-pointed star, point up, in the middle of the flag.
std::array<std::pair<float, float>, 10> StarCorners() {
    constexpr float kOuter = kStarRadius;
    constexpr float kInner = kOuter * 0.4f;
    std::array<std::pair<float, float>, 10> corners{};
    for (size_t k = 0; k < corners.size(); ++k) {
        // Even corners are the tips, odd ones the notches between them, 36 degrees apart. Corner 0
        // has angle 0 and lies at (0.75, 0.18), the top, because y grows downwards.
        const float radius = k % 2 == 0 ? kOuter : kInner;
        const float angle = static_cast<float>(k) * 3.14159265f / 5;
        corners[k] = {kAspect / 2 + radius * std::sin(angle), 0.5f - radius * std::cos(angle)};
    }
    return corners;
}

// The crossing test over the star's corners.
bool InStar(float x, float y) {
    static const std::array<std::pair<float, float>, 10> corners = StarCorners();
    // No part of the star lies beyond its tips, so this cheap test spares most outside points the
    // walk over the edges.
    if (Square(x - kAspect / 2) + Square(y - 0.5f) > Square(kStarRadius)) return false;
    bool inside = false;
    // j trails i by one and starts at the last corner, so the edge that closes the outline is
    // tested too.
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const auto [xi, yi] = corners[i];
        const auto [xj, yj] = corners[j];
        // The first condition holds only when the edge's ends lie on different sides of y, so yj -
        // yi is never zero in the division.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

// Distance from the line through the two corners, in flag heights.
float DistanceFromDiagonal(float x, float y, bool fromUpperHoist) {
    // The divisor turns the line equation's value into a true distance. The upper fly corner (1.5,
    // 0) gives 0 for the rising diagonal and 1.5 / 1.803, about 0.83, for the falling one.
    static const float length = std::sqrt(kAspect * kAspect + 1);
    return fromUpperHoist ? std::abs(x - kAspect * y) / length : std::abs(x + kAspect * y - kAspect) / length;
}

bool InBars(float x, float y, float crossX, float halfWidth) {
    return std::abs(x - crossX) <= halfWidth || std::abs(y - 0.5f) <= halfWidth;
}

// Whether the point is covered by the shape, by its inner part when `inner`.
bool Covers(Shape shape, float x, float y, bool inner) {
    // Matters only to the plus, cross and saltire. The other shapes cover the same points either
    // way, so an inner colour fills them whole.
    const float halfWidth = inner ? kInnerBarHalfWidth : kBarHalfWidth;
    switch (shape) {
        case Shape::Disc:
            return std::hypot(x - kAspect / 2, y - 0.5f) <= 0.28f;
        case Shape::Star:
            return InStar(x, y);
        case Shape::Diamond:
            return std::abs(x - kAspect / 2) / 0.65f + std::abs(y - 0.5f) / 0.42f <= 1;
        case Shape::Plus:
            return InBars(x, y, kAspect / 2, halfWidth);
        case Shape::Cross:
            // The upright stands at 0.5, nearer the hoist than the flag's middle at 0.75.
            return InBars(x, y, 0.5f, halfWidth);
        case Shape::Saltire:
            return DistanceFromDiagonal(x, y, true) <= halfWidth ||
                   DistanceFromDiagonal(x, y, false) <= halfWidth;
        case Shape::Canton:
            return x < kAspect / 2 && y < 0.5f;
        case Shape::Triangle:
            // The base is the whole hoist edge and the tip the flag's centre. At y = 0.25 the
            // triangle reaches x = 0.75 * 0.5 = 0.375.
            return x <= kAspect / 2 * (1 - 2 * std::abs(y - 0.5f));
        case Shape::Hoist:
            return x < kAspect / 4;
        case Shape::Diagonal:
            return DistanceFromDiagonal(x, y, false) <= 0.12f;
    }
    return false;
}

engine::Color32 ColourAt(const Design& design, float x, float y) {
    const float along = design.vertical ? x / kAspect : y;
    // With three bands, 0.5 along gives 1.5 and so band 1. The minimum keeps a position of 1 in
    // the last band.
    const size_t band = std::min(design.bands.size() - 1, static_cast<size_t>(along * design.bands.size()));
    engine::Color32 colour = design.bands[band];
    // Later overlays cover earlier ones, so their order in the line matters.
    for (const Overlay& overlay : design.overlays) {
        if (!Covers(overlay.shape, x, y, false)) continue;
        colour = overlay.inner && Covers(overlay.shape, x, y, true) ? *overlay.inner : overlay.colour;
    }
    return colour;
}

// Each flag's cell carries a one-pixel rim that repeats its edge, so a filtered draw never shows a neighbour.
constexpr int kCellWidth = FlagPictures::kWidth + 2;
constexpr int kCellHeight = FlagPictures::kHeight + 2;
constexpr int kColumns = 16;

void DrawCell(const Design& design, int cellX, int cellY, int textureWidth,
              std::vector<engine::Color32>& pixels) {
    // Rows 0 and 1 both show the flag's lowest line and the last two rows its top line; the clamp
    // makes the rim. The columns work the same way.
    for (int row = 0; row < kCellHeight; ++row) {
        // Texture rows count from the bottom; the flag's y from its top.
        const int fromTop = std::clamp(kCellHeight - 2 - row, 0, FlagPictures::kHeight - 1);
        const float y = (static_cast<float>(fromTop) + 0.5f) / FlagPictures::kHeight;
        for (int column = 0; column < kCellWidth; ++column) {
            const int fromHoist = std::clamp(column - 1, 0, FlagPictures::kWidth - 1);
            // Divided by the height, not the width, so that x is in flag heights like y and shapes
            // keep their proportions.
            const float x = (static_cast<float>(fromHoist) + 0.5f) / FlagPictures::kHeight;
            const size_t index = static_cast<size_t>(cellY + row) * static_cast<size_t>(textureWidth) +
                                 static_cast<size_t>(cellX + column);
            pixels[index] = ColourAt(design, x, y);
        }
    }
}

Design Fallback() {
    // The colour is used without a test, so kFallbackColour must be one that ParseColour can read.
    return Design{false, {*ParseColour(FlagPictures::kFallbackColour)}, {}};
}

}  // namespace

std::vector<std::shared_ptr<engine::Sprite>> FlagPictures::Draw(const std::vector<std::string>& lines,
                                                                std::vector<std::string>* problems) {
    if (lines.empty()) return {};
    const int columns = std::min(kColumns, static_cast<int>(lines.size()));
    // Rounds up: 16 lines need one row, 17 need two.
    const int rows = (static_cast<int>(lines.size()) + kColumns - 1) / kColumns;
    const int width = columns * kCellWidth;
    const int height = rows * kCellHeight;
    std::vector<engine::Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    std::vector<std::pair<std::string, engine::Rect>> cells;
    cells.reserve(lines.size());
    for (size_t k = 0; k < lines.size(); ++k) {
        std::vector<std::string> tokens = engine::Split(lines[k], ' ');
        // Repeated spaces leave empty tokens, which would shift the places ParseDesign reads.
        std::erase(tokens, std::string());
        std::optional<Design> design = ParseDesign(tokens);
        if (!design && problems) problems->push_back(lines[k]);
        const int cellX = static_cast<int>(k % kColumns) * kCellWidth;
        const int cellY = static_cast<int>(k / kColumns) * kCellHeight;
        DrawCell(design ? *design : Fallback(), cellX, cellY, width, pixels);
        // The rectangle is set in by one pixel to leave out the rim. The code is kept even when
        // the design was unreadable.
        cells.emplace_back(
            tokens.empty() ? std::string() : tokens[0],
            engine::Rect(static_cast<float>(cellX + 1), static_cast<float>(cellY + 1), kWidth, kHeight));
    }
    auto texture = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
    texture->Reinitialize(width, height, std::move(pixels));
    texture->Apply(false);
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    sprites.reserve(cells.size());
    for (auto& [code, rect] : cells) {
        sprites.push_back(engine::Sprite::Create(texture, rect));
        // The name carries the code to the caller; CountryFlags looks up the country by it.
        sprites.back()->name = std::move(code);
    }
    return sprites;
}

}  // namespace courtrover
