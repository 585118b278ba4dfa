// The outfit screen of the menu scene, driven by taps on the engine's clock: the jersey tab it opens on, the
// tiles of a kind (the first ones at once, the rest one a frame), the new marks a tab clears as the player
// leaves it, equipping (celebrations keep the last two), and what it sends to the back end, and when.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "collection/screens/ButtonClothType.h"
#include "collection/screens/ClothNode.h"
#include "collection/screens/MenuCloth.h"
#include "collection/screens/PanelClothNodes.h"
#include "engine/ui/EventSystem.h"
#include "framework/GameEngineStorage.h"
#include "framework/GameProfile.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/GameEngineSpinnerPanel.h"
#include "ui/PanelAnimation.h"

namespace {

using courtrover::Cloth;
using courtrover::ClothManager;
using courtrover::GameEngineMenu;
using courtrover::MenuCloth;
using courtrover::PanelClothNodes;
using engine::Json;

class OutfitScreen : public hubtest::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        if (HasFatalFailure()) return;
        screen = manager->MenuCloth.Get();
        ASSERT_NE(screen, nullptr);
        team = std::make_shared<courtrover::Team>();
        courtrover::TeamManager::Instance()->teamOwn = team;
    }
    void TearDown() override { courtrover::TeamManager::Instance()->teamOwn.reset(); }

    // Items of a kind added to the catalogue: owned, or locked until a rank (0: neither).
    void AddItems(Cloth::ClothType type, const std::string& prefix, int count, bool owned,
                  int32_t locked = 0) {
        ClothManager& clothes = *ClothManager::Instance();
        for (int i = 0; i < count; ++i) {
            auto item = std::make_shared<courtrover::ClothDefinition>();
            item->itemID = "Cloth" + std::string(*engine::EnumToName(type)) + prefix + std::to_string(i);
            item->itemName = prefix + "_" + std::to_string(100 + i);
            item->clothType = type;
            item->clothConfiguration.Locked = locked;
            item->assetReferenceClothPreview.assetReferenceSprite =
                engine::AssetReference("Preview/" + item->itemID);
            clothes.clothDefinitions.push_back(item);
            if (owned) ownedList.Clothes.push_back({item->itemID});
        }
    }
    // The catalog and the read-only list as a login brings them.
    static void ReceiveCatalog(const courtrover::ClothesConfiguration& owned) {
        ClothManager& clothes = *ClothManager::Instance();
        clothes.OnCatalogItemsReceived();
        clothes.ClothesConfiguration = owned;
        clothes.UpdateClothes();
    }
    void OpenScreen() {
        ReceiveCatalog(ownedList);
        manager->ShowMenu(screen);
        ASSERT_TRUE(
            harness.StepUntil([&] { return screen->menuState == GameEngineMenu::MenuState::Opened; }));
        ASSERT_TRUE(harness.StepUntil([&] { return static_cast<bool>(panel().getMore); }, 200))
            << "the grid never ended";
    }
    PanelClothNodes& panel() const { return *screen->panelClothNodes; }
    void ClickTab(Cloth::ClothType type) {
        courtrover::ButtonClothType* tab = screen->GetButtonClothType(type);
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(engine::EventSystem::Click(tab->Owner()));
    }
    // The tile of the item, clicked.
    void ClickItem(const std::string& itemID) {
        for (const auto& node : panel().nodes) {
            if (node && node->cloth && node->cloth->itemID == itemID) {
                ASSERT_TRUE(engine::EventSystem::Click(node->GetTransform().Parent()->Owner()));
                return;
            }
        }
        FAIL() << "no tile of " << itemID;
    }
    std::vector<std::string> TileIds() const {
        std::vector<std::string> ids;
        for (const auto& node : panel().nodes)
            ids.push_back(node->cloth->itemID);
        return ids;
    }
    void ClickBack() {
        engine::Transform* back = screen->GetTransform().Find("ButtonBack");
        ASSERT_NE(back, nullptr);
        ASSERT_TRUE(engine::EventSystem::Click(back->Owner()));
    }

    MenuCloth* screen = nullptr;
    std::shared_ptr<courtrover::Team> team;
    courtrover::ClothesConfiguration ownedList;
};

TEST_F(OutfitScreen, ItOpensOnTheJerseysAndNotesAtOnceThatItWasShown) {
    AddItems(Cloth::ClothType::Shirt, "Night", 2, true);
    auto* storage = courtrover::GameEngineStorage::Instance();
    storage->plist.setBool(MenuCloth::kEquipmentMenuShownKey, false);
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(screen->selectedType, Cloth::ClothType::Shirt);
    EXPECT_TRUE(screen->GetButtonClothType(Cloth::ClothType::Shirt)->imageSelected->ActiveSelf());
    EXPECT_FALSE(screen->GetButtonClothType(Cloth::ClothType::Ball)->imageSelected->ActiveSelf());
    EXPECT_EQ(panel().labelHeader->GetText(), "JERSEYS");
    EXPECT_TRUE(storage->plist.getBool(MenuCloth::kEquipmentMenuShownKey, false));
}

// Forty jerseys: fifteen tiles and the grid's appearance at once, then one tile a frame, then the shop's
// tile.
TEST_F(OutfitScreen, AKindOfFortyItemsMakesFifteenTilesAtOnceThenOneAFrame) {
    AddItems(Cloth::ClothType::Ball, "Street", 1, true);
    AddItems(Cloth::ClothType::Shirt, "Night", 40, true);
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    ClickTab(Cloth::ClothType::Ball);
    screen->panelClothNodes->panelAnimation->isPlaying = false;
    ClickTab(Cloth::ClothType::Shirt);
    EXPECT_EQ(panel().nodes.size(), 15u);
    EXPECT_TRUE(panel().panelAnimation->isPlaying) << "the grid appears with its fifteenth tile";
    std::vector<size_t> perFrame;
    while (!panel().getMore && perFrame.size() < 40) {
        harness.Step();
        perFrame.push_back(panel().nodes.size());
    }
    std::vector<size_t> expected;
    for (size_t count = 16; count <= 40; ++count)
        expected.push_back(count);
    EXPECT_EQ(perFrame, expected);
}

// Owned first, then what the rank unlocks later (greyed, with its level); an item that is neither is not
// shown; names are read with spaces for underscores, and a locked tile's tap does nothing.
TEST_F(OutfitScreen, OwnedItemsComeFirstAndALockedOneShowsItsLevelAndCannotBeWorn) {
    AddItems(Cloth::ClothType::Ball, "Zeta", 1, true);
    AddItems(Cloth::ClothType::Ball, "Alpha", 1, false, 12);
    AddItems(Cloth::ClothType::Ball, "Hidden", 1, false);
    AddItems(Cloth::ClothType::Ball, "Beta", 1, true);
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    panel().panelAnimation->isPlaying = false;
    ClickTab(Cloth::ClothType::Ball);
    EXPECT_EQ(TileIds(), (std::vector<std::string>{"ClothBallBeta0", "ClothBallZeta0", "ClothBallAlpha0"}));
    EXPECT_TRUE(panel().panelAnimation->isPlaying) << "fewer than fifteen: the grid appears after the last";
    courtrover::ClothNode& locked = *panel().nodes[2];
    EXPECT_TRUE(locked.imageLocked->ActiveSelf());
    EXPECT_EQ(locked.labelLocked->GetText(), "LEVEL 12");
    EXPECT_EQ(panel().nodes[0]->labelSelect->GetText(), "Beta 100");
    ClickItem("ClothBallAlpha0");
    EXPECT_EQ(team->clothDefinitionBall, nullptr);
    EXPECT_FALSE(screen->isDirty);
}

// The game profile's cloth debug switch shows every item owned: the locked one unlocked and wearable, the one
// neither owned nor unlocked by a rank shown; switched off, the screen shows ownership as granted again.
TEST_F(OutfitScreen, TheClothDebugSwitchShowsEveryItemOwnedWhileItIsOn) {
    AddItems(Cloth::ClothType::Ball, "Zeta", 1, true);
    AddItems(Cloth::ClothType::Ball, "Alpha", 1, false, 12);
    AddItems(Cloth::ClothType::Ball, "Hidden", 1, false);
    courtrover::GameProfile& profile = *courtrover::GameProfile::Instance();
    profile.debugCloth.setValue(true);
    ASSERT_TRUE(profile.debugCloth.value()) << "the test build takes debug switches";
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    panel().panelAnimation->isPlaying = false;
    ClickTab(Cloth::ClothType::Ball);
    // Every ball of the catalogue is shown, the build's own ones too.
    const std::vector<std::string> shown = TileIds();
    for (const char* item : {"ClothBallAlpha0", "ClothBallHidden0", "ClothBallZeta0"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), item), shown.end()) << item;
    for (const auto& node : panel().nodes)
        EXPECT_FALSE(node->imageLocked->ActiveSelf()) << node->cloth->itemID;
    ClickItem("ClothBallAlpha0");
    ASSERT_NE(team->clothDefinitionBall, nullptr);
    EXPECT_EQ(team->clothDefinitionBall->itemID, "ClothBallAlpha0");
    EXPECT_FALSE(ClothManager::Instance()->GetClothWithItemID("ClothBallAlpha0")->isOwning)
        << "the switch grants nothing";

    profile.debugCloth.setValue(false);
    ClickTab(Cloth::ClothType::Shirt);
    ClickTab(Cloth::ClothType::Ball);
    EXPECT_EQ(TileIds(), (std::vector<std::string>{"ClothBallZeta0", "ClothBallAlpha0"}));
    EXPECT_TRUE(panel().nodes[1]->imageLocked->ActiveSelf());
}

TEST_F(OutfitScreen, LeavingATabClearsItsNewMarksAndTheTabsCountTheRest) {
    AddItems(Cloth::ClothType::Shirt, "Night", 2, true);
    AddItems(Cloth::ClothType::Ball, "Street", 1, true);
    ReceiveCatalog(ownedList);
    ClothManager& clothes = *ClothManager::Instance();
    for (const char* itemID : {"ClothShirtNight0", "ClothShirtNight1", "ClothBallStreet0"})
        clothes.GetClothWithItemID(itemID)->isNew = true;
    manager->ShowMenu(screen);
    ASSERT_TRUE(harness.StepUntil([&] { return screen->menuState == GameEngineMenu::MenuState::Opened; }));
    EXPECT_EQ(screen->GetButtonClothType(Cloth::ClothType::Shirt)->badge->Shown(), "2");
    EXPECT_EQ(screen->GetButtonClothType(Cloth::ClothType::Ball)->badge->Shown(), "1");
    ClickTab(Cloth::ClothType::Ball);
    EXPECT_EQ(clothes.CountNewClothes(Cloth::ClothType::Shirt), 0);
    EXPECT_EQ(clothes.CountNewClothes(Cloth::ClothType::Ball), 1) << "the tab shown keeps its marks";
    EXPECT_EQ(screen->GetButtonClothType(Cloth::ClothType::Shirt)->badge->Shown(), "");
    EXPECT_EQ(screen->GetButtonClothType(Cloth::ClothType::Ball)->badge->Shown(), "1");
}

// Celebrations toggle and keep the last two; the tiles' frames follow what the team wears.
TEST_F(OutfitScreen, AThirdCelebrationKeepsTheLastTwoAndTheFramesFollow) {
    AddItems(Cloth::ClothType::Celebration, "Joy", 3, true);
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    ClickTab(Cloth::ClothType::Celebration);
    for (const char* itemID : {"ClothCelebrationJoy0", "ClothCelebrationJoy1", "ClothCelebrationJoy2"})
        ClickItem(itemID);
    std::vector<std::string> worn;
    for (const auto& item : team->clothDefinitionsCelebration)
        worn.push_back(item->itemID);
    EXPECT_EQ(worn, (std::vector<std::string>{"ClothCelebrationJoy1", "ClothCelebrationJoy2"}));
    std::vector<bool> framed;
    for (const auto& node : panel().nodes)
        framed.push_back(node->imageSelected->ActiveSelf());
    EXPECT_EQ(framed, (std::vector<bool>{false, true, true}));
    ClickItem("ClothCelebrationJoy2");
    ASSERT_EQ(team->clothDefinitionsCelebration.size(), 1u) << "a worn one's tap takes it off";
    EXPECT_EQ(team->clothDefinitionsCelebration[0]->itemID, "ClothCelebrationJoy1");
}

TEST_F(OutfitScreen, LeavingWithoutATapSendsNothing) {
    AddItems(Cloth::ClothType::Shirt, "Night", 2, true);
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    ClickTab(Cloth::ClothType::Ball);
    ClickBack();
    harness.StepFrames(60);
    EXPECT_TRUE(Sent("UpdateTeamCloth").empty());
    EXPECT_NE(screen->menuState, GameEngineMenu::MenuState::Opened) << "the screen did not go back";
}

// A jersey's tap sends nothing yet; leaving sends the outfit behind "UPDATING" and goes back once it is
// answered.
TEST_F(OutfitScreen, LeavingAfterAJerseysTapSendsTheOutfitBehindTheSpinnerThenGoesBack) {
    AddItems(Cloth::ClothType::Shirt, "Night", 2, true);
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    ClickItem("ClothShirtNight1");
    harness.StepFrames(10);
    EXPECT_TRUE(Sent("UpdateTeamCloth").empty()) << "a tap sends nothing";
    Answer("UpdateTeamCloth", Json{{"Cloth", {{"Shirt", "ClothShirtNight1"}}}});
    ClickBack();
    EXPECT_TRUE(screen->IsSpinnerActive());
    ASSERT_TRUE(screen->spinnerCanvas);
    EXPECT_EQ(screen->spinnerCanvas->spinnerPanel->labelText->GetText(), "UPDATING");
    EXPECT_EQ(screen->menuState, GameEngineMenu::MenuState::Opened) << "it waits for the answer";
    ASSERT_TRUE(
        harness.StepUntil([&] { return screen->menuState != GameEngineMenu::MenuState::Opened; }, 300));
    const std::vector<Json> sent = Sent("UpdateTeamCloth");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["Shirt"], "ClothShirtNight1");
    EXPECT_EQ(sent[0]["Celebrations"], Json::array());
    EXPECT_FALSE(screen->IsSpinnerActive());
}

// A popup over the screen opens at once while nothing changed, and after the outfit was sent otherwise.
TEST_F(OutfitScreen, APopupOverAChangedOutfitOpensOnceTheOutfitWasSent) {
    AddItems(Cloth::ClothType::Shirt, "Night", 1, true);
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    int pushed = 0;
    screen->OnRequestPushMenu(nullptr, [&] { ++pushed; }, {});
    EXPECT_EQ(pushed, 1);
    ClickItem("ClothShirtNight0");
    Answer("UpdateTeamCloth", Json::object());
    screen->OnRequestPushMenu(nullptr, [&] { ++pushed; }, {});
    EXPECT_EQ(pushed, 1) << "not before the outfit is sent";
    EXPECT_TRUE(screen->IsSpinnerActive());
    ASSERT_TRUE(harness.StepUntil([&] { return pushed == 2; }, 300));
    EXPECT_FALSE(screen->isDirty);
    EXPECT_EQ(Sent("UpdateTeamCloth").size(), 1u);
}

}  // namespace
