// The chance of every jump shot, lay-up, dunk and free throw: the shot's distance band, the shooter's
// attribute, the release timing against the best release time and the side's skill-win factor.

#include <cmath>

#include "collection/CharacterDefinition.h"
#include "engine/math/Mathf.h"
#include "framework/GameEngine.h"
#include "match/Game.h"
#include "match/Stick.h"

namespace courtrover {

namespace {

// A distance band of shots: from where to where it reaches, its first entry in the title data's two tables
// (the band's start; the next entry is its end) and the built-in values of those entries.
struct ShotBand {
    float from, to;
    int32_t index;
    float greenFrom, greenTo;
    float chanceFrom, chanceTo;
};

// Indices go up in twos because each band reads its own entry and the next. Neighbouring bands
// need not join: with the built-in values the chance ends at 0.75 inside the three-point line and
// starts again at 0.85 beyond it.
constexpr ShotBand kDunkBand{0, Game::DISTDUNK, 0, 1, 0.75f, 1, 0.85f};
constexpr ShotBand kTwoPointerBand{Game::DISTDUNK, Game::DIST3POINTER, 2, 1, 0.5f, 0.95f, 0.75f};
constexpr ShotBand kThreePointerBand{Game::DIST3POINTER, Game::HALFX, 4, 0.65f, 0.1f, 0.85f, 0.1f};
constexpr ShotBand kBeyondHalfCourtBand{Game::HALFX, 2 * Game::HALFX, 6, 0.1f, 0.01f, 0.1f, 0.01f};

float Green(const GamePlay& tuning, const ShotBand& band, float d) {
    return Game::ScaleValue(true, d, band.from, band.to,
                            tuning.GetShotDistanceRange(band.index, band.greenFrom),
                            tuning.GetShotDistanceRange(band.index + 1, band.greenTo));
}

float Chance(const GamePlay& tuning, const ShotBand& band, float d) {
    return Game::ScaleValue(true, d, band.from, band.to,
                            tuning.GetShotSuccessRange(band.index, band.chanceFrom),
                            tuning.GetShotSuccessRange(band.index + 1, band.chanceTo));
}

// The band beyond the three-point line: up to half court, then the desperation throws.
const ShotBand& FarBand(float d) {
    return d < Game::HALFX ? kThreePointerBand : kBeyondHalfCourtBand;
}

// The shooter's height in metres; 0 without a character.
float Height(const Stick& shooter) {
    const CharacterDefinition* character = shooter.characterDefinition();
    return character ? static_cast<float>(character->characterConfiguration.Height) : 0;
}

}  // namespace

// Share of the timing range that counts as a good release. A dunk averages height and distance:
// with built-in values a 1.85 metre player at the edge of dunk range gets (0.5 + 0.75) / 2 =
// 0.625.
float Game::GetShotGreenAreaPercent(int32_t who) const {
    const Stick* shooter = StickAt(who);
    if (!shooter) return 0;
    const float d = distToBasket(who);
    if (shooter->dunk != 0) {
        const float h = ScaleValue(true, Height(*shooter), 1.85f, 2.4f, 0.5f, 1);
        return (h + Green(gamePlay, kDunkBand, d)) * 0.5f;
    }
    // Goes by the points fixed at take-off, so drifting over the line in the air does not change
    // the band.
    if (shotPoints <= 2) return Green(gamePlay, kTwoPointerBand, d);
    return Green(gamePlay, FarBand(d), d);
}

float Game::GetShotMissValueUnified(int32_t who) const {
    const Stick* shooter = StickAt(who);
    if (!shooter) return 1;
    const float best = shooter->dunk != 0   ? BALLBESTDUNK_TIMER
                       : shooter->shotLayUp ? BALLBESTLAYUP_TIMER
                                            : BALLBESTSHOT_TIMER;
    // Error relative to the best time, the same for early and late: a best of 0.5 and a timer of
    // 0.6 or 0.4 both give 0.2. 1 is the worst.
    return engine::Mathf::Clamp(std::abs(shooter->timer - best) / best, 0.0f, 1.0f);
}

float Game::GetShotMissValuePercentSuccess(int32_t who, bool improveProbability, float& minPercent,
                                           float& maxPercent) const {
    minPercent = maxPercent = 0;
    const Stick* shooter = StickAt(who);
    if (!shooter) return 0;
    const float d = distToBasket(who);
    // A shot under way keeps the value from its start; otherwise the present distance decides.
    const bool inside = shooter->shot != 0 ? shotPoints < 3 : d < DIST3POINTER;
    const ShotBand& band = shooter->dunk != 0 ? kDunkBand : inside ? kTwoPointerBand : FarBand(d);
    const float base = Chance(gamePlay, band, d);
    const float a = shooter->dunk != 0 ? shooter->attributeJumping()
                    : inside           ? shooter->attributeShootingInside()
                                       : shooter->attributeShootingOutside();
    // Both limits are set before the early returns below, so a caller gets them even when the
    // chance is 0.
    maxPercent = base * (0.2f * a + 0.8f);
    minPercent = maxPercent * 0.01f;

    const float g = GetShotGreenAreaPercent(who) * 0.5f;
    const float e = GetShotMissValueUnified(who);
    // Outside the green area there is no chance at all. This also catches g = 0, which would leave
    // the scaling below with an empty range.
    if (e >= g) return 0;
    const float floor = improveProbability ? ScaleValue(true, shooter->skillWin(), 0, 1, 0.1f, 0.85f) : 0.01f;
    // Falls from 1 at perfect timing to floor at the edge. With g = 0.4, an error of 0.2 and
    // skillWin of 1, t is halfway between 1 and 0.85, or 0.925.
    const float t = ScaleValue(true, e, 0, g, 1, floor);
    if (EnsureBotMisses(static_cast<int32_t>(shooter->teamSide))) return 0;
    // With base 0.8, an attribute of 0.5 and that t, the chance is 0.8 * 0.85 * 0.925, about 0.63.
    return base * (0.3f * a + 0.7f) * t;
}

float Game::GetShotMissValuePercentSuccess(int32_t who, bool improveProbability) const {
    float minPercent = 0;
    float maxPercent = 0;
    return GetShotMissValuePercentSuccess(who, improveProbability, minPercent, maxPercent);
}

// Draws the outcome anew on each call, so call it once per attempt and keep the answer. The result
// is the distance from the ring's centre in ring radii.
float Game::GetShotMissValue(int32_t who, bool& success, bool /*debugMessages*/) const {
    const float p = GetShotMissValuePercentSuccess(who, true);
    success = RandomValue() < p;
    // Outside production builds, an idle first opponent makes each shot go in, even one with a
    // chance of 0.
    if (!GameEngine::IsProductionBuild() && !isTutor && !isSlamDunk) {
        const Stick* firstOpponent = StickAt(stickCountTeam);
        if (firstOpponent && (firstOpponent->poseMode || !firstOpponent->active)) success = true;
    }
    // In the tutorial a release inside the green area is enough; a mistimed one has p = 0 and
    // still misses.
    if (isTutor && p != 0) success = true;
    if (success) return RandomRange(0, 0.5f);
    // Misses spread wider from afar: at a distance of 10 the upper end is 1.6 radii.
    return RandomRange(1, 1.5f + distToBasket(who) * 0.01f);
}

bool Game::IsLayUpSuccess(int32_t who, bool debugMessages) const {
    bool success = false;
    GetShotMissValue(who, success, debugMessages);
    return success;
}

// The lay-up path serves dunks too, because the shooter's dunk state picks the band, attribute and
// best time.
bool Game::IsDunkSuccess(int32_t who, bool debugMessages) const {
    return IsLayUpSuccess(who, debugMessages);
}

}  // namespace courtrover
