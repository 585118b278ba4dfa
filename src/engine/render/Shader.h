#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector4.h"

namespace engine {

enum class ShaderPropertyType { Color, Vector, Float, Range, Texture, Int };

// A property a shader declares, with the value a new material starts from.
struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    // Colours and vectors use all four values, numbers only x.
    Vector4 defaultValue;
    // The texture that mainTexture and its offset and scale mean, and the colour that color means.
    bool isMainTexture = false;
    bool isMainColor = false;
};

// A shader of the build, found by name. It declares the named properties that its materials start from;
// the drawing itself is the backend's business.
class Shader {
public:
    // Materials draw in this queue unless they choose their own (2000: opaque geometry).
    static constexpr int kGeometryQueue = 2000;

    explicit Shader(std::string name, std::vector<ShaderProperty> properties = {},
                    int renderQueue = kGeometryQueue)
        : name_(std::move(name)), properties_(std::move(properties)), renderQueue_(renderQueue) {}

    const std::string& Name() const { return name_; }
    int RenderQueue() const { return renderQueue_; }
    const std::vector<ShaderProperty>& Properties() const { return properties_; }
    // Nothing when the shader does not declare it.
    const ShaderProperty* FindProperty(std::string_view name) const;
    // The property flagged as main texture (or colour), else the conventional "_MainTex" ("_Color").
    std::string_view MainTextureName() const;
    std::string_view MainColorName() const;

    // The shader of that name; one instance per name for the whole process.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Gives the shader of that name its declared properties and queue (build data); materials that already
    // use it see the new declarations.
    static std::shared_ptr<Shader> Define(std::string_view name, std::vector<ShaderProperty> properties,
                                          int renderQueue = kGeometryQueue);

    // The highest level of detail any shader may use in this run; "no limit" unless set.
    static int GlobalMaximumLOD();
    static void SetGlobalMaximumLOD(int lod);

private:
    std::string name_;
    std::vector<ShaderProperty> properties_;
    int renderQueue_;
};

}  // namespace engine
