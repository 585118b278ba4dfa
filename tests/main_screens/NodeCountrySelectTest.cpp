// An entry of a country list: what it shows of a country, and its selection and background switches.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/CountryFlags.h"
#include "kit/EngineHarness.h"
#include "main_screens/NodeCountrySelect.h"

namespace courtrover {
namespace {

// Checks a country list entry through its public setters, reading the result back from the texts
// and images wired into it. The fixture builds the entry by hand: a root object carries the
// component, and its label and four images sit on child objects. The last test leaves the fixture
// out, so that its entry has no parts at all.
class CountryEntry : public testing::Test {
protected:
    void SetUp() override {
        engine::SceneObject& root = engine::SceneObject::CreateWithRect("NodeCountrySelect");
        node = &root.AddComponent<NodeCountrySelect>();
        node->labelCountryName = &Child(root, "LabelCountryName").AddComponent<engine::Text>();
        node->imageFlag = &Image(root, "ImageFlag");
        node->imageBackground = &Image(root, "ImageBackground");
        node->imageSelectionHighLight = &Image(root, "ImageSelectionHighLight");
        node->imageCheckMark = &Image(root, "ImageCheckMark");
        node->button = &root.AddComponent<engine::Button>();
        // The step comes after the wiring, so whatever the entry does in its first frame finds the
        // parts assigned.
        harness.Step();
    }
    static engine::SceneObject& Child(engine::SceneObject& parent, const char* name) {
        engine::SceneObject& child = engine::SceneObject::CreateWithRect(name);
        child.GetTransform().SetParent(&parent.GetTransform(), false);
        return child;
    }
    static engine::Image& Image(engine::SceneObject& parent, const char* name) {
        return Child(parent, name).AddComponent<engine::Image>();
    }

    testkit::EngineHarness harness;
    NodeCountrySelect* node = nullptr;
};

TEST_F(CountryEntry, ShowsTheCountrysFullNameAndFlagAndKeepsItsCode) {
    auto bosnia = std::make_shared<engine::Sprite>();
    bosnia->name = "BA";
    CountryFlags table;
    table.countryFlags = {bosnia};
    // The table is built once its sprite list is filled and before the lookup. The lookup asks for
    // "ba" while the sprite is named "BA", so it passes only if case is ignored.
    table.OnBuild();
    node->SetCountryFlag(table.GetCountryWithIsoCode("ba"));
    EXPECT_EQ(node->labelCountryName->GetText(), "Bosnia Herzegovina") << "the full name, not the short one";
    EXPECT_EQ(node->imageFlag->GetSprite(), bosnia);
    EXPECT_EQ(node->IsoCode(), "BA");
    EXPECT_EQ(node->Button(), node->button.Get());
}

TEST_F(CountryEntry, SelectionTurnsHighlightAndCheckMarkTogetherAndLeavesTheBackground) {
    const struct {
        bool selected;
        bool background;
    } steps[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const auto& step : steps) {
        // The background is set first, so a SetSelected that also touched it would fail the check
        // below, as in the step {true, false}.
        node->EnableBackground(step.background);
        node->SetSelected(step.selected);
        EXPECT_EQ(node->imageSelectionHighLight->Enabled(), step.selected);
        EXPECT_EQ(node->imageCheckMark->Enabled(), step.selected);
        EXPECT_EQ(node->imageBackground->Enabled(), step.background);
        EXPECT_TRUE(node->imageFlag->Enabled());
    }
}

TEST(CountryEntryWithoutParts, IgnoresThePartsItLacks) {
    testkit::EngineHarness harness;
    auto& node = engine::SceneObject::CreateWithRect("NodeCountrySelect").AddComponent<NodeCountrySelect>();
    CountryFlag country;
    country.isoCode = "FR";
    // No label or image is assigned here, so each call has to skip its missing part, yet the code
    // must still be stored.
    node.SetCountryFlag(country);
    node.SetSelected(true);
    node.EnableBackground(false);
    EXPECT_EQ(node.IsoCode(), "FR");
}

}  // namespace
}  // namespace courtrover
