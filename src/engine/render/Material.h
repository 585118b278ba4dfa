#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"

namespace engine {

class Texture;

// A shader with values for its named properties: colours and vectors (one slot: a colour reads back as a
// vector and the other way round), numbers (integers are numbers too), textures with an offset and a
// scale each, shader keywords and a render queue.
//
// A property never set reads as its shader's declared default, or as zero (a clear colour, no texture,
// offset 0, scale 1) when the shader does not declare it. Copying a material gives an independent copy that
// shares only the textures and the shader.
class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader = nullptr) : shader_(std::move(shader)) {}
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::string name;

    const std::shared_ptr<Shader>& GetShader() const { return shader_; }
    // Values already set stay.
    void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

    // Set on this material or declared by its shader.
    bool HasProperty(std::string_view property) const;

    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color color);
    Vector4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, Vector4 vector);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    // Stored as a number; read back truncated.
    int GetInt(std::string_view property) const;
    void SetInt(std::string_view property, int value);
    Matrix4x4 GetMatrix(std::string_view property) const;
    void SetMatrix(std::string_view property, const Matrix4x4& matrix);

    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);
    // Texture properties set here or declared by the shader, in name order.
    std::vector<std::string> GetTexturePropertyNames() const;

    // The shader's main colour and texture ("_Color" and "_MainTex" unless the shader flags others).
    Color GetColor() const { return GetColor(MainColorName()); }
    void SetColor(Color color) { SetColor(MainColorName(), color); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(MainTextureName()); }
    void SetMainTexture(std::shared_ptr<Texture> texture) {
        SetTexture(MainTextureName(), std::move(texture));
    }
    Vector2 MainTextureOffset() const { return GetTextureOffset(MainTextureName()); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(MainTextureName(), offset); }
    Vector2 MainTextureScale() const { return GetTextureScale(MainTextureName()); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale(MainTextureName(), scale); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    // In the order they were enabled.
    const std::vector<std::string>& ShaderKeywords() const { return keywords_; }

    // The material's own queue, or the shader's when it has none (-1).
    int RenderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    // Takes every value of the other material; the shader stays.
    void CopyPropertiesFromMaterial(const Material& other);

private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector2 offset;
        Vector2 scale = Vector2::One();
    };

    const ShaderProperty* Declared(std::string_view property) const;
    std::string_view MainColorName() const;
    std::string_view MainTextureName() const;
    TextureSlot& TextureSlotFor(std::string_view property);
    const TextureSlot* FindTextureSlot(std::string_view property) const;

    std::shared_ptr<Shader> shader_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, float, std::less<>> numbers_;
    std::map<std::string, Matrix4x4, std::less<>> matrices_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
    std::vector<std::string> keywords_;
    int renderQueue_ = -1;
};

}  // namespace engine
