#pragma once

// The one form a screen's layout takes: a tree of named nodes, declared as a table in the screen's own folder
// (MenuMainLayout.cpp beside MenuMain.cpp) and made into scene objects by LayoutBuilder. A node has its place
// in its parent (anchors, pivot, position, size, in the pixels of the 1920 x 1080 reference screen that the
// canvases scale from), its parts in the order given (a picture, a label, a button, a layout group, a scroll
// view, a mask, any component), its children, and the fields of the screen (or of a component above it) that
// it fills. Bindings name the field itself (&MenuMain::buttonPlay), so the compiler checks that the screen
// has it and that it holds what the node carries; the builder checks the rest and names the node of every
// problem ("MenuMain/ButtonPlay: ...").
//
//     Node("ButtonPlay", At(Anchor::BottomRight, {-60, 60}, {420, 160}))
//         .Picture(art::Accent())
//         .Button(&MenuMain::OnPlayClicked)
//         .Bind(&MenuMain::buttonPlay)
//         .Child(Caption("PLAY", text::Button()))

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace courtrover::layout {

// The size of the screen layouts are made for; canvases scale it to the window.
inline constexpr engine::Vector2 kReferenceScreen{1920, 1080};

// The points of the parent's rect a node can stand at; its pivot is the same point of its own rect.
enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

// A node's rect in its parent.
struct Place {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    // From the anchors to the pivot, x to the right and y up.
    engine::Vector2 position{};
    // The size beyond the anchors' span (the whole size for a node anchored at a point).
    engine::Vector2 size{};
};

// At a point of the parent, the pivot at the same point of the node: an offset from there and a size.
Place At(Anchor anchor, engine::Vector2 offset, engine::Vector2 size);
// Over the whole parent, less the insets (left, bottom, right, top).
Place Fill(engine::Vector4 insets = {});
// Across the whole width of the parent at its top (or bottom), that tall, moved in from the edge.
Place TopBand(float height, float inset = 0);
Place BottomBand(float height, float inset = 0);

enum class Shape { Rectangle, Rounded, Ellipse };

// What a picture shows: the build's art of that name when it has it; otherwise a shape drawn in code in the
// colour (a rectangle, rounded corners of that radius, or the ellipse in the rect; a rim that wide in a
// darker shade of it), with a short label over it when the picture stands for an icon ("II" for pause).
struct Art {
    std::string sprite{};
    Shape shape = Shape::Rounded;
    engine::Color color = engine::Color::White();
    float radius = 18;
    float rim = 0;
    std::string icon{};
    // Whether it takes taps (buttons' pictures and backdrops that block what lies below do).
    bool takesTaps = false;
};

// Where a label's text sits in its rect.
enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

struct TextStyle {
    float size = 36;
    Align align = Align::Centre;
    engine::Color color = engine::Color::White();
    bool wrap = true;
    // The text is a translation key (upper-case English) shown translated.
    bool translate = true;
};

// What a node's steps reach while the tree is built.
class NodeContext {
public:
    NodeContext(engine::SceneObject& object, std::string path, const engine::Transform* treeRoot,
                std::vector<std::string>& problems);

    engine::SceneObject& Object() const { return object_; }
    engine::RectTransform& Rect() const;
    // "MenuLoading/PanelNewUser/ButtonGuest".
    const std::string& Path() const { return path_; }
    void Problem(std::string_view what) const;

    // The nearest T on this node or a node above it in the same tree: the owner of the fields it binds.
    template <class T>
    T* Nearest() const;
    // What the node (or the node at a path below it) carries as a T: the object itself, its transform, or
    // its component.
    template <class T>
    T* Part(std::string_view path = {}) const;
    // The object at a path of child names below this node ("Viewport/Content"), or nothing.
    engine::SceneObject* Find(std::string_view path) const;

private:
    engine::SceneObject& object_;
    std::string path_;
    const engine::Transform* treeRoot_;
    std::vector<std::string>& problems_;
};

class Node;
using Nodes = std::vector<Node>;
using Step = std::function<void(const NodeContext&)>;

class Node {
public:
    explicit Node(std::string name, layout::Place place = layout::Fill());

    const std::string& Name() const { return name_; }
    const Place& GetPlace() const { return place_; }
    const Nodes& Children() const { return children_; }
    bool StartsActive() const { return active_; }
    // The parts, made in order while the tree is built.
    const std::vector<Step>& Parts() const { return parts_; }
    // Bindings and links between parts, made once the whole tree is there and before anything in it wakes.
    const std::vector<Step>& Links() const { return links_; }

    Node& Pivot(engine::Vector2 pivot);
    // Built inactive: a panel or popup part shown later.
    Node& Inactive();
    Node& Child(Node child);
    Node& Children(Nodes children);

    // A picture over the rect.
    Node& Picture(const Art& art);
    // The same picture as an image that can lean sideways (engine::SkewImage).
    Node& SkewPicture(const Art& art);
    // A label; the text is a translation key unless the style says otherwise.
    Node& Text(std::string text, const TextStyle& style = {});
    // A button that presses with the node's picture, with a focus ring that shows while it holds the
    // keyboard or controller focus.
    Node& Button();
    template <class Owner>
    Node& Button(void (Owner::*onClick)());
    template <class Owner>
    Node& OnClick(std::function<void(Owner&)> onClick);
    // The back key (Escape) on this node: it presses the node's button when it has one, then calls back.
    Node& BackKey();
    template <class Owner>
    Node& BackKey(void (Owner::*onBack)());

    // The canvas of a scene's interface: over the whole screen, scaling the 1920 x 1080 reference screen to
    // the window, with the raycaster that finds what a pointer hits.
    Node& ScreenCanvas(int sortingOrder);
    // A canvas of its own (a screen's, or one drawn above its screen); overriding sorts it by the order.
    Node& Canvas(int sortingOrder = 0, bool overrideSorting = false);
    // A canvas group (fades and input of the node and what lies below).
    Node& Group(float alpha = 1);
    // An animator playing the controller of data/animators/<controller>.json.
    Node& Animator(std::string controller);
    // Clips what lies below to the rect.
    Node& Mask();
    // Lays the children out in a row or a column, spacing apart, within the padding (left, bottom, right,
    // top).
    Node& Row(float spacing, engine::Vector4 padding = {});
    Node& Column(float spacing, engine::Vector4 padding = {});
    Node& Grid(engine::Vector2 cell, engine::Vector2 spacing, int columns);
    // Scrolls the child "Content" within this node's rect, which clips it.
    Node& ScrollView(bool horizontal, bool vertical);

    // Any component, set up as it is added.
    template <class C>
    Node& With(std::function<void(C&)> setUp = {});
    // Sets up a component added to this node by an earlier part (the picture's image, the button).
    template <class C>
    Node& Setup(std::function<void(C&)> setUp);
    // Links a component of this node to other parts of the tree once the tree is whole.
    template <class C>
    Node& Wire(std::function<void(C&, const NodeContext&)> link);

    // Fills a field of the nearest owner above (the screen, or a component of a node above) with what this
    // node carries: the object, its rect, or one of its components. A list field gets it appended.
    template <class Owner, class T>
    Node& Bind(engine::Ref<T> Owner::*field);
    template <class Owner, class T>
    Node& Bind(std::vector<engine::Ref<T>> Owner::*field);
    // The same with what the node at a path below this one carries ("Caption").
    template <class Owner, class T>
    Node& Bind(engine::Ref<T> Owner::*field, std::string path);
    // The same for a field the owner keeps in an array: the slot picks the element from the owner
    // (.BindSlot<HUD>([](HUD& hud) -> auto& { return hud.buttons[0]; })).
    template <class Owner, class Slot>
    Node& BindSlot(Slot slot, std::string path = {});

    // A step of the build's own (the builder's parts are made of these).
    Node& AddPart(Step step);
    Node& AddLink(Step step);

private:
    template <class Kind>
    Node& Picture(const Art& art);
    template <class Owner>
    static Owner* OwnerOrProblem(const NodeContext& node);
    template <class Owner, class T>
    static void FillField(const NodeContext& node, engine::Ref<T> Owner::*field, std::string_view path);
    template <class Owner, class T>
    static void FillSlot(const NodeContext& node, engine::Ref<T>& slot, std::string_view path);

    std::string name_;
    layout::Place place_;
    bool active_ = true;
    std::vector<Step> parts_;
    std::vector<Step> links_;
    Nodes children_;
};

// The node of a screen: a canvas of its own, a canvas group, the screen controller's animator and the screen.
template <class Screen>
Node ScreenNode(std::string name);
// The node of a screen made on its own at run time (a download menu), outside the scene's canvas: a root
// canvas that scales the reference screen, drawn in that order among the others.
template <class Screen>
Node RootScreenNode(std::string name, int sortingOrder);
// A label filling its parent.
Node Caption(std::string text, const TextStyle& style = {});
// A label at a place.
Node Label(std::string name, layout::Place place, std::string text = {}, const TextStyle& style = {});
// A button with its picture and caption.
Node ButtonNode(std::string name, layout::Place place, std::string caption, const Art& art,
                const TextStyle& style);

namespace detail {
// Connects a button's click (or a back key's) on the node to a call.
void OnButtonClick(const NodeContext& node, std::function<void()> call);
void OnBackKey(const NodeContext& node, std::function<void()> call);
void AddScreenParts(const NodeContext& node, bool rootCanvas, int sortingOrder);
template <class T>
T* PartOf(engine::SceneObject& object);
}  // namespace detail

// ---- Templates ----

template <class T>
T* NodeContext::Nearest() const {
    for (engine::SceneObject* at = &object_; at;) {
        if (T* found = at->template GetComponent<T>()) return found;
        if (&at->GetTransform() == treeRoot_) break;
        engine::Transform* parent = at->GetTransform().Parent();
        at = parent ? &parent->Owner() : nullptr;
    }
    return nullptr;
}

template <class T>
T* NodeContext::Part(std::string_view path) const {
    engine::SceneObject* object = path.empty() ? &object_ : Find(path);
    return object ? detail::PartOf<T>(*object) : nullptr;
}

template <class T>
T* detail::PartOf(engine::SceneObject& object) {
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
        return &object;
    } else if constexpr (std::is_base_of_v<engine::Transform, T>) {
        return dynamic_cast<T*>(&object.GetTransform());
    } else {
        return object.template GetComponent<T>();
    }
}

template <class Owner>
Owner* Node::OwnerOrProblem(const NodeContext& node) {
    Owner* owner = node.Nearest<Owner>();
    if (!owner) node.Problem("no " + engine::FullTypeName<Owner>() + " on it or above it");
    return owner;
}

template <class Owner, class T>
void Node::FillField(const NodeContext& node, engine::Ref<T> Owner::*field, std::string_view path) {
    if (Owner* owner = OwnerOrProblem<Owner>(node)) FillSlot<Owner>(node, owner->*field, path);
}

template <class Owner, class T>
void Node::FillSlot(const NodeContext& node, engine::Ref<T>& slot, std::string_view path) {
    T* part = node.Part<T>(path);
    const std::string fieldName = engine::FullTypeName<Owner>() + "'s " + engine::FullTypeName<T>();
    if (!part) {
        node.Problem((path.empty() ? std::string("carries no ")
                                   : "has nothing at \"" + std::string(path) + "\" that is a ") +
                     engine::FullTypeName<T>() + " for " + fieldName + " field");
        return;
    }
    if (slot && slot.Get() != part) {
        node.Problem("binds " + fieldName + " field that another node bound already");
        return;
    }
    slot = part;
}

template <class Owner>
Node& Node::Button(void (Owner::*onClick)()) {
    Button();
    return OnClick<Owner>([onClick](Owner& owner) { (owner.*onClick)(); });
}

template <class Owner>
Node& Node::OnClick(std::function<void(Owner&)> onClick) {
    return AddLink([onClick = std::move(onClick)](const NodeContext& node) {
        Owner* owner = OwnerOrProblem<Owner>(node);
        if (!owner) return;
        detail::OnButtonClick(node, [target = engine::Ref<Owner>(owner), onClick] {
            if (target) onClick(*target);
        });
    });
}

template <class Owner>
Node& Node::BackKey(void (Owner::*onBack)()) {
    BackKey();
    return AddLink([onBack](const NodeContext& node) {
        Owner* owner = OwnerOrProblem<Owner>(node);
        if (!owner) return;
        detail::OnBackKey(node, [target = engine::Ref<Owner>(owner), onBack] {
            if (target) (target.Get()->*onBack)();
        });
    });
}

template <class C>
Node& Node::With(std::function<void(C&)> setUp) {
    return AddPart([setUp = std::move(setUp)](const NodeContext& node) {
        C& component = node.Object().template AddComponent<C>();
        if (setUp) setUp(component);
    });
}

template <class C>
Node& Node::Setup(std::function<void(C&)> setUp) {
    return AddPart([setUp = std::move(setUp)](const NodeContext& node) {
        if (C* component = node.Object().template GetComponent<C>()) {
            setUp(*component);
        } else {
            node.Problem("has no " + engine::FullTypeName<C>() + " to set up");
        }
    });
}

template <class C>
Node& Node::Wire(std::function<void(C&, const NodeContext&)> link) {
    return AddLink([link = std::move(link)](const NodeContext& node) {
        C* component = node.Object().template GetComponent<C>();
        if (!component) {
            node.Problem("has no " + engine::FullTypeName<C>() + " to link");
            return;
        }
        link(*component, node);
    });
}

template <class Owner, class T>
Node& Node::Bind(engine::Ref<T> Owner::*field) {
    return AddLink([field](const NodeContext& node) { FillField(node, field, {}); });
}

template <class Owner, class T>
Node& Node::Bind(engine::Ref<T> Owner::*field, std::string path) {
    return AddLink(
        [field, path = std::move(path)](const NodeContext& node) { FillField(node, field, path); });
}

template <class Owner, class Slot>
Node& Node::BindSlot(Slot slot, std::string path) {
    return AddLink([slot = std::move(slot), path = std::move(path)](const NodeContext& node) {
        if (Owner* owner = OwnerOrProblem<Owner>(node)) FillSlot<Owner>(node, slot(*owner), path);
    });
}

template <class Owner, class T>
Node& Node::Bind(std::vector<engine::Ref<T>> Owner::*field) {
    return AddLink([field](const NodeContext& node) {
        Owner* owner = OwnerOrProblem<Owner>(node);
        if (!owner) return;
        if (T* part = node.Part<T>()) {
            (owner->*field).emplace_back(part);
        } else {
            node.Problem("carries no " + engine::FullTypeName<T>() + " for a list of " +
                         engine::FullTypeName<Owner>());
        }
    });
}

template <class Screen>
Node ScreenNode(std::string name) {
    Node node(std::move(name), Fill());
    node.AddPart([](const NodeContext& context) {
        detail::AddScreenParts(context, false, 0);
        context.Object().template AddComponent<Screen>();
    });
    return node;
}

template <class Screen>
Node RootScreenNode(std::string name, int sortingOrder) {
    Node node(std::move(name), Fill());
    node.AddPart([sortingOrder](const NodeContext& context) {
        detail::AddScreenParts(context, true, sortingOrder);
        context.Object().template AddComponent<Screen>();
    });
    return node;
}

}  // namespace courtrover::layout
