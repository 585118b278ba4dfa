// The team's edit: a framed popup over a shade with the title, the name and short-name inputs on the left,
// the scrolling country list on the right, and the back and apply buttons along the bottom.

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "goals/screens/PopupTeamEdit.h"
#include "main_screens/NodeCountrySelect.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

// Across, the margins of 60, the 700 of the inputs and the 640 of the list add up to 1460 of the
// 1500, leaving 40 between the columns. Widening either one uses up that gap.
constexpr engine::Vector2 kFrame{1500, 860};
// Size of one country row. Its width is also the width of the scroll view, so the two stay equal;
// at 72 high, the 520 of the view shows about seven rows.
constexpr engine::Vector2 kCountry{640, 72};

// Builds a caption with an input box below it. The member pointer says which field of the popup
// receives the input, so one function serves both names. The typed text is neither translated nor
// wrapped: a name that happens to match a translation key must stay as typed.
Node Input(std::string name, std::string caption, float y,
           engine::Ref<engine::InputField> PopupTeamEdit::*field) {
    // The row's name is made from a copy before the string is moved into the input's own node
    // further down.
    return Node(name + "Row", At(Anchor::TopLeft, {60, y}, {700, 170}))
        .Children({
            Label("Caption", At(Anchor::TopLeft, {0, 0}, {700, 50}), std::move(caption),
                  text::Small(Align::Left)),
            Node(std::move(name), At(Anchor::TopLeft, {0, -60}, {700, 96}))
                .Picture({.color = palette::kPanelLight, .radius = 16, .rim = 3, .takesTaps = true})
                .With<engine::InputField>()
                .Wire<engine::InputField>([](engine::InputField& input, const NodeContext& node) {
                    // The text part is looked up by name, so this string must match the "Text"
                    // label added below. The popup later reaches the same component through the
                    // input to turn rich text off.
                    input.SetTextComponent(node.Part<engine::Text>("Text"));
                })
                .Bind(field)
                .Child(Label("Text", Fill({24, 0, 24, 0}), {},
                             {.size = 40,
                              .align = Align::Left,
                              .color = palette::kInk,
                              .wrap = false,
                              .translate = false})),
        });
}

// Describes one row of the country list; the popup makes a copy for each country and fills in the
// flag and name. The row's own picture is fully transparent but takes taps, so the whole row can
// be pressed and not just its visible parts. The country name is shown untranslated.
const Node& CountryLayout() {
    static const Node entry =
        Node(PopupTeamEdit::kCountryNodeTemplate, At(Anchor::Centre, {}, kCountry))
            .Picture({.color = {1, 1, 1, 0}, .takesTaps = true})
            .Button()
            .With<NodeCountrySelect>()
            .Wire<NodeCountrySelect>([](NodeCountrySelect& node, const NodeContext& context) {
                node.rectTransform = &context.Rect();
                // Found on the row's own object, where the Button call above puts it. The popup
                // subscribes to this button's click to select the country.
                node.button = context.Object().GetComponent<engine::Button>();
            })
            .Children({
                Node("ImageBackground", Fill())
                    .Picture({.color = {1, 1, 1, 0.06f}, .radius = 0})
                    .Bind(&NodeCountrySelect::imageBackground),
                Node("ImageSelectionHighLight", Fill())
                    .Picture({.color = {0.96f, 0.47f, 0.10f, 0.45f}, .radius = 8})
                    .Bind(&NodeCountrySelect::imageSelectionHighLight),
                Node("ImageFlag", At(Anchor::Left, {16, 0}, {72, 48}))
                    .Picture({.shape = Shape::Rectangle, .color = palette::kInkDim, .radius = 0})
                    .Bind(&NodeCountrySelect::imageFlag),
                Label("LabelCountryName", At(Anchor::Left, {110, 0}, {440, 60}), {},
                      {.size = 32,
                       .align = Align::Left,
                       .color = palette::kInk,
                       .wrap = false,
                       .translate = false})
                    .Bind(&NodeCountrySelect::labelCountryName),
                Node("ImageCheckMark", At(Anchor::Right, {-16, 0}, {44, 44}))
                    .Picture({.shape = Shape::Ellipse, .color = palette::kGreen, .radius = 0})
                    .Bind(&NodeCountrySelect::imageCheckMark),
            });
    return entry;
}

}  // namespace

// Has to run before the popup opens: building the list looks the template up by this same name and
// leaves the list empty if it is not found. The function is passed, not its result, so registering
// does not itself build the description.
void PopupTeamEdit::RegisterTemplates() {
    LayoutBuilder::RegisterTemplate(kCountryNodeTemplate, &CountryLayout);
}

// The tree is built on the first call and kept for later ones.
const layout::Node& PopupTeamEdit::Layout() {
    static const Node layout =
        ScreenNode<PopupTeamEdit>("PopupTeamEdit")
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                Node("Frame", At(Anchor::Centre, {}, kFrame))
                    .Picture(art::Panel())
                    .Children({
                        Label("LabelTitle", At(Anchor::Top, {0, -30}, {1100, 90}), "EDIT TEAM",
                              text::Title()),
                        Input("InputTeamName", "TEAM NAME", -160, &PopupTeamEdit::_inputTeamName),
                        Input("InputTeamNameShort", "SHORT NAME", -360, &PopupTeamEdit::_inputTeamNameShort),
                        Node("ScrollCountries", At(Anchor::TopRight, {-60, -160}, {kCountry.x, 520}))
                            .Picture({.color = palette::kPanelLight, .radius = 12})
                            .ScrollView(false, true)
                            .Bind(&PopupTeamEdit::_scrollRectCountries)
                            .Child(
                                Node("Content",
                                     {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}})
                                    .Column(0)
                                    .With<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fitter) {
                                        // The content is stretched across the view and pinned to
                                        // its top, and its height follows its rows, which is what
                                        // gives the view something to scroll: ten rows of 72 come
                                        // to 720 against the 520 that are visible.
                                        fitter.SetVerticalFit(
                                            engine::ContentSizeFitter::FitMode::PreferredSize);
                                    })),
                        ButtonNode("ButtonBack", At(Anchor::BottomLeft, {60, 40}, {300, 100}), "BACK",
                                   art::Plain(), text::Button())
                            .Button(&PopupTeamEdit::OnBackClicked)
                            .BackKey(),
                        ButtonNode("ButtonApply", At(Anchor::BottomRight, {-60, 40}, {300, 100}), "APPLY",
                                   art::Accent(), text::Button())
                            .Button(&PopupTeamEdit::OnApplyClicked)
                            .Bind(&PopupTeamEdit::_buttonApply),
                    }),
            });
    // The bindings and click handlers are pointers to members, not to one popup, so the shared
    // tree holds no state of an open screen. Returning a reference is sound because the tree is
    // static.
    return layout;
}

}  // namespace courtrover
