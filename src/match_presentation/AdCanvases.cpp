/*
 * Steps an advert board through the cells of its texture, keeps a banner canvas on top, and runs
 * simulated adverts that cover the game. A simulated advert's Awake saves the selected object and
 * the volume, mutes the audio, tells the ads service and blocks the current menu screen. The click
 * handlers hand these back and finish with End, which tells the service and destroys the object.
 * The audio, ads, menu and event objects may each be absent, and then that step is skipped.
 */
#include "match_presentation/AdCanvases.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineAutoplayBase.h"
#include "services/GameEngineAds.h"
#include "ui/GameEngineMenu.h"
#include "ui/GameEngineMenuManager.h"

namespace courtrover {

namespace {

constexpr float kBannerRaiseSeconds = 0.1f;
constexpr const char* kScrollCall = "Scroll";

GameEngineMenu* CurrentScreen() {
    GameEngineMenuManager* menus = GameEngineMenuManager::menuManager.Get();
    return menus ? menus->CurrentMenu.Get() : nullptr;
}

}  // namespace

void AdvertBanner::Start() {
    const auto* renderer = Owner().GetComponent<engine::Renderer>();
    const auto& materials =
        renderer ? renderer->SharedMaterials() : std::vector<std::shared_ptr<engine::Material>>{};
    // An index outside the list keeps the material already set; if there is none, ShowPart does
    // nothing.
    if (materialIndex >= 0 && materialIndex < static_cast<int>(materials.size()))
        material = materials[materialIndex];
    // At least one row and one column, because ShowPart divides by both and takes a remainder by
    // columns.
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    parts = rows * columns;
    currentPart = 0;
    ShowPart(0);
    BindInvoke(kScrollCall, [this] { Scroll(); });
    InvokeRepeating(kScrollCall, timeBetweenScroll, timeBetweenScroll);
}

void AdvertBanner::Scroll() {
    currentPart = currentPart + 1 < parts ? currentPart + 1 : 0;
    ShowPart(currentPart);
}

void AdvertBanner::ShowPart(int part) {
    if (!material) return;
    // With 2 rows and 3 columns, part 4 is column 1 of row 1, so the offset is (1/3, 1/2); after
    // part 5 Scroll goes back to 0.
    const int column = part % columns;
    const int row = part / columns;
    material->SetMainTextureOffset({static_cast<float>(column) / static_cast<float>(columns),
                                    static_cast<float>(row) / static_cast<float>(rows)});
}

void GameEngineBannerCanvas::Update() {
    // updateTime starts at zero, so the first frame with any elapsed time raises the banner at
    // once.
    updateTime -= engine::Time::DeltaTime();
    if (updateTime >= 0) return;
    updateTime = kBannerRaiseSeconds;
    GetTransform().SetAsLastSibling();
}

void GameEngineSimulatedAdCanvas::Awake() {
    if (const engine::EventSystem* events = engine::EventSystem::Current())
        selected_ = events->CurrentSelectedGameObject();
    if (GameEngineAudio* audio = GameEngineAudio::InstanceIfAwake()) {
        // Read before muting, or GiveBackVolume would restore zero.
        volume_ = audio->volumeOverall();
        audio->setVolumeOverall(0);
    }
    if (GameEngineAds* ads = GameEngineAds::InstanceIfAwake()) ads->WillShowInterstitial();
    if (GameEngineMenu* screen = CurrentScreen()) screen->SetInteractable(false);
}

void GameEngineSimulatedAdCanvas::GiveBackInput() {
    if (GameEngineMenu* screen = CurrentScreen()) screen->SetInteractable(true);
}

void GameEngineSimulatedAdCanvas::GiveBackVolume() {
    if (GameEngineAudio* audio = GameEngineAudio::InstanceIfAwake()) audio->setVolumeOverall(volume_);
}

void GameEngineSimulatedAdCanvas::GiveBackSelection() {
    if (engine::EventSystem* events = engine::EventSystem::Current())
        events->SetSelectedGameObject(selected_.Get());
}

// Comes last in each click handler, since it destroys the object that holds the saved selection
// and volume.
void GameEngineSimulatedAdCanvas::End() {
    if (GameEngineAds* ads = GameEngineAds::InstanceIfAwake()) ads->WillHideInterstitial();
    engine::Destroy(Owner());
}

// Awake has run by now, so the state that the click handlers hand back is already saved.
void GameEngineRewardedCanvas::Start() {
    if (!GameEngineAutoplayBase::Running()) return;
    // Fifty-one draws in a hundred abort.
    if (engine::Random::Range(0, 100) <= 50)
        OnClickAbort();
    else
        OnClickComplete();
}

void GameEngineRewardedCanvas::OnClickComplete() {
    GiveBackSelection();
    GiveBackInput();
    GiveBackVolume();
    // Reported before End, so the service learns the outcome before it hears that the advert
    // hides.
    if (GameEngineAds* ads = GameEngineAds::InstanceIfAwake()) ads->RewardedInterstitialComplete(true);
    End();
}

void GameEngineRewardedCanvas::OnClickAbort() {
    GiveBackInput();
    GiveBackVolume();
    if (GameEngineAds* ads = GameEngineAds::InstanceIfAwake()) ads->RewardedInterstitialComplete(false);
    GiveBackSelection();
    End();
}

void GameEngineInterstitialCanvas::OnClick() {
    GiveBackSelection();
    GiveBackInput();
    GiveBackVolume();
    End();
}

void GameEngineRewardButton::OnButtonClicked() {
    // Calling an empty std::function throws, hence the test.
    if (onClicked) onClicked(*this);
}

}  // namespace courtrover
