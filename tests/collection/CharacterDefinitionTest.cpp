#include "collection/CharacterDefinition.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

namespace courtrover {
namespace {

using engine::Color;

engine::Color32 Bytes(Color color) {
    return engine::Texture::ToColor32(color);
}

engine::Color32 At(const engine::Texture2D& texture, int x, int y) {
    return Bytes(texture.GetPixel(x, y));
}

std::shared_ptr<engine::Texture2D> Plain(int width, int height, Color color) {
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    texture->Fill(color);
    return texture;
}

// A body texture 10 pixels wide and 4 high: each part's rectangle counts from the top-left corner.
TEST(CharacterDefinitionTest, EachKitPartCoversItsRectangleOfTheBodyAndAMissingPartLeavesTheBody) {
    CharacterDefinition definition;
    definition.clothPositionShirt = {0.2f, 0};
    definition.clothSizeShirt = {0.2f, 1};
    definition.clothPositionShort = {0.4f, 0.5f};
    definition.clothSizeShort = {0.2f, 0.5f};
    definition.clothPositionLogo = {0.2f, 0};
    definition.clothSizeLogo = {0.2f, 0.25f};
    const Color skin{0.9f, 0.7f, 0.5f, 1};
    const auto body = Plain(10, 4, skin);
    const auto shirt = Plain(8, 8, Color::Red());
    const auto shorts = Plain(8, 8, Color::Blue());
    // A logo that is see-through in its lower half: the shirt shows there.
    auto logo = Plain(2, 2, Color::Green());
    logo->SetPixel(0, 0, {0, 0, 0, 0});
    logo->SetPixel(1, 0, {0, 0, 0, 0});

    const auto dressed =
        definition.GenerateTexture(body.get(), shirt.get(), shorts.get(), nullptr, logo.get(), 2);
    ASSERT_TRUE(dressed);
    ASSERT_EQ(dressed->Width(), 20);
    ASSERT_EQ(dressed->Height(), 8);
    // Rows count from the bottom: the top row is 7.
    EXPECT_EQ(At(*dressed, 1, 7), Bytes(skin));
    EXPECT_EQ(At(*dressed, 4, 0), Bytes(Color::Red())) << "the shirt reaches the bottom";
    EXPECT_EQ(At(*dressed, 7, 5), Bytes(Color::Red()));
    EXPECT_EQ(At(*dressed, 4, 7), Bytes(Color::Green())) << "the logo's opaque top";
    EXPECT_EQ(At(*dressed, 4, 6), Bytes(Color::Red())) << "the shirt under the logo's clear half";
    EXPECT_EQ(At(*dressed, 9, 0), Bytes(Color::Blue())) << "the shorts' lower half of the body";
    EXPECT_EQ(At(*dressed, 9, 4), Bytes(skin)) << "above the shorts";
    EXPECT_EQ(At(*dressed, 17, 0), Bytes(skin)) << "no shoes given";

    EXPECT_FALSE(definition.GenerateTexture(nullptr, shirt.get(), nullptr, nullptr, nullptr, 1))
        << "nothing without a body";
}

}  // namespace
}  // namespace courtrover
