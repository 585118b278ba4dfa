/*
 * Draws the interface's sprites in code instead of loading them. A shape is a function giving the
 * signed distance from a point to its edge; the painters sample it at each pixel's centre and turn
 * the distance into soft-edged opacity. Plain shapes and icons come out white, while badges and
 * pictures carry their own colours, pictures being built by laying shapes over one another from
 * back to front. The public methods round or look up their arguments, form a key from them and ask
 * Kept for the sprite, which paints it on first use and hands out the same one afterwards. Names
 * that are not known give null and are not cached.
 */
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
// The coordinates in IconShape and in the coloured icons are written for this size, and badges and
// piles map their points into it, so changing it alone would crop the drawings rather than scale
// them.
constexpr int kIconSide = 64;

// Turns a distance into opacity over a ramp one pixel wide: -0.5 or less gives 1, 0 gives 0.5, and
// 0.5 or more gives 0. The distance must be in pixels of the target texture, or edges turn out
// blurred or jagged.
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
            // The half pixel moves the sample to the pixel's centre, which keeps shapes
            // symmetrical about the middle of the texture.
            const float distance = shape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            // Adding the rim shrinks the shape by its width, so this is 0 in the rim and 1 further
            // in. With a rim of 4, a pixel 2 inside the edge gets Coverage(2) = 0 and the shade
            // 158, and one 6 inside gets 255.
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
            // The disc's radius is one pixel less than half the side, which leaves room for its
            // soft edge inside the texture.
            const float inside = Coverage((point - Vector2{half, half}).Magnitude() - (half - 1));
            // The glyph only mixes the two colours; the disc then sets the opacity, so glyph parts
            // that reach past the disc are cut off with it.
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

// Half holds half the width and height, radius included. The box is first shrunk by the radius and
// the distance to that smaller box is then reduced by the radius, which rounds the corners. At the
// centre of a box with half {7, 22} and radius 3, qx is -4 and qy is -19, giving -4 - 3 = -7, the
// distance to the nearer side.
float RoundedBox(Vector2 point, Vector2 centre, Vector2 half, float radius) {
    const float qx = std::abs(point.x - centre.x) - (half.x - radius);
    const float qy = std::abs(point.y - centre.y) - (half.y - radius);
    const float outside =
        std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
    // Outside the shrunk box the first term counts and the second is 0; inside it is the other way
    // round.
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Serves for distances from a ring too: the absolute value of the result is the distance to the
// circle's line.
float Circle(Vector2 point, Vector2 centre, float radius) {
    return (point - centre).Magnitude() - radius;
}

// A stroke from a to b, thickness wide, with round ends.
float Stroke(Vector2 point, Vector2 a, Vector2 b, float thickness) {
    const Vector2 along = b - a, from = point - a;
    // The position of the nearest point along the segment, 0 at a and 1 at b; the clamp is what
    // makes the ends round. The two points must differ, since the squared length is the divisor.
    const float t = std::clamp(Vector2::Dot(from, along) / Vector2::Dot(along, along), 0.0f, 1.0f);
    return (from - along * t).Magnitude() - thickness * 0.5f;
}

// A convex polygon's distance, corners counter-clockwise; for points inside negative (the largest of the
// distances to its edges' lines), good enough for soft edges.
float ConvexPolygon(Vector2 point, std::initializer_list<Vector2> corners) {
    // Lower than any distance in these drawings, so the first edge replaces it.
    float distance = -1e9f;
    const Vector2* around = corners.begin();
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const Vector2 from = around[i], to = around[(i + 1) % count];
        const Vector2 edge = (to - from).Normalized();
        // The outward normal of a counter-clockwise edge.
        const Vector2 normal{edge.y, -edge.x};
        // The largest value wins, so a point is inside when it lies behind all the edges.
        // Subtracting a number from the result moves each edge outward and keeps the corners
        // sharp.
        distance = std::max(distance, Vector2::Dot(point - from, normal));
    }
    return distance;
}

float Triangle(Vector2 point, Vector2 a, Vector2 b, Vector2 c) {
    return ConvexPolygon(point, {a, b, c});
}

// An ellipse's distance, roughly: exact on its axes, good enough for lines a few pixels wide.
float EllipseAt(Vector2 point, Vector2 centre, Vector2 radii) {
    // Measures the point in units of the radii and scales back by the smaller one. With radii {62,
    // 24}, a point 30 above the centre gives (30 / 24 - 1) * 24 = 6. Neither radius may be 0.
    const Vector2 scaled{(point.x - centre.x) / radii.x, (point.y - centre.y) / radii.y};
    return (scaled.Magnitude() - 1) * std::min(radii.x, radii.y);
}

// The nearest shape decides, so a point is inside when it is inside one of them; the list must not
// be empty. The drawings combine distances in three more ways: the maximum of two keeps their
// overlap, the maximum with a negated one cuts a hole, and the absolute value less half a width
// leaves an outline.
float Union(std::initializer_list<float> distances) {
    return std::min(distances);
}

std::shared_ptr<engine::Sprite> SpriteOf(std::shared_ptr<engine::Texture2D> texture, float border,
                                         const std::string& name) {
    // The size is read before the move, which leaves the texture pointer empty.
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
            // The bars span x from 15 to 29 and from 35 to 49, both with y from 10 to 54: centre
            // plus and minus half size.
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
            // Both strokes meet at {20, 32}, where their round ends merge into the tip.
            return Union({Stroke(p, {40, 54}, {20, 32}, 10), Stroke(p, {20, 32}, {40, 10}, 10)});
        };
    if (name == "Check")
        return [](Vector2 p) {
            return Union({Stroke(p, {12, 34}, {26, 18}, 10), Stroke(p, {26, 18}, {52, 48}, 10)});
        };
    if (name == "Star")
        return [=](Vector2 p) {
            const Vector2 offset = p - centre;
            // The arguments are swapped from the usual order, so the angle is measured from the
            // upward axis rather than from the x axis.
            const float angle = std::atan2(offset.x, offset.y);
            // Five points: the radius swings between the inner and the outer one.
            const float swing =
                std::abs(std::fmod(angle * 5 / (2 * engine::Mathf::PI) + 10.5f, 1.0f) - 0.5f) * 2;
            // The angle times 5 / 2π lies between -2.5 and 2.5, and the added 10.5 keeps fmod's
            // argument positive. The swing runs from 0 to 1 and back five times a turn, moving the
            // edge between radius 12 and 28.
            return offset.Magnitude() - (12 + 16 * swing);
        };
    if (name == "Coin")
        return [=](Vector2 p) {
            const float disc = Circle(p, centre, 26);
            // Cuts a clear groove 5 pixels wide. At radius 17 the second term is 2.5, which counts
            // as outside; at the centre it is -17 + 2.5 = -14.5, so the disc stays filled there.
            return std::max(disc, -std::abs(Circle(p, centre, 17)) + 2.5f);
        };
    if (name == "Ball")
        return [=](Vector2 p) {
            const float seams =
                Union({Stroke(p, {4, 32}, {60, 32}, 3), Stroke(p, {32, 4}, {32, 60}, 3),
                       std::abs(Circle(p, {4, 32}, 22)) - 1.5f, std::abs(Circle(p, {60, 32}, 22)) - 1.5f});
            // The seams are holes rather than a darker colour, so whatever lies behind the icon
            // shows through them.
            return std::max(Circle(p, centre, 28), -seams);
        };
    if (name == "Lock")
        return [](Vector2 p) {
            // The shackle is the outline, 7 pixels wide, of a box whose radius equals its half
            // width, which makes its top a half circle. Its lower end, from y 28, disappears into
            // the body, which reaches up to y 38.
            return Union({RoundedBox(p, {32, 22}, {20, 16}, 4),
                          std::abs(RoundedBox(p, {32, 42}, {12, 14}, 12)) - 3.5f});
        };
    if (name == "Swap")
        return [](Vector2 p) {
            return Union({Stroke(p, {12, 42}, {50, 42}, 7), Triangle(p, {44, 52}, {44, 32}, {58, 42}),
                          Stroke(p, {52, 22}, {14, 22}, 7), Triangle(p, {20, 32}, {20, 12}, {6, 22})});
        };
    if (name == "Shirt")
        return [](Vector2 p) {
            const float body = Union({RoundedBox(p, {32, 28}, {14, 22}, 3), Stroke(p, {22, 46}, {9, 34}, 11),
                                      Stroke(p, {42, 46}, {55, 34}, 11)});
            // The neckline is a circle centred 2 pixels above the body's top edge at y 50, so a
            // little less than half of it bites into the cloth.
            return std::max(body, -Circle(p, {32, 52}, 7));
        };
    if (name == "Shorts")
        return [](Vector2 p) {
            return Union({RoundedBox(p, {32, 44}, {19, 8}, 2), RoundedBox(p, {22, 28}, {9, 16}, 2),
                          RoundedBox(p, {42, 28}, {9, 16}, 2)});
        };
    if (name == "Shoe")
        return [](Vector2 p) {
            return Union({RoundedBox(p, {32, 20}, {26, 8}, 6), RoundedBox(p, {20, 34}, {12, 16}, 6)});
        };
    if (name == "Shield")
        return [](Vector2 p) { return ConvexPolygon(p, {{32, 6}, {54, 24}, {54, 54}, {10, 54}, {10, 24}}); };
    if (name == "Hoop")
        return [](Vector2 p) {
            return Union({std::abs(RoundedBox(p, {32, 50}, {20, 10}, 2)) - 2.5f,
                          std::abs(EllipseAt(p, {32, 34}, {13, 4})) - 2.5f, Stroke(p, {20, 33}, {25, 12}, 3),
                          Stroke(p, {44, 33}, {39, 12}, 3), Stroke(p, {32, 30}, {32, 12}, 3)});
        };
    if (name == "Person")
        return [](Vector2 p) {
            return Union({Circle(p, {32, 44}, 12), RoundedBox(p, {32, 12}, {21, 14}, 12)});
        };
    if (name == "Face")
        return [](Vector2 p) {
            // Eyes and mouth are cut out of the disc by their negated distances.
            return std::max({Circle(p, {32, 32}, 26), -Circle(p, {23, 38}, 4.5f), -Circle(p, {41, 38}, 4.5f),
                             -Stroke(p, {22, 22}, {42, 22}, 4)});
        };
    if (name == "PomPom")
        return [](Vector2 p) {
            return Union({Circle(p, {32, 42}, 12), Circle(p, {20, 36}, 10), Circle(p, {44, 36}, 10),
                          Circle(p, {32, 30}, 10), Stroke(p, {32, 24}, {32, 6}, 6)});
        };
    // An empty function stands for an unknown name. Icon and Badge test for it before drawing,
    // since calling it would throw.
    return {};
}

// ---- pictures in colour ----

using engine::Color;
using Colouring = std::function<Color(Vector2)>;

// Leaves the opacity alone. Factors above 1 brighten, and nothing is clamped here.
Color Shaded(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

// The colour above laid over the one below where the shape covers the point.
Color Over(Color below, Color above, float shapeDistance) {
    // The result is given full opacity, so this suits pictures with a solid background; drawings
    // on a clear square need Layer. An ink with alpha 0.7 mixes in at 0.35 right on the shape's
    // edge.
    const float share = above.a * Coverage(shapeDistance);
    return {below.r + (above.r - below.r) * share, below.g + (above.g - below.g) * share,
            below.b + (above.b - below.b) * share, 1};
}

// The light of a lamp falling off with the distance, laid over the colour.
Color Lit(Color below, Color light, Vector2 point, Vector2 lamp, float reach) {
    // The light is added in full at the lamp and falls to e^-1, about 0.37 of it, at the distance
    // reach. It has no hard edge, and the sum may go above 1.
    const float falloff = std::exp(-(point - lamp).SqrMagnitude() / (reach * reach));
    return {below.r + light.r * falloff, below.g + light.g * falloff, below.b + light.b * falloff, 1};
}

// Takes colour and opacity from the function as they are: soft edges are the colouring's own task,
// done by Over and Layer.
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
// NightCourtAt's coordinates are fixed to this size, so another size would show more or less of
// the scene instead of scaling it.
constexpr int kNightCourtHeight = 360;

// Each step covers what came before, so the order is the depth: sky, stands, lamps, floor, lines,
// hoops.
Color NightCourtAt(Vector2 p) {
    namespace palette = layout::palette;
    constexpr float kHorizon = 190;
    const Vector2 leftLamp{115, 318}, rightLamp{525, 318};
    // The sky, lighter toward the horizon, and the floodlights' glow.
    const float height = std::clamp((p.y - kHorizon) / (kNightCourtHeight - kHorizon), 0.0f, 1.0f);
    // At y 190 and below the sky has the first colour, at 360 the second, and at 275 an even mix.
    Color colour = Color::Lerp(palette::kPanel, palette::kNight, height);
    colour.a = 1;
    const Color glow = Shaded(palette::kInkDim, 0.22f);
    colour = Lit(Lit(colour, glow, p, leftLamp, 70), glow, p, rightLamp, 70);
    // The stands: a dark band behind the floor.
    colour = Over(colour, Shaded(palette::kNight, 0.7f), RoundedBox(p, {320, 170}, {330, 45}, 0));
    // The lamps on their masts.
    for (const Vector2 lamp : {leftLamp, rightLamp}) {
        // The mast starts at y 150, below the floor's far edge at 180, so the floor drawn later
        // hides its foot.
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
    // A band 3 pixels wide just inside the floor's edge: a floor distance of -1.5 is its middle, 0
    // and -3 are its two sides.
    const float border = std::abs(floor + 1.5f) - 1.5f;
    const float lines = Union(
        {border, Stroke(p, {320, 180}, {320, 14}, 3), std::abs(EllipseAt(p, {320, 88}, {62, 24})) - 1.5f});
    // The maximum trims the lines to the floor, one pixel beyond its edge, so the centre line's
    // round ends don't run on over the stands.
    colour = Over(colour, line, std::max(lines, floor - 1));
    // The hoops, half way along each end line: post, backboard and rim.
    for (const float side : {-1.0f, 1.0f}) {
        // Gives x 63 and 577, where the slanting end lines are half way up at y 97. Side is also
        // the direction away from the court: adding it puts the post outside, subtracting it puts
        // the backboard and the rim further in.
        const float end = 320 + side * 257;
        colour =
            Over(colour, palette::kPanelLight, Stroke(p, {end + side * 10, 97}, {end + side * 10, 190}, 5));
        colour = Over(colour, palette::kInk, RoundedBox(p, {end - side * 2, 196}, {4, 26}, 1));
        colour =
            Over(colour, palette::kAccent, std::abs(EllipseAt(p, {end - side * 16, 180}, {13, 4})) - 1.5f);
    }
    return colour;
}

// ---- icons in colour, on a clear 64-pixel square (y up) ----

// The colour above laid over the one below, alpha and all, where the shape covers the point.
Color Layer(Color below, Color above, float shapeDistance) {
    // Blends colours that are not multiplied by their opacity, hence the division by the resulting
    // alpha. An opaque colour on the shape's edge over one with alpha 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75, made of two thirds of the new colour and one third of the old.
    const float share = above.a * Coverage(shapeDistance);
    const float alpha = share + below.a * (1 - share);
    // Avoids dividing by 0, and keeps the shape's colour under clear pixels so that filtering at
    // the edge doesn't pull in a foreign one.
    if (alpha <= 0) return {above.r, above.g, above.b, 0};
    const float kept = below.a * (1 - share) / alpha, added = share / alpha;
    return {below.r * kept + above.r * added, below.g * kept + above.g * added,
            below.b * kept + above.b * added, alpha};
}

// The start of each drawing on a clear square. Its white never shows, because Layer weighs it by
// its alpha of 0.
constexpr Color kClear{1, 1, 1, 0};

// One of the white icon shapes in a colour, over a darker outline of itself.
Colouring ShapeIn(std::string_view shapeName, Color colour) {
    // The shape is looked up once, when the colouring is made, and kept by value. The name must be
    // one that IconShape knows, as nothing checks it here.
    return [shape = IconShape(shapeName), colour](Vector2 p) {
        const float distance = shape(p);
        return Layer(Layer(kClear, Shaded(colour, 0.55f), distance - 2.5f), colour, distance);
    };
}

Color GemAt(Vector2 p) {
    const Color light{0.55f, 0.80f, 1, 1}, deep{0.10f, 0.32f, 0.82f, 1};
    const float stone = ConvexPolygon(p, {{32, 6}, {58, 40}, {46, 54}, {18, 54}, {6, 40}});
    // The outline is the whole stone grown by 2.5 pixels; the stone laid over it leaves just that
    // margin visible.
    Color colour = Layer(kClear, Shaded(deep, 0.6f), stone - 2.5f);
    colour = Layer(colour, layout::palette::kBlue, stone);
    // The crown's lighter band and a glint.
    colour = Layer(colour, light, std::max(stone, 40 - p.y));
    colour = Layer(colour, deep, std::max(stone, Triangle(p, {32, 8}, {44, 40}, {20, 40})));
    return Layer(colour, layout::palette::kInk, Triangle(p, {20, 50}, {26, 44}, {14, 44}));
}

Color CoinAt(Vector2 p) {
    const Vector2 centre{32, 32};
    Color colour = Layer(kClear, Shaded(layout::palette::kGold, 0.55f), Circle(p, centre, 28));
    colour = Layer(colour, layout::palette::kGold, Circle(p, centre, 25));
    // The same groove as in the white coin icon, but painted in a darker gold instead of cut out.
    colour = Layer(colour, Shaded(layout::palette::kGold, 0.78f), std::abs(Circle(p, centre, 17)) - 2.5f);
    return Layer(colour, {1, 0.95f, 0.7f, 1}, Stroke(p, {27, 22}, {27, 42}, 5));
}

Color VideoAt(Vector2 p) {
    const Color screen{0.58f, 0.30f, 0.85f, 1};
    Color colour = Layer(kClear, Shaded(screen, 0.55f), RoundedBox(p, {32, 32}, {29, 22}, 8));
    // Smaller by 3 on each side than the dark box before it, which leaves a rim of 3 pixels.
    colour = Layer(colour, screen, RoundedBox(p, {32, 32}, {26, 19}, 6));
    return Layer(colour, layout::palette::kInk, Triangle(p, {25, 20}, {44, 32}, {25, 44}) - 1);
}

Color TicketAt(Vector2 p) {
    const Color paper = layout::palette::kGreen;
    // The smaller of the two circle distances joins them, and its negative cuts both from the
    // paper. They are centred on the side edges at x 3 and 61, so each leaves a half-round notch.
    const float body = std::max(RoundedBox(p, {32, 32}, {29, 19}, 4),
                                -std::min(Circle(p, {3, 32}, 7), Circle(p, {61, 32}, 7)));
    Color colour = Layer(kClear, Shaded(paper, 0.55f), body - 2);
    colour = Layer(colour, paper, body);
    Color perforation = layout::palette::kInk;
    perforation.a = 0.8f;
    return Layer(colour, perforation, std::max(body, Stroke(p, {42, 18}, {42, 46}, 3)));
}

Color FreePackAt(Vector2 p) {
    const Color box = layout::palette::kAccent;
    Color colour = Layer(kClear, Shaded(box, 0.55f), RoundedBox(p, {32, 30}, {24, 24}, 5));
    colour = Layer(colour, box, RoundedBox(p, {32, 30}, {21, 21}, 4));
    colour = Layer(colour, Shaded(box, 0.7f), RoundedBox(p, {32, 46}, {24, 6}, 3));
    // The strip |x - 32| < 4 has no ends of its own, so the maximum with the box cuts it to size.
    // It comes after the lid and therefore runs across it.
    return Layer(colour, layout::palette::kInk,
                 std::max(RoundedBox(p, {32, 30}, {21, 21}, 4), std::abs(p.x - 32) - 4));
}

Color ClockAt(Vector2 p) {
    const Vector2 centre{32, 32};
    Color colour = Layer(kClear, layout::palette::kInkDim, Circle(p, centre, 27));
    colour = Layer(colour, layout::palette::kInk, Circle(p, centre, 23));
    // The long hand points up and the short one to the right: three o'clock.
    return Layer(colour, layout::palette::kNight,
                 Union({Stroke(p, centre, {32, 48}, 5), Stroke(p, centre, {43, 32}, 5)}));
}

// ---- card-pack boxes, 200 × 256 (y up) ----

struct PackLook {
    // Must equal what follows "CardPack" in the picture's name, letter for letter.
    std::string_view name;
    Color colour;
    // Stars on the label: how grand the pack is.
    int stars;
    // A chest (wider lid band and a clasp) rather than a pack.
    bool chest;
};

// The label has room for up to three stars: a fourth would make the row 3 * 34 + 2 * 20 = 142 wide
// on a disc 104 across.
constexpr PackLook kPackLooks[] = {
    {"Basic", layout::palette::kBlue, 1, false},      {"Super", {0.58f, 0.30f, 0.85f, 1}, 2, false},
    {"Gold", layout::palette::kGold, 3, false},       {"Mega", layout::palette::kRed, 3, false},
    {"MegaBox", layout::palette::kGreen, 2, true},    {"UltraBox", {0.15f, 0.75f, 0.85f, 1}, 3, true},
    {"Seasonal", layout::palette::kAccent, 1, false}, {"Hoop", layout::palette::kCourt, 1, false},
    {"Mission", {0.90f, 0.40f, 0.65f, 1}, 2, false},  {"Compound", layout::palette::kInkDim, 2, true},
};
// PackColouring uses 100 and 128 as the middle, so this size and its coordinates must change
// together.
constexpr int kPackWidth = 200;
constexpr int kPackHeight = 256;

// The icon star's formula for a free centre and size: the inner radius is 0.45 of the outer, so 20
// gives 9.
float StarShape(Vector2 p, Vector2 centre, float outer) {
    const Vector2 offset = p - centre;
    const float angle = std::atan2(offset.x, offset.y);
    const float swing = std::abs(std::fmod(angle * 5 / (2 * engine::Mathf::PI) + 10.5f, 1.0f) - 0.5f) * 2;
    return offset.Magnitude() - outer * (0.45f + 0.55f * swing);
}

// The look is copied into the function, which therefore doesn't depend on the caller's object.
Colouring PackColouring(const PackLook& look) {
    return [look](Vector2 p) {
        const Vector2 middle{100, 128};
        const float body = RoundedBox(p, middle, {94, 124}, 22);
        // The body, lighter toward the top, with a rim.
        const float rise = std::clamp(p.y / kPackHeight, 0.0f, 1.0f);
        Color colour = Layer(kClear, Shaded(look.colour, 0.5f), body);
        // Adding 8 shrinks the body, leaving the darker layer as a rim 8 pixels wide. The
        // brightness rises from 0.8 at the bottom to 1.15 at the top.
        colour = Layer(colour, Shaded(look.colour, 0.8f + 0.35f * rise), body + 8);
        // The lid band (a chest's is deeper) and the ribbon down the middle.
        const float lidHeight = look.chest ? 34.0f : 20.0f;
        // The band's top stays at 256 - 30 = 226 and extra depth goes downward: a pack's reaches
        // 206, a chest's 192. The maximum with the shrunk body keeps it off the rim.
        const float lid =
            std::max(body + 8, std::abs(p.y - (kPackHeight - 30 - lidHeight * 0.5f)) - lidHeight * 0.5f);
        colour = Layer(colour, Shaded(look.colour, 0.6f), lid);
        Color ribbon = layout::palette::kInk;
        ribbon.a = 0.85f;
        colour =
            Layer(colour, ribbon, std::max(body + 8, std::abs(p.x - 100) - (look.chest ? 16.0f : 10.0f)));
        // The clasp spans y 160 to 192, so it hangs directly under the chest's lid band.
        if (look.chest)
            colour = Layer(colour, layout::palette::kGold, RoundedBox(p, {100, 176}, {20, 16}, 5));
        // The label: a dark disc with the pack's stars.
        colour = Layer(colour, Shaded(look.colour, 0.35f), Circle(p, {100, 104}, 52));
        colour = Layer(colour, layout::palette::kGold, std::abs(Circle(p, {100, 104}, 52)) - 3);
        const float spacing = 34;
        // Centres the row on x 100: two stars stand at 83 and 117, three at 66, 100 and 134.
        const float first = 100 - spacing * static_cast<float>(look.stars - 1) * 0.5f;
        const float outer = look.stars == 1 ? 36.0f : 20.0f;
        for (int star = 0; star < look.stars; ++star) {
            // Raises the middle one of three, so that the row forms an arch.
            const float lift = look.stars == 3 && star == 1 ? 10.0f : 0.0f;
            colour = Layer(colour, look.name == "Seasonal" ? layout::palette::kInk : layout::palette::kGold,
                           StarShape(p, {first + spacing * static_cast<float>(star), 102 + lift}, outer));
        }
        return colour;
    };
}

// ---- currency piles, 128 × 128 ----

constexpr int kPileSide = 128;

// Copies of an icon heaped up, the front one last: each copy is the icon drawn in a square of its size.
Colouring PileColouring(const Colouring& icon, int count) {
    struct Copy {
        Vector2 centre;
        float side;
    };
    std::vector<Copy> copies;
    // One of the three cases always applies: counts below 1 draw one copy and counts above 3 draw
    // three.
    if (count <= 1) copies = {{{64, 64}, 100}};
    if (count == 2) copies = {{{50, 56}, 76}, {{80, 72}, 76}};
    if (count >= 3) copies = {{{40, 44}, 66}, {{88, 44}, 66}, {{64, 84}, 66}};
    return [icon, copies](Vector2 p) {
        Color colour = kClear;
        for (const Copy& copy : copies) {
            // Maps the pile's pixels back to the icon's square. For a side of 100 the scale is
            // 0.64, so x 14, the left edge of a copy centred at 64, becomes (14 - 64) * 0.64 + 32
            // = 0.
            const float scale = static_cast<float>(kIconSide) / copy.side;
            const Vector2 at = (p - copy.centre) * scale + Vector2{kIconSide * 0.5f, kIconSide * 0.5f};
            if (at.x < 0 || at.y < 0 || at.x > kIconSide || at.y > kIconSide) continue;
            // A distance this far inside gives full coverage, so the icon's own alpha alone
            // decides what shows.
            colour = Layer(colour, icon(at), -kIconSide);
        }
        return colour;
    };
}

// The colouring expects points within this width and height, in pixels.
struct PictureDrawing {
    int width = 0;
    int height = 0;
    Colouring colouring;
};

// The pictures drawn in colour, by name.
std::optional<PictureDrawing> DrawingOfPicture(std::string_view name) {
    if (name == "NightCourt") return PictureDrawing{kNightCourtWidth, kNightCourtHeight, &NightCourtAt};
    constexpr std::string_view kPackPrefix = "CardPack";
    if (name.starts_with(kPackPrefix)) {
        for (const PackLook& look : kPackLooks) {
            if (name.substr(kPackPrefix.size()) == look.name)
                return PictureDrawing{kPackWidth, kPackHeight, PackColouring(look)};
        }
        // A name with the prefix but no matching look ends here and is not tried as an icon or a
        // pile.
        return std::nullopt;
    }
    // Built once, on the first call that gets this far. The keys are views of string literals, so
    // they stay valid.
    static const std::map<std::string_view, Colouring> kIcons = {
        {"IconGem", &GemAt},
        {"IconCoin", &CoinAt},
        {"IconVideo", &VideoAt},
        {"IconTicket", &TicketAt},
        {"IconFreePack", &FreePackAt},
        {"IconClock", &ClockAt},
        {"IconDunk", ShapeIn("Ball", layout::palette::kAccent)},
        {"IconGoldDunk", ShapeIn("Ball", layout::palette::kGold)},
        {"IconLock", ShapeIn("Lock", layout::palette::kInkDim)},
        {"IconCheck", ShapeIn("Check", layout::palette::kGreen)},
        {"IconStar", ShapeIn("Star", layout::palette::kGold)},
    };
    if (auto icon = kIcons.find(name); icon != kIcons.end())
        return PictureDrawing{kIconSide, kIconSide, icon->second};
    // The shop's piles of currency: one, two or three of the currency's icon heaped up.
    struct Pile {
        std::string_view name;
        // Must be a key of kIcons: the lookup uses at(), which throws for a missing one.
        std::string_view icon;
        int count;
    };
    static constexpr Pile kPiles[] = {
        {"PileCoins1", "IconCoin", 1},       {"PileCoins2", "IconCoin", 2},
        {"PileCoins3", "IconCoin", 3},       {"PileGems1", "IconGem", 1},
        {"PileGems2", "IconGem", 2},         {"PileGems3", "IconGem", 3},
        {"PileTickets2", "IconTicket", 2},   {"PileGoldenDunk", "IconGoldDunk", 1},
        {"PileSlamDunk", "IconDunk", 1},     {"PileMissionPoints", "IconCheck", 2},
        {"PileSeasonPoints", "IconStar", 2},
    };
    for (const Pile& pile : kPiles) {
        if (pile.name == name)
            return PictureDrawing{kPileSide, kPileSide, PileColouring(kIcons.at(pile.icon), pile.count)};
    }
    return std::nullopt;
}

// The icon's shape shrunk about the middle of a square that side wide, so that it sits inside a disc.
Distance GlyphInDisc(const Distance& icon, float side) {
    constexpr float kGlyphShare = 0.62f;
    // For a side of 128 the glyph is 79.36 pixels wide and the scale is 64 / 79.36, about 0.81
    // icon units per pixel.
    const float scale = static_cast<float>(kIconSide) / (side * kGlyphShare);
    const Vector2 middle{side * 0.5f, side * 0.5f}, iconMiddle{kIconSide * 0.5f, kIconSide * 0.5f};
    return [icon, scale, middle, iconMiddle](Vector2 p) {
        // Dividing by the scale turns icon units back into the disc's pixels; without it the
        // glyph's soft edge would not be one pixel wide.
        return icon(iconMiddle + (p - middle) * scale) / scale;
    };
}

// Drawn once per process: the pictures are plain data that every engine of the run may share.
template <class Key>
std::shared_ptr<engine::Sprite> Kept(const Key& key,
                                     const std::function<std::shared_ptr<engine::Sprite>()>& make) {
    // Each key type has its own lock and map. Rounded, Ellipse and Ring share one, which is why
    // their keys start with a different letter each.
    static std::mutex lock;
    static std::map<Key, std::shared_ptr<engine::Sprite>> kept;
    // Held while the sprite is painted, so two threads can't paint the same one. For the same
    // reason make must not call Kept with the same key type: the lock is not recursive.
    const std::lock_guard<std::mutex> hold(lock);
    auto found = kept.find(key);
    // The map keeps a reference and drops none while the program runs, so callers share one sprite
    // and a change to it would show everywhere.
    if (found == kept.end()) found = kept.emplace(key, make()).first;
    return found->second;
}

}  // namespace

std::shared_ptr<engine::Sprite> PlaceholderArt::Rounded(float radius, float rim) {
    // Rounding to whole pixels lets near sizes share a sprite: 7.6 and 8.2 both become 8. Negative
    // values count as 0.
    const int corner = std::max(0, static_cast<int>(std::lround(radius)));
    const int edge = std::max(0, static_cast<int>(std::lround(rim)));
    if (corner == 0 && edge == 0) return nullptr;
    return Kept(std::tuple<char, int, int>{'r', corner, edge}, [corner, edge] {
        // The corners and rim sit in the nine-slice border; two pixels of flat middle stretch.
        const int border = std::max(corner, edge) + 1;
        // With radius 12 and rim 2 the border is 13 and the side 28, which leaves 28 - 2 * 13 = 2
        // pixels between the borders.
        const int side = 2 * border + 2;
        const float half = static_cast<float>(side) * 0.5f;
        // The box fills the texture to its edge. The outermost pixel centres lie 0.5 inside it, so
        // the straight sides are fully opaque.
        const Distance box = [half, corner](Vector2 p) {
            return RoundedBox(p, {half, half}, {half, half}, static_cast<float>(corner));
        };
        return SpriteOf(Paint(side, side, box, static_cast<float>(edge)), static_cast<float>(border),
                        "Rounded" + std::to_string(corner));
    });
}

std::shared_ptr<engine::Sprite> PlaceholderArt::Ellipse(float rimShare) {
    // The share is turned into pixels of a disc with radius 63: 0.1 gives a rim of 6. Rounding
    // also limits the cache to 61 different ellipses.
    const int rim = std::clamp(static_cast<int>(std::lround(rimShare * 60)), 0, 60);
    return Kept(std::tuple<char, int, int>{'e', rim, 0}, [rim] {
        constexpr int kSide = 128;
        const Distance disc = [](Vector2 p) { return Circle(p, {64, 64}, 63); };
        return SpriteOf(Paint(kSide, kSide, disc, static_cast<float>(rim)), 0, "Ellipse");
    });
}

std::shared_ptr<engine::Sprite> PlaceholderArt::Ring(float radius, float width) {
    // Both values are at least 1, so there is a visible line even for 0.
    const int corner = std::max(1, static_cast<int>(std::lround(radius)));
    const int thickness = std::max(1, static_cast<int>(std::lround(width)));
    return Kept(std::tuple<char, int, int>{'o', corner, thickness}, [corner, thickness] {
        const int border = std::max(corner, thickness) + 1;
        const int side = 2 * border + 2;
        const float half = static_cast<float>(side) * 0.5f;
        const Distance ring = [half, corner, thickness](Vector2 p) {
            const float box = RoundedBox(p, {half, half}, {half, half}, static_cast<float>(corner));
            // Moves the line inward by half its thickness so that it ends at the box's edge: with
            // thickness 4 it covers distances from -4 to 0, and none of it is cut off by the
            // texture.
            return std::abs(box + static_cast<float>(thickness) * 0.5f) -
                   static_cast<float>(thickness) * 0.5f;
        };
        return SpriteOf(Paint(side, side, ring, 0), static_cast<float>(border), "Ring");
    });
}

std::shared_ptr<engine::Sprite> PlaceholderArt::Picture(std::string_view name) {
    std::optional<PictureDrawing> drawing = DrawingOfPicture(name);
    if (!drawing) return nullptr;
    // Capturing the drawing by reference works because Kept calls the function before it returns,
    // if at all. The key holds its own copy of the name, since it outlives the caller's text.
    return Kept(std::pair<char, std::string>{'p', name}, [&drawing, name] {
        return SpriteOf(PaintColours(drawing->width, drawing->height, drawing->colouring), 0,
                        std::string(name));
    });
}

std::shared_ptr<engine::Sprite> PlaceholderArt::Icon(std::string_view name) {
    if (!IconShape(name)) return nullptr;
    // Keyed by the bare name; no other sprite uses a plain string as its key type, so nothing can
    // collide with it.
    return Kept(std::string(name), [name = std::string(name)] {
        return SpriteOf(Paint(kIconSide, kIconSide, IconShape(name), 0), 0, name);
    });
}

std::shared_ptr<engine::Sprite> PlaceholderArt::Badge(std::string_view icon, engine::Color disc,
                                                      engine::Color glyph) {
    const Distance shape = IconShape(icon);
    if (!shape) return nullptr;
    // The key uses the colours in 8 bits per channel, so colours that differ by less share one
    // badge. Each is packed with red in the top byte and alpha in the lowest: {255, 128, 0, 255}
    // becomes 0xFF8000FF.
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
