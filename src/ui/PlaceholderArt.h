#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {
class Sprite;
}

namespace courtrover {

// The pictures the screens show while the build has no art of its own, drawn in code once and kept: white
// shapes that images tint (so a button's colour, its pressed tint and its fades work as with real art),
// icons drawn as shapes, and whole pictures in the game's colours.
class PlaceholderArt {
public:
    // A rounded rectangle (radius 0: square corners) as a nine-slice sprite whose corners are radius canvas
    // units; a rim that wide along the edge in a darker shade. Nothing for a plain rectangle without a rim
    // (an image without a sprite is plain white).
    static std::shared_ptr<engine::Sprite> Rounded(float radius, float rim = 0);
    // The ellipse filling the rect, with a rim as wide as rimShare of the radius.
    static std::shared_ptr<engine::Sprite> Ellipse(float rimShare = 0);
    // A rounded outline only (the focus ring), width canvas units wide.
    static std::shared_ptr<engine::Sprite> Ring(float radius, float width);
    // An icon drawn as shapes in white: "Pause", "Play", "Record", "Close", "Back", "Check", "Star",
    // "Coin", "Ball", "Lock", "Swap", and the item kinds "Shirt", "Shorts", "Shoe", "Shield", "Hoop",
    // "Person", "Face", "PomPom". Nothing for a name it does not draw.
    static std::shared_ptr<engine::Sprite> Icon(std::string_view name);
    // A full picture in the game's colours: "NightCourt" (the court at night, behind scene transitions), a
    // card-pack box per look ("CardPackBasic", "CardPackSuper", "CardPackGold", "CardPackMega",
    // "CardPackMegaBox", "CardPackUltraBox", "CardPackSeasonal", "CardPackHoop", "CardPackMission",
    // "CardPackCompound") and the icons that texts show inline, on a
    // clear ground ("IconGem", "IconCoin", "IconVideo", "IconTicket", "IconFreePack", "IconClock",
    // "IconDunk", "IconGoldDunk", "IconLock", "IconCheck", "IconStar"). Nothing for a name it does not draw.
    static std::shared_ptr<engine::Sprite> Picture(std::string_view name);
    // One of those icons in the glyph's colour on a disc of another, drawn in its own colours (an image shows
    // it untinted): for buttons whose code swaps their picture (pause for exit, play for pause), where a
    // tint could not tell the disc from the glyph. Nothing for an icon it does not draw.
    static std::shared_ptr<engine::Sprite> Badge(std::string_view icon, engine::Color disc,
                                                 engine::Color glyph);
};

}  // namespace courtrover
