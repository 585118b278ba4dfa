#pragma once

// Buttons of one look that several popups share.

#include "engine/ui/Image.h"
#include "ui/LayoutStyle.h"
#include "ui/PlaceholderArt.h"

namespace courtrover::layout {

// A popup's round close button, named "ButtonClose": a drawn cross on a disc, since a word would not fit the
// round button. The caller adds what it presses and the back key.
inline Node CloseButton(Place place) {
    return Node("ButtonClose", place)
        .Picture({.shape = Shape::Ellipse, .takesTaps = true})
        .Setup<engine::Image>([](engine::Image& image) {
            image.SetSprite(PlaceholderArt::Badge("Close", palette::kPanelLight, palette::kInk));
        });
}

}  // namespace courtrover::layout
