#include "ui/PlaceholderArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using engine::Vector2;

// A shape as its signed distance in pixels from a point to its edge: negative inside.
using Distance = std::function<float(Vector2)>;

// How much darker a rim is than the fill.
constexpr float kRimShade = 0.62f;
constexpr int kIconSide = 64;

float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Paints the shape in white with soft edges, the rim (when any) in a darker grey; the colour stays white
// under transparent pixels so that filtering draws no dark fringe.
std::shared_ptr<engine::Texture2D> Paint(int width, int height, const Distance& shape, float rim) {
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    std::vector<engine::Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float distance = shape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            const float inside = rim > 0 ? Coverage(distance + rim) : 1.0f;
            const auto shade =
                static_cast<uint8_t>(std::lround(255 * (kRimShade + (1 - kRimShade) * inside)));
            const auto alpha = static_cast<uint8_t>(std::lround(255 * Coverage(distance)));
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = {
                shade, shade, shade, alpha};
        }
    }
    texture->SetPixels32(pixels);
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    texture->Apply();
    return texture;
}

// The glyph over the disc, both with soft edges, in their own colours.
std::shared_ptr<engine::Texture2D> PaintBadge(int side, const Distance& glyph, engine::Color disc,
                                              engine::Color ink) {
    auto texture = std::make_shared<engine::Texture2D>(side, side);
    std::vector<engine::Color32> pixels(static_cast<size_t>(side) * static_cast<size_t>(side));
    const float half = static_cast<float>(side) * 0.5f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vector2 point{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float inside = Coverage((point - Vector2{half, half}).Magnitude() - (half - 1));
            engine::Color color = engine::Color::Lerp(disc, ink, Coverage(glyph(point)));
            color.a *= inside;
            pixels[static_cast<size_t>(y) * static_cast<size_t>(side) + static_cast<size_t>(x)] =
                engine::Color32(color);
        }
    }
    texture->SetPixels32(pixels);
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    texture->Apply();
    return texture;
}

float RoundedBox(Vector2 point, Vector2 centre, Vector2 half, float radius) {
    const float qx = std::abs(point.x - centre.x) - (half.x - radius);
    const float qy = std::abs(point.y - centre.y) - (half.y - radius);
    const float outside =
        std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Circle(Vector2 point, Vector2 centre, float radius) {
    return (point - centre).Magnitude() - radius;
}

// A stroke from a to b, thickness wide, with round ends.
float Stroke(Vector2 point, Vector2 a, Vector2 b, float thickness) {
    const Vector2 along = b - a, from = point - a;
    const float t = std::clamp(Vector2::Dot(from, along) / Vector2::Dot(along, along), 0.0f, 1.0f);
    return (from - along * t).Magnitude() - thickness * 0.5f;
}

// A convex polygon's distance, corners counter-clockwise; for points inside negative (the largest of the
// distances to its edges' lines), good enough for soft edges.
float ConvexPolygon(Vector2 point, std::initializer_list<Vector2> corners) {
    float distance = -1e9f;
    const Vector2* around = corners.begin();
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const Vector2 from = around[i], to = around[(i + 1) % count];
        const Vector2 edge = (to - from).Normalized();
        // The outward normal of a counter-clockwise edge.
        const Vector2 normal{edge.y, -edge.x};
        distance = std::max(distance, Vector2::Dot(point - from, normal));
    }
    return distance;
}

float Triangle(Vector2 point, Vector2 a, Vector2 b, Vector2 c) {
    return ConvexPolygon(point, {a, b, c});
}

// An ellipse's distance, roughly: exact on its axes, good enough for lines a few pixels wide.
float EllipseAt(Vector2 point, Vector2 centre, Vector2 radii) {
    const Vector2 scaled{(point.x - centre.x) / radii.x, (point.y - centre.y) / radii.y};
    return (scaled.Magnitude() - 1) * std::min(radii.x, radii.y);
}

float Union(std::initializer_list<float> distances) {
    return std::min(distances);
}

std::shared_ptr<engine::Sprite> SpriteOf(std::shared_ptr<engine::Texture2D> texture, float border,
                                         const std::string& name) {
    const auto width = static_cast<float>(texture->Width()), height = static_cast<float>(texture->Height());
    auto sprite = engine::Sprite::Create(std::move(texture), {0, 0, width, height}, {0.5f, 0.5f}, 100,
                                         {border, border, border, border});
    sprite->name = name;
    return sprite;
}

// Icons on a 64-pixel square, y up.
Distance IconShape(std::string_view name) {
    const Vector2 centre{32, 32};
    if (name == "Pause")
        return [=](Vector2 p) {
            return Union({RoundedBox(p, {22, 32}, {7, 22}, 3), RoundedBox(p, {42, 32}, {7, 22}, 3)});
        };
    if (name == "Play") return [](Vector2 p) { return Triangle(p, {18, 10}, {52, 32}, {18, 54}) - 2; };
    if (name == "Record") return [=](Vector2 p) { return Circle(p, centre, 22); };
    if (name == "Close")
        return [](Vector2 p) {
            return Union({Stroke(p, {16, 16}, {48, 48}, 10), Stroke(p, {16, 48}, {48, 16}, 10)});
        };
    if (name == "Back")
        return [](Vector2 p) {
            return Union({Stroke(p, {40, 54}, {20, 32}, 10), Stroke(p, {20, 32}, {40, 10}, 10)});
        };
    if (name == "Check")
        return [](Vector2 p) {
            return Union({Stroke(p, {12, 34}, {26, 18}, 10), Stroke(p, {26, 18}, {52, 48}, 10)});
        };
    if (name == "Star")
        return [=](Vector2 p) {
            const Vector2 offset = p - centre;
            const float angle = std::atan2(offset.x, offset.y);
            // Five points: the radius swings between the inner and the outer one.
            const float swing =
                std::abs(std::fmod(angle * 5 / (2 * engine::Mathf::PI) + 10.5f, 1.0f) - 0.5f) * 2;
            return offset.Magnitude() - (12 + 16 * swing);
        };
    if (name == "Coin")
        return [=](Vector2 p) {
            const float disc = Circle(p, centre, 26);
            return std::max(disc, -std::abs(Circle(p, centre, 17)) + 2.5f);
        };
    if (name == "Ball")
        return [=](Vector2 p) {
            const float seams =
                Union({Stroke(p, {4, 32}, {60, 32}, 3), Stroke(p, {32, 4}, {32, 60}, 3),
                       std::abs(Circle(p, {4, 32}, 22)) - 1.5f, std::abs(Circle(p, {60, 32}, 22)) - 1.5f});
            return std::max(Circle(p, centre, 28), -seams);
        };
    if (name == "Lock")
        return [](Vector2 p) {
            return Union({RoundedBox(p, {32, 22}, {20, 16}, 4),
                          std::abs(RoundedBox(p, {32, 42}, {12, 14}, 12)) - 3.5f});
        };
    if (name == "Swap")
        return [](Vector2 p) {
            return Union({Stroke(p, {12, 42}, {50, 42}, 7), Triangle(p, {44, 52}, {44, 32}, {58, 42}),
                          Stroke(p, {52, 22}, {14, 22}, 7), Triangle(p, {20, 32}, {20, 12}, {6, 22})});
        };
    return {};
}

// ---- pictures in colour ----

using engine::Color;
using Colouring = std::function<Color(Vector2)>;

Color Shaded(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

// The colour above laid over the one below where the shape covers the point.
Color Over(Color below, Color above, float shapeDistance) {
    const float share = above.a * Coverage(shapeDistance);
    return {below.r + (above.r - below.r) * share, below.g + (above.g - below.g) * share,
            below.b + (above.b - below.b) * share, 1};
}

// The light of a lamp falling off with the distance, laid over the colour.
Color Lit(Color below, Color light, Vector2 point, Vector2 lamp, float reach) {
    const float falloff = std::exp(-(point - lamp).SqrMagnitude() / (reach * reach));
    return {below.r + light.r * falloff, below.g + light.g * falloff, below.b + light.b * falloff, 1};
}

std::shared_ptr<engine::Texture2D> PaintColours(int width, int height, const Colouring& colouring) {
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    std::vector<engine::Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                engine::Color32(colouring({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
        }
    }
    texture->SetPixels32(pixels);
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    texture->Apply();
    return texture;
}

// The court at night seen from the side stand, on a 640 × 360 picture (y up): the sky over the dark stands
// with two floodlights, the floor in the court's colour darkened by the night with its lines, and a hoop at
// either end.
constexpr int kNightCourtWidth = 640;
constexpr int kNightCourtHeight = 360;

Color NightCourtAt(Vector2 p) {
    namespace palette = layout::palette;
    constexpr float kHorizon = 190;
    const Vector2 leftLamp{115, 318}, rightLamp{525, 318};
    // The sky, lighter toward the horizon, and the floodlights' glow.
    const float height = std::clamp((p.y - kHorizon) / (kNightCourtHeight - kHorizon), 0.0f, 1.0f);
    Color colour = Color::Lerp(palette::kPanel, palette::kNight, height);
    colour.a = 1;
    const Color glow = Shaded(palette::kInkDim, 0.22f);
    colour = Lit(Lit(colour, glow, p, leftLamp, 70), glow, p, rightLamp, 70);
    // The stands: a dark band behind the floor.
    colour = Over(colour, Shaded(palette::kNight, 0.7f), RoundedBox(p, {320, 170}, {330, 45}, 0));
    // The lamps on their masts.
    for (const Vector2 lamp : {leftLamp, rightLamp}) {
        colour = Over(colour, palette::kPanelLight, Stroke(p, {lamp.x, 150}, lamp, 4));
        colour = Over(colour, palette::kInk, RoundedBox(p, lamp, {16, 6}, 3));
    }
    // The floor, lit from above, and its lines: the side and end lines, the centre line and circle.
    const Vector2 farLeft{115, 180}, farRight{525, 180}, nearLeft{12, 14}, nearRight{628, 14};
    const float floor = ConvexPolygon(p, {nearLeft, nearRight, farRight, farLeft});
    const Color court =
        Lit(Shaded(palette::kCourt, 0.42f), Shaded(palette::kCourt, 0.25f), p, {320, 110}, 220);
    colour = Over(colour, court, floor);
    Color line = palette::kInk;
    line.a = 0.7f;
    const float border = std::abs(floor + 1.5f) - 1.5f;
    const float lines = Union(
        {border, Stroke(p, {320, 180}, {320, 14}, 3), std::abs(EllipseAt(p, {320, 88}, {62, 24})) - 1.5f});
    colour = Over(colour, line, std::max(lines, floor - 1));
    // The hoops, half way along each end line: post, backboard and rim.
    for (const float side : {-1.0f, 1.0f}) {
        const float end = 320 + side * 257;
        colour =
            Over(colour, palette::kPanelLight, Stroke(p, {end + side * 10, 97}, {end + side * 10, 190}, 5));
        colour = Over(colour, palette::kInk, RoundedBox(p, {end - side * 2, 196}, {4, 26}, 1));
        colour =
            Over(colour, palette::kAccent, std::abs(EllipseAt(p, {end - side * 16, 180}, {13, 4})) - 1.5f);
    }
    return colour;
}

struct PictureDrawing {
    int width = 0;
    int height = 0;
    Colouring colouring;
};

// The pictures drawn in colour, by name.
std::optional<PictureDrawing> DrawingOfPicture(std::string_view name) {
    if (name == "NightCourt") return PictureDrawing{kNightCourtWidth, kNightCourtHeight, &NightCourtAt};
    return std::nullopt;
}

// The icon's shape shrunk about the middle of a square that side wide, so that it sits inside a disc.
Distance GlyphInDisc(const Distance& icon, float side) {
    constexpr float kGlyphShare = 0.62f;
    const float scale = static_cast<float>(kIconSide) / (side * kGlyphShare);
    const Vector2 middle{side * 0.5f, side * 0.5f}, iconMiddle{kIconSide * 0.5f, kIconSide * 0.5f};
    return [icon, scale, middle, iconMiddle](Vector2 p) {
        return icon(iconMiddle + (p - middle) * scale) / scale;
    };
}

// Drawn once per process: the pictures are plain data that every engine of the run may share.
template <class Key>
std::shared_ptr<engine::Sprite> Kept(const Key& key,
                                     const std::function<std::shared_ptr<engine::Sprite>()>& make) {
    static std::mutex lock;
    static std::map<Key, std::shared_ptr<engine::Sprite>> kept;
    const std::lock_guard<std::mutex> hold(lock);
    auto found = kept.find(key);
    if (found == kept.end()) found = kept.emplace(key, make()).first;
    return found->second;
}

}  // namespace

std::shared_ptr<engine::Sprite> PlaceholderArt::Rounded(float radius, float rim) {
    const int corner = std::max(0, static_cast<int>(std::lround(radius)));
    const int edge = std::max(0, static_cast<int>(std::lround(rim)));
    if (corner == 0 && edge == 0) return nullptr;
    return Kept(std::tuple<char, int, int>{'r', corner, edge}, [corner, edge] {
        // The corners and rim sit in the nine-slice border; two pixels of flat middle stretch.
        const int border = std::max(corner, edge) + 1;
        const int side = 2 * border + 2;
        const float half = static_cast<float>(side) * 0.5f;
        const Distance box = [half, corner](Vector2 p) {
            return RoundedBox(p, {half, half}, {half, half}, static_cast<float>(corner));
        };
        return SpriteOf(Paint(side, side, box, static_cast<float>(edge)), static_cast<float>(border),
                        "Rounded" + std::to_string(corner));
    });
}

std::shared_ptr<engine::Sprite> PlaceholderArt::Ellipse(float rimShare) {
    const int rim = std::clamp(static_cast<int>(std::lround(rimShare * 60)), 0, 60);
    return Kept(std::tuple<char, int, int>{'e', rim, 0}, [rim] {
        constexpr int kSide = 128;
        const Distance disc = [](Vector2 p) { return Circle(p, {64, 64}, 63); };
        return SpriteOf(Paint(kSide, kSide, disc, static_cast<float>(rim)), 0, "Ellipse");
    });
}

std::shared_ptr<engine::Sprite> PlaceholderArt::Ring(float radius, float width) {
    const int corner = std::max(1, static_cast<int>(std::lround(radius)));
    const int thickness = std::max(1, static_cast<int>(std::lround(width)));
    return Kept(std::tuple<char, int, int>{'o', corner, thickness}, [corner, thickness] {
        const int border = std::max(corner, thickness) + 1;
        const int side = 2 * border + 2;
        const float half = static_cast<float>(side) * 0.5f;
        const Distance ring = [half, corner, thickness](Vector2 p) {
            const float box = RoundedBox(p, {half, half}, {half, half}, static_cast<float>(corner));
            return std::abs(box + static_cast<float>(thickness) * 0.5f) -
                   static_cast<float>(thickness) * 0.5f;
        };
        return SpriteOf(Paint(side, side, ring, 0), static_cast<float>(border), "Ring");
    });
}

std::shared_ptr<engine::Sprite> PlaceholderArt::Picture(std::string_view name) {
    std::optional<PictureDrawing> drawing = DrawingOfPicture(name);
    if (!drawing) return nullptr;
    return Kept(std::pair<char, std::string>{'p', name}, [&drawing, name] {
        return SpriteOf(PaintColours(drawing->width, drawing->height, drawing->colouring), 0,
                        std::string(name));
    });
}

std::shared_ptr<engine::Sprite> PlaceholderArt::Icon(std::string_view name) {
    if (!IconShape(name)) return nullptr;
    return Kept(std::string(name), [name = std::string(name)] {
        return SpriteOf(Paint(kIconSide, kIconSide, IconShape(name), 0), 0, name);
    });
}

std::shared_ptr<engine::Sprite> PlaceholderArt::Badge(std::string_view icon, engine::Color disc,
                                                      engine::Color glyph) {
    const Distance shape = IconShape(icon);
    if (!shape) return nullptr;
    const engine::Color32 d(disc), g(glyph);
    const auto key = std::tuple<std::string, uint32_t, uint32_t>{
        std::string(icon), (uint32_t{d.r} << 24) | (uint32_t{d.g} << 16) | (uint32_t{d.b} << 8) | d.a,
        (uint32_t{g.r} << 24) | (uint32_t{g.g} << 16) | (uint32_t{g.b} << 8) | g.a};
    return Kept(key, [shape, disc, glyph, name = std::string(icon)] {
        constexpr int kSide = 128;
        return SpriteOf(PaintBadge(kSide, GlyphInDisc(shape, kSide), disc, glyph), 0, name + "Badge");
    });
}

}  // namespace courtrover
