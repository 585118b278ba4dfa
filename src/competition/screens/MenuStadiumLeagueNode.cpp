/*
 * Draws the league part of a league arena in the stadium carousel: the neighbouring leagues, the
 * player's place on a bar of three zones and what the next league pays. Set draws at once from
 * what the league manager already holds, asks it for an update and draws again when the answer
 * arrives. DrawLeague clamps the player's league, fills the images, the next league's panel and
 * the standing, and ends with UpdateLock, which may hide panels the earlier steps turned on.
 * LeagueStandingOf and LeagueBarOf keep the reading and the arithmetic apart from the widgets.
 */
#include "competition/screens/MenuStadiumLeagueNode.h"

#include <algorithm>
#include <string>

#include "account/PlayerAccount.h"
#include "competition/LeagueManager.h"
#include "competition/PlayerAccountTitleDataLeaguesConfiguration.h"
#include "competition/SeasonsManager.h"
#include "competition/StadiumManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/JsonMapping.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "shop/ResourceProvider.h"
#include "ui/GameEngineMenu.h"

namespace courtrover {

namespace {

// League 0 stands in while no account is awake, so the drawing code needs no separate case for it.
int32_t PlayersLeague() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account ? account->userProfile.league() : 0;
}

int32_t LeagueCount() {
    return LeagueManager::Instance()->GetHighestLeague();
}

std::optional<LeagueConfiguration> LeagueOf(int32_t league) {
    return LeagueManager::Instance()->GetLeagueConfiguration(league);
}

// Gives null when the league has no configuration or the resources are not up; ShowImage then
// keeps the sprite the image already has.
std::shared_ptr<engine::Sprite> LeagueSprite(int32_t league) {
    const ResourceProvider* resources = ResourceProvider::Instance();
    const auto configuration = LeagueOf(league);
    if (!resources || !configuration) return nullptr;
    return resources->GetResource<engine::Sprite>("League/" + configuration->Image);
}

void ShowImage(const engine::Ref<engine::Image>& image, std::shared_ptr<engine::Sprite> sprite, bool shown) {
    if (!image) return;
    image->Owner().SetActive(shown);
    if (shown && sprite) image->SetSprite(std::move(sprite));
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Span(const engine::Ref<engine::RectTransform>& area, float from, float width) {
    if (!area) return;
    area->SetAnchoredPosition({from, area->AnchoredPosition().y});
    area->SetSizeDelta({width, area->SizeDelta().y});
}

// An amount of 500 in currency X without a formatted text reads "500 X", and 20 leader points make
// it "500 X 20 LP". With neither prize nor points the text is empty.
std::string PrizeAndPoints(const std::optional<StadiumCurrencyAmount>& prize, int32_t leaderPoints) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    std::string text;
    if (prize && account) {
        text = account->GetFormattedCurrencyString(prize->Currency, prize->Amount);
        if (text.empty()) text = std::to_string(prize->Amount) + " " + prize->Currency;
    }
    if (leaderPoints > 0) text += (text.empty() ? "" : " ") + std::to_string(leaderPoints) + " LP";
    return text;
}

}  // namespace

StadiumLeagueBar LeagueBarOf(float width, const StadiumLeagueStanding& standing) {
    const double entries = standing.entries;
    const double position = standing.position;
    // In a group of fewer than 100 the marker stands at the player's share of the group.
    const double share = entries >= 1 && entries <= 99 ? 100.0 / entries * position : position;
    const double w = width;
    StadiumLeagueBar bar;
    // At width 99 in a group of 50, place 25 is a share of 50 and the marker lands at 99 - 49 + 4
    // = 54; place 50 is a share of 100 and lands at 4.
    bar.marker = static_cast<float>(w / 99.0 * (99.0 - (share - 1.0)) + 4.0);
    // At width 200 with demote 20 and promote 10 the zones run from 0 to 40, 40 to 180 and 180 to
    // 200, so they meet without a gap.
    bar.demoteWidth = static_cast<float>(w / 100.0 * standing.demote);
    bar.stayFrom = bar.demoteWidth;
    bar.stayWidth = static_cast<float>(w / 100.0 * (100 - standing.demote - standing.promote));
    bar.promoteFrom = static_cast<float>(w / 100.0 * (100 - standing.promote));
    bar.promoteWidth = static_cast<float>(w / 100.0 * standing.promote);
    return bar;
}

std::optional<StadiumLeagueStanding> LeagueStandingOf(const LeagueManager& leagues) {
    if (!leagues.league || !leagues.league->leagueEntrySelf) return std::nullopt;
    const League& group = *leagues.league;
    StadiumLeagueStanding standing;
    standing.position = group.leagueEntrySelf->Position;
    standing.entries = group.leagueEntries ? static_cast<int32_t>(group.leagueEntries->size()) : 0;
    // Without a configuration both percentages stay 0, so the stay zone takes the whole bar and
    // neither flag is set.
    if (const auto configuration = leagues.GetLeagueConfiguration(PlayersLeague())) {
        standing.demote = configuration->Demote;
        standing.promote = configuration->Promote;
        standing.willPromote = configuration->WillPromote(standing.position, standing.entries);
        standing.willDemote = configuration->WillDemote(standing.position, standing.entries);
    }
    standing.expired = group.leagueActive && group.leagueActive->IsExpired();
    return standing;
}

void PanelStadiumLeagueNode::OnScrollPositionChanged(float normalized, float displacement) {
    PanelStadiumNode::OnScrollPositionChanged(normalized, displacement);
    if (!panelNextLeague) return;
    // With nextLeagueScale at 0.85, a normalized value of 0.5 gives 0.925 and 1 gives full size;
    // the clamp keeps values outside 0 to 1 from scaling past either end.
    const float scale = nextLeagueScale + std::clamp(normalized, 0.0f, 1.0f) * (1 - nextLeagueScale);
    panelNextLeague->GetTransform().SetLocalScale({scale, scale, 1});
}

void PanelStadiumLeagueNode::Set(std::shared_ptr<StadiumDefinition> shown) {
    PanelStadiumNode::Set(std::move(shown));
    // UpdateLock only hides this panel, so it is turned on before DrawLeague, whose last step
    // decides whether it stays.
    Show(panelLeague, true);
    DrawLeague();
    IsUpdating = true;
    LeagueManager* leagues = LeagueManager::Instance();
    if (!leagues) return;
    engine::Ref<PanelStadiumLeagueNode> self(this);
    leagues->UpdateLeague(
        "MenuTier",
        [self] {
            // The answer may come late, so the node and its menu are checked first. The flag is
            // cleared before the menu check; otherwise a closed menu would leave it set.
            if (!self) return;
            self->IsUpdating = false;
            MenuStadium* menu = self->screen.Get();
            if (!menu || !menu->IsOpen()) return;
            // The choice is renewed only while this node is still the selected one, so a late
            // answer does not override a choice made meanwhile.
            if (menu->SelectedNode() == self.Get()) menu->Select(self.Get(), true);
            self->DrawLeague();
        },
        false, 0);
}

bool PanelStadiumLeagueNode::IsReadyToPlay() const {
    const LeagueManager* leagues = LeagueManager::Instance();
    return leagues && leagues->IsLeaguesAvailable();
}

void PanelStadiumLeagueNode::UpdateLock() {
    PanelStadiumNode::UpdateLock();
    if (IsLocked() || !IsReadyToPlay()) {
        Show(panelNextLeague, false);
        Show(panelLeague, false);
    }
}

void PanelStadiumLeagueNode::DrawLeague() {
    const int32_t leagues = LeagueCount();
    // With 10 leagues the index stays within 0 to 9. With none it becomes 0, and both neighbour
    // images are then hidden.
    const int32_t league = std::clamp(PlayersLeague(), 0, std::max(0, leagues - 1));
    DrawLeagueImages(league, leagues);
    DrawNextLeague(league, leagues);
    if (IsReadyToPlay()) {
        DrawStanding();
    } else {
        Show(panelUpdating, true);
    }
    // This has to come last, because DrawNextLeague may just have shown the panel that a locked
    // arena must hide.
    UpdateLock();
}

void PanelStadiumLeagueNode::DrawLeagueImages(int32_t league, int32_t leagues) {
    ShowImage(imageLeaguePrevious, LeagueSprite(league - 1), league > 0);
    ShowImage(imageLeagueNext, LeagueSprite(league + 1), league + 1 < leagues);
}

void PanelStadiumLeagueNode::DrawNextLeague(int32_t league, int32_t leagues) {
    const bool last = league + 1 >= leagues;
    Show(panelNextLeague, !last);
    if (last || !stadium) return;
    const int32_t next = league + 1;
    if (labelNextPrize)
        labelNextPrize->SetText(
            PrizeAndPoints(StadiumManager::GetPrizeForLeagueProgression(*stadium, next),
                           StadiumManager::GetLeaderpointsForLeagueProgression(*stadium, next)));
    const auto configuration = LeagueOf(next);
    ShowImage(imageNextLeague, LeagueSprite(next), true);
    if (labelNextLeague && configuration)
        labelNextLeague->SetText(GameEngineLocalization::Translate(configuration->Name));
    if (!imageNextStadium || !stadium->stadiumConfiguration) return;
    const auto& rows = stadium->stadiumConfiguration->LeagueProgression;
    // Rows are indexed by league number. A league past the last row, or one without a preview,
    // leaves the picture as it was.
    if (next < static_cast<int32_t>(rows.size()))
        if (const StadiumManager* stadiums = StadiumManager::Instance())
            if (auto preview = stadiums->GetStadiumPreview(rows[static_cast<size_t>(next)].Stadium))
                imageNextStadium->SetSprite(std::move(preview));
}

void PanelStadiumLeagueNode::DrawProfile() {
    if (imageProfileFrame) imageProfileFrame->SetColor(SeasonsManager::OwnProfileFrameColor());
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (imagePlayerProfile && account && account->userProfile.userProfilePicture)
        imagePlayerProfile->SetSprite(account->userProfile.userProfilePicture);
}

void PanelStadiumLeagueNode::DrawStanding() {
    const LeagueManager* leagues = LeagueManager::Instance();
    const std::optional<StadiumLeagueStanding> now = leagues ? LeagueStandingOf(*leagues) : std::nullopt;
    // Without a standing the marker is hidden, and the return further down leaves the place and
    // the zones as last drawn.
    if (marker) marker->Owner().SetActive(now.has_value());
    Show(panelUpdating, now && now->expired);
    DrawProfile();
    if (!now) return;
    if (labelPosition) labelPosition->SetText(std::to_string(now->position));
    // Without a slider the width is 0, so the zones have no width and the marker sits at its fixed
    // offset of 4.
    const float width = rectSlider ? rectSlider->GetRect().width : 0;
    const StadiumLeagueBar bar = LeagueBarOf(width, *now);
    if (marker) marker->SetAnchoredPosition({bar.marker, marker->AnchoredPosition().y});
    Span(areaDemote, 0, bar.demoteWidth);
    Span(areaStay, bar.stayFrom, bar.stayWidth);
    Span(areaPromote, bar.promoteFrom, bar.promoteWidth);
    // Demotion is tested first and wins if both flags are set.
    if (imageProgress)
        imageProgress->SetColor(now->willDemote ? colorDemote : now->willPromote ? colorPromote : colorStay);
}

}  // namespace courtrover
