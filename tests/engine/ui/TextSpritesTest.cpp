#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/math/Rect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSprites.h"
#include "kit/LogCapture.h"

namespace {

using engine::SpriteTag;
using engine::Text;
using engine::TextSprites;

std::shared_ptr<engine::Sprite> SpriteSized(float width, float height) {
    return engine::Sprite::Create(nullptr, engine::Rect{0, 0, width, height});
}

class TextSpritesTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        canvas = &MakeCanvas();
        TextSprites::Clear();
        TextSprites::SetDefaultAsset("Currency");
        TextSprites::Add("Currency", "gem", SpriteSized(64, 64));
        TextSprites::Add("Currency", "wide", SpriteSized(128, 64));
        TextSprites::Add("Badges", "gem", SpriteSized(32, 64));
    }
    void TearDown() override { TextSprites::Clear(); }

    Text& Label(const std::string& text) {
        auto& label = MakeRect(*canvas, "Label", {0, 0, 100, 100}).Owner().AddComponent<Text>();
        label.SetFontSize(20);
        label.SetText(text);
        return label;
    }

    engine::Canvas* canvas = nullptr;
};

TEST(SpriteTagTest, ReadsTheAssetTheNameAndTheTintOfEachForm) {
    struct Case {
        const char* inside;
        std::optional<SpriteTag> expected;
    };
    const engine::Color red{1, 0, 0, 1};
    const Case cases[] = {
        {R"(sprite name="gem")", SpriteTag{"", "gem", std::nullopt}},
        {R"(sprite="Currency" name="GM")", SpriteTag{"Currency", "GM", std::nullopt}},
        {R"(sprite=Currency name=GM)", SpriteTag{"Currency", "GM", std::nullopt}},
        {R"(sprite="Currency" name="GM" color="#FF0000")", SpriteTag{"Currency", "GM", red}},
        {R"(sprite name="gem" color=#FF0000)", SpriteTag{"", "gem", red}},
        {R"(sprite="Currency")", std::nullopt},
        {R"(spritely name="gem")", std::nullopt},
        {R"(color=#FF0000)", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inside);
        const std::optional<SpriteTag> tag = SpriteTag::Parse(c.inside);
        ASSERT_EQ(tag.has_value(), c.expected.has_value());
        if (!tag) continue;
        EXPECT_EQ(tag->asset, c.expected->asset);
        EXPECT_EQ(tag->name, c.expected->name);
        EXPECT_EQ(tag->color.has_value(), c.expected->color.has_value());
        if (tag->color) {
            EXPECT_EQ(*tag->color, *c.expected->color);
        }
    }
}

TEST_F(TextSpritesTest, AnInlineSpriteTakesTheRoomItsProportionsGiveAtTheFontSize) {
    // A character is half the font size wide; a sprite as high as the font size.
    EXPECT_FLOAT_EQ(Text::MeasureWidth("MORE", 20), 40);
    EXPECT_FLOAT_EQ(Text::MeasureWidth(R"(MORE<sprite name="gem">)", 20), 60);
    EXPECT_FLOAT_EQ(Text::MeasureWidth(R"(MORE<sprite name="wide">)", 20), 80);
    EXPECT_FLOAT_EQ(Text::MeasureWidth(R"(MORE<sprite="Badges" name="gem">)", 20), 50);
    // Other tags take no room; neither does a sprite no asset holds, nor a tag shown as text.
    EXPECT_FLOAT_EQ(Text::MeasureWidth(R"(<color=#FFFFFF>MORE</color>)", 20), 40);
    testkit::LogCapture log;
    EXPECT_FLOAT_EQ(Text::MeasureWidth(R"(MORE<sprite name="ruby">)", 20), 40);
    EXPECT_FLOAT_EQ(Text::MeasureWidth(R"(<sprite name="gem">)", 20, false), 19 * 10);
}

TEST_F(TextSpritesTest, ALabelWithSpritesIsWiderWrapsSoonerAndFitsASmallerFont) {
    Text& plain = Label("MORE");
    Text& oneGem = Label(R"(MORE<sprite name="gem">)");
    Text& twoWide = Label(R"(MORE<sprite name="wide"><sprite name="wide">)");
    EXPECT_FLOAT_EQ(plain.PreferredWidth(), 40);
    EXPECT_FLOAT_EQ(oneGem.PreferredWidth(), 60);
    EXPECT_FLOAT_EQ(twoWide.PreferredWidth(), 120);
    // 120 of 100 wide: the sprites push it onto a second line.
    EXPECT_EQ(plain.LineCount(), 1);
    EXPECT_EQ(twoWide.LineCount(), 2);
    EXPECT_FLOAT_EQ(twoWide.PreferredHeight(), 2 * plain.PreferredHeight());
    // Auto sizing makes room for the sprite: six characters wide in 100 instead of four.
    for (Text* label : {&plain, &oneGem}) {
        label->SetEnableAutoSizing(true);
        label->SetFontSizeMin(1);
        label->SetFontSizeMax(100);
    }
    EXPECT_FLOAT_EQ(plain.FontSizeUsed(), 50);
    EXPECT_FLOAT_EQ(oneGem.FontSizeUsed(), 100.0f / 3);
}

TEST_F(TextSpritesTest, TheShownTextMarksEachKnownSpriteInOrderWithItsTint) {
    Text& label =
        Label(R"(<sprite name="wide">1<sprite name="ruby"> 2<sprite="Badges" name="gem" color="#00FF00">)");
    testkit::LogCapture log;
    std::vector<engine::InlineSprite> sprites;
    const std::string shown = ShownText(label, sprites);
    EXPECT_EQ(shown, std::string(engine::kSpriteMark) + "1 2" + std::string(engine::kSpriteMark));
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_FLOAT_EQ(sprites[0].Aspect(), 2);
    EXPECT_EQ(sprites[0].color, engine::Color::White());
    EXPECT_FLOAT_EQ(sprites[1].Aspect(), 0.5f);
    EXPECT_EQ(sprites[1].color, (engine::Color{0, 1, 0, 1}));
    // What the label says is unchanged: its words without tags or marks.
    EXPECT_EQ(label.ParsedText(), "1 2");

    // The missing sprite is logged once, however often the label is drawn.
    ShownText(label, sprites);
    size_t reports = 0;
    for (const auto& line : log.Lines())
        reports += line.text.find("\"ruby\"") != std::string::npos ? 1 : 0;
    EXPECT_EQ(reports, 1u);

    label.SetRichText(false);
    EXPECT_EQ(ShownText(label, sprites), label.GetText());
    EXPECT_TRUE(sprites.empty());
}

TEST_F(TextSpritesTest, ColourTagsMarkTheStretchesOfTheShownTextTheyColour) {
    using engine::ColorRun;
    const engine::Color red{1, 0, 0, 1}, gold = engine::Color32(0xF8, 0xDE, 0x04, 255), white{1, 1, 1, 1},
                                         halfGreen{0, 1, 0, 0x80 / 255.0f};
    struct Case {
        const char* text;
        const char* shown;
        std::vector<ColorRun> runs;
    };
    const Case cases[] = {
        {"A <color=#FF0000>BC</color> D", "A BC D", {{2, 4, red}}},
        {R"(<color="red">x</color><color=#F8DE04>yz)", "xyz", {{0, 1, red}, {1, 3, gold}}},
        // The inner tag colours its stretch, then the outer colour goes on.
        {"<color=white>a<color=red>b</color>c</color>d", "abcd", {{0, 1, white}, {1, 2, red}, {2, 3, white}}},
        {"<color=#00FF0080>ok", "ok", {{0, 2, halfGreen}}},
        // A colour that does not read, an empty stretch and a stray end colour nothing.
        {"<color=#XYZ>no</color>", "no", {}},
        {"<color=red></color>e</color>", "e", {}},
        // Byte offsets: a two-byte letter before the stretch.
        {"\xC3\xA9<color=red>1</color>",
         "\xC3\xA9"
         "1",
         {{2, 3, red}}},
    };
    for (const Case& c : cases) {
        Text& label = Label(c.text);
        std::vector<engine::InlineSprite> sprites;
        std::vector<ColorRun> runs{{9, 9, red}};
        EXPECT_EQ(ShownText(label, sprites, &runs), c.shown) << c.text;
        EXPECT_EQ(runs, c.runs) << c.text;
        EXPECT_EQ(label.ParsedText(), c.shown) << c.text;
    }

    // A sprite in a coloured stretch counts in its bytes; without rich text there is no stretch.
    Text& withGem = Label(R"(<color=red>1<sprite name="gem">2</color>)");
    std::vector<engine::InlineSprite> sprites;
    std::vector<ColorRun> runs;
    ShownText(withGem, sprites, &runs);
    EXPECT_EQ(runs, (std::vector<ColorRun>{{0, 2 + engine::kSpriteMark.size(), red}}));
    withGem.SetRichText(false);
    ShownText(withGem, sprites, &runs);
    EXPECT_TRUE(runs.empty());
}

}  // namespace
