/*
 * Draws the lines that join tournament matches, lights the winner's path along them and shows the
 * round's prizes. Connect chooses the shape from the match nodes that are set: two matches on the
 * left leading into one, or a single straight line from a centre match. For the first shape
 * DrawLines places the parts with sizes from ConnectorLines::For. Highlight lights a path at once,
 * while Animate starts a fill that Update carries on frame by frame through FillTo, with callbacks
 * at the middle and the end. SetPrizes and SetLeaderPoints fill in the rewards, and Clear returns
 * the connector to its unlit state.
 */
#include "competition/screens/TournamentMatchConnector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "competition/screens/MenuTournamentGrid.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/EffectGrayscale.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using engine::Ref;

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// Stands in for the grey material on the leader points' badge when no such material is set.
constexpr engine::Color kGreyedBackground{0.3f, 0.3f, 0.32f, 1};

float Degrees(float radians) {
    return radians * 180.0f / std::numbers::pi_v<float>;
}

// Lines are optional parts of the connector, so this and PlaceAt pass over one that is not set.
void Lit(const Ref<TournamentMatchConnectorLine>& line, bool on) {
    if (line) line->Highlight(on);
}

engine::RectTransform* Rect(const engine::Component& part) {
    return part.Owner().GetRectTransform();
}

void PlaceAt(const Ref<TournamentMatchConnectorLine>& line, engine::Vector2 at) {
    if (engine::RectTransform* rect = line ? Rect(*line) : nullptr) rect->SetAnchoredPosition(at);
}

}  // namespace

// ---- a line ----

void TournamentMatchConnectorLine::Highlight(bool on) {
    // A full fill covers the line whichever end it starts from, so the origin passed here makes no
    // visible difference.
    Highlight(on, 100, true);
}

void TournamentMatchConnectorLine::Highlight(bool on, float percent, bool top) {
    if (!imageWhite) return;
    // The origin decides which end a partial fill grows from, so it is set together with each new
    // amount. A percent of 50 becomes a fill of 0.5, and values outside 0 to 100 are clamped.
    AdjustOrigin(top);
    imageWhite->SetFillAmount(on ? std::clamp(percent / 100.0f, 0.0f, 1.0f) : 0.0f);
    imageWhite->Owner().SetActive(on);
}

void TournamentMatchConnectorLine::AdjustOrigin(bool top) {
    // A line runs from its left end; turned into the skewed line its right end is the upper one.
    if (imageWhite)
        imageWhite->SetFillOrigin(static_cast<int>(top ? engine::Image::OriginHorizontal::Right
                                                       : engine::Image::OriginHorizontal::Left));
}

float TournamentMatchConnectorLine::FillAmount() const {
    // An unlit line has its white copy switched off and counts as 0.
    return imageWhite && imageWhite->Owner().ActiveSelf() ? imageWhite->FillAmount() : 0.0f;
}

float TournamentMatchConnectorLine::GetWidth() const {
    const engine::RectTransform* rect = imageBlack ? Rect(*imageBlack) : nullptr;
    // This is the line's thickness, the height of its unrotated rect, and not its length.
    // DrawLines uses it to lengthen the skewed line.
    return rect ? rect->SizeDelta().y : 0.0f;
}

void TournamentMatchConnectorLine::SetScale(float scale) {
    // Only the length is scaled, so the thickness stays the same. The base line is 100 units long,
    // and a scale of 0.65 makes it 65.
    GetTransform().SetLocalScale({scale, 1, 1});
}

void TournamentMatchConnectorLine::SetRotation(float degrees) {
    GetTransform().SetLocalEulerAngles({0, 0, degrees});
}

void TournamentMatchConnectorLine::SetWidth(float width, bool resetScale) {
    // Length can come from the scale or from the rect, and the two multiply. Resetting the scale
    // makes the given width the real length.
    if (resetScale) SetScale(1);
    engine::RectTransform* rect = Rect(*this);
    if (rect) rect->SetSizeDelta({width, rect->SizeDelta().y});
}

float TournamentMatchConnectorLine::GetPositionY() const {
    return GetTransform().PositionY();
}

// ---- the geometry ----

ConnectorLines ConnectorLines::For(float width, float height, float skew, float thickness) {
    // Worked example: width 130, height 100, skew 30 and thickness 8. The limit is atan(65 / 100),
    // about 33 degrees, so the skew stays 30. The skewed line is 100 / sin(60), about 115.5 long,
    // and covers 57.7 across. Its scale is 1.235 and its rotation 60, the bottom line keeps 7.3
    // units, and the right line is 93.9 wide. A skew of 45 would be cut to 33, which leaves the
    // bottom line no length.
    ConnectorLines lines;
    // The skewed line's lower end is the bottom line's end: past half the width it would lean back out of
    // the connector over the lower match, with a bottom line of negative length. A skew steeper than the
    // connector holds leans as far as the bottom line's start and no further.
    if (height > 0) skew = std::min(skew, Degrees(std::atan(width / 2 / height)));
    // The skew is measured from the vertical, so the line stands at 90 minus skew to the
    // horizontal, and its height is its length times the sine of that angle.
    const float across = std::sin(Radians(90.0f - skew));
    const float length = height / across;
    // The horizontal part by Pythagoras. With no skew the difference is about zero and rounding
    // can push it below, where the square root would give NaN.
    lines.run = std::sqrt(std::max(0.0f, length * length - height * height));
    // The thickness is added so that the ends reach into the corners. The factor 0.01 turns units
    // into a scale for a line of 100.
    lines.skewedScale = (length + thickness) * 0.01f;
    lines.skewedRotation = 90.0f - skew;
    lines.bottomScale = (width / 2 - lines.run) * 0.01f;
    // The right line starts at the middle of the skewed one, half the run left of centre, and goes
    // on to the connector's right edge.
    lines.rightWidth = width / 2 + lines.run / 2;
    return lines;
}

// ---- the connector ----

void TournamentMatchConnector::Clear() {
    // The fill has to stop here, or the next Update would light the lines again after they are
    // reset.
    isAnimating = false;
    elapsed_ = 0;
    ResetPlayerWinPath();
    RemovePrize();
    if (badgeLP) badgeLP->Owner().SetActive(false);
    GrayPrizeLP();
    if (markPrizeOwned) markPrizeOwned->SetActive(false);
}

void TournamentMatchConnector::ResetPlayerWinPath() {
    // Puts out the lines only; highlights already given to the match nodes are not taken back.
    for (const auto* line : {&lineTop, &lineCenter, &lineBottom, &lineSkewed, &lineRight})
        Lit(*line, false);
}

void TournamentMatchConnector::Highlight(bool top) {
    // A centre match on the left means the straight connector. It has one line to light, and `top`
    // plays no part.
    if (matchNodeLeftCenter) {
        Lit(lineCenter, true);
        matchNodeLeftCenter->HighlightOutput();
        return;
    }
    Lit(lineRight, true);
    Lit(top ? lineTop : lineBottom, true);
    // The two matches share the skewed line, and each winner lights the half on its own side. The
    // fill starts from the upper end for the top match and from the lower end for the bottom one,
    // and stops in the middle where the right line leaves.
    if (lineSkewed) lineSkewed->Highlight(true, 50, top);
    if (const Ref<TournamentMatchNode>& node = top ? matchNodeLeftUp : matchNodeLeftBottom)
        node->HighlightOutput();
    if (matchNodeRight) matchNodeRight->HighlightInput();
}

bool TournamentMatchConnector::Connect(float containerHeight) {
    engine::RectTransform* rect = Rect(*this);
    if (!rect) return false;
    engine::RectTransform& self = *rect;
    const auto moveTo = [&self](float y) {
        engine::Vector3 position = self.Position();
        position.y = y;
        self.SetPosition(position);
    };
    // The forked shape needs both matches on the left and the one on the right.
    if (matchNodeLeftUp && matchNodeLeftBottom && matchNodeRight) {
        engine::Transform* parent = self.Parent();
        // A false answer means the sizes needed for drawing are not there yet; nothing has been
        // moved or drawn at that point.
        if (!parent || parent->ChildCount() == 0) return false;
        // Each child of the parent gets an equal share of the container, and the connector spans
        // half of it. A container of 800 with 4 children gives 800 / 8 = 100.
        const float height = containerHeight / (2.0f * static_cast<float>(parent->ChildCount()));
        if (!(height > 0)) return false;
        // The connector moves to the height of the right match first. The positions read from the
        // lines further down depend on both this move and DrawLines.
        if (matchNodeRight->connectLeft) moveTo(matchNodeRight->connectLeft->PositionY());
        if (lineCenter) lineCenter->Owner().SetActive(false);
        DrawLines(self.SizeDelta().x, height);
        // The matches' outputs and input are lined up with the drawn lines, so these calls have to
        // follow DrawLines.
        if (lineTop) matchNodeLeftUp->AdjustOutputPosition(lineTop->GetPositionY());
        if (lineBottom) matchNodeLeftBottom->AdjustOutputPosition(lineBottom->GetPositionY());
        if (lineRight) matchNodeRight->AdjustInputPosition(lineRight->GetPositionY());
        return true;
    }
    // With neither shape's matches set there is nothing to join, and that counts as done.
    if (!matchNodeLeftCenter) return true;
    if (matchNodeLeftCenter->connectLeft) moveTo(matchNodeLeftCenter->connectLeft->PositionY());
    // A straight line from the final on; the two-input connector's lines are not its.
    for (const auto* line : {&lineTop, &lineBottom, &lineSkewed, &lineRight})
        if (*line) (*line)->Owner().SetActive(false);
    PlaceAt(lineCenter, {-self.SizeDelta().x / 2, 0});
    // Sized through the rect and not the scale, so that it spans the connector's full width from
    // the left edge set above.
    if (lineCenter) lineCenter->SetWidth(self.SizeDelta().x, true);
    return true;
}

void TournamentMatchConnector::DrawLines(float width, float height) {
    // Positions below are measured from the connector's centre. The top line runs from the left
    // edge to the middle, and the bottom line stops short of it by the skewed line's run.
    if (engine::RectTransform* rect = Rect(*this)) rect->SetSizeDelta({width, height});
    const ConnectorLines lines =
        ConnectorLines::For(width, height, skew, lineSkewed ? lineSkewed->GetWidth() : 0);
    PlaceAt(lineTop, {-width / 2, height / 2});
    if (lineTop) lineTop->SetScale(width / 2 * 0.01f);
    PlaceAt(lineBottom, {-width / 2, -height / 2});
    if (lineBottom) lineBottom->SetScale(lines.bottomScale);
    // The skewed line pivots about its own middle, unlike the others, which start at their left
    // end. Placed half the run to the left, it reaches from the bottom line's end up to the top
    // line's end.
    PlaceAt(lineSkewed, {-lines.run / 2, 0});
    if (lineSkewed) {
        lineSkewed->SetScale(lines.skewedScale);
        lineSkewed->SetRotation(lines.skewedRotation);
    }
    PlaceAt(lineRight, {-lines.run / 2, 0});
    if (lineRight) lineRight->SetWidth(lines.rightWidth, true);
}

// ---- prizes ----

void TournamentMatchConnector::SetPrizes(const std::vector<std::string>& prizes, bool owned, bool grayed) {
    // A new list replaces the old one; without this the rows would pile up.
    RemovePrize();
    if (prizeHolder)
        for (const std::string& prize : prizes)
            LayoutBuilder::Build(layout::Label("Prize", layout::At(layout::Anchor::Top, {}, {200, 34}), prize,
                                               {.size = 22,
                                                .align = layout::Align::Left,
                                                .color = layout::palette::kInkDim,
                                                .wrap = false,
                                                .translate = false}),
                                 prizeHolder.Get());
    if (markPrizeOwned) markPrizeOwned->SetActive(owned);
    // Has to follow the building of the rows, since it recolours the labels found under the holder
    // and replaces the colour they were built with.
    ShowPrizesGrey(grayed);
    // Grey prizes leave the leader points' look untouched here; Clear is what greys it.
    if (!grayed) UngrayPrizeLP();
    PlaceBadge(prizes.size());
}

void TournamentMatchConnector::ShowPrizesGrey(bool grey) {
    if (!prizeHolder) return;
    for (engine::Transform* child : prizeHolder->Children())
        if (auto* label = child->Owner().GetComponent<engine::Text>())
            label->SetColor(grey ? EffectGrayscale::kTextGray : layout::palette::kInk);
}

void TournamentMatchConnector::ShowPrizeLPGrey(bool grey) {
    // Kept even when the label or the background is not set.
    prizeLPGrey_ = grey;
    if (labelLP) labelLP->SetColor(grey ? layout::palette::kInk : colorLPLabel);
    if (!backgroundLP) return;
    // A null material takes the grey one off again.
    backgroundLP->SetMaterial(grey ? materialGreyScale : nullptr);
    // Without the build's grey material the placeholder badge is drawn in grey.
    if (!materialGreyScale) backgroundLP->SetColor(grey ? kGreyedBackground : colorLPBackground);
}

bool TournamentMatchConnector::ShowsPrize() const {
    return prizeHolder && prizeHolder->ChildCount() > 0;
}

void TournamentMatchConnector::RemovePrize() {
    if (!prizeHolder) return;
    // The count must drop on each pass for this loop to end, so the rows are destroyed
    // immediately. It also leaves the holder empty before SetPrizes adds new rows.
    while (prizeHolder->ChildCount() > 0)
        engine::DestroyImmediate(prizeHolder->GetChild(0)->Owner());
}

void TournamentMatchConnector::SetLeaderPoints(int32_t points) {
    if (labelLP) labelLP->SetText(std::to_string(points) + " LP");
    if (badgeLP) badgeLP->Owner().SetActive(true);
}

void TournamentMatchConnector::PlaceBadge(size_t prizes) {
    engine::RectTransform* badge = badgeLP ? badgeLP->Owner().GetRectTransform() : nullptr;
    if (!badge) return;
    // The starting height is read once, before the badge is first moved. Read later, it could be
    // the two-prize height, and the badge would not find its way back.
    if (!badgePlaced_) {
        badgePlaced_ = true;
        badgeStartY_ = badge->AnchoredPosition().y;
    }
    engine::Vector2 at = badge->AnchoredPosition();
    // Exactly two prizes move the badge; one, three or none put it back at its starting height.
    at.y = prizes == 2 ? kTwoPrizesBadgeY : badgeStartY_;
    badge->SetAnchoredPosition(at);
}

// ---- the fill ----

void TournamentMatchConnector::Animate(Fill fill) {
    // Clears what an earlier highlight or fill left lit, since FillTo touches only the lines of
    // the path being filled.
    ResetPlayerWinPath();
    fill_ = fill;
    elapsed_ = 0;
    midDone_ = false;
    isAnimating = true;
    if (lineSkewed) lineSkewed->AdjustOrigin(fill != Fill::Bottom);
    const Ref<TournamentMatchNode>& node = fill == Fill::Top      ? matchNodeLeftUp
                                           : fill == Fill::Bottom ? matchNodeLeftBottom
                                                                  : matchNodeLeftCenter;
    // The match the path leaves is highlighted at the start; the one it enters waits for
    // OnAnimationEnd.
    if (node) node->HighlightOutput();
    // Puts the lines in their starting state now and does not wait for the next Update.
    FillTo(0);
}

void TournamentMatchConnector::FillTo(float share) {
    // The path's own line first, then the skewed line to its middle and the right line on.
    const float first = std::clamp(share * 2, 0.0f, 1.0f) * 100;
    // The second half of the time drives this part. At a share of 0.25 the first line is half full
    // and the others are dark; at 0.75 the first is full, the right line is at 50 and the skewed
    // line at 25.
    const float second = std::clamp(share * 2 - 1, 0.0f, 1.0f) * 100;
    // The straight connector has a single line, which takes the whole time to fill.
    if (fill_ == Fill::Center) {
        if (lineCenter) lineCenter->Highlight(true, share * 100, false);
        return;
    }
    const bool top = fill_ == Fill::Top;
    if (const Ref<TournamentMatchConnectorLine>& own = top ? lineTop : lineBottom)
        own->Highlight(true, first, false);
    // Halved so that the fill ends at the middle, the same state that Highlight sets at once.
    if (lineSkewed) lineSkewed->Highlight(second > 0, second / 2, top);
    if (lineRight) lineRight->Highlight(second > 0, second, false);
}

void TournamentMatchConnector::Update() {
    if (!isAnimating) return;
    elapsed_ += engine::Time::DeltaTime();
    // Capped at 1, so a long last frame still ends on a complete fill.
    const float share = std::min(1.0f, elapsed_ / kFillSeconds);
    FillTo(share);
    // The flag makes the middle step happen once per fill. A frame that jumps from below half to
    // the end still runs it, and before the end step.
    if (share >= 0.5f && !midDone_) {
        midDone_ = true;
        OnAnimationMid();
    }
    if (share >= 1) OnAnimationEnd();
}

void TournamentMatchConnector::OnAnimationMid() {
    // The prizes are already shown as won when the callback runs.
    if (markPrizeOwned) markPrizeOwned->SetActive(true);
    ShowPrizesGrey(false);
    UngrayPrizeLP();
    if (onAnimationMid) onAnimationMid();
}

void TournamentMatchConnector::OnAnimationEnd() {
    // Cleared before the callback, so that a new Animate started from there is not switched off
    // again.
    isAnimating = false;
    if (matchNodeRight) matchNodeRight->HighlightInput();
    if (onAnimationEnd) onAnimationEnd();
}

// ---- the layout ----

namespace {

using namespace layout;

// Also the thickness that GetWidth reads back, because the black image sits on the line's own
// node.
constexpr float kThickness = 8;
// From the connector's middle: a match it leads into reaches 75 over its middle, the skewed line ends at the
// top line's end, in the middle's column.
constexpr Place kPrizesPlace{.anchorMin = {0.5f, 0.5f},
                             .anchorMax = {0.5f, 0.5f},
                             .pivot = {0, 0},
                             .position = {12, 82},
                             .size = {200, 70}};

// A line of 100 units from its left end (or about its middle), with its lit copy filled over it.
Node Line(const char* name, engine::Vector2 pivot,
          Ref<TournamentMatchConnectorLine> TournamentMatchConnector::*field) {
    // The pivot decides what PlaceAt positions: the left end for the straight lines, the middle
    // for the skewed one, which also rotates about it.
    const Place place{.anchorMin = {0.5f, 0.5f},
                      .anchorMax = {0.5f, 0.5f},
                      .pivot = pivot,
                      .size = {TournamentMatchConnectorLine::kUnits, kThickness}};
    return Node(name, place)
        .With<TournamentMatchConnectorLine>()
        .Picture(art::Flat(palette::kPanelLight))
        .Bind(&TournamentMatchConnectorLine::imageBlack)
        .Bind(field)
        .Child(Node("White", layout::Fill())
                   .With<engine::Image>([](engine::Image& image) {
                       // The fill amount and origin set by Highlight show only on an image of the
                       // filled type, and the horizontal method makes them run along the line.
                       image.SetType(engine::Image::Type::Filled);
                       image.SetFillMethod(engine::Image::FillMethod::Horizontal);
                   })
                   .Picture(art::Flat(palette::kAccent))
                   .Bind(&TournamentMatchConnectorLine::imageWhite));
}

}  // namespace

const layout::Node& TournamentMatchConnector::Layout() {
    // Built on the first call and shared by later ones. DrawLines replaces the height given here,
    // while the width of 130 is what Connect reads for drawing, unless it has been resized since.
    static const Node node =
        Node("TournamentMatchConnector", At(Anchor::Centre, {}, {130, 220}))
            .With<TournamentMatchConnector>([](TournamentMatchConnector& connector) {
                // ShowPrizeLPGrey returns to these colours when the leader points are not grey, so
                // they match the colours the badge is built with below.
                connector.colorLPLabel = palette::kGold;
                connector.colorLPBackground = palette::kPanel;
            })
            .Children({
                Line("LineTop", {0, 0.5f}, &TournamentMatchConnector::lineTop),
                Line("LineCenter", {0, 0.5f}, &TournamentMatchConnector::lineCenter),
                Line("LineBottom", {0, 0.5f}, &TournamentMatchConnector::lineBottom),
                Line("LineSkewed", {0.5f, 0.5f}, &TournamentMatchConnector::lineSkewed),
                Line("LineRight", {0, 0.5f}, &TournamentMatchConnector::lineRight),
                // The round's prizes stand over its exit: right of the skewed line's upper end and above the
                // match the connector leads into, so that no line crosses them.
                Node("Prizes", kPrizesPlace).Column(2).Bind(&TournamentMatchConnector::prizeHolder),
                Node("BadgeLP", At(Anchor::Centre, {0, -60}, {120, 40}))
                    .Inactive()
                    .Picture({.color = palette::kPanel, .radius = 12})
                    .Bind(&TournamentMatchConnector::badgeLP)
                    .Bind<TournamentMatchConnector, engine::Image>(&TournamentMatchConnector::backgroundLP)
                    .Child(Label("LabelLP", layout::Fill(), {},
                                 {.size = 22, .color = palette::kGold, .translate = false})
                               .Bind(&TournamentMatchConnector::labelLP)),
                Node("PrizeOwned", At(Anchor::Centre, {80, -60}, {30, 30}))
                    .Inactive()
                    .Picture({.color = palette::kGreen, .radius = 15})
                    .Bind(&TournamentMatchConnector::markPrizeOwned),
            });
    return node;
}

}  // namespace courtrover
