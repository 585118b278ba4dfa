#pragma once

#include <string>
#include <string_view>

namespace engine {

class Component;
class SceneObject;

// A float value of a component that an animator state's curves may set, named as controller files name it:
// the component class ("CanvasGroup", "Graphic" for any image or text, "Transform", "RectTransform") and the
// value ("alpha", "color.a", "localScale.x", "anchoredPosition.y"). The properties are one table in
// AnimatedProperty.cpp; a new one is one line there.
struct AnimatedProperty {
    std::string_view component;
    std::string_view property;
    // The component of that class on the object, or nothing.
    Component* (*find)(SceneObject& object);
    float (*get)(const Component& component);
    // Leaves the component alone when it already holds the value bit for bit, so that a held value marks
    // nothing as changed.
    void (*set)(Component& component, float value);

    // "CanvasGroup.alpha", for messages.
    std::string Name() const;

    // The property by its names, or nothing.
    static const AnimatedProperty* Find(std::string_view component, std::string_view property);
    // Whether some property belongs to a component class of that name.
    static bool KnowsComponent(std::string_view component);
    // The names of the component classes, or of one class's properties, for messages: "alpha, color.r".
    static std::string ComponentNames();
    static std::string PropertyNames(std::string_view component);
};

}  // namespace engine
