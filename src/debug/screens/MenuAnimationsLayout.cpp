// The animation viewer: the preview in the middle turned by the slider below it, the outfit texture made
// for the shown player on the right, and the animation's and the character's name each between its
// previous and next buttons.

#include "debug/screens/DebugScreenLayout.h"
#include "debug/screens/MenuAnimations.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "match_presentation/RenderVolumePlayer.h"

namespace courtrover {

namespace {

using namespace layout;
using debuglayout::Button;

// Makes a raw image that starts disabled, so the viewer shows nothing here until other code gives
// it a texture and enables it. It is no raycast target either, so touches on it pass to whatever
// lies behind. The member pointer says which field of the menu receives the image.
Node Picture(std::string name, Place place, engine::Ref<engine::RawImage> MenuAnimations::*field) {
    return Node(std::move(name), place)
        .With<engine::RawImage>([](engine::RawImage& image) {
            image.SetEnabled(false);
            image.SetRaycastTarget(false);
        })
        .Bind(field);
}

// A name between its previous and next buttons.
Node Stepper(std::string name, float y, engine::Ref<engine::Text> MenuAnimations::*label,
             void (MenuAnimations::*previous)(), void (MenuAnimations::*next)()) {
    // The name starts empty and is bound to the given field, so the menu fills it in at run time.
    // The parts take 160 + 1100 + 160 = 1420 of the row's 1500 width, which leaves 80 to keep the
    // buttons clear of the name.
    return Node(name, At(Anchor::Bottom, {0, y}, {1500, 90}))
        .Children({
            Button("ButtonPrevious", At(Anchor::Left, {0, 0}, {160, 90}), "<", previous),
            Label("Label", At(Anchor::Centre, {}, {1100, 90}), {}, text::Value(40)).Bind(label),
            Button("ButtonNext", At(Anchor::Right, {0, 0}, {160, 90}), ">", next),
        });
}

}  // namespace

// The tree is built on the first call and shared by later ones, so nothing in it may depend on one
// particular menu; the parts and links below reach theirs through the node context.
const Node& MenuAnimations::Layout() {
    static const Node layout = debuglayout::Screen<MenuAnimations>(
        "MenuAnimations", "ANIMATIONS", &MenuDebugDesign::OnBackClicked,
        {
            Node("RenderVolume", At(Anchor::Centre, {0, 60}, {10, 10}))
                .AddPart([](const NodeContext& node) {
                    // Without the template the node simply stays empty.
                    if (const engine::Template* volume = engine::Templates::Find("RenderVolumePlayer"))
                        engine::Instantiate(*volume, &node.Object().GetTransform());
                })
                .AddLink([](const NodeContext& node) {
                    // Looks for the component in what the part above instantiated under this node,
                    // so it has to run after that part.
                    if (auto* menu = node.Nearest<MenuAnimations>())
                        menu->renderVolume = node.Object().GetComponentInChildren<RenderVolumePlayer>(true);
                }),
            Picture("RawImage", At(Anchor::Centre, {0, 120}, {560, 560}), &MenuAnimations::rawImage),
            Picture("RawImageCloth", At(Anchor::Right, {-80, 120}, {420, 420}),
                    &MenuAnimations::rawImageCloth),
            Node("SliderRotation", At(Anchor::Bottom, {0, 290}, {900, 40}))
                .Picture(art::Groove())
                .With<engine::Slider>([](engine::Slider& slider) {
                    // One full turn in degrees, so both ends of the slider show the same side.
                    slider.SetMinValue(0);
                    slider.SetMaxValue(360);
                })
                .Bind(&MenuAnimations::sliderRotation)
                .Child(Node("Fill", Fill({4, 4, 4, 4})).Picture(art::Flat(palette::kAccent)))
                .Wire<engine::Slider>([](engine::Slider& slider, const NodeContext& node) {
                    // The fill is found by its node name, so this text and the child's name above
                    // must change together.
                    slider.SetFillRect(node.Part<engine::RectTransform>("Fill"));
                }),
            Stepper("Animation", 160, &MenuAnimations::labelAnimation, &MenuAnimations::OnPreviousAnimation,
                    &MenuAnimations::OnNextAnimation),
            Stepper("Character", 40, &MenuAnimations::labelCharacter, &MenuAnimations::OnPreviousCharacter,
                    &MenuAnimations::OnNextCharacter),
        });
    return layout;
}

}  // namespace courtrover
