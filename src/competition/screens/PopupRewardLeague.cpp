/*
 * Presents the player's league as a medal in a carousel of all leagues. Opening builds one node
 * per league, shows only the player's and plays its intro; the medal's impact reports back to the
 * popup, which shakes the content, restores the scrolling speed and schedules the fade-in of the
 * others. From then on the arrows work, and each new target panel changes the texts. The carousel
 * eases towards targetPanel every frame and tells the nodes their distance from the centre, which
 * sets their size. A node's index in the row doubles as its league number.
 */
#include "competition/screens/PopupRewardLeague.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "account/PlayerAccount.h"
#include "competition/LeagueManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "shop/ResourceProvider.h"
#include "ui/ImpactEffect.h"
#include "ui/LayoutBuilder.h"
#include "ui/StripeAnimation.h"

namespace courtrover {

namespace {

// The names tie the timers to the handlers bound in Awake; closing the popup cancels both.
constexpr const char* kShowPercentage = "ShowPercentage";
constexpr const char* kFadeInBadges = "FadeInBadges";
constexpr engine::Color kGreyedOut{0.45f, 0.45f, 0.48f, 1};

int32_t PlayersLeague() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account ? account->userProfile.league() : 0;
}

std::optional<LeagueConfiguration> Configuration(int32_t league) {
    const LeagueManager* leagues = LeagueManager::Instance();
    return leagues ? leagues->GetLeagueConfiguration(league) : std::nullopt;
}

}  // namespace

// ---- a medal ----

void RewardLeagueNode::Init(const LeagueConfiguration& configuration, PopupRewardLeague* popup) {
    popupRewardLeague = popup;
    const ResourceProvider* resources = ResourceProvider::InstanceIfAwake();
    const auto sprite =
        resources ? resources->GetResource<engine::Sprite>("League/" + configuration.Image) : nullptr;
    // The mask takes the same picture so that it has the medal's outline.
    for (engine::Image* image : {imageMedal.Get(), imageMask.Get()})
        if (image && sprite) image->SetSprite(sprite);
    if (labelName) labelName->SetText(GameEngineLocalization::Translate(configuration.Name));
    if (imageUpArrow) imageUpArrow->Owner().SetActive(false);
    // Kept because OnScrollPositionChanged overwrites the scale each frame; scaling from the
    // current value instead would shrink the particles further every time.
    if (dotParticlesSmall) particleScale = dotParticlesSmall->GetTransform().LocalScale();
}

void RewardLeagueNode::GreyOut() {
    greyedOut = true;
    for (engine::Image* image : {imageMedal.Get(), imageHolder.Get()}) {
        if (!image) continue;
        image->SetMaterial(materialGrey);
        // Without the build's grey material the placeholder medal is drawn in grey.
        if (!materialGrey) image->SetColor(kGreyedOut);
    }
}

void RewardLeagueNode::FadeIn() {
    // The node was left inactive with an alpha of 0 by CreateLeagueNodes; Update raises the alpha
    // from there.
    Owner().SetActive(true);
    fadeIn = true;
}

void RewardLeagueNode::StartAnimation() {
    // Zero starts the intro, as Update plays it only while the time is not negative.
    introTime_ = 0;
    Reset();
}

void RewardLeagueNode::Update() {
    const float frameTime = engine::Time::DeltaTime();
    if (fadeIn && canvasGroup) {
        const float alpha = canvasGroup->Alpha() + frameTime * kFadeInPerSecond;
        canvasGroup->SetAlpha(std::min(alpha, 1.0f));
        if (alpha >= 1) fadeIn = false;
    }
    if (introTime_ >= 0) {
        const float before = introTime_;
        introTime_ += frameTime;
        // Comparing the time before and after the step makes the impact fire once, even when a
        // long frame jumps well past it.
        if (before < kImpactSeconds && introTime_ >= kImpactSeconds) OnStarImpact();
        if (introTime_ >= kImpactSeconds) {
            const float since = introTime_ - kImpactSeconds;
            medalShineAnimationIndex = lightningAnimationIndex =
                static_cast<int32_t>(since * kFramesPerSecond);
            // Fades from 1 to 0 within half a second: 0.25 seconds after the impact it is 0.5, and
            // later it stays at 0.
            medalWhitenValue = std::max(0.0f, 1 - since * 2);
        }
    }
    engine::Material* whitened = imageMedal ? imageMedal->AssignedMaterial().get() : nullptr;
    PlayFrame(Showing::WhileKeyed, Showing::Flash, whitened, frameTime);
}

void RewardLeagueNode::OnScrollPositionChanged(float normalized, float displacement) {
    SimpleScrollNode::OnScrollPositionChanged(normalized, displacement);
    // At the centre normalized is 1, so n is 0.3 and the scale 0.8; halfway to the next panel it
    // is 0.5, giving 0.65. From one panel away on, n is 0 and the scale stays at 0.5. The
    // particles go from their full size down to 0.7 of it.
    const float n = normalized >= 0 ? std::min(normalized, 1.0f) * 0.3f : 0.0f;
    GetTransform().SetLocalScale({0.5f + n, 0.5f + n, 1});
    if (dotParticlesSmall) dotParticlesSmall->GetTransform().SetLocalScale(particleScale * (0.7f + n));
}

void RewardLeagueNode::OnStarImpact() {
    if (popupRewardLeague) popupRewardLeague->OnStarImpact();
    for (engine::ParticleSystem* particles :
         {dotParticlesBig.Get(), dotParticlesSmall.Get(), sprinkleParticles.Get()})
        if (particles) particles->Play();
}

void RewardLeagueNode::OnSelected() {
    if (popupRewardLeague) popupRewardLeague->OnLeagueSelected(this);
}

void RewardLeagueNode::SetScale(float scale) {
    GetTransform().SetLocalScale({scale, scale, 1});
}

void RewardLeagueNode::Reset() {
    ResetEffects();
}

void RewardLeagueNode::Hide() {
    Owner().SetActive(false);
}

// ---- the popup ----

void PopupRewardLeague::Awake() {
    Menu::Awake();
    BindInvoke(kShowPercentage, [this] { ShowPercentage(); });
    BindInvoke(kFadeInBadges, [this] { FadeInBadges(); });
}

// Returns the nodes in the row's order, which CreateLeagueNodes makes the order of the leagues.
// Callers use the index as a panel and league number, so another order would select the wrong
// medal.
std::vector<RewardLeagueNode*> PopupRewardLeague::Nodes() const {
    std::vector<RewardLeagueNode*> nodes;
    if (!scrollContent) return nodes;
    for (engine::Transform* child : scrollContent->Children())
        if (auto* node = child->Owner().GetComponent<RewardLeagueNode>()) nodes.push_back(node);
    return nodes;
}

void PopupRewardLeague::OnMenuOpen() {
    Menu::OnMenuOpen();
    // Read first, since the texts and the nodes below depend on it; it then stays the same while
    // the popup is open, except on another opening.
    league_ = PlayersLeague();
    // Keeps the arrows idle and the description on the player's placing until the other medals
    // fade in.
    swipingEnabled = false;
    UpdateTexts(league_);
    Invoke(kShowPercentage, kShowPercentageSeconds);
    CreateLeagueNodes();
    if (GameEngineAudio* audio = GameEngineAudio::InstanceIfAwake())
        if (audioClipLeagueUp) audio->PlayOneShot(audioClipLeagueUp, true, 1);
}

void PopupRewardLeague::OnMenuOpened() {
    Menu::OnMenuOpened();
    // The medal's own intro plays from its creation; the content's has no clip in this build.
    selectionListened_ = true;
}

void PopupRewardLeague::OnMenuClose() {
    Menu::OnMenuClose();
    // Selections stop counting before the medals go.
    selectionListened_ = false;
    RemoveAllBadges();
    CancelInvoke(kShowPercentage);
    CancelInvoke(kFadeInBadges);
}

void PopupRewardLeague::CreateLeagueNodes() {
    RemoveAllBadges();
    const LeagueManager* leagues = LeagueManager::Instance();
    const int32_t count = leagues ? leagues->GetHighestLeague() : 0;
    for (int32_t i = 0; i < count && scrollContent; ++i) {
        auto* node = LayoutBuilder::Build(NodeLayout(), scrollContent.Get()).GetComponent<RewardLeagueNode>();
        if (!node) continue;
        node->Init(*leagues->GetLeagueConfiguration(i), this);
        // The same spacing is used by MoveCarousel, so panel i is centred when the row stands at
        // minus i spacings.
        if (auto* rect = node->Owner().GetRectTransform())
            rect->SetAnchoredPosition({static_cast<float>(i) * kNodeSpacing, 0});
        if (i == league_) {
            node->StartAnimation();
            startingPanel = i;
        } else {
            if (node->canvasGroup) node->canvasGroup->SetAlpha(0);
            // Hidden until FadeInBadges, so that the player's own medal has the intro to itself.
            node->Owner().SetActive(false);
        }
        // Leagues above the player's are greyed; those below and the player's own keep their
        // colours.
        if (i > league_) node->GreyOut();
    }
    // The normal speed is put aside so that the row can jump straight to the player's medal
    // instead of scrolling there; OnStarImpact puts it back.
    scrollSnappingSpeed = snappingSpeed;
    snappingSpeed = kInstantSnapping;
    GoToPanel(startingPanel);
}

void PopupRewardLeague::UpdateTexts(int32_t league) {
    UpdateHeader(league);
    UpdateDescription(league);
}

void PopupRewardLeague::UpdateHeader(int32_t league) {
    const auto configuration = Configuration(league);
    if (labelHeader)
        labelHeader->SetText(GameEngineLocalization::Translate(
            "{0} LEAGUE", configuration ? configuration->Name : std::string()));
}

void PopupRewardLeague::UpdateDescription(int32_t league) {
    if (!labelDescription) return;
    // Before swiping starts, the player's league shows the placing, while higher leagues show
    // their bonus. Once swiping is on, every league shows its bonus, the player's own included,
    // and a bonus of 0 gives an empty text.
    if (league > league_ || swipingEnabled) {
        const auto configuration = Configuration(league);
        labelDescription->SetText(
            configuration && configuration->CardPackBonus != 0 ? configuration->TextBonus() : std::string());
        return;
    }
    const LeagueManager* leagues = LeagueManager::Instance();
    // The conditional yields a temporary whose life the const reference extends. Without a league
    // or results the placing shown is 0.
    const auto& results = leagues && leagues->league ? leagues->league->leagueUser.Results : std::nullopt;
    labelDescription->SetText(
        GameEngineLocalization::Translate("YOU RANKED #{0}", results ? results->Position : 0));
}

void PopupRewardLeague::ShowPercentage() {
    UpdateTexts(league_);
}

void PopupRewardLeague::FadeInBadges() {
    swipingEnabled = true;
    const std::vector<RewardLeagueNode*> nodes = Nodes();
    // The player's medal is skipped, as it has been visible since the opening.
    for (size_t i = 0; i < nodes.size(); ++i)
        if (static_cast<int32_t>(i) != league_) nodes[i]->FadeIn();
}

void PopupRewardLeague::RemoveAllBadges() {
    if (!scrollContent) return;
    // Copied because detaching a child changes the list being walked. Detaching first also takes
    // the node out of the row before it is destroyed, so Nodes no longer returns it.
    const std::vector<engine::Transform*> children(scrollContent->Children().begin(),
                                                   scrollContent->Children().end());
    for (engine::Transform* child : children) {
        child->SetParent(nullptr);
        engine::DestroyImmediate(child->Owner());
    }
}

void PopupRewardLeague::SelectionChanged() {
    // The pending timer would otherwise put the player's own league back over the text of the one
    // just selected.
    CancelInvoke(kShowPercentage);
    UpdateTexts(targetPanel);
}

void PopupRewardLeague::OnStarImpact() {
    if (stripeAnimation) stripeAnimation->Reset(MedalEffects::kImpactStripeSpeed);
    if (impactEffect && content) impactEffect->StartEffect(*content, &GetTransform(), 50, 20);
    snappingSpeed = scrollSnappingSpeed;
    // The other medals follow after a pause, and only then does swiping start.
    Invoke(kFadeInBadges, kFadeInBadgesSeconds);
}

void PopupRewardLeague::OnLeagueSelected(RewardLeagueNode* node) {
    const std::vector<RewardLeagueNode*> nodes = Nodes();
    const auto found = std::find(nodes.begin(), nodes.end(), node);
    // The position in the row is the panel number; a node that is not in the row selects nothing.
    if (found != nodes.end()) GoToPanel(static_cast<int32_t>(found - nodes.begin()));
}

void PopupRewardLeague::OnPreviousClicked() {
    if (swipingEnabled) GoToPanel(targetPanel - 1);
}

void PopupRewardLeague::OnNextClicked() {
    if (swipingEnabled) GoToPanel(targetPanel + 1);
}

void PopupRewardLeague::OnCollectClicked() {
    GameEngineAudio::ClickIfAwake();
    PopMenu();
}

// The carousel's selection: a new panel is announced once, as the carousel's panel-selected event does.
void PopupRewardLeague::GoToPanel(int32_t panel) {
    const int32_t last = static_cast<int32_t>(Nodes().size()) - 1;
    // With five nodes, a request for 5 gives 4 and one for -1 gives 0. An empty row makes last -1,
    // so the upper bound is raised to 0, because std::clamp needs bounds in order.
    const int32_t target = std::clamp(panel, 0, std::max(0, last));
    const bool changed = target != targetPanel;
    targetPanel = target;
    // Pressing an arrow at either end leaves the target as it was, so the texts are not set again.
    if (changed && selectionListened_) SelectionChanged();
}

void PopupRewardLeague::Update() {
    Menu::Update();
    MoveCarousel(engine::Time::DeltaTime());
}

void PopupRewardLeague::MoveCarousel(float frameTime) {
    auto* row = scrollContent ? scrollContent->Owner().GetRectTransform() : nullptr;
    if (!row) return;
    // The row moves left to bring a later panel to the centre: panel 2 needs it at minus two
    // spacings.
    const float goal = -static_cast<float>(targetPanel) * kNodeSpacing;
    const float x = row->AnchoredPosition().x;
    // The share of the remaining distance covered this frame, so the row slows as it nears its
    // goal. A speed of 10 and a frame of 0.02 seconds cover a fifth of it; the cap at 1 keeps long
    // frames and the instant speed from overshooting.
    const float step = std::min(1.0f, snappingSpeed * frameTime);
    row->SetAnchoredPosition({x + (goal - x) * step, row->AnchoredPosition().y});
    const std::vector<RewardLeagueNode*> nodes = Nodes();
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Measured after the row has moved, so sizes match this frame's position. A centred node
        // has displacement 0 and gets 1, one a spacing away on either side gets 0, and farther
        // ones get negative values.
        const float displacement = static_cast<float>(i) * kNodeSpacing + row->AnchoredPosition().x;
        nodes[i]->OnScrollPositionChanged(1 - std::fabs(displacement) / kNodeSpacing, displacement);
    }
}

}  // namespace courtrover
