/*
 * Maps a component name and a property name to functions that find the component on an object and
 * read or write one float of it. A fixed table built at compile time covers the engine's own
 * classes, and AnimatedValues adds further entries; each lookup and listing here goes through the
 * fixed table first. Callers find an entry by name, use it to get the component, then read or
 * write through that same entry.
 */
#include "engine/anim/AnimatedProperty.h"

#include "engine/anim/AnimatedValues.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/SameBits.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// Each finder has the same signature whatever T is, so its address can be stored in a table entry.
// The two transforms have their own versions because an object hands them out through dedicated
// accessors.
template <class T>
Component* FindOn(SceneObject& object) {
    return object.GetComponent<T>();
}
template <>
Component* FindOn<Transform>(SceneObject& object) {
    return &object.GetTransform();
}
template <>
Component* FindOn<RectTransform>(SceneObject& object) {
    return object.GetRectTransform();
}

// A float of T, read by Get and written by Set.
template <class T, auto Get, auto Set>
constexpr AnimatedProperty Value(std::string_view component, std::string_view property) {
    // The accessors are template arguments and the lambdas capture nothing, which lets the entry
    // be a compile-time constant. The casts are unchecked: the target must be a component that
    // this entry's own finder returned, or at least a T.
    return {component, property, &FindOn<T>,
            [](const Component& target) -> float { return (static_cast<const T&>(target).*Get)(); },
            [](Component& target, float value) {
                T& typed = static_cast<T&>(target);
                // An unchanged value is not written, so a curve that holds steady does not run the
                // setter every time it is applied.
                if (!SameBits((typed.*Get)(), value)) (typed.*Set)(value);
            }};
}

// One float member of a value of T (a colour, a vector), read by Get and written back whole by Set.
template <class T, auto Get, auto Set, auto Member>
constexpr AnimatedProperty Part(std::string_view component, std::string_view property) {
    return {component, property, &FindOn<T>,
            [](const Component& target) -> float { return (static_cast<const T&>(target).*Get)().*Member; },
            [](Component& target, float value) {
                // The getter's result is copied, one member is replaced and the whole is set
                // again, so the other members keep their current values. Writing 0.5 to color.a of
                // a colour (1, 1, 1, 1) sets (1, 1, 1, 0.5). Curves on several members can be
                // applied one after another, since each write starts from the result of the one
                // before.
                T& typed = static_cast<T&>(target);
                auto whole = (typed.*Get)();
                if (SameBits(whole.*Member, value)) return;
                whole.*Member = value;
                (typed.*Set)(whole);
            }};
}

// Every property curves may set, one a line; built at compile time, so that it is there for any caller.
constexpr AnimatedProperty kProperties[] = {
    Value<CanvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha>("CanvasGroup", "alpha"),
    Part<Graphic, &Graphic::GetColor, &Graphic::SetColor, &Color::r>("Graphic", "color.r"),
    Part<Graphic, &Graphic::GetColor, &Graphic::SetColor, &Color::g>("Graphic", "color.g"),
    Part<Graphic, &Graphic::GetColor, &Graphic::SetColor, &Color::b>("Graphic", "color.b"),
    Part<Graphic, &Graphic::GetColor, &Graphic::SetColor, &Color::a>("Graphic", "color.a"),
    Part<Transform, &Transform::LocalScale, &Transform::SetLocalScale, &Vector3::x>("Transform",
                                                                                    "localScale.x"),
    Part<Transform, &Transform::LocalScale, &Transform::SetLocalScale, &Vector3::y>("Transform",
                                                                                    "localScale.y"),
    Part<Transform, &Transform::LocalScale, &Transform::SetLocalScale, &Vector3::z>("Transform",
                                                                                    "localScale.z"),
    Part<Transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::x>("Transform",
                                                                                          "localPosition.x"),
    Part<Transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::y>("Transform",
                                                                                          "localPosition.y"),
    Part<Transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::z>("Transform",
                                                                                          "localPosition.z"),
    Part<RectTransform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, &Vector2::x>(
        "RectTransform", "anchoredPosition.x"),
    Part<RectTransform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, &Vector2::y>(
        "RectTransform", "anchoredPosition.y"),
};

// The separator goes in front of every name but the first, so the list never ends in a comma.
void AddName(std::string& list, std::string_view name) {
    if (!list.empty()) list += ", ";
    list += name;
}

}  // namespace

// The property may contain dots itself, as in "Transform.localScale.x". The views are turned into
// strings first because the result has to own its text.
std::string AnimatedProperty::Name() const {
    return std::string(component) + "." + std::string(property);
}

// Both names must match exactly, including case. The fixed table wins if a pair exists in both
// places, and a pointer into it stays valid for the whole run.
const AnimatedProperty* AnimatedProperty::Find(std::string_view component, std::string_view property) {
    for (const AnimatedProperty& known : kProperties) {
        if (known.component == component && known.property == property) return &known;
    }
    return AnimatedValues::Find(component, property);
}

// True as soon as one property of the component is known in either place, which lets a caller tell
// an unknown component from an unknown property of a known one.
bool AnimatedProperty::KnowsComponent(std::string_view component) {
    for (const AnimatedProperty& known : kProperties) {
        if (known.component == component) return true;
    }
    for (const AnimatedProperty& known : AnimatedValues::All()) {
        if (known.component == component) return true;
    }
    return false;
}

std::string AnimatedProperty::ComponentNames() {
    // The table keeps each class's properties together.
    std::string names;
    // Comparing with the previous entry is enough to list a class once in the fixed table, but
    // only while its entries stay adjacent. As it stands, that loop gives "CanvasGroup, Graphic,
    // Transform, RectTransform".
    std::string_view last;
    for (const AnimatedProperty& known : kProperties) {
        if (known.component != last) AddName(names, known.component);
        last = known.component;
    }
    for (const AnimatedProperty& known : AnimatedValues::All()) {
        if (known.component != last && names.find(known.component) == std::string::npos)
            AddName(names, known.component);
        last = known.component;
    }
    return names;
}

// Keeps table order, so "Graphic" starts with "color.r, color.g, color.b, color.a". A component
// known in neither place gives an empty string.
std::string AnimatedProperty::PropertyNames(std::string_view component) {
    std::string names;
    for (const AnimatedProperty& known : kProperties) {
        if (known.component == component) AddName(names, known.property);
    }
    for (const AnimatedProperty& known : AnimatedValues::All()) {
        if (known.component == component) AddName(names, known.property);
    }
    return names;
}

}  // namespace engine
