#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/Layout.h"

namespace engine {
class Image;
class Material;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

// One line of a connector: the dark line and its lit copy over it, drawn as a filled image. A scale of 1 is
// a line of kUnits; the line's thickness is its rectangle's height.
class TournamentMatchConnectorLine : public engine::Component {
public:
    static constexpr float kUnits = 100;

    engine::Ref<engine::Image> imageBlack;
    engine::Ref<engine::Image> imageWhite;

    void Awake() override { Highlight(false); }
    // Lit and fully filled, or unlit.
    void Highlight(bool on);
    // Lit to `percent` from the top (or the bottom) end; 0 when off.
    void Highlight(bool on, float percent, bool top);
    void AdjustOrigin(bool top);
    float FillAmount() const;
    float GetWidth() const;
    void SetScale(float scale);
    void SetRotation(float degrees);
    void SetWidth(float width, bool resetScale);
    float GetPositionY() const;
};

// How a connector of width w and height h draws its lines with a skew of `skew` degrees from the vertical:
// the skewed line of length L = h / sin(90° − skew), whose horizontal run is x = √(L² − h²), joins the
// bottom line's end to the top line's end; the right line leaves from its middle. The run never passes half
// the width: a steeper skew is taken as the steepest that keeps the lines inside the connector.
struct ConnectorLines {
    float skewedScale = 0;
    float skewedRotation = 0;
    float bottomScale = 0;
    float rightWidth = 0;
    // The skewed line's horizontal run.
    float run = 0;

    static ConnectorLines For(float width, float height, float skew, float thickness);
};

class TournamentMatchNode;

// What joins two matches of a round to the match they lead into (or the final to the trophy): its lines,
// lit along the player's path and filled as his win carries him on, and the prizes and leader points of the
// round it leaves. The fill tells its middle (the round's prizes are owned from then) and its end.
class TournamentMatchConnector : public engine::Component {
public:
    static const layout::Node& Layout();
    // The leader-point badge's height when the connector shows exactly two prizes.
    static constexpr float kTwoPrizesBadgeY = -238;
    static constexpr float kFillSeconds = 0.75f;

    engine::Ref<TournamentMatchNode> matchNodeLeftUp;
    engine::Ref<TournamentMatchNode> matchNodeLeftBottom;
    engine::Ref<TournamentMatchNode> matchNodeLeftCenter;
    engine::Ref<TournamentMatchNode> matchNodeRight;
    engine::Ref<TournamentMatchConnectorLine> lineTop;
    engine::Ref<TournamentMatchConnectorLine> lineCenter;
    engine::Ref<TournamentMatchConnectorLine> lineBottom;
    engine::Ref<TournamentMatchConnectorLine> lineSkewed;
    engine::Ref<TournamentMatchConnectorLine> lineRight;
    engine::Ref<engine::Transform> prizeHolder;
    engine::Ref<engine::Transform> badgeLP;
    engine::Ref<engine::Text> labelLP;
    engine::Ref<engine::Image> backgroundLP;
    // The badge's label when its points are won; white while grey.
    engine::Color colorLPLabel;
    // The badge's background when its points are won, for a build without a grey material.
    engine::Color colorLPBackground;
    std::shared_ptr<engine::Material> materialGreyScale;
    engine::Ref<engine::SceneObject> markPrizeOwned;
    // Degrees of the skewed line from the vertical.
    float skew = 25;
    bool isAnimating = false;
    // The bracket's: the fill's middle and its end.
    std::function<void()> onAnimationMid;
    std::function<void()> onAnimationEnd;

    void Clear();
    void ResetPlayerWinPath();
    // The upper (or lower) path lit: its line, the skewed line half from that end, the right line and the
    // marks of the nodes it joins.
    void Highlight(bool top);
    // Lays the connector out over the right node's left anchor at a height of containerHeight over twice the
    // connectors of its column; false while there is no height yet. A centre connector only follows its
    // node's height.
    bool Connect(float containerHeight);

    // The round's prizes, owned or not; greyed ones (still to be won) are drawn grey and leave the badge as
    // it is, any other ungreys it.
    void SetPrizes(const std::vector<std::string>& prizes, bool owned, bool grayed);
    bool ShowsPrize() const;
    void RemovePrize();
    void SetLeaderPoints(int32_t points);
    void GrayPrizeLP() { ShowPrizeLPGrey(true); }
    void UngrayPrizeLP() { ShowPrizeLPGrey(false); }
    bool IsPrizeLPGrey() const { return prizeLPGrey_; }
    // The badge at its first place, or at kTwoPrizesBadgeY for exactly two prizes.
    void PlaceBadge(size_t prizes);

    void AnimateUpperConnection() { Animate(Fill::Top); }
    void AnimateCenterConnection() { Animate(Fill::Center); }
    void AnimateBottomConnection() { Animate(Fill::Bottom); }
    void OnAnimationMid();
    void OnAnimationEnd();
    void Update() override;

private:
    enum class Fill { Top, Center, Bottom };
    void Animate(Fill fill);
    void DrawLines(float width, float height);
    void FillTo(float share);
    void ShowPrizeLPGrey(bool grey);
    void ShowPrizesGrey(bool grey);
    Fill fill_ = Fill::Top;
    float elapsed_ = 0;
    bool midDone_ = false;
    bool badgePlaced_ = false;
    float badgeStartY_ = 0;
    bool prizeLPGrey_ = true;
};

}  // namespace courtrover
