// The price button: its background (whose look follows the price's kind), the price or state text, and the
// amount-with-icon label of the upgrade look.

#include <memory>
#include <string>

#include "account/GameEnginePlayerAccountCurrencyLabelRepresentation.h"
#include "engine/ui/Sprite.h"
#include "shop/screens/ButtonPurchase.h"
#include "shop/screens/DrawnLooks.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

// The drawn rounded button in a colour of its own: the looks differ by their picture, not by a tint.
std::shared_ptr<engine::Sprite> Look(engine::Color color, const std::string& name) {
    // The numbers 24 and 4 repeat the radius and rim of the Background node in Layout(), whose
    // picture these looks replace. Change them together, or the shape may jump when a look is
    // applied.
    return DrawnRoundedLook(color, name, 24, 4);
}

// Fills the sprites that the SetPrice cases choose from. SetText takes a null sprite as "keep the
// background", so a look missing here would leave the previous one standing without any error.
// Upgrade and free share a colour but have names of their own.
void SetLooks(ButtonPurchase& widget) {
    using namespace layout;
    widget.spriteBackgroundUpgrade = Look(palette::kGreen, "ButtonPurchaseUpgrade");
    widget.spriteBackgroundVideo = Look(palette::kBlue, "ButtonPurchaseVideo");
    widget._spriteBackgroundPurchaseInApp = Look(palette::kGold, "ButtonPurchaseInApp");
    widget._spriteBackgroundPurchaseVirtual = Look(palette::kAccent, "ButtonPurchaseVirtual");
    widget._spriteBackgroundFree = Look(palette::kGreen, "ButtonPurchaseFree");
}

}  // namespace

const layout::Node& ButtonPurchase::Layout() {
    using namespace layout;
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The root's clear picture takes the taps over the whole 420 by 130 area, while the
    // Background child carries the visible look through imageButton. CurrencyLabel starts
    // inactive; the SetCurrency overload with a text and an amount switches it on.
    static const Node layout =
        Node(kTemplate, At(Anchor::Centre, {}, {420, 130}))
            .Picture({.color = engine::Color::Clear(), .radius = 24, .takesTaps = true})
            .Button()
            .With<ButtonPurchase>(&SetLooks)
            .Bind(&ButtonPurchase::button)
            .Children({
                Node("Background", Fill())
                    .Picture({.color = palette::kPanelLight, .radius = 24, .rim = 4})
                    .Bind(&ButtonPurchase::imageButton),
                Node("Label", Fill({16, 8, 16, 8})).Text({}, text::Value(40)).Bind(&ButtonPurchase::label),
                Node("CurrencyLabel", At(Anchor::Bottom, {0, 8}, {300, 44}))
                    .Inactive()
                    .Text({}, text::Value(30))
                    .With<GameEnginePlayerAccountCurrencyLabelRepresentation>(
                        [](GameEnginePlayerAccountCurrencyLabelRepresentation&) {})
                    .Wire<GameEnginePlayerAccountCurrencyLabelRepresentation>(
                        [](GameEnginePlayerAccountCurrencyLabelRepresentation& representation,
                           const NodeContext& node) {
                            // Gives the representation its own node's text to write the amount
                            // into, so the separate Label stays free for the wording.
                            representation.labelValue = node.Part<engine::Text>();
                        })
                    .Bind(&ButtonPurchase::currencyLabelRepresentation),
            });
    return layout;
}

}  // namespace courtrover
