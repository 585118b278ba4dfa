// The main menu hub at a full-HD window against the local back end, as a signed-in player sees it: every
// feature button with its caption where the layout puts it, the victory packs in their slots, the header
// sliding in from the login screen, the line-up player in the spotlight as the preview renders him; and a new
// player's first-time hint, whose hole lets a click through to the slot it points at while the rest of the
// screen takes no clicks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "WindowAgainstBackend.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/SceneTransitionManager.h"
#include "main_screens/screens/MenuMain.h"
#include "match_presentation/FTUEMask.h"
#include "match_presentation/RenderVolumePlayer.h"
#include "shop/screens/PanelVictoryPackSlot.h"
#include "shop/screens/PanelVictoryPacks.h"
#include "ui/Dialog.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using courtrover::MenuMain;

class MainMenuInAWindow : public WindowAgainstBackend {
protected:
    MainMenuInAWindow() : WindowAgainstBackend({1920, 1080}) {}

    static MenuMain* Hub() { return courtrover::MenuManager::Current()->MenuMain.Get(); }
    static const engine::SceneObject& Part(const MenuMain& hub, const std::string& path) {
        return hub.GetTransform().Find(path)->Owner();
    }
    courtrover::PanelVictoryPackSlot& Slot(int index) { return *Hub()->panelVictoryPacks->slots.at(index); }

    // A player the back end knows, with what the test gives him, signed in again: the hub opens. How far
    // above its place the header stood, at the most, while the hub was opening.
    float ReturningPlayer(const std::string& tutorial, const std::string& victoryPacks) {
        if (NewGuestPastPolicy(), HasFatalFailure()) return 0;
        {
            auto store = server->GetStore().Begin();
            store.SetUserData(PlayerID(), courtrover::backend::DataScope::ReadOnly, "Tutorial", tutorial);
            store.SetUserData(PlayerID(), courtrover::backend::DataScope::ReadOnly, "VictoryPacks",
                              victoryPacks);
            EXPECT_TRUE(store.Commit());
        }
        courtrover::SceneTransitionManager::Instance()->returnToMenu.clear();
        routes.clear();
        engine::SceneManager::LoadScene("Menu");
        float headerRaised = 0;
        EXPECT_TRUE(FramesUntil([&] {
            MenuMain* hub = courtrover::MenuManager::Current() ? Hub() : nullptr;
            if (!hub) return false;
            const auto* header = Part(*hub, "Header").GetRectTransform();
            if (hub->menuState == courtrover::GameEngineMenu::MenuState::Opening ||
                hub->menuState == courtrover::GameEngineMenu::MenuState::Open)
                headerRaised = std::max(headerRaised, header->AnchoredPosition().y);
            return Opened(hub);
        }));
        EXPECT_EQ(routes, std::vector<std::string>{"MenuMain"});
        return headerRaised;
    }

    // A player who walked the whole first-time road and holds no packs: the hub opens without a hint.
    void PlayerPastTheFirstTimeRoad() {
        ReturningPlayer(
            R"({"StepsCompleted":["GameTutorial","FirstMatch","SecondMatch","OpenFirstVictoryPack",)"
            R"("TeamManagerEnter","OpenLeaderboard"]})",
            R"({"CardPacks":[]})");
    }

    // The window's pixel at the screen point of the last frame.
    engine::Color32 PixelAt(engine::Vector2 point) const {
        const auto& renderer = platform->Renderer();
        const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
        if (x < 0 || y < 0 || x >= renderer.CapturedWidth() || y >= renderer.CapturedHeight()) return {};
        return renderer
            .CapturedPixels()[static_cast<size_t>(y) * static_cast<size_t>(renderer.CapturedWidth()) +
                              static_cast<size_t>(x)];
    }

    static std::string Pack(int slot, const std::string& subType, const std::string& state, bool free) {
        return R"({"UID":"pack-)" + std::to_string(slot) + R"(","DisplayName":")" + subType +
               R"( Pack","Type":"VictoryCardPack","SubType":")" + subType +
               R"(","Tier":1,"UnlockTime":900,)" + R"("State":")" + state + R"(","SlotIndex":)" +
               std::to_string(slot) + R"(,"IsFree":)" + (free ? "true" : "false") +
               R"(,"Content":[{"Type":"Currency","Currency":"CN","Amount":60}]})";
    }
};

TEST_F(MainMenuInAWindow, ASignedInPlayerSeesEveryFeatureWithItsCaptionAndHisPacksInTheirSlots) {
    const float headerRaised = ReturningPlayer(
        R"({"StepsCompleted":["GameTutorial","FirstMatch","SecondMatch","OpenFirstVictoryPack",)"
        R"("OpenFirstVictoryPackStartUnlocking","OpenFirstVictoryPackOpenNow","TeamManagerEnter",)"
        R"("OpenLeaderboard"]})",
        R"({"CardPacks":[)" + Pack(0, "Basic", "Unlocked", false) + "," + Pack(1, "Super", "Locked", false) +
            "]}");
    ASSERT_FALSE(HasFatalFailure());
    MenuMain* hub = Hub();
    // From the login screen the header slides down into its place as the hub fades in.
    EXPECT_GT(headerRaised, 60.0f) << "the header does not slide in";
    const engine::SceneObject& header = Part(*hub, "Header");
    EXPECT_FLOAT_EQ(header.GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(header.GetRectTransform()->AnchoredPosition().y, 0.0f);
    Frames(30);
    Keep("hub");

    EXPECT_TRUE(Shows("PLAY", hub->buttonPlay->Owner()));
    EXPECT_TRUE(Shows("SHOP", hub->buttonShop->Owner()));
    EXPECT_TRUE(Shows("TEAM", hub->buttonTeam->Owner()));
    EXPECT_TRUE(Shows("LEADERBOARD", hub->buttonLeaders->Owner()));
    EXPECT_TRUE(Shows("TOURNAMENTS", Part(*hub, "ButtonTournament")));
    EXPECT_TRUE(Shows("SEASON PASS", Part(*hub, "ButtonSeasonPass")));
    EXPECT_TRUE(Shows("BASIC", Slot(0).Owner()));
    EXPECT_TRUE(Shows("OPEN", Slot(0).Owner()));
    EXPECT_TRUE(Shows("SUPER", Slot(1).Owner()));
    EXPECT_TRUE(Shows("EMPTY SLOT", Slot(2).Owner()));
    EXPECT_FALSE(hub->IsAnyFTUEActive());
}

TEST_F(MainMenuInAWindow, TheFirstPackHintLetsAClickThroughToItsSlotAloneAndGoesOnceThePackIsOpened) {
    ReturningPlayer(R"({"StepsCompleted":["GameTutorial","FirstMatch"]})",
                    R"({"CardPacks":[)" + Pack(0, "Basic", "Locked", true) + "]}");
    ASSERT_FALSE(HasFatalFailure());
    MenuMain* hub = Hub();
    ASSERT_TRUE(hub->ftueMaskOpenFirstVictoryPack->Owner().ActiveInHierarchy());
    Frames(60);
    Keep("hub-first-pack-hint");
    const engine::SceneObject& note = Part(*hub, "FTUEMaskOpenFirstVictoryPack/Note/LabelNote");
    EXPECT_TRUE(Shows(note.GetComponent<engine::Text>()->GetText(), note));
    EXPECT_TRUE(
        ScreenRect(hub->ftueMaskOpenFirstVictoryPack->Owner()).Contains(ScreenRect(Slot(0).Owner()).Center()))
        << "the hint's hole is not over the first slot";

    // PLAY lies under the shade: the click goes nowhere.
    ClickOn(hub->buttonPlay->Owner());
    Frames(10);
    EXPECT_EQ(courtrover::MenuManager::Current()->CurrentMenu.Get(), hub)
        << "a click under the shade went through";

    // The slot lies in the hole: the click opens the pack, the step is stored and the hint goes.
    ClickOn(Slot(0).Owner());
    ASSERT_TRUE(FramesUntil([&] {
        const engine::Json tutorial = ReadOnly("Tutorial");
        return tutorial.is_object() &&
               tutorial["StepsCompleted"].dump().find("\"OpenFirstVictoryPack\"") != std::string::npos;
    })) << "the click on the slot did not reach it; over it lies "
        << TopmostOver(Slot(0).Owner());
    EXPECT_FALSE(hub->ftueMaskOpenFirstVictoryPack->Owner().ActiveInHierarchy());
}

// The player in the spotlight is the preview's render: the frame's interface samples the texture the
// preview's camera draws into, and where the raw image lies the window shows that render's pixels.
TEST_F(MainMenuInAWindow, TheSpotlightShowsThePreviewsRenderOfTheLineUpPlayer) {
    PlayerPastTheFirstTimeRoad();
    ASSERT_FALSE(HasFatalFailure());
    MenuMain* hub = Hub();
    ASSERT_TRUE(hub->renderVolume && hub->rawImage);
    Frames(10);
    const std::shared_ptr<engine::RenderTexture> render = hub->renderVolume->renderTexture;
    ASSERT_NE(render, nullptr);
    EXPECT_NE(hub->renderVolume->player, nullptr) << "no line-up player in the preview";
    EXPECT_EQ(hub->rawImage->GetTexture(), render);
    const auto& overlay = platform->Renderer().Frame().overlay;
    EXPECT_TRUE(std::any_of(overlay.begin(), overlay.end(), [&](const engine::DrawItem& item) {
        return item.texture == render;
    })) << "the frame does not sample the preview's render";

    // Where the render holds the player (opaque), the window shows the render's colour there.
    const engine::Rect shown = ScreenRect(hub->rawImage->Owner());
    constexpr int kGrid = 40;
    int opaque = 0, matching = 0;
    for (int row = 0; row < kGrid; ++row) {
        for (int column = 0; column < kGrid; ++column) {
            const float u = (static_cast<float>(column) + 0.5f) / kGrid;
            const float v = (static_cast<float>(row) + 0.5f) / kGrid;
            const engine::Color32 texel =
                render->GetPixel32(static_cast<int>(u * static_cast<float>(render->Width())),
                                   static_cast<int>(v * static_cast<float>(render->Height())));
            if (texel.a < 255) continue;
            ++opaque;
            const engine::Color32 pixel = PixelAt({shown.x + u * shown.width, shown.y + v * shown.height});
            const auto near = [](uint8_t a, uint8_t b) {
                return std::abs(static_cast<int>(a) - static_cast<int>(b)) <= 12;
            };
            if (near(pixel.r, texel.r) && near(pixel.g, texel.g) && near(pixel.b, texel.b)) ++matching;
        }
    }
    EXPECT_GT(opaque, 20) << "the preview renders no player";
    EXPECT_GE(matching * 10, opaque * 9) << matching << " of " << opaque << " points of the player shown";
}

// The dialog the hub makes from its own template when the community challenges are new: its texts are the
// template's, and its two buttons answer.
TEST_F(MainMenuInAWindow, TheCommunityChallengesIntroductionShowsItsOwnTextsAndTwoButtons) {
    PlayerPastTheFirstTimeRoad();
    ASSERT_FALSE(HasFatalFailure());
    MenuMain* hub = Hub();
    ASSERT_NE(hub->dialogCommunityChallengesIntroduction, nullptr);
    std::string answered;
    courtrover::Dialog* dialog = courtrover::MenuManager::Current()->ShowDialog(
        hub->dialogCommunityChallengesIntroduction, [&](courtrover::Dialog&) { answered = "left"; },
        [&](courtrover::Dialog&) { answered = "right"; });
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Opened(dialog); }));
    Frames(2);
    Keep("hub-community-challenges");
    EXPECT_TRUE(Shows("COMMUNITY CHALLENGES", dialog->labelHeader->Owner()));
    EXPECT_TRUE(Shows(dialog->labelTitle->GetText(), dialog->labelTitle->Owner()));
    EXPECT_NE(dialog->labelTitle->GetText().find("COMMUNITY"), std::string::npos);
    EXPECT_TRUE(Shows("SHOW ME", dialog->labelButtonLeft->Owner()));
    EXPECT_TRUE(Shows("LATER", dialog->labelButtonRight->Owner()));
    EXPECT_FALSE(dialog->panelButtonMiddle->ActiveSelf());
    ClickOn(dialog->buttonImageRight->Owner());
    EXPECT_TRUE(FramesUntil([&] { return answered == "right"; })) << "LATER does not answer";
}

}  // namespace
}  // namespace e2e
