// The reward of an achievement's last step: over a shade, a gold medal with the epic step's star, its shine
// and the lightning drawn over it, "ACHIEVEMENT COMPLETED!" above and "TAP TO CONTINUE" below; a tap
// anywhere closes it. The medal, the shine and the lightning are placeholders drawn in code until the build
// has their art: the sheets' frames are ellipses named as the animation asks for them.

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "main_screens/screens/PopupRewardAchievement.h"
#include "ui/ImpactEffect.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"
#include "ui/PlaceholderArt.h"

namespace courtrover {

namespace {

using namespace layout;

// The medal's children are sized from this by their insets: the star is 380 - 140 = 240 wide, the
// shine 380 + 120 = 500 and the lightning 380 + 280 = 660. Changing the medal moves all three
// along.
constexpr engine::Vector2 kMedal{380, 380};
// The frames the animation counts through.
constexpr int32_t kShineFrames = 12;
// Frames count from 0, so the lightning's last is 7 and the shine's is 11.
constexpr int32_t kLightningFrames = 8;

// Fills an atlas with equal pictures that differ only in name: the prefix and the frame number
// without leading zeros, so 12 frames end in "0" to "11". A count of 0 gives an empty atlas.
std::shared_ptr<engine::SpriteAtlas> SheetOfEllipses(const std::string& prefix, int32_t count) {
    auto atlas = std::make_shared<engine::SpriteAtlas>();
    atlas->name = prefix;
    const auto picture = PlaceholderArt::Ellipse(0.2f);
    for (int32_t frame = 0; frame < count; ++frame) {
        // Each frame needs a sprite of its own because the name is stored in it; adding the one
        // picture again and again would leave every entry with the last name.
        auto sprite = picture->Clone();
        sprite->name = prefix + std::to_string(frame);
        atlas->Add(sprite);
    }
    return atlas;
}

// Sets up one effects component before the popup uses it. The atlases are static, built once and
// shared by every popup, as their frames are only looked up. The materials are made anew for each
// component, so values set on one popup's star or background do not show on another's.
void SetUpEffects(PopupRewardAchievementEffects& effects) {
    static const auto shine = SheetOfEllipses(PopupRewardAchievementEffects::kMedalShineSprite, kShineFrames);
    static const auto lightning =
        SheetOfEllipses(PopupRewardAchievementEffects::kLightningSprite, kLightningFrames);
    effects.medalShineAtlas = shine;
    effects.lightningAtlas = lightning;
    effects.materialStar = std::make_shared<engine::Material>();
    effects.impactColorScheme.material = std::make_shared<engine::Material>();
    effects.impactColorScheme.material->SetFloat(PackOpenColorScheme::kBrightness, 1);
    effects.impactColorScheme.stripeColor = palette::kGold;
}

// The particle fields are declared in MedalEffects, so their member pointers have that class as
// their type. Bind therefore names PopupRewardAchievementEffects explicitly, which is the
// component that sits in the tree.
Node Dots(std::string name, engine::Ref<engine::ParticleSystem> MedalEffects::*field) {
    return Node(std::move(name), At(Anchor::Centre, {0, 40}, {100, 100}))
        .With<engine::ParticleSystem>()
        .Bind<PopupRewardAchievementEffects, engine::ParticleSystem>(field);
}

// The content shakes under the impact effect of its parent, which gives it back there after.
void ShakenUnderParent(PopupRewardAchievementEffects& effects, const NodeContext&) {
    // This relies on the content hanging directly under the node that carries ImpactEffect. With
    // another node between them the lookup would not find the effect, and OnStarImpact would then
    // skip the shake.
    engine::Transform* parent = effects.GetTransform().Parent();
    effects.impactParent = parent;
    effects.impactEffect = parent ? parent->Owner().GetComponent<ImpactEffect>() : nullptr;
}

}  // namespace

// Describes the tree once and hands out the same one later. The shade carries the tap, as it fills
// the screen. The content is a node of its own so that the impact can shake header, medal and dots
// together while the shade stays still. Its binds go to two owners: the popup gets the effects,
// and the effects get the content and its animator. The star, shine and lightning are children of
// the medal and follow whatever the animation does to it; the latter two start through NoFrameYet
// until a frame is keyed.
const layout::Node& PopupRewardAchievement::Layout() {
    static const Node layout =
        ScreenNode<PopupRewardAchievement>("PopupRewardAchievement")
            .Children({
                Node("Shade", Fill())
                    .Picture(art::Backdrop(palette::kShade))
                    .Button(&PopupRewardAchievement::OnScreenClicked),
                Node("ImpactParent", Fill())
                    .With<ImpactEffect>()
                    .Child(
                        Node("Content", Fill())
                            .Animator("popup_reward_achievement")
                            .With<PopupRewardAchievementEffects>(&SetUpEffects)
                            .Bind(&PopupRewardAchievement::effects)
                            .Bind(&PopupRewardAchievementEffects::content)
                            .Bind(&PopupRewardAchievementEffects::animatorContent)
                            .Wire<PopupRewardAchievementEffects>(&ShakenUnderParent)
                            .Children({
                                Label("LabelHeader", At(Anchor::Centre, {0, 350}, {1300, 110}),
                                      "ACHIEVEMENT COMPLETED!", {.size = 76, .color = palette::kGold}),
                                Node("ImageMedal", At(Anchor::Centre, {0, 40}, kMedal))
                                    .Picture({.shape = Shape::Ellipse, .color = palette::kGold, .rim = 0.08f})
                                    .Bind(&PopupRewardAchievementEffects::imageMedal)
                                    .Children({
                                        Node("ImageStar", Fill({70, 70, 70, 70}))
                                            .Picture(art::Icon("Star", "", palette::kRed)),
                                        Node("ImageStarShine", Fill({-60, -60, -60, -60}))
                                            .With<engine::Image>(&MedalEffects::NoFrameYet)
                                            .Bind<PopupRewardAchievementEffects, engine::Image>(
                                                &PopupRewardAchievementEffects::imageStarShine),
                                        Node("ImageLightning", Fill({-140, -140, -140, -140}))
                                            .With<engine::Image>(&MedalEffects::NoFrameYet)
                                            .Bind<PopupRewardAchievementEffects, engine::Image>(
                                                &PopupRewardAchievementEffects::imageLightning),
                                    }),
                                Dots("DotParticlesBig", &PopupRewardAchievementEffects::dotParticlesBig),
                                Dots("DotParticlesSmall", &PopupRewardAchievementEffects::dotParticlesSmall),
                                Label("LabelTap", At(Anchor::Centre, {0, -330}, {900, 80}), "TAP TO CONTINUE",
                                      text::Button()),
                            })),
            });
    // A reference is enough, since the static tree outlives its callers.
    return layout;
}

}  // namespace courtrover
