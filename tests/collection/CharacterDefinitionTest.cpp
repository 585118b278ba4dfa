#include "collection/CharacterDefinition.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "framework/GameProfile.h"
#include "kit/EngineHarness.h"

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
    testkit::EngineHarness harness;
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

// The form without a body takes the character template's own: nothing before the template is loaded; once
// it is, the template's body ("_BaseMap" of its body's material) under the kit, and the template leaves
// nothing of itself behind.
TEST(CharacterDefinitionTest, TheTemplateFormDressesTheBodyOfTheLoadedCharacterTemplate) {
    testkit::EngineHarness harness;
    GameEngineAnimatedCharacter::RegisterSyntheticRig();
    CharacterDefinition definition;
    definition.clothPositionShirt = {0.2f, 0};
    definition.clothSizeShirt = {0.2f, 1};
    const auto shirt = Plain(8, 8, Color::Red());
    EXPECT_FALSE(definition.GenerateTexture(shirt.get(), nullptr, nullptr, nullptr, 1))
        << "no body before the template is loaded";

    const engine::Template* rig = engine::Templates::Find(GameEngineAnimatedCharacter::kSyntheticRigTemplate);
    ASSERT_NE(rig, nullptr);
    definition.animatedCharacterAddressable.templateAnimatedCharacter =
        std::make_shared<engine::Template>(*rig);
    engine::SceneObject& reference = engine::Instantiate(*rig);
    const auto* body = reference.GetComponent<GameEngineAnimatedCharacter>();
    ASSERT_TRUE(body && body->meshRenderer);
    const auto bodyTexture = std::dynamic_pointer_cast<const engine::Texture2D>(
        body->meshRenderer->SharedMaterial()->GetTexture("_BaseMap"));
    ASSERT_TRUE(bodyTexture);
    const size_t models =
        engine::Engine::Current().FindObjectsOfType<GameEngineAnimatedCharacter>(true).size();

    const auto dressed = definition.GenerateTexture(shirt.get(), nullptr, nullptr, nullptr, 2);
    ASSERT_TRUE(dressed);
    EXPECT_EQ(engine::Engine::Current().FindObjectsOfType<GameEngineAnimatedCharacter>(true).size(), models)
        << "the template was dropped";
    ASSERT_EQ(dressed->Width(), 2 * bodyTexture->Width());
    ASSERT_EQ(dressed->Height(), 2 * bodyTexture->Height());
    // The middle of each of the body's columns (the shirt covers the second), away from blended borders.
    const int column = dressed->Width() / 5;
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        const int x = index * column + column / 2;
        EXPECT_EQ(At(*dressed, x, 3),
                  index == 1 ? Bytes(Color::Red()) : Bytes(bodyTexture->GetPixel(x / 2, 1)));
    }
}

// A digit sheet of 4 × 4 cells, each one solid colour that names its cell: red 10 + 20 × the cell's index.
std::shared_ptr<engine::Texture2D> NumberedCells() {
    constexpr int kCell = 8;
    auto sheet = std::make_shared<engine::Texture2D>(4 * kCell, 4 * kCell);
    for (int y = 0; y < 4 * kCell; ++y)
        for (int x = 0; x < 4 * kCell; ++x) {
            // The top row of cells holds 0 to 3; pixel rows count from the bottom.
            const int cell = (3 - y / kCell) * 4 + x / kCell;
            sheet->SetPixel(x, y,
                            engine::Texture::ToColor(
                                engine::Color32(static_cast<uint8_t>(10 + 20 * cell), 200, 50, 255)));
        }
    return sheet;
}

engine::Color32 Digit(int digit) {
    return {static_cast<uint8_t>(10 + 20 * digit), 200, 50, 255};
}

struct NumberCase {
    int32_t number;
    float scale;
    // Probes across the middle row of the digits, in pixels of the scaled body from its left edge: the digit
    // expected there, or -1 for the body.
    std::vector<std::pair<int, int>> probes;
};

class JerseyNumbers : public ::testing::TestWithParam<NumberCase> {
protected:
    testkit::EngineHarness harness_;
};

// A body 1024 pixels wide with the front number's corner in its middle and digits 100 pixels across: one
// digit at the corner, two a quarter digit either side, three 0.45 digits apart; a later digit covers the
// one before it where they overlap. No back number is drawn at size 0.
TEST_P(JerseyNumbers, EachDigitIsCutFromItsCellAndPlacedByTheCountOfDigits) {
    const NumberCase& jersey = GetParam();
    GameProfile::Instance()->dressNumberTexture = NumberedCells();
    CharacterDefinition definition;
    definition.characterConfiguration.Nr = jersey.number;
    definition.numberTexturePosFront = {0.5f, 0.5f};
    definition.numberSizeFront = 100;
    definition.numberTexturePosBack = {0.1f, 0.1f};
    definition.numberSizeBack = 0;
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    const auto body = Plain(1024, 512, grey);

    const auto dressed =
        definition.GenerateTexture(body.get(), nullptr, nullptr, nullptr, nullptr, jersey.scale);
    ASSERT_TRUE(dressed);
    // The digits' middle row, counted from the top: the corner's row plus half a digit.
    const int middleFromTop = static_cast<int>((256 + 50) * jersey.scale);
    const int row = dressed->Height() - 1 - middleFromTop;
    for (const auto& [x, digit] : jersey.probes)
        EXPECT_EQ(At(*dressed, x, row), digit < 0 ? Bytes(grey) : Digit(digit)) << "at " << x;
    EXPECT_EQ(At(*dressed, static_cast<int>(110 * jersey.scale),
                 dressed->Height() - 1 - static_cast<int>(60 * jersey.scale)),
              Bytes(grey))
        << "no back number";
}

INSTANTIATE_TEST_SUITE_P(Table, JerseyNumbers,
                         ::testing::Values(NumberCase{7, 1, {{505, -1}, {562, 7}, {620, -1}}},
                                           NumberCase{23, 1, {{480, -1}, {500, 2}, {620, 3}, {645, -1}}},
                                           NumberCase{
                                               105, 1, {{460, -1}, {480, 1}, {540, 0}, {640, 5}, {665, -1}}},
                                           NumberCase{0, 1, {{450, -1}, {562, 0}, {620, -1}}},
                                           NumberCase{23, 0.5f, {{240, -1}, {250, 2}, {310, 3}, {322, -1}}}));

// The build's own digit sheet: white strokes on a clear ground, so a number shows the shirt between them.
TEST(CharacterDefinitionNumbers, WithoutAProfileSheetTheBuildsDigitsAreDrawnInWhite) {
    testkit::EngineHarness harness;
    CharacterDefinition definition;
    definition.characterConfiguration.Nr = 8;
    definition.numberTexturePosFront = {0.25f, 0.25f};
    definition.numberSizeFront = 512;
    definition.numberSizeBack = 0;
    const auto dressed = definition.GenerateTexture(Plain(1024, 1024, Color::Red()).get(), nullptr, nullptr,
                                                    nullptr, nullptr, 1);
    ASSERT_TRUE(dressed);
    // The eight's middle bar crosses the cell's middle; its upper counter (between the bars) stays red.
    EXPECT_EQ(At(*dressed, 512, 1023 - 512), Bytes(Color::White()));
    EXPECT_EQ(At(*dressed, 512, 1023 - (256 + 176)), Bytes(Color::Red()));
}

}  // namespace
}  // namespace courtrover
