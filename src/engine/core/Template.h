#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class SceneObject;
class Transform;

// Fills a freshly made root object (named after the template) with its children, components and values.
using TemplateBuilder = std::function<void(SceneObject& root)>;

// A template of objects, the engine's prefab: a named builder.
struct Template {
    std::string name;
    TemplateBuilder build;
};

class Templates {
public:
    // The registry of templates by name, shared by every engine of the process.
    static void Register(std::string name, TemplateBuilder builder);
    static const Template* Find(std::string_view name);
};

// Makes a copy of a template, named name + "(Clone)". Its components wake once the whole copy is built.
SceneObject& Instantiate(const Template& source, Transform* parent = nullptr);
SceneObject& Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);

// What Resources::Load finds under a name: a template, a data resource, or both.
struct Resource {
    const Template* asTemplate = nullptr;
    std::optional<std::string> text;
    explicit operator bool() const { return asTemplate || text; }
};

// Resources of the build by name: registered templates, and data files under data/resources/.
class Resources {
public:
    static Resource Load(std::string_view name);
    static const Template* LoadTemplate(std::string_view name) { return Templates::Find(name); }
    // The text of data/resources/<name>.json (or another extension); nothing when absent. Names are checked:
    // a name that would leave the resources folder finds nothing.
    static std::optional<std::string> LoadText(std::string_view name);
    // The build data folder: the one set, else the one the application's data folder variable names (see
    // AppIdentity), else "data" in the working folder.
    static std::filesystem::path DataDirectory();
    // An empty folder goes back to the environment.
    static void SetDataDirectory(std::filesystem::path directory);
};

}  // namespace engine
