#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
}

// Makes scene objects from layouts, as a copy of a prefab is made: the whole tree first, every part in
// place and every field bound, and only then does anything in it wake. Each problem (a field bound twice, a
// part a binding needs that the node does not carry) is logged as an error that names the node, and is kept
// for the caller.
class LayoutBuilder {
public:
    // The tree under the parent (a root object without one).
    static engine::SceneObject& Build(const layout::Node& layout, engine::Transform* parent = nullptr,
                                      std::vector<std::string>* problems = nullptr);
    // Gives an object made already (a template's copy) the layout's parts and children; its name stays.
    static void BuildInto(const layout::Node& layout, engine::SceneObject& object,
                          std::vector<std::string>* problems = nullptr);
    // A screen (or any component the layout's root carries) built from its class's Layout().
    template <class Screen>
    static Screen& Build(engine::Transform& parent, std::vector<std::string>* problems = nullptr);

    // Registers the layout as the template of that name, so that copies of it can be made.
    static void RegisterTemplate(std::string name, const layout::Node& (*layout)());

    // The canvas a scene's screens are built under, with the scene's event system.
    static engine::SceneObject& BuildScreenCanvas(std::string name, int sortingOrder);

    // The scene's event system, made once per scene.
    static void EnsureEventSystem();
};

template <class Screen>
Screen& LayoutBuilder::Build(engine::Transform& parent, std::vector<std::string>* problems) {
    return *Build(Screen::Layout(), &parent, problems).template GetComponent<Screen>();
}

}  // namespace courtrover
