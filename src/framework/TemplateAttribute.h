#pragma once

#include <string_view>

namespace courtrover {

// Names the resource template a manager's object is made from; an empty name means the class's full type
// name. A class carries it as a static member:
//     static constexpr TemplateAttribute templateAttribute{};
// A base class's attribute applies to the classes derived from it.
struct TemplateAttribute {
    std::string_view Name;
};

// Marks a manager whose object must not be kept when another scene loads. A class carries it as
//     static constexpr SceneLoadShouldDestroyInstance sceneLoadShouldDestroyInstance{};
struct SceneLoadShouldDestroyInstance {};

template <class T>
concept CarriesTemplateAttribute = requires {
    { T::templateAttribute } -> std::convertible_to<TemplateAttribute>;
};

template <class T>
concept CarriesSceneLoadShouldDestroyInstance = requires {
    { T::sceneLoadShouldDestroyInstance } -> std::convertible_to<SceneLoadShouldDestroyInstance>;
};

}  // namespace courtrover
