/*
 * Builds the object trees of two menu screens in code and fills the screens' own pointers with the
 * parts it makes. BuildGameModeMenus creates each screen, has its builder lay it out, and then
 * gives the menu manager the address. The carousel is a row of cards, one per game mode, each made
 * by the Card template from a panel component and a kind component on the same object. Button
 * actions call back into the screen by reference, and the buttons are placed under that same
 * screen's transform.
 */
#include "game/GameModeMenus.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ScreenParts.h"
#include "match_screens/screens/MenuGameMode.h"
#include "match_screens/screens/PanelGameModeNode.h"
#include "match_screens/screens/PopupStaminaEmpty.h"
#include "ui/SimpleScrollSnap.h"
#include "ui/screens/MenuManager.h"

namespace courtrover::game {

namespace {

// The carousel's layout is counted in card widths: the viewport's 1800 is three cards, so one
// stands in the middle with a neighbour or spacer on either side. A change of width needs the
// viewport and the FTUE mask's position adjusted too.
constexpr float kCardWidth = 600;
constexpr float kCardHeight = 700;

// One card of the carousel at its place in the row, with its kind; the whole card is its button.
template <class Kind>
Kind& Card(engine::Transform& nodes, const std::string& mode, int place) {
    // The place counts from the left edge of the row, where 0 is the start spacer: place 2 gives x
    // = 2 * 600 = 1200.
    engine::RectTransform& rect =
        Placed(nodes, "Card" + mode, {static_cast<float>(place) * kCardWidth, 0, kCardWidth, kCardHeight});
    engine::SceneObject& object = rect.Owner();
    auto& card = object.AddComponent<PanelGameModeNode>();
    auto& kind = object.AddComponent<Kind>();
    card.gameMode = mode;
    // Panel and kind point at each other, so both links must be set before either uses its
    // partner.
    card.gameModeNodeBase = &kind;
    kind.panelGameNode = &card;
    card.rectTransformContent = &Stretched(rect, "Content").Owner();
    // No click action is passed here, unlike the screen's back button; the button is only handed
    // to the panel.
    card.button = &ButtonWith(card.rectTransformContent->GetTransform(), "Button",
                              {0, 0, kCardWidth, kCardHeight}, mode, {});
    card.effectGrayscale = &Picture(rect, "EffectGrayscale", {0, 0, kCardWidth, kCardHeight}).Owner();
    card.effectGrayscale->SetActive(false);
    card.labelTime = &Label(rect, "LabelTime", {50, 600, 500, 60});
    // The panel is the label's own object, so switching the panel off also hides the time text.
    card.panelTime = &card.labelTime->Owner();
    return kind;
}

void BuildGameModeScreen(MenuGameMode& menu) {
    engine::Transform& screen = menu.GetTransform();
    engine::RectTransform& viewport = Placed(screen, "Viewport", {60, 190, 1800, kCardHeight});
    // Two spacers around the four cards, so that every card can stand in the middle.
    engine::RectTransform& nodes = Placed(viewport, "Nodes", {0, 0, 6 * kCardWidth, kCardHeight});
    // With the row unscrolled, the first card spans 600 to 1200 of the 1800 viewport, its middle.
    // Scrolled to the end, by 3600 - 1800 = 1800, the fourth card at 2400 lands on 600 as well.
    Placed(nodes, "SpacerStart", {0, 0, kCardWidth, kCardHeight});
    Card<PanelGameModeNode1vs1>(nodes, "1vs1", 1);
    auto& slamDunk = Card<PanelGameModeNodeSlamDunk>(nodes, "SlamDunk", 2);
    engine::Transform& slamDunkCard = slamDunk.GetTransform();
    slamDunk.labelAvailable = &Label(slamDunkCard, "LabelAvailable", {50, 520, 500, 60});
    slamDunk.panelAvailable = &slamDunk.labelAvailable->Owner();
    // The locked caption takes the same rectangle as the availability label, so the two are
    // alternatives for one spot; which one shows is not decided here.
    slamDunk.panelLocked = &Label(slamDunkCard, "PanelLocked", {50, 520, 500, 60}, "LOCKED").Owner();
    Card<PanelGameModeNodeTournaments>(nodes, "Tournament", 3);
    Card<PanelGameModeNodeWinStreak>(nodes, "WinStreak", 4);
    Placed(nodes, "SpacerEnd", {5 * kCardWidth, 0, kCardWidth, kCardHeight});
    menu.rectTransformNodes = &nodes;

    auto& scroll = viewport.Owner().AddComponent<engine::ScrollRect>();
    scroll.SetViewport(&viewport);
    scroll.SetContent(&nodes);
    menu.scrollRect = &scroll;
    menu.simpleScrollSnap = &viewport.Owner().AddComponent<SimpleScrollSnap>();
    // x = 660 is the viewport's 60 plus one card width, so the mask lies over the middle slot,
    // where the 1vs1 card stands while the row is unscrolled.
    menu.ftueMaskPlay1VS1 = &Picture(screen, "FtueMaskPlay1VS1", {660, 190, kCardWidth, kCardHeight}).Owner();
    menu.ftueMaskPlay1VS1->SetActive(false);
    ButtonWith(screen, "ButtonBack", {40, 40, 200, 100}, "BACK", [&menu] { menu.OnBackClicked(); });
}

void BuildStaminaPopup(PopupStaminaEmpty& popup) {
    engine::Transform& screen = popup.GetTransform();
    Label(screen, "LabelHeader", {460, 120, 1000, 80}, "OUT OF STAMINA");
    popup.panelPlayerCardContent = &Placed(screen, "PanelPlayerCardContent", {260, 240, 1400, 400});
    // The popup keeps the text found beneath this button, not the button itself; for the
    // auto-refill button below it keeps both the object and the text.
    popup.labelRecoverStamina = ButtonWith(screen, "ButtonRecover", {460, 760, 400, 140}, "",
                                           [&popup] { popup.OnRecoverStaminaClicked(); })
                                    .Owner()
                                    .GetComponentInChildren<engine::Text>();
    engine::Button& autoRefill = ButtonWith(screen, "ButtonAutoRecover", {1060, 760, 400, 140}, "",
                                            [&popup] { popup.OnAutoRecoverStaminaClicked(); });
    popup.buttonAutoRefill = &autoRefill.Owner();
    popup.labelAutoRecoverStamina = autoRefill.Owner().GetComponentInChildren<engine::Text>();
    popup.imageAutoFill = &Picture(screen, "ImageAutoFill", {1060, 680, 60, 60}).Owner();
    ButtonWith(screen, "ButtonTeam", {760, 940, 400, 100}, "TEAM",
               [&popup] { popup.OnTeamManagerClicked(); });
    ButtonWith(screen, "ButtonBack", {40, 40, 200, 100}, "BACK", [&popup] { popup.OnBackClicked(); });
}

}  // namespace

void BuildGameModeMenus(engine::Transform& canvas, MenuManager& manager) {
    auto& gameMode = MakeScreen<MenuGameMode>(canvas, "MenuGameMode");
    BuildGameModeScreen(gameMode);
    auto& stamina = MakeScreen<PopupStaminaEmpty>(canvas, "PopupStaminaEmpty");
    BuildStaminaPopup(stamina);
    manager.MenuGameMode = &gameMode;
    manager.PopupStaminaEmpty = &stamina;
}

}  // namespace courtrover::game
