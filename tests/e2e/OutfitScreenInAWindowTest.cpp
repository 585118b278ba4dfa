// The outfit screen at a full-HD window against the local back end: a signed-in player opens it from the
// hub's kits button, sees his team's card, the nine tabs and the jerseys he owns, wears another jersey and
// leaves; the back end stores it as his team's jersey.

#include <gtest/gtest.h>

#include <string>

#include "WindowAgainstBackend.h"
#include "collection/Cloth.h"
#include "collection/screens/ButtonClothType.h"
#include "collection/screens/ClothNode.h"
#include "collection/screens/MenuCloth.h"
#include "collection/screens/PanelClothNodes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/SceneTransitionManager.h"
#include "goals/screens/PanelCountCards.h"
#include "main_screens/screens/MenuMain.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"
#include "ui/PlaceholderArt.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using courtrover::MenuCloth;

class OutfitScreenInAWindow : public WindowAgainstBackend {
protected:
    OutfitScreenInAWindow() : WindowAgainstBackend({1920, 1080}) {}

    // A player past the first-time road who played three matches and owns the blue jersey beside the
    // starter kit, on the hub.
    void PlayerWithTwoJerseysOnTheHub() {
        PlayerOnTheHub([](courtrover::backend::StoreTransaction& store) {
            store.SetUserData(PlayerID(), courtrover::backend::DataScope::ReadOnly, "Clothes",
                              R"({"Clothes":[{"ItemID":"ClothShirtRed"},{"ItemID":"ClothShirtBlue"},)"
                              R"({"ItemID":"ClothShortRed"},{"ItemID":"ClothShoesRed"},)"
                              R"({"ItemID":"ClothLogoLions"},{"ItemID":"ClothBallStandard"},)"
                              R"({"ItemID":"ClothCelebrationJoy"},{"ItemID":"ClothDunkSlamdunk"}]})");
            store.SetUserData(PlayerID(), courtrover::backend::DataScope::ReadOnly, "Statistics",
                              R"({"GamesWon":2,"GamesLost":1})");
        });
    }
    static courtrover::MenuManager& Menus() { return *courtrover::MenuManager::Current(); }
    static MenuCloth& Screen() { return *Menus().MenuCloth; }
    // The grid's tile of the item.
    static const engine::SceneObject* TileOf(const std::string& itemID) {
        for (const auto& node : Screen().panelClothNodes->nodes)
            if (node && node->cloth && node->cloth->itemID == itemID)
                return &node->GetTransform().Parent()->Owner();
        return nullptr;
    }
};

TEST_F(OutfitScreenInAWindow, APlayerWearsAnotherJerseyAndLeavingStoresItInHisTeam) {
    ASSERT_NO_FATAL_FAILURE(PlayerWithTwoJerseysOnTheHub());
    courtrover::MenuMain* hub = Menus().MenuMain.Get();
    ASSERT_TRUE(hub->buttonCloth && hub->buttonCloth->Owner().ActiveInHierarchy())
        << "no kits button on the hub";
    ClickOn(hub->buttonCloth->Owner());
    ASSERT_TRUE(FramesUntil([] { return Opened(&Screen()); })) << "the kits button did not open the screen";
    ASSERT_TRUE(FramesUntil([] { return static_cast<bool>(Screen().panelClothNodes->getMore); }));
    Frames(30);
    Keep("outfit-jerseys");
    EXPECT_TRUE(Shows("JERSEYS", Screen().panelClothNodes->labelHeader->Owner()));
    EXPECT_TRUE(Shows("BACK", Screen().GetTransform().Find("ButtonBack")->Owner()));
    EXPECT_TRUE(Shows("GET MORE", *Screen().panelClothNodes->getMore));
    const engine::SceneObject* blue = TileOf("ClothShirtBlue");
    ASSERT_NE(blue, nullptr) << "the owned blue jersey has no tile";
    ASSERT_NE(TileOf("ClothShirtRed"), nullptr);

    ClickOn(*blue);
    Frames(10);
    Keep("outfit-blue-jersey-worn");
    EXPECT_TRUE(Screen().isDirty) << "the click did not reach the blue jersey; over it lies "
                                  << TopmostOver(*blue);
    EXPECT_NE(ReadOnly("Team")["Cloth"]["Shirt"], "ClothShirtBlue") << "sent before leaving";

    ClickOn(Screen().GetTransform().Find("ButtonBack")->Owner());
    ASSERT_TRUE(FramesUntil([] { return Opened(courtrover::MenuManager::Current()->MenuMain.Get()); }));
    const engine::Json stored = ReadOnly("Team")["Cloth"];
    EXPECT_EQ(stored["Shirt"], "ClothShirtBlue");
    // The starter team has no mascot of its own: the stand-in it shows is not sent as its own.
    EXPECT_EQ(stored["Mascot"], "");
}

// The sneakers' tab: the header follows, and the player's sneakers have a tile.
TEST_F(OutfitScreenInAWindow, EveryTabIsDrawnAndTheSneakersTabShowsItsItems) {
    ASSERT_NO_FATAL_FAILURE(PlayerWithTwoJerseysOnTheHub());
    Menus().ShowMenu(&Screen());
    ASSERT_TRUE(FramesUntil([] { return Opened(&Screen()); }));
    for (const char* word : {"LOGOS", "JERSEYS", "SHORTS", "SNEAKERS", "BALLS", "CELEBRATIONS", "DUNKS",
                             "MASCOTS", "CHEERLEADERS"})
        EXPECT_TRUE(Drawn(word)) << word;
    courtrover::ButtonClothType* sneakers = Screen().GetButtonClothType(courtrover::Cloth::ClothType::Shoes);
    ASSERT_NE(sneakers, nullptr);
    ClickOn(sneakers->Owner());
    ASSERT_TRUE(FramesUntil([] { return static_cast<bool>(Screen().panelClothNodes->getMore); }));
    Frames(30);
    Keep("outfit-sneakers");
    EXPECT_EQ(Screen().selectedType, courtrover::Cloth::ClothType::Shoes);
    EXPECT_NE(TileOf("ClothShoesRed"), nullptr);
}

// The celebrations' list over the hub, as a screen that lists celebrations holds it: selected with a
// picture, it shows its translated title and the picture in its header and lets go of the entries it held.
TEST_F(OutfitScreenInAWindow, TheCelebrationsListShowsItsTitleAndPictureAndEmptiesItself) {
    ASSERT_NO_FATAL_FAILURE(PlayerWithTwoJerseysOnTheHub());
    engine::SceneObject& canvas = courtrover::LayoutBuilder::BuildScreenCanvas("CelebrationsCanvas", 40);
    auto& slot = engine::SceneObject::CreateWithRect("Slot");
    slot.GetTransform().SetParent(&canvas.GetTransform(), false);
    auto& place = static_cast<engine::RectTransform&>(slot.GetTransform());
    place.SetSizeDelta({900, 700});
    auto& list =
        *courtrover::LayoutBuilder::Build(courtrover::PanelCelebrationNodes::Layout(), &slot.GetTransform())
             .GetComponent<courtrover::PanelCelebrationNodes>();
    engine::Transform& content = *list.scrollRect->Content();
    for (const char* name : {"OLD ENTRY", "ANOTHER ENTRY"})
        courtrover::LayoutBuilder::Build(
            courtrover::layout::Label(name,
                                      courtrover::layout::At(courtrover::layout::Anchor::Top, {}, {800, 80}),
                                      name, courtrover::layout::text::Body()),
            &content);
    Frames(5);
    EXPECT_TRUE(Drawn("OLD ENTRY"));
    const auto picture = courtrover::PlaceholderArt::Icon("Star");
    list.Select(picture);
    Frames(5);
    Keep("celebrations-list");
    EXPECT_TRUE(Shows("CELEBRATIONS", list.labelHeader->Owner()));
    EXPECT_EQ(list.imageHeader->GetSprite(), picture);
    EXPECT_FALSE(Drawn("OLD ENTRY")) << "the entries it held are gone";
    EXPECT_FALSE(Drawn("ANOTHER ENTRY"));
    EXPECT_EQ(content.ChildCount(), 0);
}

}  // namespace
}  // namespace e2e
