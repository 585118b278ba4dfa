/*
 * Keeps named object builders in a process-wide registry, makes objects from them, and finds data
 * files by resource name. Both Instantiate calls end in Build, which makes a root, places it and
 * then lets the stored builder fill it. Resources::Load asks the registry and the data folder for
 * the same name and returns what each found.
 */
#include "engine/core/Template.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/AppIdentity.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
// The transparent comparator lets Find search by string_view without making a std::string. Map
// entries stay where they are as others are added, so a pointer from Find outlives later
// registrations.
std::map<std::string, Template, std::less<>>& TemplateRegistry() {
    static std::map<std::string, Template, std::less<>> registry;
    return registry;
}

// Set by the application; empty until then.
std::filesystem::path& DataDirectorySetting() {
    static std::filesystem::path directory;
    return directory;
}

// A resource name is a relative path of plain names: no root, no "..", no empty parts.
bool IsSafeResourceName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // The loop runs once more when start equals the size, so a trailing slash is seen as an empty
    // part: "ui/" gives "ui", then "", and is refused.
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return name.find('\0') == std::string_view::npos;
}
}  // namespace

void Templates::Register(std::string name, TemplateBuilder builder) {
    // The key is copied here, before the next line moves the name away. A name registered twice
    // keeps its entry and takes the newer builder.
    Template& entry = TemplateRegistry()[name];
    entry.name = std::move(name);
    entry.build = std::move(builder);
}

const Template* Templates::Find(std::string_view name) {
    auto found = TemplateRegistry().find(name);
    return found == TemplateRegistry().end() ? nullptr : &found->second;
}

namespace {
SceneObject& Build(const Template& source, Transform* parent, const Vector3* position,
                   const Quaternion* rotation) {
    // Copied first: the builder may register templates and move the registry's entries.
    const TemplateBuilder build = source.build;
    // Opened before the root exists and held until return, so it covers the placing and the
    // builder as well.
    Engine::ConstructionScope building;
    SceneObject& root = SceneObject::Create(source.name + "(Clone)");
    if (parent) root.GetTransform().SetParent(parent, false);
    // The position is a world one, so the parent must be set first: under an unturned, unscaled
    // parent at x 10, a position of x 12 is stored as local x 2. Position and rotation come
    // together or not at all.
    if (position) root.GetTransform().SetPositionAndRotation(*position, *rotation);
    try {
        if (build) build(root);
    } catch (...) {
        // A broken template leaves nothing half-built behind.
        DestroyImmediate(root);
        throw;
    }
    return root;
}
}  // namespace

SceneObject& Instantiate(const Template& source, Transform* parent) {
    return Build(source, parent, nullptr, nullptr);
}

SceneObject& Instantiate(const Template& source, Vector3 position, Quaternion rotation, Transform* parent) {
    return Build(source, parent, &position, &rotation);
}

Resource Resources::Load(std::string_view name) {
    return {LoadTemplate(name), LoadText(name)};
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    if (!IsSafeResourceName(name)) return std::nullopt;
    const std::filesystem::path folder = DataDirectory() / "resources";
    // Tried in order: "levels/one.json", the exact name "levels/one", then a file in that folder
    // with the stem "one", whatever its extension.
    std::filesystem::path file = folder / (std::string(name) + ".json");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        file = folder / std::string(name);
        if (!std::filesystem::is_regular_file(file, error)) {
            file.clear();
            // With the error code, a folder that cannot be opened gives an empty range instead of
            // throwing. Directory order is unspecified, so names that differ only in extension
            // should not be relied on here.
            for (const auto& entry : std::filesystem::directory_iterator(
                     folder / std::filesystem::path(name).parent_path(), error)) {
                if (entry.path().stem() == std::filesystem::path(name).filename() &&
                    entry.is_regular_file(error)) {
                    file = entry.path();
                    break;
                }
            }
            if (file.empty()) return std::nullopt;
        }
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("Resources: cannot read " + file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path Resources::DataDirectory() {
    if (!DataDirectorySetting().empty()) return DataDirectorySetting();
    // Looked up on each call. A variable that is set but empty counts as unset.
    const std::string variable = AppIdentity::Current().dataFolderVariable;
    const char* fromEnvironment = variable.empty() ? nullptr : std::getenv(variable.c_str());
    return fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : "data";
}
void Resources::SetDataDirectory(std::filesystem::path directory) {
    DataDirectorySetting() = std::move(directory);
}

}  // namespace engine
