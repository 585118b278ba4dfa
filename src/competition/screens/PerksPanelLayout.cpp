// The pass's perks panel: a column its lines are made into, one copy of the line template per perk.

#include <string>
#include <utility>

#include "competition/screens/PerksPanel.h"
#include "engine/core/Template.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

using namespace layout;

namespace {

constexpr float kLineWidth = 1000;
// Also sets the text size: 64 * 0.6 gives 38.4.
constexpr float kLineHeight = 64;

}  // namespace

const Node& PerkDescription::Layout() {
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const Node layout =
        Node("PerkDescription", At(Anchor::Top, {}, {kLineWidth, kLineHeight}))
            .With<PerkDescription>()
            .Child(Label("Text", Fill(), {}, text::Value(kLineHeight * 0.6f, Align::Left))
                       .Bind(&PerkDescription::textField));
    return layout;
}

void PerkDescription::RegisterTemplate() {
    LayoutBuilder::RegisterTemplate(kTemplateName, &PerkDescription::Layout);
}

Node PerksPanel::Layout(std::string name, const Place& place) {
    return Node(std::move(name), place)
        .With<PerksPanel>([](PerksPanel& panel) {
            // Registered by the first panel laid out and found by later ones. This has to come
            // before the lookup below, which gives the panel the template that BuildPerks cannot
            // do without.
            if (!engine::Templates::Find(PerkDescription::kTemplateName)) PerkDescription::RegisterTemplate();
            panel.perkDescriptionTemplate = engine::Templates::Find(PerkDescription::kTemplateName);
        })
        .Column(0)
        .Wire<PerksPanel>([](PerksPanel& panel, const NodeContext& node) {
            // The panel's own node is the container, so the lines become its direct children and
            // the column stacks them without gaps.
            panel.perkContainer = &node.Object().GetTransform();
        });
}

}  // namespace courtrover
