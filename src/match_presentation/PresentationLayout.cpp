/*
 * Builds shared layout nodes by stacking parts: LoadedPicture extends ArtPicture, which hides
 * itself while it has no art.
 */
#include "match_presentation/PresentationLayout.h"

#include <utility>

#include "engine/ui/Image.h"
#include "framework/GameEngineAddressableImage.h"
#include "match_presentation/PictureNeedsArt.h"
#include "ui/PlaceholderArt.h"

namespace courtrover::presentation {

using namespace layout;

Place Centred(Anchor anchor, engine::Vector2 centre, engine::Vector2 size) {
    Place place = At(anchor, centre, size);
    // With the pivot in the middle the position means the centre: at {375, 375} a size of 100 x
    // 100 spans 325 to 425 both ways.
    place.pivot = {0.5f, 0.5f};
    return place;
}

Node ArtPicture(std::string name, Place place) {
    return Node(std::move(name), place)
        .Picture({.shape = Shape::Rectangle, .radius = 0})
        .With<PictureNeedsArt>();
}

Node LoadedPicture(std::string name, Place place) {
    return ArtPicture(std::move(name), place)
        .With<GameEngineAddressableImage>()
        .Bind(&GameEngineAddressableImage::image);
}

Node Outline(std::string name, Place place, float radius, float width, engine::Color color) {
    return Node(std::move(name), place)
        .Picture({.color = color})
        .Setup<engine::Image>([radius, width](engine::Image& image) {
            // The ring is drawn as a sliced sprite, so that stretching the node to its size leaves
            // the line width and corners undistorted.
            image.SetSprite(PlaceholderArt::Ring(radius, width));
            image.SetType(engine::Image::Type::Sliced);
        });
}

TextStyle Line(float size, Align align, engine::Color color) {
    return {.size = size, .align = align, .color = color, .wrap = false, .translate = false};
}

}  // namespace courtrover::presentation
