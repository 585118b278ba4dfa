// The in-match overlay banner: what it shows, its animations and timed close, the banner that stays while
// another asks to be shown, and the pause button it hides and gives back.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "collection/CharacterManager.h"
#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "collection/CollectionTemplates.h"
#include "collection/PlayerCard.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkTemplates.h"
#include "framework/GameEngineAddressableImage.h"
#include "framework/GameEngineStorageTestFolders.h"
#include "framework/GameProfile.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "match/Global.h"
#include "match/MatchTemplates.h"
#include "match/PanelOverlay.h"
#include "match/Player.h"
#include "match/PresentationViews.h"
#include "match/Team.h"

namespace courtrover::testing {
namespace {

// The HUD's pause button and menu, as the overlay drives them.
class PauseButton : public HudView {
public:
    // Keeps each call in order and not just the last state, so a test can tell a second hide from
    // none and see when the button came back.
    std::vector<bool> shown;
    int pauseMenuClosed = 0;
    bool IsDebugOptionsOpen() const override { return false; }
    engine::Color ShotMeterLightGreen() const override { return {}; }
    engine::Color ShotMeterDarkGreen() const override { return {}; }
    void ShowPauseButton(bool show) override { shown.push_back(show); }
    void HidePauseMenu() override { ++pauseMenuClosed; }
};

// Holds the engine harness in an optional, so that Start can throw a scene away and build another
// one on different build data. Tests drive the banner through Show and Close and read the result
// from its widgets, its animator and the calls recorded in hud.
class Overlay : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    // A match scene root with the HUD and the banner; with a build type, on build data of that build.
    void Start(const char* buildType = nullptr) {
        // Cleared before the harness goes, since the banner it points to belongs to that harness's
        // scene.
        overlay = nullptr;
        harness.reset();
        if (buildType) {
            // The build type is written into a copy in the temporary folder, so the shared data
            // directory stays as it is. This happens before the harness is created, so the new
            // engine starts on those settings.
            std::filesystem::copy(engine::Resources::DataDirectory(), folder.Path() / "data",
                                  std::filesystem::copy_options::recursive);
            data.emplace(folder.Path() / "data");
            data->WriteSettings(buildType, "Test", "1.0.0");
        }
        harness.emplace();
        // The templates have to be registered before the banner is made: the result of Find is
        // dereferenced at once.
        RegisterFrameworkTemplates();
        RegisterCollectionTemplates();
        RegisterMatchTemplates();
        engine::SceneObject& root = engine::SceneObject::Create("Global");
        // The banner's requests to the HUD go through the scene root, so the recording button is
        // put there before the banner is created.
        root.AddComponent<Global>().hud = &root.AddComponent<PauseButton>();
        hud = root.GetComponent<PauseButton>();
        engine::SceneObject& banner = engine::Instantiate(*engine::Templates::Find("PanelOverlay"));
        overlay = banner.GetComponent<PanelOverlay>();
        harness->Step();
    }

    std::shared_ptr<Player> NewPlayer(const char* itemID) {
        auto player = std::make_shared<Player>(CharacterManager::Instance()->GetCharacterDefinition(itemID));
        // Marked as new so that a test can see whether Show really put this player on a card,
        // which clears the mark.
        player->isNewPlayer = true;
        return player;
    }
    std::shared_ptr<Team> Lions() {
        auto team = std::make_shared<Team>();
        team->clothDefinitionLogo = ClothManager::Instance()->GetClothDefinition("ClothLogoLions");
        return team;
    }
    std::vector<PlayerCard*> Cards() const {
        std::vector<PlayerCard*> cards;
        // Collects the cards from the children of the card root and skips children that are not
        // cards, so an empty list means that no card is on the banner.
        engine::Transform& root = *overlay->transformPlayerCardRoot;
        for (int i = 0; i < root.ChildCount(); ++i)
            if (PlayerCard* card = root.GetChild(i)->Owner().GetComponent<PlayerCard>())
                cards.push_back(card);
        return cards;
    }
    bool Playing(const char* state) const {
        return overlay->animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // harness ends before its build data, and the folder goes after both.
    testing_folders::TemporaryFolder folder;
    std::optional<testing_folders::ScopedBuildData> data;
    std::optional<testkit::EngineHarness> harness;
    PauseButton* hud = nullptr;
    PanelOverlay* overlay = nullptr;
};

TEST_F(Overlay, StartsHiddenAndShowsTheTextsTheLogoAndThePlayersCard) {
    EXPECT_FALSE(overlay->Visible());
    auto team = Lions();
    auto scorer = NewPlayer("CharacterPlayer07");
    // The -1 switches the timed close off, which the 30 seconds at the end of the test confirm.
    overlay->Show(team.get(), scorer, "3 POINTS", std::string("MILO VARGA"), -1);
    EXPECT_TRUE(overlay->Visible());
    EXPECT_EQ(hud->shown, std::vector<bool>{false});
    EXPECT_EQ(hud->pauseMenuClosed, 1);
    EXPECT_EQ(overlay->labelTextMain->GetText(), "3 POINTS");
    EXPECT_TRUE(overlay->labelTextSub->Owner().ActiveSelf());
    EXPECT_EQ(overlay->labelTextSub->GetText(), "MILO VARGA");
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_EQ(Cards()[0]->player, scorer);
    EXPECT_TRUE(Cards()[0]->owned);
    EXPECT_FALSE(Cards()[0]->greyOwned);
    EXPECT_EQ(Cards()[0]->Owner().Name(), "PlayerCardSmallEpic(Clone)") << "the card of his rarity";
    EXPECT_FALSE(scorer->isNewPlayer) << "seen on the banner";
    EXPECT_TRUE(overlay->imageTeamLogo->Owner().ActiveSelf());
    // Gives the animator and the logo's load a few frames; the texts and the card above are
    // already in place when Show returns.
    harness->StepFrames(3);
    EXPECT_TRUE(Playing(PanelOverlay::kShowState));
    ASSERT_TRUE(overlay->imageTeamLogo->loadedAssetReference);
    EXPECT_EQ(overlay->imageTeamLogo->loadedAssetReference->RuntimeKey(), "Cloth/Preview/ClothLogoLions");
    harness->Advance(30);
    EXPECT_TRUE(overlay->Visible()) << "without an auto-hide it stays until closed";
}

TEST_F(Overlay, ClosesItselfAfterTheAutoHideAndIsGoneHalfASecondLater) {
    // With a hide time of 2 s the banner is still open at 1.95 s and hiding at 2.05 s. It can be
    // seen at 2.45 s and is gone at 2.55 s, so the hide itself takes 0.5 s.
    overlay->Show(nullptr, nullptr, "FOUL", std::nullopt, 2);
    EXPECT_FALSE(overlay->imageTeamLogo->Owner().ActiveSelf()) << "the logo only with a team";
    EXPECT_FALSE(overlay->labelTextSub->Owner().ActiveSelf());
    EXPECT_TRUE(Cards().empty());
    harness->Advance(1.95f);
    // Both states count as open, because the show animation may have ended by now.
    EXPECT_TRUE(Playing(PanelOverlay::kShowState) || Playing("PanelOverlayShown"));
    EXPECT_EQ(hud->shown, std::vector<bool>{false});
    harness->Advance(0.1f);
    EXPECT_TRUE(Playing(PanelOverlay::kHideState));
    // The pause button comes back when the hide begins, not when the banner is gone.
    EXPECT_EQ(hud->shown, (std::vector<bool>{false, true}));
    EXPECT_TRUE(overlay->Visible()) << "while it hides";
    harness->Advance(0.4f);
    EXPECT_TRUE(overlay->Visible());
    harness->Advance(0.1f);
    EXPECT_FALSE(overlay->Visible());
}

TEST_F(Overlay, ABannerOnScreenStaysAndAShowDuringItsHideIsLostWithIt) {
    overlay->Show(nullptr, NewPlayer("CharacterPlayer01"), "FIRST", std::string("ONE"), -1);
    auto second = NewPlayer("CharacterPlayer02");
    // Refused because the first banner is up: texts and card stay, and the second player keeps his
    // new mark since he was never shown. The team made in this line lives only until the call
    // ends, so the banner could not rely on that pointer later.
    overlay->Show(Lions().get(), second, "SECOND", std::nullopt, 1);
    EXPECT_EQ(overlay->labelTextMain->GetText(), "FIRST");
    EXPECT_EQ(overlay->labelTextSub->GetText(), "ONE");
    EXPECT_EQ(Cards().size(), 1u);
    EXPECT_TRUE(second->isNewPlayer);
    EXPECT_EQ(hud->shown, (std::vector<bool>{false, false})) << "only the pause button is hidden again";
    EXPECT_EQ(hud->pauseMenuClosed, 1);

    overlay->Close();
    // At 0.3 s the hide of 0.5 s is still running, so the third banner is refused like the second.
    // At 0.6 s the banner is gone, which shows that the refused call did not cancel the hide; from
    // then on a new Show works.
    harness->Advance(0.3f);
    overlay->Show(nullptr, nullptr, "THIRD", std::nullopt, -1);
    EXPECT_EQ(overlay->labelTextMain->GetText(), "FIRST");
    harness->Advance(0.3f);
    EXPECT_FALSE(overlay->Visible()) << "the pending hide removes the banner";
    overlay->Show(nullptr, nullptr, "FOURTH", std::nullopt, -1);
    EXPECT_TRUE(overlay->Visible());
    EXPECT_EQ(overlay->labelTextMain->GetText(), "FOURTH");
    EXPECT_TRUE(Cards().empty()) << "the old card went with the new banner";
}

struct PauseCase {
    const char* build;
    GameModeType mode;
    bool tutorialExplicit;
    bool shown;
};

// The button stays hidden only when three things meet: a production build, the tutorial mode, and
// a tutorial that is not explicit. Each later row changes one of them and gets the button back.
const PauseCase kPauseCases[] = {
    {"Production", GameModeType::Tutorial, false, false},
    {"Production", GameModeType::Tutorial, true, true},
    {"Production", GameModeType::OneVsOne, false, true},
    {"Development", GameModeType::Tutorial, false, true},
    {"Staging", GameModeType::Tutorial, false, true},
};

class PauseAfterClose : public Overlay, public ::testing::WithParamInterface<PauseCase> {
protected:
    // Left empty so that the base does not start an engine on the default data; the test calls
    // Start itself with the build type of its row.
    void SetUp() override {}
};

TEST_P(PauseAfterClose, ComesBackExceptInAFirstMatchTutorialOfAProductionBuild) {
    const PauseCase c = GetParam();
    Start(c.build);
    GameProfile::Instance()->gameMode = GameMode{c.mode, false, c.tutorialExplicit};
    // Closing at 0.5 s and hiding for another 0.5 s ends at 1 s, so 1.1 s is past both.
    overlay->Show(nullptr, nullptr, "PASS THE BALL", std::nullopt, 0.5f);
    harness->Advance(1.1f);
    EXPECT_FALSE(overlay->Visible());
    // Reads the last recorded call. A later true means the button was given back; in the hidden
    // row the last call is still a false.
    EXPECT_EQ(hud->shown.back(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Table, PauseAfterClose, ::testing::ValuesIn(kPauseCases), testkit::CaseIndex());

}  // namespace
}  // namespace courtrover::testing
