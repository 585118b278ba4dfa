#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "goals/screens/LeaderboardPrizeRows.h"
#include "ui/Layout.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace courtrover {

class RankStatus;
struct LeaderboardEntry;
struct LeagueConfiguration;

// One player's row of a board: place (a medal for the first three), name, score, rank badge, flag, league;
// in a league the row's halves and place take the colours of the zone its place lies in.
class PanelLeaderboardEntry : public engine::Component {
public:
    static const layout::Node& Layout();
    static constexpr engine::Color kTopThreeRank{1, 1, 1, 1};

    engine::Ref<engine::Text> labelRank;
    RankMedals medals;
    engine::Ref<engine::Image> imageRankBackground;
    engine::Ref<engine::Text> labelName;
    engine::Ref<engine::Text> labelScore;
    // The player's picture in its frame; a row without a picture address keeps the template's.
    engine::Ref<engine::Image> imageProfile;
    engine::Ref<engine::Image> imageFrame;
    engine::Ref<RankStatus> rankStatus;
    engine::Ref<engine::Image> imageCountry;
    engine::Ref<engine::Text> labelLeague;
    engine::Ref<engine::Image> imagePanelLeft;
    engine::Ref<engine::Image> imagePanelRight;

    struct Colours {
        engine::Color left, right, rank;
    };
    Colours neutral;
    Colours promote;
    Colours demote;
    engine::Color frameDefault;

    std::function<void()> onClicked;

    void Set(const LeaderboardEntry* entry, bool showLeagues, bool showPromotions, int32_t count);
    void SetPromotion(const std::optional<LeagueConfiguration>& league, int32_t position, int32_t count);
    void SetPosition(int32_t position);
    void Clear(bool isOwn);
    void OnClick();

    // The colours the row shows now.
    Colours Shown() const;

private:
    void Apply(const Colours& colours);
    // The entry's kept picture, else the one at its address once it arrives.
    void ShowAvatar(const LeaderboardEntry& entry);
    // The address whose picture the row waits for; a later one replaces it.
    std::string shownAvatar;
};

// The line drawn between the promoted rows and the others, and before the demoted ones.
struct LeaderboardDivider {
    static layout::Node Layout(const char* name, const char* caption, engine::Color colour);
};

}  // namespace courtrover
