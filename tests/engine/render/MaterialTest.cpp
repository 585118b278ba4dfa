/*
 * Checks how a material resolves a property: a value set on the material comes first, then the
 * shader's default, then a zero-like fallback. Most tests build a material on the shader from
 * LitShader, change it through the setters and read it back by property name. Others leave the
 * shader out to see what a material does alone. Copies must separate the values while sharing
 * shader and textures, and a shader looked up by name stays one object that a later definition
 * fills in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

using engine::Color;
using engine::Material;
using engine::Shader;
using engine::ShaderProperty;
using engine::ShaderPropertyType;
using engine::Vector2;
using engine::Vector4;
using testing::ElementsAre;

namespace {

// Makes a new shader on each call. The two flags after a default mark the main texture (_BaseMap)
// and the main colour (_BaseColor), and 3000 is the render queue that a material reports until it
// sets its own.
std::shared_ptr<Shader> LitShader() {
    return std::make_shared<Shader>(
        "Test/Lit",
        std::vector<ShaderProperty>{
            {"_BaseColor", ShaderPropertyType::Color, {1, 0.5f, 0.25f, 1}, false, true},
            {"_BaseMap", ShaderPropertyType::Texture, {}, true, false},
            {"_Smoothness", ShaderPropertyType::Range, {0.5f, 0, 0, 0}},
            {"_Arc1", ShaderPropertyType::Float, {360, 0, 0, 0}},
        },
        3000);
}

TEST(Materials, UnsetPropertiesReadTheShadersDefaultsOrZero) {
    Material material(LitShader());
    EXPECT_EQ(material.GetColor("_BaseColor"), Color(1, 0.5f, 0.25f, 1));
    EXPECT_FLOAT_EQ(material.GetFloat("_Smoothness"), 0.5f);
    // _Arc1 is declared as a float, and GetInt converts its default of 360.
    EXPECT_EQ(material.GetInt("_Arc1"), 360);
    EXPECT_TRUE(material.HasProperty("_BaseMap"));
    EXPECT_EQ(material.GetTexture("_BaseMap"), nullptr);
    EXPECT_EQ(material.GetTextureOffset("_BaseMap"), Vector2(0, 0));
    // An unset scale reads as one, not zero, so the texture is shown at its plain size.
    EXPECT_EQ(material.GetTextureScale("_BaseMap"), Vector2(1, 1));

    EXPECT_FALSE(material.HasProperty("OverlayColor"));
    // Reading an unknown name gives a clear colour or zero and does not add the property; setting
    // it does.
    EXPECT_EQ(material.GetColor("OverlayColor"), Color::Clear());
    EXPECT_FLOAT_EQ(material.GetFloat("_Missing"), 0);
    material.SetColor("OverlayColor", Color::Red());
    EXPECT_TRUE(material.HasProperty("OverlayColor")) << "a property set is a property of the material";
}

TEST(Materials, ColoursAndVectorsShareOneSlotAndIntegersAreNumbers) {
    Material material;
    material.SetColor("_Tint", Color(0.1f, 0.2f, 0.3f, 0.4f));
    // Red, green, blue and alpha come back as x, y, z and w with their numbers unchanged.
    EXPECT_EQ(material.GetVector("_Tint"), Vector4(0.1f, 0.2f, 0.3f, 0.4f));
    material.SetInt("_Count", 7);
    EXPECT_FLOAT_EQ(material.GetFloat("_Count"), 7);
    // 2.9 tells truncation from rounding, which would give 3.
    material.SetFloat("_Count", 2.9f);
    EXPECT_EQ(material.GetInt("_Count"), 2) << "read back truncated";
}

TEST(Materials, ACopyIsIndependentOfItsSourceButSharesTheTextures) {
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    Material shared(LitShader());
    shared.name = "Kit";
    shared.SetColor("_BaseColor", Color::Blue());
    shared.SetTexture("_BaseMap", texture);
    shared.EnableKeyword("_EMISSION");

    Material copy(shared);
    EXPECT_EQ(copy.name, "Kit");
    EXPECT_EQ(copy.GetShader(), shared.GetShader());
    EXPECT_EQ(copy.GetTexture("_BaseMap"), texture);
    copy.SetColor("_BaseColor", Color::Green());
    copy.SetTextureOffset("_BaseMap", {0.25f, 0.5f});
    // The shader does not declare this name, so it becomes a property of the copy alone, and the
    // source must still deny having it.
    copy.SetTexture("DetailsTexture", texture);
    copy.DisableKeyword("_EMISSION");
    copy.SetRenderQueue(2450);

    EXPECT_EQ(shared.GetColor("_BaseColor"), Color::Blue());
    EXPECT_EQ(shared.GetTextureOffset("_BaseMap"), Vector2(0, 0));
    EXPECT_FALSE(shared.HasProperty("DetailsTexture"));
    EXPECT_TRUE(shared.IsKeywordEnabled("_EMISSION"));
    // No queue was set on the source, so this is still the shader's 3000 and the copy's 2450 has
    // not reached it.
    EXPECT_EQ(shared.RenderQueue(), 3000);
    EXPECT_EQ(copy.GetTextureOffset("_BaseMap"), Vector2(0.25f, 0.5f));
    EXPECT_EQ(copy.RenderQueue(), 2450);
}

TEST(Materials, MainTextureAndColourFollowTheShadersFlags) {
    Material lit(LitShader());
    // The call names no property: the shader's flags lead it to _BaseMap, and the colour below to
    // _BaseColor.
    lit.SetMainTextureOffset({0.5f, 0});
    lit.SetColor(Color::Red());
    EXPECT_EQ(lit.GetTextureOffset("_BaseMap"), Vector2(0.5f, 0));
    EXPECT_EQ(lit.GetColor("_BaseColor"), Color::Red());

    // Without a shader there is no flag to follow, and the main texture falls back to _MainTex.
    // Setting its scale is enough to list it among the texture properties, though no texture was
    // assigned.
    Material plain;
    plain.SetMainTextureScale({2, 2});
    EXPECT_EQ(plain.GetTextureScale("_MainTex"), Vector2(2, 2));
    EXPECT_THAT(plain.GetTexturePropertyNames(), ElementsAre("_MainTex"));
}

TEST(Materials, KeywordsKeepTheirOrderAndAreNotDoubled) {
    Material material;
    material.EnableKeyword("B");
    material.EnableKeyword("A");
    // Enabling B again neither adds a second entry nor moves it behind A.
    material.EnableKeyword("B");
    EXPECT_THAT(material.ShaderKeywords(), ElementsAre("B", "A"));
    material.DisableKeyword("B");
    EXPECT_FALSE(material.IsKeywordEnabled("B"));
    EXPECT_THAT(material.ShaderKeywords(), ElementsAre("A"));
}

TEST(Materials, ShadersByNameAreOneInstanceAndDefinitionsReachExistingMaterials) {
    auto found = Shader::Find("Test/Defined");
    EXPECT_EQ(Shader::Find("Test/Defined"), found);
    // The material takes the shader while it still has no properties. Define must therefore fill
    // in this same object; if it put a new one under the name, the material would go on reading
    // zero.
    Material material(found);
    EXPECT_FALSE(material.HasProperty("_WaveFactor"));
    Shader::Define("Test/Defined", {{"_WaveFactor", ShaderPropertyType::Float, {2, 0, 0, 0}}});
    EXPECT_FLOAT_EQ(material.GetFloat("_WaveFactor"), 2);
}

}  // namespace
