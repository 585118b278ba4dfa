/*
 * Compares the exact output of the text helpers: rich-text markup, the debug form of an object's
 * values, the filter for typed names and the copy to the clipboard. Most are plain functions
 * called without an engine; the clipboard test alone starts a harness, because it reads the text
 * back through the engine. Spaces, quotes and capitals are part of what is checked.
 */
#include <gtest/gtest.h>

#include "engine/data/EnumNames.h"
#include "engine/device/Clipboard.h"
#include "engine/text/Guid.h"
#include "framework/StringBuilder.h"
#include "framework/StringHelper.h"
#include "framework/ToStringHelper.h"
#include "kit/EngineHarness.h"

namespace courtrover {

// The registered names let the debug text print Away where the bare value would be 1.
enum class KitColour : int32_t { Home = 0, Away = 1 };
ENGINE_ENUM_NAMES(KitColour, Home, Away);

namespace {

TEST(RichText, ColouredRunsAndIcons) {
    EXPECT_EQ(Util::StringBuilder::TextString("WIN"), "WIN");
    EXPECT_EQ(Util::StringBuilder::TextString("WIN", "#FFCC00"), "<color=#FFCC00>WIN</color>");
    EXPECT_EQ(Util::StringBuilder::IconString("Currency", "Coin"), R"(<sprite="Currency" name="Coin">)");
    EXPECT_EQ(Util::StringBuilder::IconString("Currency", "Gem", "#00FF00"),
              R"(<sprite="Currency" name="Gem" color="#00FF00">)");

    Util::StringBuilder builder;
    // The calls append in order and return the builder. The leading space of " 500" stays inside
    // the colour tag, as the text is wrapped untouched.
    builder.Text("GET ").Icon("Currency", "Coin").Text(" 500", "yellow");
    EXPECT_EQ(builder.ToString(), R"(GET <sprite="Currency" name="Coin"><color=yellow> 500</color>)");
}

TEST(DebugText, WritesEachKindOfValue) {
    const std::optional<int> none;
    const std::vector<std::string> tags{"a", "b"};
    // Strings are quoted and enum names are not, booleans are capitalised, and an empty optional
    // and a null char pointer both read null. Lists nest by the same rule, an empty one being "[
    // ]".
    EXPECT_EQ(ToStringHelper::GetObjectRepresentation("KitDefinition",
                                                      {{"id", "kit_01"},
                                                       {"price", 250},
                                                       {"scale", 1.5f},
                                                       {"hidden", false},
                                                       {"colour", KitColour::Away},
                                                       {"rank", none},
                                                       {"name", static_cast<const char*>(nullptr)},
                                                       {"tags", tags},
                                                       {"empty", std::vector<int>{}},
                                                       {"nested", std::vector<std::vector<int>>{{1, 2}, {}}},
                                                       {"guid", engine::Guid()}}),
              "KitDefinition { id=\"kit_01\", price=250, scale=1.5, hidden=False, colour=Away, rank=null, "
              "name=null, tags=[ \"a\", \"b\" ], empty=[ ], nested=[ [ 1, 2 ], [ ] ], "
              "guid=00000000-0000-0000-0000-000000000000 }");
    // Without values the space after the opening brace and the one before the closing brace meet,
    // hence two.
    EXPECT_EQ(ToStringHelper::GetObjectRepresentation("Empty", std::vector<ToStringHelper::Variable>{}),
              "Empty {  }");
}

TEST(NameFilter, RefusesMarksAndSymbols) {
    // Pairs a typed character with the verdict; the general Unicode category decides, not whether
    // the character is ASCII: é passes while ^ does not.
    const struct {
        char32_t added;
        bool accepted;
    } cases[] = {
        {U'a', true},
        {U'Z', true},
        {U'7', true},
        {U' ', true},
        {U'\u00e9', true},  // é, a letter
        {U'\u4e2d', true},  // 中
        {U'-', true},
        {U'$', true},                            // a currency symbol is no "other symbol"
        {U'\u0301', false},                      // combining acute accent (Mn)
        {U'\U0001F600', false},                  // 😀 (So)
        {U'\u2764', false},                      // ❤ (So)
        {U'^', false},                           // modifier symbol (Sk)
        {static_cast<char32_t>(0xD83D), false},  // a lone surrogate (Cs)
    };
    for (const auto& c : cases) {
        // The character is offered at position 4, the end of "Team". An accepted one comes back
        // unchanged and a refused one as U'\0'. The failure message prints the code point as a
        // number, since a lone surrogate has no printable form.
        EXPECT_EQ(Helpers::StringHelper::OnValidateInput("Team", 4, c.added), c.accepted ? c.added : U'\0')
            << static_cast<uint32_t>(c.added);
    }
}

TEST(NameFilter, CopiesToTheClipboard) {
    testkit::EngineHarness run;
    Helpers::StringHelper::CopyToClipboard("A1B2C3");
    EXPECT_EQ(engine::Clipboard::Current().Text(), "A1B2C3");
}

}  // namespace
}  // namespace courtrover
