/*
 * Fills the rows and slots that preview a leaderboard's prizes. A row shows one place, with a
 * medal for the first three, or a range of places; both setters go through the same medal switch,
 * so a reused row keeps no medal from its earlier place. A league slot starts hidden and is
 * switched on again only for a prize it can draw.
 */
#include "goals/screens/LeaderboardPrizeRows.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/CardPackContent.h"
#include "shop/screens/PanelPrize.h"
#include "ui/PlaceholderArt.h"

namespace courtrover {

bool RankMedals::Show(int32_t rank) const {
    const bool medal = rank >= 1 && rank <= 3;
    // Without an image the answer still follows the rank, so the label keeps its blanks.
    if (!imageRank) return medal;
    imageRank->Owner().SetActive(medal);
    if (medal && spriteRank[static_cast<size_t>(rank - 1)])
        imageRank->SetSprite(spriteRank[static_cast<size_t>(rank - 1)]);
    return medal;
}

void PanelLeaderboardResultPrize::SetRank(int32_t rank) {
    const bool medal = medals.Show(rank);
    if (!labelRange) return;
    labelRange->Owner().SetActive(true);
    labelRange->SetText((medal ? std::string(kBesideMedal) : std::string()) + std::to_string(rank));
}

void PanelLeaderboardResultPrize::SetRankRange(int32_t min, int32_t max) {
    // Zero is no medal place, so this hides a medal left by an earlier SetRank.
    medals.Show(0);
    if (!labelRange) return;
    labelRange->Owner().SetActive(true);
    labelRange->SetText(std::to_string(min) + " - " + std::to_string(max));
}

void LeaguePrizeSlot::Set(PanelPrize& slot, const CardPackContent& content) {
    slot.Owner().SetActive(false);
    // Undoes the turn a card pack may have left on a reused slot.
    if (slot.imagePreview) slot.imagePreview->GetTransform().SetLocalEulerAngles({0, 0, 0});
    const auto show = [&slot](const std::string& amount, const std::string& picture) {
        slot.Owner().SetActive(true);
        if (slot.labelAmount) slot.labelAmount->SetText(amount);
        if (slot.imagePreview)
            if (auto sprite = PlaceholderArt::Picture(picture)) slot.imagePreview->SetSprite(sprite);
    };
    if (content.Type == "Currency" && (content.Currency == "GM" || content.Currency == "CN")) {
        show(std::to_string(content.Amount), "Currency/" + content.Currency);
    } else if (content.Type == "CardPack") {
        show("X" + std::to_string(std::max(1, content.Amount)), "CardPacks/" + content.SubType);
        if (slot.imagePreview)
            slot.imagePreview->GetTransform().SetLocalEulerAngles({0, 0, kPackTurnDegrees});
    }
}

}  // namespace courtrover
