// The match-making debug panel: the back end's diagnostics in two columns of rows over a shade, the eight
// values a tester may edit marked by a tap, and the close button below. Testers' texts, not translated.

#include <string>
#include <utility>

#include "debug/screens/PanelMatchMakingDebugInfo.h"
#include "engine/ui/Text.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

using namespace layout;

namespace {

using Panel = PanelMatchMakingDebugInfo;
using Field = engine::Ref<engine::Text> Panel::*;

// This is both the height of a row's boxes and the step from one row to the next, so neighbouring
// rows meet without overlapping. A larger value also pushes the last rows down: row 13 now sits at
// 330 - 52 * 13 = -346.
constexpr float kRowHeight = 52;

// Left-aligned, so that a header starts at its column's outer left edge while the value beside it
// ends at the right edge. Translation is off because the text passed in is meant to be shown as
// written.
TextStyle HeaderStyle() {
    return {.size = 30, .align = Align::Left, .color = palette::kInkDim, .translate = false};
}

TextStyle ValueStyle() {
    return {.size = 30, .align = Align::Right, .translate = false};
}

// A row of a column: its header on the left, its value on the right.
Nodes Row(const std::string& name, float x, int row, std::string header, Field value) {
    // Row 0 lies at 330 above the centre and each further row 52 lower, so row 10 is at -190. With
    // boxes centred on their points, the header spans x - 400 to x + 60 and the value x + 60 to x
    // + 400: the two meet but never overlap, and a column is 800 wide.
    const float y = 330 - kRowHeight * static_cast<float>(row);
    return Nodes{
        Label(name + "Header", At(Anchor::Centre, {x - 170, y}, {460, kRowHeight}), std::move(header),
              HeaderStyle()),
        Label(name, At(Anchor::Centre, {x + 230, y}, {340, kRowHeight}), {}, ValueStyle()).Bind(value),
    };
}

// An editable row: a tap on its value selects it for the slider row.
Nodes EditableRow(const std::string& name, float x, int row, std::string header, Field value,
                  Panel::Editable editable) {
    // Same placing as in Row, so editable and plain rows can share a column as long as their row
    // numbers differ.
    const float y = 330 - kRowHeight * static_cast<float>(row);
    // Unlike in Row, the header is bound too. All these rows bind to the one vector, so the order
    // in which they are built decides each header's index. The face is 8 lower than the row, which
    // leaves a gap between the tap areas of neighbouring rows.
    return Nodes{
        Label(name + "Header", At(Anchor::Centre, {x - 170, y}, {460, kRowHeight}), std::move(header),
              HeaderStyle())
            .Bind(&Panel::editableHeaders),
        // A plain face under the value takes the tap wherever the text is short.
        Node(name + "Face", At(Anchor::Centre, {x + 230, y}, {340, kRowHeight - 8}))
            .Picture(art::Plain())
            .Button()
            .OnClick<Panel>([editable](Panel& panel) {
                // The row's value is captured by copy, since the handler runs long after this
                // function has returned. Formation has its own entry point because its tap also
                // asks for a set-up; the other seven only select their value here.
                if (editable == Panel::Editable::Formation) {
                    panel.OnFormationTextClicked();
                } else {
                    panel.OnEditableTextClicked(editable);
                }
            })
            .Child(Label(name, Fill(), {}, ValueStyle()).Bind(value)),
    };
}

}  // namespace

// The tree is built on the first call and kept for the life of the program, so the returned
// reference stays valid and later calls cost nothing.
const Node& PanelMatchMakingDebugInfo::Layout() {
    static const Node layout = [] {
        // With columns 800 wide, these centres give -860 to -60 and 60 to 860, which leaves 120
        // free in the middle.
        constexpr float left = -460, right = 460;
        // The root carries the panel component whose fields and handlers the nodes below name in
        // their binds and clicks. It starts inactive, so nothing shows until the panel is
        // activated.
        Node panel = Node("PanelMatchMakingDebugInfo", Fill())
                         .Inactive()
                         .Group()
                         .Picture(art::Backdrop(palette::kShade))
                         .With<PanelMatchMakingDebugInfo>();
        panel.Child(
            Label("LabelHeader", At(Anchor::Top, {0, -60}, {1000, 90}), "MATCH MAKING", text::Header()));
        // The editable values first: their headers are bound in Editable order.
        panel.Children(EditableRow("LabelSkill", left, 0, "Skill", &Panel::labelSkill, Editable::Skill));
        // Rows 0 to 7 have to follow the enum: TeamStrength is its second value and so comes
        // second here. Moving one of these calls without changing the enum would pair a header
        // with the wrong value.
        panel.Children(EditableRow("LabelTeamStrength", left, 1, "Opponent team strength",
                                   &Panel::labelTeamStrength, Editable::TeamStrength));
        panel.Children(
            EditableRow("LabelDefending", left, 2, "Defending", &Panel::labelDefending, Editable::Defending));
        panel.Children(
            EditableRow("LabelRunning", left, 3, "Running", &Panel::labelRunning, Editable::Running));
        panel.Children(
            EditableRow("LabelPassing", left, 4, "Passing", &Panel::labelPassing, Editable::Passing));
        panel.Children(
            EditableRow("LabelShooting", left, 5, "Shooting", &Panel::labelShooting, Editable::Shooting));
        // This is the opponent's tier, which can be edited; the Tier row in the right column binds
        // another field and only displays.
        panel.Children(EditableRow("LabelOpponentTier", left, 6, "Opponent tier", &Panel::labelOpponentTier,
                                   Editable::Tier));
        panel.Children(
            EditableRow("LabelFormation", left, 7, "Formation", &Panel::labelFormation, Editable::Formation));
        // From here on the rows are plain ones: they take no tap and add nothing to the bound
        // headers, which therefore stay at kEditableCount entries.
        panel.Children(Row("LabelSkill1To10", left, 8, "Skill 1-10", &Panel::labelSkill1To10));
        panel.Children(
            Row("LabelOwnTeamStrength", left, 9, "Own team strength", &Panel::labelOwnTeamStrength));
        panel.Children(Row("LabelTargetTeamStrength", left, 10, "Target team strength",
                           &Panel::labelTargetTeamStrength));
        panel.Children(Row("LabelMode", right, 0, "Mode", &Panel::labelMode));
        panel.Children(Row("LabelGamesPlayed", right, 1, "Games played", &Panel::labelGamesPlayed));
        panel.Children(Row("LabelTier", right, 2, "Tier", &Panel::labelTier));
        panel.Children(Row("LabelTournamentSkillShift", right, 3, "Tournament skill shift",
                           &Panel::labelTournamentSkillShift));
        panel.Children(
            Row("LabelGamesPlayedInTier", right, 4, "Games in tier", &Panel::labelGamesPlayedInTier));
        panel.Children(Row("LabelWinStreak", right, 5, "Win streak", &Panel::labelWinStreak));
        panel.Children(Row("LabelWinRate", right, 6, "Win rate", &Panel::labelWinRate));
        panel.Children(Row("LabelIdealWinRate", right, 7, "Ideal win rate", &Panel::labelIdealWinRate));
        panel.Children(Row("LabelSkillMeter", right, 8, "Skill meter", &Panel::labelSkillMeter));
        panel.Children(Row("LabelUserBehaviourSkillShift", right, 9, "Behaviour skill shift",
                           &Panel::labelUserBehaviourSkillShift));
        panel.Children(Row("LabelWinLooseRecord", right, 10, "Win-loss record", &Panel::labelWinLooseRecord));
        panel.Children(Row("LabelTeamStrengthPercentageRange", right, 11, "Strength range",
                           &Panel::labelTeamStrengthPercentageRange));
        panel.Children(Row("LabelWLSequence", right, 12, "Win-loss sequence", &Panel::labelWLSequence));
        // The extra record text has no header, so it takes the full 800 of the right column in row
        // 13, just under the sequence. The CR and PR marks share one position, so showing both at
        // once would print them over each other. The rematch mark starts hidden.
        panel.Children({
            Label("LabelWinLooseRecordExtra",
                  At(Anchor::Centre, {right, 330 - kRowHeight * 13}, {800, kRowHeight}), {}, ValueStyle())
                .Bind(&Panel::labelWinLooseRecordExtra),
            Label("LabelTapHint", At(Anchor::Bottom, {0, 230}, {1200, 50}), "Tap a value to edit it",
                  {.size = 28, .color = palette::kInkDim, .translate = false})
                .Bind(&Panel::labelTapHint),
            Node("PanelRematch", At(Anchor::Top, {0, -130}, {600, 40}))
                .Inactive()
                .Bind(&Panel::panelRematch)
                .Child(Label("LabelRematch", Fill(), "Rematch", {.size = 28, .translate = false})),
            Node("PanelModeCR", At(Anchor::TopLeft, {40, -40}, {200, 40}))
                .Bind(&Panel::panelModeCR)
                .Child(Label("LabelCR", Fill(), "CR", {.size = 28, .translate = false})),
            Node("PanelModePR", At(Anchor::TopLeft, {40, -40}, {200, 40}))
                .Bind(&Panel::panelModePR)
                .Child(Label("LabelPR", Fill(), "PR", {.size = 28, .translate = false})),
            ButtonNode("ButtonClose", At(Anchor::Bottom, {0, 90}, {400, 110}), "CLOSE", art::Accent(),
                       text::Button())
                .Button(&Panel::OnCloseClicked),
        });
        return panel;
    }();
    return layout;
}

}  // namespace courtrover
