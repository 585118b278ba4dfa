#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/Layout.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace courtrover {

class PanelPrize;
struct CardPackContent;

// The medals of the first three places.
struct RankMedals {
    engine::Ref<engine::Image> imageRank;
    std::array<std::shared_ptr<engine::Sprite>, 3> spriteRank;

    // Places 1 to 3 show their medal; any other place hides it. Answers whether a medal shows.
    bool Show(int32_t rank) const;
};

// One row of a board's prizes: a place (beside its medal for the first three) or a range of places.
class PanelLeaderboardResultPrize : public engine::Component {
public:
    // Six blanks keep a medal's place before the number.
    static constexpr const char* kBesideMedal = "      ";
    static const layout::Node& Layout();

    engine::Ref<engine::Text> labelRange;
    engine::Ref<engine::Text> labelAmount;
    engine::Ref<engine::Image> imageCurrency;
    RankMedals medals;

    void SetRank(int32_t rank);
    void SetRankRange(int32_t min, int32_t max);
};

// A prize slot of a league's prize row: coins and gems show their amount, a card pack "X" and its count
// (at least one) with its picture turned a little; other prizes leave the slot hidden.
struct LeaguePrizeSlot {
    static constexpr float kPackTurnDegrees = -15;
    static void Set(PanelPrize& slot, const CardPackContent& content);
};

}  // namespace courtrover
