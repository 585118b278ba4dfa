#pragma once

// The parts the match's layouts share (the HUD, its screens, the tutorial's overlay): pictures that load
// what they show, outlines, single-line labels, and where the pad's controls stand, so that what points at
// them (a button's picture, a hint) lies over them.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover::presentation {

// The centres of the pad's controls in the 1920 x 1080 reference screen, as the pad places them (in
// pixels of its own canvas) in the default 1280 x 720 window: the stick from the bottom left corner, the
// three buttons from the bottom right one (button 1 in the corner, 2 left of it, 3 above it).
inline constexpr engine::Vector2 kStickAt{375, 375};
inline constexpr engine::Vector2 kActionButtonsAt[3] = {{-225, 225}, {-675, 225}, {-225, 675}};

// A place by its centre rather than by its corner.
layout::Place Centred(layout::Anchor anchor, engine::Vector2 centre, engine::Vector2 size);

// A picture the code gives its art (a flag): empty until then.
layout::Node ArtPicture(std::string name, layout::Place place);
// A picture that loads what it shows (a logo, a profile picture): empty until it has loaded.
layout::Node LoadedPicture(std::string name, layout::Place place);
// An outline only, in the colour of the art's colour (or the colour the code gives it).
layout::Node Outline(std::string name, layout::Place place, float radius, float width,
                     engine::Color color = engine::Color::White());
// A text the game writes while it runs, on one line.
layout::TextStyle Line(float size, layout::Align align = layout::Align::Centre,
                       engine::Color color = layout::palette::kInk);

}  // namespace courtrover::presentation
