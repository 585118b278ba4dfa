/*
 * Describes interface trees as Node values and supplies the steps that give their objects
 * components. The chained Node calls mostly build nothing at once: they record a place, children
 * and two lists of steps, parts that add components and links that connect a node with others.
 * Each step later receives a NodeContext with the object it works on, and reports a fault through
 * Problem into a shared list instead of stopping. Steps may rely on components added by earlier
 * ones, so the order of the calls on a node matters.
 */
#include "ui/Layout.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SkewImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/GameEngineLocalization.h"
#include "ui/FocusHighlight.h"
#include "ui/GameEngineKeys.h"
#include "ui/LayoutStyle.h"
#include "ui/PlaceholderArt.h"

namespace courtrover::layout {

namespace {

// The animator controller AddScreenParts gives to a screen.
constexpr const char* kScreenController = "screen";
// How far the focus ring stands out of its button, and how wide it is.
constexpr float kFocusRingMargin = 10;
constexpr float kFocusRingWidth = 6;

// The anchor as a fraction of the parent's rect, with x running right and y running up, so the top
// left is (0, 1).
engine::Vector2 PointOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::TopLeft:
            return {0, 1};
        case Anchor::Top:
            return {0.5f, 1};
        case Anchor::TopRight:
            return {1, 1};
        case Anchor::Left:
            return {0, 0.5f};
        case Anchor::Centre:
            return {0.5f, 0.5f};
        case Anchor::Right:
            return {1, 0.5f};
        case Anchor::BottomLeft:
            return {0, 0};
        case Anchor::Bottom:
            return {0.5f, 0};
        case Anchor::BottomRight:
            return {1, 0};
    }
    // Reached only by a value outside the enumeration, which is treated as the centre.
    return {0.5f, 0.5f};
}

engine::HorizontalAlignmentOptions HorizontalOf(Align align) {
    switch (align) {
        case Align::TopLeft:
        case Align::Left:
        case Align::BottomLeft:
            return engine::HorizontalAlignmentOptions::Left;
        case Align::TopRight:
        case Align::Right:
        case Align::BottomRight:
            return engine::HorizontalAlignmentOptions::Right;
        // Top, Centre and Bottom name no side, so they are centred across.
        default:
            return engine::HorizontalAlignmentOptions::Center;
    }
}

engine::VerticalAlignmentOptions VerticalOf(Align align) {
    switch (align) {
        case Align::TopLeft:
        case Align::Top:
        case Align::TopRight:
            return engine::VerticalAlignmentOptions::Top;
        case Align::BottomLeft:
        case Align::Bottom:
        case Align::BottomRight:
            return engine::VerticalAlignmentOptions::Bottom;
        // Left, Centre and Right name no height, so they are centred vertically.
        default:
            return engine::VerticalAlignmentOptions::Middle;
    }
}

engine::RectOffset OffsetOf(engine::Vector4 padding) {
    // The vector is ordered left, bottom, right, top, as in Fill. Fractions are cut off towards
    // zero, so 7.9 becomes 7.
    const auto whole = [](float value) { return static_cast<int>(value); };
    return {.left = whole(padding.x),
            .right = whole(padding.z),
            .top = whole(padding.w),
            .bottom = whole(padding.y)};
}

// The shape's sprite and how the image draws it.
void ShowShape(engine::Image& image, const Art& art) {
    // An ellipse is stretched as a whole, so its image is simple; the other shapes are sliced,
    // which keeps their corners from being distorted by the size of the node.
    if (art.shape == Shape::Ellipse) {
        image.SetSprite(PlaceholderArt::Ellipse(art.rim));
        image.SetType(engine::Image::Type::Simple);
        return;
    }
    // A plain rectangle ignores the radius in the art, whatever it holds.
    const float radius = art.shape == Shape::Rectangle ? 0 : art.radius;
    image.SetSprite(PlaceholderArt::Rounded(radius, art.rim));
    // Slicing needs a sprite, so an image left without one is drawn simple.
    image.SetType(image.GetSprite() ? engine::Image::Type::Sliced : engine::Image::Type::Simple);
}

// Shared by Node::ScreenCanvas and by AddScreenParts for a root screen, so both scale against the
// same reference screen.
void AddScreenCanvas(engine::SceneObject& object, int sortingOrder) {
    object.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    auto& scaler = object.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(kReferenceScreen);
    // The whole reference screen stays in view in a window of any shape; the canvas grows the other way.
    scaler.SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    object.AddComponent<engine::GraphicRaycaster>();
}

// A child object filling the node less the insets, made while the node's parts are.
engine::RectTransform& Overlay(engine::SceneObject& parent, std::string name, float inset) {
    engine::RectTransform& rect = *engine::SceneObject::CreateWithRect(std::move(name)).GetRectTransform();
    // Passing false keeps the local placement instead of the world one, so the rect is laid out in
    // the parent's space from the start.
    rect.SetParent(&parent.GetTransform(), false);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // A positive inset shrinks the child inside the parent; a negative one, as the focus ring
    // uses, makes it stand out on all sides.
    rect.SetOffsetMin({inset, inset});
    rect.SetOffsetMax({-inset, -inset});
    return rect;
}

}  // namespace

// Anchors and pivot share one point, so the offset runs from the parent's corner or edge to the
// same corner or edge of the node. At(TopRight, {-20, -30}, {100, 50}) puts the node's top right
// corner 20 left of and 30 below the parent's.
Place At(Anchor anchor, engine::Vector2 offset, engine::Vector2 size) {
    const engine::Vector2 point = PointOf(anchor);
    return {.anchorMin = point, .anchorMax = point, .pivot = point, .position = offset, .size = size};
}

// Insets of (10, 20, 30, 40) give position (-10, -10) and size (-40, -60): the left edge lands at
// -10 + 20 = 10 and the right edge at -10 - 20 = -30 from the parent's.
Place Fill(engine::Vector4 insets) {
    // Offsets of (left, bottom) and -(right, top): as a size and a position about the middle pivot.
    return {.anchorMin = {0, 0},
            .anchorMax = {1, 1},
            .pivot = {0.5f, 0.5f},
            .position = {(insets.x - insets.z) * 0.5f, (insets.y - insets.w) * 0.5f},
            .size = {-(insets.x + insets.z), -(insets.y + insets.w)}};
}

// The anchors span the full width, so a width of 0 means as wide as the parent. The pivot is on
// the top edge, and the negated inset moves the band down from it.
Place TopBand(float height, float inset) {
    return {.anchorMin = {0, 1},
            .anchorMax = {1, 1},
            .pivot = {0.5f, 1},
            .position = {0, -inset},
            .size = {0, height}};
}

// Mirrors TopBand: the pivot is on the bottom edge, so a positive inset moves the band up.
Place BottomBand(float height, float inset) {
    return {.anchorMin = {0, 0},
            .anchorMax = {1, 0},
            .pivot = {0.5f, 0},
            .position = {0, inset},
            .size = {0, height}};
}

// ---- What the builder hands to the steps ----

NodeContext::NodeContext(engine::SceneObject& object, std::string path, const engine::Transform* treeRoot,
                         std::vector<std::string>& problems)
    : object_(object), path_(std::move(path)), treeRoot_(treeRoot), problems_(problems) {}

// Dereferenced without a check, so the object must have been made with a rect transform.
engine::RectTransform& NodeContext::Rect() const {
    return *object_.GetRectTransform();
}

// The path in front tells which node of the tree is meant, since all nodes write to one list.
void NodeContext::Problem(std::string_view what) const {
    problems_.push_back(path_ + ": " + std::string(what));
}

// Follows the path one child name per slash. "Panel/Title" looks for Panel among the children,
// then for Title among Panel's. An empty path gives the node itself, and a name not found ends the
// walk with null.
engine::SceneObject* NodeContext::Find(std::string_view path) const {
    const engine::Transform* at = &object_.GetTransform();
    while (at && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const engine::Transform* next = nullptr;
        // Stops at the first match, so among siblings of the same name only the first can be
        // reached.
        for (int i = 0; i < at->ChildCount() && !next; ++i) {
            if (at->GetChild(i)->Owner().Name() == name) next = at->GetChild(i);
        }
        at = next;
        // Without a slash the name was the whole rest, so the path is emptied to end the loop.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at ? &at->Owner() : nullptr;
}

// ---- Nodes ----

Node::Node(std::string name, layout::Place place) : name_(std::move(name)), place_(place) {}

// Changes the pivot alone. The position then applies to the new pivot: a node made with
// At(TopLeft, ...) and given the pivot (0.5, 0.5) has its middle, not its corner, at the offset.
Node& Node::Pivot(engine::Vector2 pivot) {
    place_.pivot = pivot;
    return *this;
}

Node& Node::Inactive() {
    active_ = false;
    return *this;
}

// The child is taken by value and moved in, so it must be complete here; later changes to the
// caller's own node do not reach the tree.
Node& Node::Child(Node child) {
    children_.push_back(std::move(child));
    return *this;
}

Node& Node::Children(Nodes children) {
    for (Node& child : children)
        children_.push_back(std::move(child));
    return *this;
}

// For steps that add components to the node's own object. Work that depends on other nodes of the
// tree belongs in AddLink.
Node& Node::AddPart(Step step) {
    parts_.push_back(std::move(step));
    return *this;
}

Node& Node::AddLink(Step step) {
    links_.push_back(std::move(step));
    return *this;
}

Node& Node::Picture(const Art& art) {
    return Picture<engine::Image>(art);
}

Node& Node::SkewPicture(const Art& art) {
    return Picture<engine::SkewImage>(art);
}

// The sprite is looked up now, while the node is described, and the step keeps a share of it. A
// name that is unknown to both lookups leaves the icon empty, and the node then shows the art's
// shape instead.
template <class Kind>
Node& Node::Picture(const Art& art) {
    // A white icon the art's colour tints, else one of the pictures drawn in their own colours.
    std::shared_ptr<engine::Sprite> icon = art.sprite.empty() ? nullptr : PlaceholderArt::Icon(art.sprite);
    if (!icon && !art.sprite.empty()) icon = PlaceholderArt::Picture(art.sprite);
    AddPart([art, icon](const NodeContext& node) {
        auto& image = node.Object().AddComponent<Kind>();
        if (icon) {
            image.SetSprite(icon);
            // An icon keeps its proportions inside the node, while a shape fills it.
            image.SetPreserveAspect(true);
        } else {
            ShowShape(image, art);
        }
        image.SetColor(art.color);
        image.SetRaycastTarget(art.takesTaps);
    });
    // A short label stands for an icon the build does not draw.
    if (!icon && !art.icon.empty()) {
        // Taken from the place as it was given: a side of 100 yields size 50 for up to 3
        // characters and 25 for 6. A stretched place such as Fill({10, 10, 10, 10}) has a size of
        // -20, which is no real side, so the label falls back to 32.
        const float side = std::min(place_.size.x, place_.size.y);
        // Half the side for a short label; a longer one shrinks to stay inside its disc.
        const float fitting = side * 1.5f / static_cast<float>(std::max<size_t>(art.icon.size(), 3));
        // Added at the time of this call, so the label comes before children that are added to the
        // node afterwards.
        Child(Node("Icon", Fill())
                  .Text(art.icon, {.size = side > 0 ? std::min(side * 0.5f, fitting) : 32,
                                   .color = palette::kNight,
                                   .wrap = false,
                                   .translate = false}));
    }
    return *this;
}

Node& Node::Text(std::string text, const TextStyle& style) {
    return AddPart([text = std::move(text), style](const NodeContext& node) {
        auto& label = node.Object().AddComponent<engine::Text>();
        // Translated when the step runs, not when the node is described. An empty text is never
        // looked up.
        label.SetText(style.translate && !text.empty() ? GameEngineLocalization::Translate(text) : text);
        label.SetFontSize(style.size);
        label.SetHorizontalAlignment(HorizontalOf(style.align));
        label.SetVerticalAlignment(VerticalOf(style.align));
        label.SetColor(style.color);
        label.SetWordWrapping(style.wrap);
        // A label shows; it takes no taps from what lies under it.
        label.SetRaycastTarget(false);
    });
}

Node& Node::Button() {
    return AddPart([](const NodeContext& node) {
        // A button node made by ButtonNode and given its call later is still one button.
        if (node.Object().GetComponent<engine::Button>()) return;
        auto& button = node.Object().AddComponent<engine::Button>();
        // Finds a graphic only if one was added before, so Picture or Text has to be called ahead
        // of Button for the button to have a target.
        if (auto* graphic = node.Object().GetComponent<engine::Graphic>()) button.SetTargetGraphic(graphic);
        // The ring that shows where the keyboard's or controller's focus is.
        engine::RectTransform& ring =
            Overlay(node.Object(), FocusHighlight::kFocusChildName, -kFocusRingMargin);
        // The negative margin makes the ring of a 200 x 80 button 220 x 100.
        auto& image = ring.Owner().AddComponent<engine::Image>();
        image.SetSprite(PlaceholderArt::Ring(28, kFocusRingWidth));
        image.SetType(engine::Image::Type::Sliced);
        image.SetColor(palette::kGold);
        image.SetRaycastTarget(false);
        // Hidden at first, so that a button without focus shows no ring.
        ring.Owner().SetActive(false);
        node.Object().AddComponent<FocusHighlight>();
    });
}

Node& Node::BackKey() {
    // Adds the component OnBackKey looks for; without it that call records a problem.
    return AddPart([](const NodeContext& node) { node.Object().AddComponent<GameEngineBackKey>(); });
}

Node& Node::ScreenCanvas(int sortingOrder) {
    return AddPart([sortingOrder](const NodeContext& node) { AddScreenCanvas(node.Object(), sortingOrder); });
}

Node& Node::Canvas(int sortingOrder, bool overrideSorting) {
    // Adds the canvas alone: unlike ScreenCanvas it brings neither a scaler nor a raycaster.
    return AddPart([sortingOrder, overrideSorting](const NodeContext& node) {
        auto& canvas = node.Object().AddComponent<engine::Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        canvas.SetOverrideSorting(overrideSorting);
    });
}

Node& Node::Group(float alpha) {
    return AddPart([alpha](const NodeContext& node) {
        node.Object().AddComponent<engine::CanvasGroup>().SetAlpha(alpha);
    });
}

Node& Node::Animator(std::string controller) {
    return AddPart([controller = std::move(controller)](const NodeContext& node) {
        node.Object().AddComponent<engine::Animator>().SetController(controller);
    });
}

Node& Node::Mask() {
    // Clips what lies under the node to the node's rectangle.
    return AddPart([](const NodeContext& node) { node.Object().AddComponent<engine::RectMask2D>(); });
}

Node& Node::Row(float spacing, engine::Vector4 padding) {
    return AddPart([spacing, padding](const NodeContext& node) {
        auto& row = node.Object().AddComponent<engine::HorizontalLayoutGroup>();
        row.SetSpacing(spacing);
        row.SetPadding(OffsetOf(padding));
        row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
        // Spare room stays empty around the centred children instead of being shared out among
        // them.
        row.SetChildForceExpandWidth(false);
        row.SetChildForceExpandHeight(false);
        // The children keep the sizes their places give them.
        row.SetChildControlWidth(false);
        row.SetChildControlHeight(false);
    });
}

Node& Node::Column(float spacing, engine::Vector4 padding) {
    return AddPart([spacing, padding](const NodeContext& node) {
        auto& column = node.Object().AddComponent<engine::VerticalLayoutGroup>();
        column.SetSpacing(spacing);
        column.SetPadding(OffsetOf(padding));
        // A column fills from the top, centred across, whereas a row is centred both ways.
        column.SetChildAlignment(engine::TextAnchor::UpperCenter);
        column.SetChildForceExpandWidth(false);
        column.SetChildForceExpandHeight(false);
        // The children keep the sizes their places give them.
        column.SetChildControlWidth(false);
        column.SetChildControlHeight(false);
    });
}

Node& Node::Grid(engine::Vector2 cell, engine::Vector2 spacing, int columns) {
    return AddPart([cell, spacing, columns](const NodeContext& node) {
        auto& grid = node.Object().AddComponent<engine::GridLayoutGroup>();
        grid.SetCellSize(cell);
        grid.SetSpacing(spacing);
        // The columns are fixed and the rows follow from the number of children: 7 children in 3
        // columns take 3 rows.
        grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        grid.SetConstraintCount(columns);
    });
}

Node& Node::ScrollView(bool horizontal, bool vertical) {
    AddPart([horizontal, vertical](const NodeContext& node) {
        node.Object().AddComponent<engine::RectMask2D>();
        auto& scroll = node.Object().AddComponent<engine::ScrollRect>();
        scroll.horizontal = horizontal;
        scroll.vertical = vertical;
    });
    // The content is a child named in the tree, so it is connected in a link. The scroll component
    // needs no check, since the part above has added it.
    return AddLink([](const NodeContext& node) {
        auto* scroll = node.Object().GetComponent<engine::ScrollRect>();
        auto* content = node.Part<engine::RectTransform>("Content");
        // The node stays in place but its scroll component gets neither viewport nor content.
        if (!content) {
            node.Problem("scrolls no child \"Content\"");
            return;
        }
        // The node is its own viewport: it also carries the mask, so the content is clipped to the
        // same rect it scrolls in.
        scroll->SetViewport(&node.Rect());
        scroll->SetContent(content);
    });
}

// ---- Common nodes ----

Node Caption(std::string text, const TextStyle& style) {
    // The fixed name lets a step reach a button's caption as "Caption" from the button's node.
    return Node("Caption", Fill()).Text(std::move(text), style);
}

Node Label(std::string name, layout::Place place, std::string text, const TextStyle& style) {
    return Node(std::move(name), place).Text(std::move(text), style);
}

Node ButtonNode(std::string name, layout::Place place, std::string caption, const Art& art,
                const TextStyle& style) {
    // The picture goes before the button, because the button's step takes the graphic already on
    // the object as its target.
    return Node(std::move(name), place).Picture(art).Button().Child(Caption(std::move(caption), style));
}

namespace detail {

// Needs the button to be on the object already. Without one the problem is recorded and the call
// is dropped.
void OnButtonClick(const NodeContext& node, std::function<void()> call) {
    auto* button = node.Object().GetComponent<engine::Button>();
    if (!button) {
        node.Problem("has no button to call back from");
        return;
    }
    button->onClick.Subscribe(*button, std::move(call));
}

// Works as OnButtonClick does, for the component that Node::BackKey adds.
void OnBackKey(const NodeContext& node, std::function<void()> call) {
    auto* key = node.Object().GetComponent<GameEngineBackKey>();
    if (!key) {
        node.Problem("has no back key to call back from");
        return;
    }
    key->onKeyDown.Subscribe(*key, std::move(call));
}

// Gives a screen its canvas, group and animator. A root screen gets a scaled canvas of its own
// with the sorting order passed in; for a nested one that argument is not used.
void AddScreenParts(const NodeContext& node, bool rootCanvas, int sortingOrder) {
    if (rootCanvas) {
        AddScreenCanvas(node.Object(), sortingOrder);
    } else {
        // A screen is drawn in its own sorting order, which the menu manager raises over the screen it
        // covers, not in its place among the scene canvas's children.
        node.Object().AddComponent<engine::Canvas>().SetOverrideSorting(true);
    }
    // Added in both cases, so code that handles screens finds a group and an animator on root and
    // nested ones alike.
    node.Object().AddComponent<engine::CanvasGroup>();
    node.Object().AddComponent<engine::Animator>().SetController(kScreenController);
}

}  // namespace detail

}  // namespace courtrover::layout
