/*
 * Stores a material's values in one map per kind and reads them in layers: the value set here,
 * then for vectors and numbers the shader's declared default, then a fixed fallback. Colours go
 * through the vector map and integers through the number map, so each pair shares its storage.
 * Reads never add an entry, while a setter adds one when the name is new. Lookups take a
 * string_view directly, and a std::string is built only for a new entry.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <set>

#include "engine/render/Texture.h"

namespace engine {

const ShaderProperty* Material::Declared(std::string_view property) const {
    // Null means either no shader or an undeclared property; callers treat both alike and go on to
    // their fallback.
    return shader_ ? shader_->FindProperty(property) : nullptr;
}

std::string_view Material::MainColorName() const {
    return shader_ ? shader_->MainColorName() : std::string_view("_Color");
}

std::string_view Material::MainTextureName() const {
    return shader_ ? shader_->MainTextureName() : std::string_view("_MainTex");
}

bool Material::HasProperty(std::string_view property) const {
    return Declared(property) || vectors_.contains(property) || numbers_.contains(property) ||
           matrices_.contains(property) || textures_.contains(property);
}

Vector4 Material::GetVector(std::string_view property) const {
    if (auto found = vectors_.find(property); found != vectors_.end()) return found->second;
    // The declared type is not checked, so a property of another type also answers with its
    // defaultValue.
    if (const ShaderProperty* declared = Declared(property)) return declared->defaultValue;
    return Vector4::Zero();
}

void Material::SetVector(std::string_view property, Vector4 vector) {
    // Looking first lets an overwrite, the usual case for a value set repeatedly, go without
    // building a key string.
    if (auto found = vectors_.find(property); found != vectors_.end()) {
        found->second = vector;
    } else {
        vectors_.emplace(std::string(property), vector);
    }
}

Color Material::GetColor(std::string_view property) const {
    return Color(GetVector(property));
}

void Material::SetColor(std::string_view property, Color color) {
    SetVector(property, static_cast<Vector4>(color));
}

float Material::GetFloat(std::string_view property) const {
    if (auto found = numbers_.find(property); found != numbers_.end()) return found->second;
    // A number's default sits in the x component of the declared vector: (0.5, 0, 0, 0) reads as
    // 0.5.
    if (const ShaderProperty* declared = Declared(property)) return declared->defaultValue.x;
    return 0;
}

void Material::SetFloat(std::string_view property, float value) {
    if (auto found = numbers_.find(property); found != numbers_.end()) {
        found->second = value;
    } else {
        numbers_.emplace(std::string(property), value);
    }
}

int Material::GetInt(std::string_view property) const {
    // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(GetFloat(property));
}

void Material::SetInt(std::string_view property, int value) {
    // A float holds integers exactly only up to 16777216 in size; 16777217 reads back as 16777216.
    SetFloat(property, static_cast<float>(value));
}

Matrix4x4 Material::GetMatrix(std::string_view property) const {
    if (auto found = matrices_.find(property); found != matrices_.end()) return found->second;
    // The shader is not asked for a matrix default; an unset matrix is the identity, which leaves
    // points unchanged.
    return Matrix4x4::Identity();
}

void Material::SetMatrix(std::string_view property, const Matrix4x4& matrix) {
    if (auto found = matrices_.find(property); found != matrices_.end()) {
        found->second = matrix;
    } else {
        matrices_.emplace(std::string(property), matrix);
    }
}

Material::TextureSlot& Material::TextureSlotFor(std::string_view property) {
    auto found = textures_.find(property);
    // A new slot has no texture and scale 1, so setting only an offset still gives a usable slot,
    // and HasProperty is true for the name from then on.
    if (found == textures_.end()) found = textures_.emplace(std::string(property), TextureSlot{}).first;
    return found->second;
}

const Material::TextureSlot* Material::FindTextureSlot(std::string_view property) const {
    auto found = textures_.find(property);
    return found == textures_.end() ? nullptr : &found->second;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const TextureSlot* slot = FindTextureSlot(property);
    return slot ? slot->texture : nullptr;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    // Setting null empties the texture but keeps the slot with its offset and scale, so the name
    // stays in GetTexturePropertyNames.
    TextureSlotFor(property).texture = std::move(texture);
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const TextureSlot* slot = FindTextureSlot(property);
    return slot ? slot->offset : Vector2::Zero();
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    TextureSlotFor(property).offset = offset;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const TextureSlot* slot = FindTextureSlot(property);
    return slot ? slot->scale : Vector2::One();
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    TextureSlotFor(property).scale = scale;
}

std::vector<std::string> Material::GetTexturePropertyNames() const {
    // The set merges names that are both set here and declared by the shader, and gives the sorted
    // order.
    std::set<std::string, std::less<>> names;
    for (const auto& [property, slot] : textures_)
        names.insert(property);
    if (shader_) {
        for (const ShaderProperty& property : shader_->Properties()) {
            if (property.type == ShaderPropertyType::Texture) names.insert(property.name);
        }
    }
    return {names.begin(), names.end()};
}

void Material::EnableKeyword(std::string_view keyword) {
    // Adding only absent keywords keeps the list free of duplicates, and enabling one again does
    // not move it.
    if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase(keywords_, keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

int Material::RenderQueue() const {
    // Any negative queue counts as unset, not only -1, while 0 is a real queue.
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->RenderQueue() : Shader::kGeometryQueue;
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // Each assignment replaces the whole container, so a value set only on this material is lost
    // rather than merged. Texture slots are copied but point to the same textures; the name stays.
    vectors_ = other.vectors_;
    numbers_ = other.numbers_;
    matrices_ = other.matrices_;
    textures_ = other.textures_;
    keywords_ = other.keywords_;
    renderQueue_ = other.renderQueue_;
}

}  // namespace engine
