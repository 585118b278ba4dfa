// The pause menu, which is also the half-time and full-time statistics: a panel over the shaded court with
// the title, both teams with their logos and the score, a table of the statistics, and the buttons along its
// bottom: give up and resume while the match runs, continue otherwise. The back key resumes (or continues).

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "framework/GameEngineAddressableImage.h"
#include "match_presentation/PresentationLayout.h"
#include "match_presentation/screens/MenuPause.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"
#include "ui/PanelAnimation.h"

namespace courtrover {

namespace {

using namespace layout;
using namespace presentation;

constexpr float kRowHeight = 54;
constexpr float kTableWidth = 1000;
constexpr engine::Vector2 kButtonSize{420, 120};

struct StatsRowData {
    const char* name;
    const char* caption;
    MenuPause::StatsLabels MenuPause::*labels;
};

constexpr StatsRowData kStatsRows[] = {
    {"RowFieldGoals", "FIELD GOALS", &MenuPause::labelStatsFieldGoals},
    {"Row3Pointers", "3-POINTERS", &MenuPause::labelStats3Pointer},
    {"RowDunks", "DUNKS", &MenuPause::labelStatsDunks},
    {"RowFreeThrows", "FREE THROWS", &MenuPause::labelStatsFreethrows},
    {"RowRebounds", "REBOUNDS", &MenuPause::labelStatsRebounds},
    {"RowFouls", "FOULS", &MenuPause::labelStatsFouls},
    {"RowSteals", "STEALS", &MenuPause::labelStatsSteals},
    {"RowBlocks", "BLOCKS", &MenuPause::labelStatsBlocks},
};

// The user's team on the left, the opponent on the right, as in the score above.
Node StatsRow(size_t index, const StatsRowData& row) {
    const auto value = [labels = row.labels](std::string name, Anchor side, size_t team) {
        return Label(std::move(name), At(side, {side == Anchor::Left ? 40.0f : -40.0f, 0}, {200, kRowHeight}),
                     "0", Line(40))
            .BindSlot<MenuPause>(
                [ labels, team ](MenuPause & menu) -> auto& { return (menu.*labels)[team]; });
    };
    Node node(row.name,
              At(Anchor::Top, {0, -kRowHeight * static_cast<float>(index)}, {kTableWidth, kRowHeight}));
    // Every other row is striped, so that the eye keeps to a row across the table.
    if (index % 2 == 0) node.Picture({.color = {1, 1, 1, 0.06f}, .radius = 12});
    return node.Children({
        value("Left", Anchor::Left, 0),
        Label("Caption", Fill({240, 0, 240, 0}), row.caption,
              {.size = 32, .color = palette::kInkDim, .wrap = false}),
        value("Right", Anchor::Right, 1),
    });
}

Node StatsTable() {
    Node table =
        Node("PanelStats", At(Anchor::Top, {0, -300}, {kTableWidth, kRowHeight * std::size(kStatsRows)}))
            .With<PanelAnimation>()
            .Bind(&MenuPause::panelAnimation);
    for (size_t i = 0; i < std::size(kStatsRows); ++i)
        table.Child(StatsRow(i, kStatsRows[i]));
    return table;
}

Nodes Teams() {
    const auto abbreviation = [](std::string name, float x) {
        return Label(std::move(name), At(Anchor::Top, {x, -170}, {220, 80}), {}, Line(60));
    };
    return {
        LoadedPicture("TeamLogoLeft", Centred(Anchor::Top, {-470, -200}, {130, 130}))
            .Bind(&MenuPause::imageTeamLogoLeft),
        abbreviation("LabelTeamAbbrLeft", -290).Bind(&MenuPause::labelTeamAbbrLeft),
        Label("LabelScore", At(Anchor::Top, {0, -150}, {360, 110}), {},
              Line(96, Align::Centre, palette::kGold))
            .Bind(&MenuPause::labelScore),
        abbreviation("LabelTeamAbbrRight", 290).Bind(&MenuPause::labelTeamAbbrRight),
        LoadedPicture("TeamLogoRight", Centred(Anchor::Top, {470, -200}, {130, 130}))
            .Bind(&MenuPause::imageTeamLogoRight),
    };
}

// The screen binds its own buttons' clicks; the back key presses the one shown.
Node MenuButton(std::string name, float x, std::string caption, const Art& art) {
    return ButtonNode(std::move(name), At(Anchor::Bottom, {x, 50}, kButtonSize), std::move(caption), art,
                      text::Button());
}

Nodes Buttons() {
    return {
        MenuButton("ButtonGiveUp", -250, "GIVE UP", art::Plain()).Bind(&MenuPause::buttonGiveUp),
        MenuButton("ButtonResume", 250, "RESUME", art::Accent()).BackKey().Bind(&MenuPause::buttonResume),
        MenuButton("ButtonContinue", 0, "CONTINUE", art::Accent()).BackKey().Bind(&MenuPause::buttonContinue),
        // Never shown: nothing in the match hides the menu or swaps the buttons from here.
        MenuButton("ButtonHide", -250, "HIDE", art::Plain()).Inactive().Bind(&MenuPause::buttonHide),
        MenuButton("ButtonSwap", 250, "SWAP BUTTONS", art::Plain()).Inactive().Bind(&MenuPause::buttonSwap),
    };
}

}  // namespace

const layout::Node& MenuPause::Layout() {
    static const Node layout = [] {
        Node frame = Node("Frame", At(Anchor::Centre, {0, -10}, {1240, 960})).Picture(art::Panel());
        frame.Child(Label("LabelTab", At(Anchor::Top, {0, -30}, {900, 100}), "PAUSE", text::Title())
                        .Bind(&MenuPause::labelTab));
        frame.Children(Teams());
        frame.Child(StatsTable());
        frame.Children(Buttons());
        return ScreenNode<MenuPause>("MenuPause")
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                std::move(frame),
            });
    }();
    return layout;
}

}  // namespace courtrover
