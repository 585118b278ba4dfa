#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

struct StadiumDefinition;
class GameEngineAddressableAssetPack;
class MenuStadium;
class PanelDownload;

// One arena of the carousel: its name and preview, its lock while the team is weaker than its tier takes,
// and its asset pack's download, which play and spectate wait for.
class PanelStadiumNode : public engine::Component {
public:
    std::shared_ptr<StadiumDefinition> stadium;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> labelName;
    engine::Ref<engine::Image> imagePreview;
    engine::Ref<engine::SceneObject> panelSelected;
    engine::Ref<engine::SceneObject> panelLock;
    engine::Ref<engine::Text> labelLock;
    engine::Ref<PanelDownload> panelDownload;
    // The arena's pack as the catalogue knows it; none for an arena that has nothing to download.
    std::shared_ptr<GameEngineAddressableAssetPack> assetPack;
    // As the carousel brings the node to its middle, its frame takes the chosen colour, its preview grows
    // from its far scale to the whole and slides against the motion, and the node grows to its full height.
    engine::Color colorNotSelected{0.16f, 0.2f, 0.3f, 1};
    engine::Color colorSelected{0.22f, 0.3f, 0.48f, 1};
    engine::Color colorPreviewNormal{1, 1, 1, 1};
    engine::Color colorPreviewLocked{0.4f, 0.4f, 0.4f, 1};
    float lowestMaskHeight = 380;
    float highestMaskHeight = 420;
    float previewScale = 0.85f;
    float previewBase = 0;
    float previewLeftOffset = 40;
    float previewRightOffset = 40;
    float previewVerticalDisplacement = 0.01f;

    // n: the node's nearness to the carousel's middle (1 there, 0 a node away); d: its distance from the
    // middle, left negative.
    virtual void OnScrollPositionChanged(float normalized, float displacement);
    virtual void Set(std::shared_ptr<StadiumDefinition> shown);
    virtual bool IsDownloaded() const;
    // A league arena can be played only once the player's league is known.
    virtual bool IsReadyToPlay() const { return true; }
    virtual void UpdateLock();
    bool IsLocked() const;

private:
    // Hands the arena's pack to the download widget, which fetches it when it is not on the device.
    void DownloadArena();

    // The preview's place as laid out, which the motion's vertical shift starts from.
    std::optional<engine::Vector2> previewRest_;
};

// The arena choice of a one-against-one match: the offered arenas in catalogue order, the chosen one's
// name, prize, leader points and entry fee, its lock by team strength, and play, which sends to match-making
// once the line-up can play and the fee is paid, or to the shop when it cannot be.
class MenuStadium : public Menu {
public:
    static const layout::Node& Layout();
    static const layout::Node& StadiumNode();
    static const layout::Node& LeagueNode();
    // The pinnacle dialog's tick of "do not show again".
    static const layout::Node& PinnacleTick();

    engine::Ref<engine::Transform> rowNodes;
    // The chosen arena's background fades in over the one shown before it.
    engine::Ref<engine::Image> imageBackground;
    engine::Ref<engine::Image> imageBackgroundFading;
    engine::Ref<engine::Text> labelHeader;
    engine::Ref<engine::Text> labelPrize;
    engine::Ref<engine::Text> labelEntryFee;
    engine::Ref<engine::Button> buttonPlay;
    engine::Ref<engine::Button> buttonNext;
    engine::Ref<engine::Button> buttonPrevious;
    engine::Ref<engine::Button> buttonInfo;
    engine::Ref<engine::Button> buttonSpectate;
    // Over the whole screen while the arena's scene is on its way; it takes every tap.
    engine::Ref<engine::SceneObject> spectateLoading;
    engine::Ref<engine::SceneObject> ftueMaskPlay;
    // Shown once when a league arena is chosen again in a higher league than it was last time.
    engine::Ref<engine::SceneObject> panelLeagueArenaUpgraded;
    engine::Ref<engine::Image> imageUpgradedStadium;
    engine::Ref<engine::Image> imageUpgradedLeague;
    engine::Ref<engine::Text> labelUpgradedLeague;
    engine::Ref<engine::Text> labelUpgradedPrize;
    // "ENDS IN" of the league a league arena's node shows, while its cycle runs.
    engine::Ref<engine::SceneObject> panelLeagueEnds;
    engine::Ref<engine::Text> labelLeagueEnds;
    // The first build of the carousel of this screen opens on the last unlocked arena whatever its fee.
    bool canShowMostExpensiveStadium = true;

    // The spectate-loading layer shows this long before the arena's scene is asked for.
    static constexpr float kSpectateDelay = 0.8f;
    // The background's fade on the first choice after opening, and on every later one.
    static constexpr float kFirstBackgroundFade = 1.0f;
    static constexpr float kBackgroundFade = 0.5f;
    // The league's time left is redrawn this often.
    static constexpr float kLeagueTimePeriod = 0.5f;
    // The carousel closes this share of its way to the chosen node per second.
    static constexpr float kSnappingSpeed = 10.0f;
    // Local save: the pinnacle arena's explanation is not shown before play; the league a league arena
    // was last chosen in (the key followed by the arena's id).
    static constexpr const char* kHidePinnacleInfo = "HidePinnacleInfo";
    static constexpr const char* kLastLeague = "MenuStadiumLastLeague_";

    void Awake() override;
    void Update() override;
    void OnMenuOpen() override;
    void OnMenuClosing() override;
    void OnReloginRequested() override;
    void OnMenuPoped(GameEngineMenu* popedMenu) override;

    void OnNextClicked();
    void OnPreviousClicked();
    void OnPlayClicked();
    void OnInfoClicked();
    void OnSpectateClicked();
    void OnBackClicked();
    void OnUpgradedCloseClicked();

    // Forced, it redraws an arena already chosen (a league node once its league is known).
    void Select(PanelStadiumNode* node, bool force = true);
    PanelStadiumNode* SelectedNode() const { return selected_.Get(); }
    std::vector<PanelStadiumNode*> Nodes() const;

private:
    PanelStadiumNode* BuildCarousel();
    void UpdateLocks();
    void DrawButtons();
    // The row slides until the node stands in the middle of the screen; at once, it is there already.
    void CentreOn(const PanelStadiumNode* node, bool atOnce);
    // Moves the row its frame's share of the way to the chosen node and tells every node where it stands.
    void MoveCarousel(float frameTime);
    // The time left of the chosen league arena's league; a refresh once it is over.
    void UpdateLeagueTime(bool refreshWhenOver);
    void Play();
    void PlayBehindStaminaGate();
    void Spectate();
    void FadeBackground(const StadiumDefinition& stadium);
    void ShowUpgradedOnce(const StadiumDefinition& stadium);
    void Move(int step);

    engine::Ref<PanelStadiumNode> selected_;
    bool isFirstSelection_ = true;
    std::optional<float> rowGoal_;
};

}  // namespace courtrover
