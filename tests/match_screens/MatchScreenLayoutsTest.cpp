// The match screens' layouts as the game builds them: each under a scene's canvas with the game's
// templates registered, the builder finding nothing wrong and every part the screen (and each component
// of it) reads filled; then, in the menu scene at 1280 x 720, every button of each screen within the
// window, clear of the others, and the first thing a tap at its middle meets.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "debug/screens/PanelMatchMakingDebugInfo.h"
#include "debug/screens/PanelOpponentSkill.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScreen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAddressableImage.h"
#include "game/MenuScene.h"
#include "kit/EngineHarness.h"
#include "match_presentation/GlitterManager.h"
#include "match_presentation/PanelStars.h"
#include "match_screens/MatchMenusFixture.h"
#include "match_screens/screens/MatchMakingEffects.h"
#include "match_screens/screens/MatchMakingPlayerNode.h"
#include "match_screens/screens/MenuGameMode.h"
#include "match_screens/screens/MenuMatch.h"
#include "match_screens/screens/MenuMatchResult.h"
#include "match_screens/screens/PanelGameModeNode.h"
#include "match_screens/screens/PopupSlamDunk.h"
#include "match_screens/screens/PopupStaminaEmpty.h"
#include "match_screens/screens/SlamDunkScene.h"
#include "ui/CoinSpawner.h"
#include "ui/ConfettiEffect.h"
#include "ui/CountingValue.h"
#include "ui/ImpactEffect.h"
#include "ui/LayoutBuilder.h"
#include "ui/PanelPlayerEntryFee.h"
#include "ui/SimpleScrollSnap.h"
#include "ui/SpawnCoin.h"
#include "ui/StripeAnimation.h"

namespace matchmenustest {
namespace {

using namespace courtrover;

// A part a screen reads, by the name of its field, and whether the build filled it.
struct Part {
    // The name a failure prints, so it has to tell one part from the next within a screen;
    // repeated pieces get a prefix such as "left" or "opponent" for that.
    std::string field;
    bool filled;
};
// The field's name serves twice, as the text and as the member read: PART(menu, buttonBack) gives
// the field "buttonBack" and whether menu.buttonBack is set. The cast turns a reference into a
// plain yes or no, which the brace initialiser needs spelled out. It reads one direct field, so
// parts that lie deeper are written out by hand with a null check at each step.
#define PART(owner, field)                         \
    Part {                                         \
#field, static_cast < bool>((owner).field) \
    }

// The side is a prefix for the names: "left" gives "left fee icon", and the result screen's "left
// coins" gives "left coins fee icon". A missing panel comes back as one unfilled part, so the test
// fails by name instead of reading through null.
std::vector<Part> EntryFee(const std::string& side, const engine::Ref<PanelPlayerEntryFee>& panel) {
    if (!panel) return {{side + " fee panel", false}};
    return {{side + " fee icon", static_cast<bool>(panel->imageIcon)},
            {side + " fee amount", static_cast<bool>(panel->labelAmount)},
            {side + " fee counter", panel->countingValue && panel->countingValue->labelValue}};
}

// A template because the two screens may use different node types for their sides; it works for a
// type that has these four fields under these names.
template <class Side>
std::vector<Part> SideParts(const std::string& name, const engine::Ref<Side>& side) {
    if (!side) return {{name, false}};
    // The loader must point at the very image the side shows. One that is present but tied to
    // another image counts as unfilled, since a fetched picture would then land elsewhere.
    return {{name + " picture", static_cast<bool>(side->imagePreview)},
            {name + " picture's loader",
             side->addressableImagePreview &&
                 side->addressableImagePreview->image.Get() == side->imagePreview.Get()},
            {name + " rank badge", static_cast<bool>(side->imageRank)},
            {name + " rank", static_cast<bool>(side->labelRank)}};
}

// The && stops at a null panel, so missing stars and stars without their fill image both give the
// same single unfilled part.
std::vector<Part> Stars(const std::string& name, const engine::Ref<PanelStars>& stars) {
    return {{name, stars && stars->imageFill}};
}

// A spawner without its coin template counts as unfilled, as it would have nothing to copy.
std::vector<Part> Spawner(const std::string& name, const engine::Ref<CoinSpawner>& spawner) {
    return {{name, spawner && spawner->templateSpawnCoin}};
}

// The counter and the label it writes to are checked as one part, so a failure under this name can
// mean either is missing.
std::vector<Part> Counter(const std::string& name, const engine::Ref<CountingValue>& counter) {
    return {{name, counter && counter->labelValue}};
}

void Append(std::vector<Part>& parts, const std::vector<Part>& more) {
    parts.insert(parts.end(), more.begin(), more.end());
}

// What match-making and the result screen both show: the match, the pot and the two sides.
template <class Screen>
std::vector<Part> TeamParts(const Screen& menu) {
    // Both menus use the same field names for these parts, which is what lets one template read
    // either of them. Renaming a field in one menu alone stops this from compiling for that menu.
    std::vector<Part> parts = {
        PART(menu, animatorContent),      PART(menu, labelEventName),
        PART(menu, labelPrize),           PART(menu, coinPile),
        PART(menu, coinInterimLeft),      PART(menu, coinInterimRight),
        PART(menu, labelOwnName),         PART(menu, labelOpponentName),
        PART(menu, imageFrameOwn),        PART(menu, imageFrameOpponent),
        PART(menu, labelTeamStrengthOwn), PART(menu, labelTeamStrengthOpponent),
    };
    Append(parts, Stars("own stars", menu.starsOwn));
    Append(parts, Stars("opponent stars", menu.starsOpponent));
    // A side that is null is reported here under its bare name, "left" or "right", so the callers
    // can pass over it when they add its fee panels.
    Append(parts, SideParts("left", menu.playerLeft));
    Append(parts, SideParts("right", menu.playerRight));
    return parts;
}

std::vector<Part> MatchMakingParts(const MenuMatch& menu) {
    // The plain fields come first, then the parts made of several pieces. In those the order of
    // the && terms matters: the owner is tested before its members are read, so a half-built
    // layout gives a failed expectation and not a crash.
    std::vector<Part> parts = {
        PART(menu, buttonBack),
        PART(menu, labelCountdown),
        PART(menu, labelDuration),
        PART(menu, imagePreview),
        PART(menu, canvasGroupHeader),
        PART(menu, audioClipMusic),
        PART(menu, audioClipGameIntro),
        PART(menu, audioClipIntro),
        PART(menu, audioClipPlayerFound),
        PART(menu, audioClipCoinsAppear),
        PART(menu, audioClipOutro),
        PART(menu, imageTeamLogoOwn),
        PART(menu, imageTeamLogoOpponent),
        PART(menu, imageBall),
        PART(menu, impactEffect),
        PART(menu, audioSourceSearchLoop),
        PART(menu, panelPrizeTournament),
        PART(menu, panelPrize1vs1),
        PART(menu, panelPrizeEmpty),
        PART(menu, labelTournamentPrizeAmount),
        PART(menu, buttonSimulateWin),
        PART(menu, buttonSimulateLose),
        {"coin pile's picture", menu.coinPile && menu.coinPile->image},
        {"stripes' group", menu.stripes && menu.stripes->canvasGroup},
        {"lightning", menu.effects && menu.effects->imageLightning && menu.effects->lightningAtlas},
        {"explosion", menu.effects && menu.effects->particlesExplode},
        {"searching avatars", menu.playerRight && menu.playerRight->avatarAtlas},
        {"debug panel's skills", menu.panelMatchMakingDebugInfo &&
                                     menu.panelMatchMakingDebugInfo->labelSkill &&
                                     menu.panelMatchMakingDebugInfo->labelSkill1To10},
        {"skill slider",
         menu.panelOpponentSkill && menu.panelOpponentSkill->slider && menu.panelOpponentSkill->labelValue},
    };
    // The events component is looked up on the animator's own object. Without an animator there is
    // nowhere to look, so the pointer stays null and the next part is reported as unfilled.
    const auto* events = menu.animatorContent
                             ? menu.animatorContent->Owner().GetComponent<MatchMakerAnimationEvents>()
                             : nullptr;
    // The link back has to lead to this very menu: events tied to another instance, or to none,
    // would send the animation's calls to the wrong place.
    parts.push_back({"animation events", events && events->menuMatch.Get() == &menu && events->animator});
    Append(parts, Counter("prize counter", menu.countingValuePrize));
    Append(parts, Spawner("left coins", menu.coinSpawnerLeft));
    Append(parts, Spawner("right coins", menu.coinSpawnerRight));
    Append(parts, TeamParts(menu));
    for (const auto& [name, side] :
         {std::pair{"left", menu.playerLeft}, std::pair{"right", menu.playerRight}}) {
        // A missing side was already reported by TeamParts, so it is skipped here and not listed
        // twice.
        if (side) Append(parts, EntryFee(name, side->panelEntryFree));
    }
    return parts;
}

std::vector<Part> ResultParts(const MenuMatchResult& menu) {
    // The reward, button, bubble and clip fields that belong to the result alone; what it shares
    // with match-making is added by TeamParts below.
    std::vector<Part> parts = {
        PART(menu, labelTimeInfo),
        PART(menu, labelXP),
        PART(menu, labelXPSummary),
        PART(menu, _labelMultiplierSp),
        PART(menu, labelResult),
        PART(menu, labelLeaderpoints),
        PART(menu, stretchBackWin),
        PART(menu, stretchBackLoose),
        PART(menu, buttonBack),
        PART(menu, buttonRematch),
        PART(menu, buttonContinue),
        PART(menu, imagePrizePack),
        PART(menu, imagePrizePackPicture),
        PART(menu, imagePrizePackSummary),
        PART(menu, speechBubbleRematch),
        PART(menu, speechBubbleNoPack),
        PART(menu, imageTeamLogoOwn),
        PART(menu, imageTeamLogoOpponent),
        PART(menu, audioClipIntro),
        PART(menu, audioClipCoins),
        PART(menu, audioClipWin),
        PART(menu, audioClipLoose),
        {"glitter's pieces", menu.glitter && menu.glitter->prefabGlitter},
        {"confetti", menu.confetti && menu.confetti->particleSystem && menu.confetti->emitter &&
                         menu.confetti->frameAnimation},
    };
    const auto* events = menu.animatorContent
                             ? menu.animatorContent->Owner().GetComponent<MatchResultAnimationEvents>()
                             : nullptr;
    // Unlike on match-making, the component needs no animator of its own here: being present and
    // linked to this menu is enough.
    parts.push_back({"animation events", events && events->menuMatchResult.Get() == &menu});
    Append(parts, Counter("prize counter", menu.countingValuePrize));
    Append(parts, Counter("leader points counter", menu.countingValueLeaderpointsPrize));
    Append(parts, Counter("season points counter", menu._countingValueSp));
    Append(parts, Spawner("coins", menu.coinSpawner));
    Append(parts, Spawner("pack", menu.packSpawner));
    Append(parts, Spawner("leader points", menu.leaderPointSpawner));
    Append(parts, TeamParts(menu));
    for (const auto& [name, side] :
         {std::pair{"left", menu.playerLeft}, std::pair{"right", menu.playerRight}}) {
        // TeamParts has already listed a missing side, and the lines below read through the
        // pointer.
        if (!side) continue;
        parts.push_back({std::string(name) + " winner mark", static_cast<bool>(side->labelWinner)});
        // Each side has two fee panels of the same type, so the prefix must differ: "left coins
        // fee amount" against "left leader points fee amount".
        Append(parts, EntryFee(std::string(name) + " coins", side->panelEntryFee));
        Append(parts, EntryFee(std::string(name) + " leader points", side->panelPlayerLPFee));
    }
    return parts;
}

// Checks the fixed fields, then walks the children of the node container, so the cards are found
// by their component and not by a field for each.
std::vector<Part> GameModeParts(const MenuGameMode& menu) {
    std::vector<Part> parts = {PART(menu, rectTransformNodes), PART(menu, scrollRect),
                               PART(menu, simpleScrollSnap), PART(menu, ftueMaskPlay1VS1)};
    // Filled in the order of the children, so that the comparison at the end checks the order of
    // the cards as well as their presence.
    std::vector<std::string> modes;
    // A missing container gives an empty list to walk. The modes then stay empty and the last part
    // fails, in place of a null being read.
    for (engine::Transform* child :
         menu.rectTransformNodes ? menu.rectTransformNodes->Children() : std::vector<engine::Transform*>{}) {
        const auto* card = child->Owner().GetComponent<PanelGameModeNode>();
        // Children without a card are the spacers; they add no mode but still count in ChildCount.
        if (!card) continue;
        modes.push_back(card->gameMode);
        // Card and mode node must point at each other. A node copied from another card and still
        // pointing there would pass a plain null check but fails here.
        const bool linked = card->gameModeNodeBase && card->gameModeNodeBase->panelGameNode.Get() == card;
        parts.push_back({card->gameMode + " card", linked && card->button && card->rectTransformContent &&
                                                       card->effectGrayscale && card->panelTime &&
                                                       card->labelTime});
        // The cast gives null for the other modes and for a card with no node, so the extra status
        // parts are asked of the slam-dunk card alone.
        if (const auto* slamDunk =
                dynamic_cast<const PanelGameModeNodeSlamDunk*>(card->gameModeNodeBase.Get()))
            parts.push_back({"slam-dunk status",
                             slamDunk->panelAvailable && slamDunk->labelAvailable && slamDunk->panelLocked});
    }
    // Four modes and six children leave exactly two children without a card. A card added, lost or
    // moved fails this: swapping the first two gives "SlamDunk", "1vs1" and so on, which no longer
    // equals the list.
    parts.push_back({"the four modes between two spacers",
                     modes == std::vector<std::string>{"1vs1", "SlamDunk", "Tournament", "WinStreak"} &&
                         menu.rectTransformNodes && menu.rectTransformNodes->ChildCount() == 6});
    return parts;
}

std::vector<Part> StaminaParts(const PopupStaminaEmpty& popup) {
    return {PART(popup, panelPlayerCardContent), PART(popup, labelRecoverStamina),
            PART(popup, labelAutoRecoverStamina), PART(popup, imageAutoFill), PART(popup, buttonAutoRefill)};
}

// Both looks, normal and golden, must be complete, since the popup holds one set of fields for
// each and either may be the one shown.
std::vector<Part> SlamDunkPopupParts(const PopupSlamDunk& popup) {
    std::vector<Part> parts = {PART(popup, panelContentNormal),
                               PART(popup, panelContentGolden),
                               PART(popup, titleNormal),
                               PART(popup, titleGold),
                               PART(popup, labelHeader),
                               PART(popup, buttonOk),
                               PART(popup, labelButtonOk),
                               PART(popup, buttonCancel),
                               PART(popup, labelFreeShots),
                               PART(popup, labelGoldenShots),
                               PART(popup, panelFrame),
                               PART(popup, panelTitle),
                               PART(popup, spritePopupFrameNormal),
                               PART(popup, spritePopupFrameGolden),
                               PART(popup, spriteTitleFrameNormal),
                               PART(popup, spriteTitleFrameGolden),
                               PART(popup, imageBackgroundDunksNormal),
                               PART(popup, imageBackgroundDunksGolden)};
    // The slots have no names of their own, so the index tells them apart: the first reads "prize
    // 0". A slot passes when the image, labels, currency and both backgrounds are all there.
    for (size_t slot = 0; slot < popup.panelSlamDunkPrize.size(); ++slot) {
        const auto& prize = popup.panelSlamDunkPrize[slot];
        parts.push_back({"prize " + std::to_string(slot),
                         prize && prize->imageWon && prize->labelAmount && prize->labelDescription &&
                             prize->imageCurrency && prize->imageBackground &&
                             prize->spriteBackgroundNormal && prize->spriteBackgroundGolden});
    }
    return parts;
}

std::vector<Part> CoinParts(const SpawnCoin& coin) {
    return {PART(coin, coinImage)};
}

// One row of the table. The two functions hide the concrete screen type behind SceneObject, so
// built screens and copied templates can go through the same test body.
struct LayoutCase {
    // Becomes the last piece of the test's name, so it must be unique in the table and hold
    // letters, digits and underscores only.
    const char* name;
    // Builds the layout under the canvas, its problems reported; the root of what it made.
    std::function<engine::SceneObject*(engine::Transform&, std::vector<std::string>&)> build;
    // The parts filled, read from the root's component.
    std::function<std::vector<Part>(engine::SceneObject&)> parts;
};

// GoogleTest finds this by argument lookup and prints the name; without it a failing case would be
// shown as raw bytes.
void PrintTo(const LayoutCase& layout, std::ostream* out) {
    *out << layout.name;
}

// Wraps a typed parts function into one that takes the root object. Made is deduced from the
// function's parameter, so the component looked up is always the one that function reads.
template <class Made>
std::function<std::vector<Part>(engine::SceneObject&)> PartsOf(std::vector<Part> (*parts)(const Made&)) {
    return [parts](engine::SceneObject& root) {
        const Made* made = root.GetComponent<Made>();
        // A root without the component yields one unfilled part, so the case fails by name and
        // does not pass for want of anything to check.
        return made ? parts(*made) : std::vector<Part>{{"the root's component", false}};
    };
}

// A screen built as the menu scene builds it.
template <class Screen>
LayoutCase ScreenCase(const char* name, std::vector<Part> (*parts)(const Screen&)) {
    // The problem list is handed to the builder, which makes this the kind of case where the
    // test's check on problems has something to see.
    return {name,
            [](engine::Transform& canvas, std::vector<std::string>& problems) {
                return &LayoutBuilder::Build<Screen>(canvas, &problems).Owner();
            },
            PartsOf(parts)};
}

// A template's copy, as the game makes one; its builder reports through the log, so the copy's parts are
// what the case checks.
template <class Made>
LayoutCase CopyCase(const char* name, const char* made, std::vector<Part> (*parts)(const Made&)) {
    // The name is only stored here and looked up when the case runs. The table is built before
    // main, while the templates are registered in SetUp, so an earlier lookup would come too soon.
    // The pointer is kept, not the text, hence the use of constants.
    return {name,
            [made](engine::Transform& canvas, std::vector<std::string>&) -> engine::SceneObject* {
                const engine::Template* found = engine::Templates::Find(made);
                // An unknown template gives null, which the tests' ASSERT_NE turns into a failure
                // before the root is used.
                return found ? &engine::Instantiate(*found, &canvas) : nullptr;
            },
            PartsOf(parts)};
}

// The screens first: the cases with buttons.
const LayoutCase kLayouts[] = {
    ScreenCase<MenuMatch>("MatchMaking", &MatchMakingParts),
    ScreenCase<MenuMatchResult>("Result", &ResultParts),
    ScreenCase<MenuGameMode>("GameMode", &GameModeParts),
    ScreenCase<PopupStaminaEmpty>("StaminaPopup", &StaminaParts),
    CopyCase<PopupSlamDunk>("SlamDunkPopup", SlamDunkScene::kPopupTemplate, &SlamDunkPopupParts),
    CopyCase<SpawnCoin>("FlyingCoin", SpawnCoin::kTemplate, &CoinParts),
};
// How many rows, counted from the top of kLayouts, go through the button test: rows 0 to 4,
// leaving out FlyingCoin. A new screen has to be added above FlyingCoin and this number raised, or
// its buttons are not checked.
constexpr size_t kScreens = 5;

// The smallest window the game is played in; canvases scale the reference screen down to it.
constexpr float kWindowWidth = 1280;
// Used with the width both to size the canvas and to judge the buttons' rects, so the two cannot
// drift apart.
constexpr float kWindowHeight = 720;

class MatchScreenLayouts : public testing::TestWithParam<LayoutCase> {
protected:
    // The order matters: the window's size is set before the canvas is built for it, and the
    // templates are registered before a case builds or copies a layout. The harness is a member,
    // so the engine is already up when this runs.
    void SetUp() override {
        engine::CanvasScreen::SetSize(static_cast<int>(kWindowWidth), static_cast<int>(kWindowHeight));
        game::RegisterMenuSceneTemplates();
        SlamDunkScene::Register();
        // The result screen's glitter pieces, which the game registers with the stadium's ambience.
        GlitterManager::RegisterTemplate();
        canvas = &LayoutBuilder::BuildScreenCanvas("Canvas", 0).GetTransform();
    }
    // The size is shared by the whole process, so it is put back for tests that expect the
    // default.
    void TearDown() override {
        engine::CanvasScreen::SetSize(engine::CanvasScreen::kDefaultWidth,
                                      engine::CanvasScreen::kDefaultHeight);
    }

    testkit::EngineHarness harness;
    // Not owned; it is the parent handed to every build and is valid for the length of one test.
    engine::Transform* canvas = nullptr;
};

TEST_P(MatchScreenLayouts, BuildWithoutProblemsAndFillEveryPartTheScreenReads) {
    std::vector<std::string> problems;
    engine::SceneObject* root = GetParam().build(*canvas, problems);
    ASSERT_NE(root, nullptr);
    // Copied templates leave this list empty whatever happens, so for them the parts below carry
    // the whole check.
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
    const std::vector<Part> parts = GetParam().parts(*root);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(parts.empty());
    // EXPECT and not ASSERT, so one run names every part that is missing.
    for (const Part& part : parts)
        EXPECT_TRUE(part.filled) << part.field;
}

// A button as it is seen when it shows: its rect in window pixels, and whether a tap at its middle meets it
// first.
struct SeenButton {
    std::string path;
    engine::Rect rect;
    bool takesTheTapAtItsMiddle = false;
};

// Names are put in front while climbing, and the root's own is left out: a button "Ok" in
// "Content" under the root reads "Content/Ok".
std::string PathOf(const engine::Transform& transform, const engine::Transform& root) {
    std::string path = transform.Owner().Name();
    for (const engine::Transform* at = transform.Parent(); at && at != &root; at = at->Parent())
        path = at->Owner().Name() + "/" + path;
    return path;
}

// Shows the button with whatever hides it now, looks, and hides them again.
SeenButton See(engine::Button& button, const engine::Transform& root) {
    std::vector<engine::SceneObject*> hidden;
    // Climbs from the button up to and including the root, stopping at the canvas. Going through
    // the root matters because an inactive root hides everything under it.
    for (engine::Transform* at = &button.GetTransform(); at && at != root.Parent(); at = at->Parent()) {
        // ActiveSelf picks the objects switched off in their own right. One that is merely under a
        // hidden parent is not recorded, so the restore below does not switch off something that
        // was on.
        if (!at->Owner().ActiveSelf()) hidden.push_back(&at->Owner());
    }
    for (engine::SceneObject* object : hidden)
        object->SetActive(true);
    engine::Vector3 corners[4];
    // Corners 0 and 2 are opposite ones, the lowest and the highest x and y, which is all an
    // upright rect needs. They are read as window pixels, as the tap's position is.
    button.Owner().GetRectTransform()->GetWorldCorners(corners);
    SeenButton seen{PathOf(button.GetTransform(), root),
                    engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y)};
    // Must happen while the hidden objects are still shown, since inactive ones take no tap.
    const std::vector<engine::RaycastResult> hits = engine::EventSystem::RaycastAll(seen.rect.Center());
    const engine::RaycastResult* first = engine::BaseInputModule::FindFirstRaycast(hits);
    // A hit on something inside the button, such as its label or icon, counts as the button's. No
    // hit at all, or a first hit on a panel lying over it, leaves this false.
    seen.takesTheTapAtItsMiddle =
        first && first->gameObject && first->gameObject->GetTransform().IsChildOf(button.GetTransform());
    // Put back before the next button is looked at, so that a popup or panel shown for this one
    // does not cover that one.
    for (engine::SceneObject* object : hidden)
        object->SetActive(false);
    return seen;
}

bool InWindow(const engine::Rect& rect) {
    // Half a pixel of room for rounding when the canvas is scaled: a right edge at 1280.4 passes,
    // one at 1280.6 does not.
    constexpr float kSlack = 0.5f;
    return rect.XMin() >= -kSlack && rect.YMin() >= -kSlack && rect.XMax() <= kWindowWidth + kSlack &&
           rect.YMax() <= kWindowHeight + kSlack;
}

// Every button, the hidden ones too (each seen with what hides it shown): within the window, clear of
// every other button, and the first thing a tap at its middle meets.
using MatchScreenButtons = MatchScreenLayouts;

TEST_P(MatchScreenButtons, EveryButtonLiesInTheWindowClearOfTheOthersAndTakesTheTapAtItsMiddle) {
    std::vector<std::string> problems;
    engine::SceneObject* root = GetParam().build(*canvas, problems);
    ASSERT_NE(root, nullptr);
    // Shown before the frame below, so that the layout takes part in it.
    root->SetActive(true);
    // The screen is built here but not opened, so what opening would bring about is set by hand:
    // it accepts input and its group is fully opaque. A root without this component skips the
    // step.
    if (auto* screen = root->GetComponent<GameEngineMenu>()) {
        screen->SetInteractable(true);
        if (auto* group = root->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
    }
    // One frame lets whatever is placed during an update reach its place before the rects are
    // read.
    harness.Step();
    std::vector<SeenButton> seen;
    // The true asks for inactive buttons as well; See shows each of them for its own measurement.
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true))
        seen.push_back(See(*button, root->GetTransform()));
    for (size_t i = 0; i < seen.size(); ++i) {
        // Puts the button's path on every failure in this round of the loop.
        SCOPED_TRACE(seen[i].path);
        EXPECT_TRUE(InWindow(seen[i].rect)) << "at " << seen[i].rect.x << ", " << seen[i].rect.y << " sized "
                                            << seen[i].rect.width << " x " << seen[i].rect.height;
        EXPECT_TRUE(seen[i].takesTheTapAtItsMiddle);
        // Starting at i + 1 takes each pair once and never sets a button against itself: three
        // buttons give 0-1, 0-2 and 1-2. Buttons that are hidden at first are compared too, so two
        // that share a spot fail even if they would not show together.
        for (size_t j = i + 1; j < seen.size(); ++j)
            EXPECT_FALSE(seen[i].rect.Overlaps(seen[j].rect)) << "overlaps " << seen[j].path;
    }
}

std::string CaseName(const testing::TestParamInfo<LayoutCase>& info) {
    return info.param.name;
}

// All the rows, the flying coin included, for the build and its parts.
INSTANTIATE_TEST_SUITE_P(Table, MatchScreenLayouts, testing::ValuesIn(kLayouts), CaseName);
// The same fixture under its second name forms a suite of its own, which is how it can take fewer
// rows. The end pointer is exclusive, so the last row used is kLayouts[4], the slam-dunk popup.
INSTANTIATE_TEST_SUITE_P(Table, MatchScreenButtons, testing::ValuesIn(kLayouts, kLayouts + kScreens),
                         CaseName);

}  // namespace
}  // namespace matchmenustest
