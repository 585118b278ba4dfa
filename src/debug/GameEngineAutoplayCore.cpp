/*
 * Performs one random action on a menu at a time, and drives the time scale, simulated back-end
 * failures and simulated session loss around it. UpdateAutoplay checks that the menu may be used
 * and that enough time has passed, has GetAutoPlayObjects gather candidates, then presses or
 * scrolls one. A single timestamp, lastMenuButtonClick_, spaces the clicks: a click resets it and
 * a delay pushes it ahead. IsAutoplayActive switches the per-frame work, and UpdateEveryFrame
 * rewrites the time scale and the fail chance from the fields, so a changed field takes effect on
 * the next frame.
 */
#include "debug/GameEngineAutoplayCore.h"

#include <algorithm>
#include <vector>

#include "account/GameEngineConnectivity.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StableSort.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScreen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "sdk/playfab/PlayFabHttp.h"
#include "ui/AutoPlayHint.h"
#include "ui/GameEngineMenu.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/GameEngineSnapScrollView.h"

namespace courtrover {

namespace {

constexpr float kMenuOpenDelay = 0.3f;
constexpr float kClearCacheEvery = 60;
constexpr const char* kLoadingScreen = "MenuLoading";

float Draw(AutoplayRange range) {
    return engine::Random::Range(range.min, range.max);
}

// An integer from 0 to 99, as the hints' percentages are compared with.
int Percent() {
    return engine::Random::Range(0, 100);
}

double Now() {
    return engine::Time::RealtimeSinceStartupAsDouble();
}

const char* Flag(bool value) {
    return value ? "True" : "False";
}

GameEngineMenu* CurrentScreen() {
    const GameEngineMenuManager* manager = GameEngineMenuManager::menuManager.Get();
    return manager ? manager->CurrentMenu.Get() : nullptr;
}

bool CanvasGroupInteractable(const GameEngineMenu* menu) {
    return menu && menu->_canvasGroup && menu->_canvasGroup->Interactable();
}

// Where a tap on the control lands: the middle of its rectangle, with the rectangle's units taken as those of
// the reference screen.
engine::Vector2 CentreOnScreen(const engine::SceneObject& control) {
    const engine::Vector3 position = control.GetTransform().Position();
    const engine::RectTransform* rect = control.GetRectTransform();
    if (!rect) return {position.x, position.y};
    const engine::Rect local = rect->GetRect();
    const float scaleX =
        static_cast<float>(engine::CanvasScreen::Width()) / GameEngineAutoplayCore::kReferenceScreen.x;
    const float scaleY =
        static_cast<float>(engine::CanvasScreen::Height()) / GameEngineAutoplayCore::kReferenceScreen.y;
    // The position is the control's pivot, so the offset to the middle is added. On a 1218-wide
    // screen scaleX is 0.5: a rectangle with x 0 and width 200 gives 0 + 50 + position.x, while x
    // -100 gives -50 + 50, the position itself.
    return {local.x * scaleX + local.width * scaleX * 0.5f + position.x,
            local.y * scaleY + local.height * scaleY * 0.5f + position.y};
}

// Whether the topmost interface hit at the control's centre is the control or lies under it; a control
// nothing answers at, or that something else covers, cannot be clicked.
bool ShowsAtItsCentre(const engine::SceneObject& control) {
    const std::vector<engine::RaycastResult> hits = engine::EventSystem::RaycastAll(CentreOnScreen(control));
    const engine::RaycastResult* first = engine::BaseInputModule::FindFirstRaycast(hits);
    return first && first->gameObject && first->gameObject->GetTransform().IsChildOf(control.GetTransform());
}

bool LiveObject(const engine::Component& control) {
    return control.IsActiveAndEnabled() && control.Enabled() && control.Owner().ActiveInHierarchy() &&
           control.Owner().ActiveSelf();
}

// One pass of the candidates: the controls that may be clicked, and the hints that may win outright.
struct Candidates {
    std::vector<engine::SceneObject*> ordinary;
    std::vector<const AutoPlayHint*> hints;

    void Consider(engine::SceneObject& control) {
        if (!ShowsAtItsCentre(control)) return;
        if (const AutoPlayHint* hint = control.GetComponent<AutoPlayHint>()) {
            // An ignored control leaves before its priority is read, so it can neither win
            // outright nor join the ordinary ones.
            if (hint->IgnoreAutoPlay) return;
            // Stored before the discard draw: a hint thrown out of the ordinary candidates can
            // still win by its priority.
            if (hint->Priority >= 1) hints.push_back(hint);
            // With a chance of 30 the draws 0 to 29 discard, which is 30 in 100; a chance of 100
            // discards at every draw.
            if (hint->ChanceDiscardClick > 0 && hint->ChanceDiscardClick > static_cast<float>(Percent()))
                return;
        }
        ordinary.push_back(&control);
    }
};

}  // namespace

// The timestamp starts at construction, so the first click waits out an interval too. The step is
// bound to its name once here, and Invoke and CancelInvoke reach it by that name.
GameEngineAutoplayCore::GameEngineAutoplayCore(engine::Component& self)
    : GameEngineAutoplayBase(self), self_(self), lastMenuButtonClick_(Now()) {
    self_.BindInvoke(std::string(kClearCache), [this] { ClearCache(); });
}

bool GameEngineAutoplayCore::EnableAutoplay() {
    if (GameEngine::IsProductionBuild()) return false;
    playfab::PlayFabHttp::simulateFailChance = playfabCallSimulateFailChance;
    IsAutoplayActive = true;
    // Enabled again while running, it keeps one step pending, not two.
    self_.CancelInvoke(kClearCache);
    ScheduleClearCache();
    return true;
}

void GameEngineAutoplayCore::DisableAutoplay() {
    // The fail chance is not touched here; UpdateEveryFrame zeroes it on the next frame it finds
    // automated play inactive.
    IsAutoplayActive = false;
    engine::Time::SetTimeScale(1);
    self_.CancelInvoke(kClearCache);
}

void GameEngineAutoplayCore::ScheduleClearCache() {
    self_.Invoke(kClearCache, engine::Random::Range(0.0f, kClearCacheEvery));
}

// What the step clears is not settled; it keeps its rhythm so that a clearing can join it.
void GameEngineAutoplayCore::ClearCache() {
    ScheduleClearCache();
}

bool GameEngineAutoplayCore::IsMenuInteractable(const GameEngineMenu* menu,
                                                bool allowedIfAutoplayDisabled) const {
    if (!IsAutoplayActive) return allowedIfAutoplayDisabled;
    return menu && menu->IsOpen() && menu->IsInteractable() && !menu->IsSpinnerActive();
}

void GameEngineAutoplayCore::ApplyMenuOpenDelay() {
    Delay(engine::Random::Range(0.0f, kMenuOpenDelay));
}

void GameEngineAutoplayCore::Delay(float seconds) {
    // Delays add up. A click at 100.0 s followed by a delay of 0.2 s counts as made at 100.2, so
    // at 100.1 the elapsed time is -0.1.
    lastMenuButtonClick_ += seconds;
}

double GameEngineAutoplayCore::GetSecondsSinceLastMenuButtonClick() const {
    return Now() - lastMenuButtonClick_;
}

float GameEngineAutoplayCore::GetAssetLoadingDelay() const {
    const GameEngineMenu* current = CurrentScreen();
    if (current && current->Owner().Name() == kLoadingScreen) return 0;
    return Draw(assetLoadingDelay);
}

std::optional<std::string> GameEngineAutoplayCore::GetAutoplayClientName() {
    for (const std::string& argument : engine::Application::CommandLineArgs())
        if (argument.starts_with("Client")) return argument;
    return std::nullopt;
}

void GameEngineAutoplayCore::Log(std::string_view message) {
    engine::Log::Info("@" + std::to_string(engine::Time::FrameCount()) + " AutoPlay - " +
                      std::string(message));
}

void GameEngineAutoplayCore::AwakeAutoplay() {
    // Logging and analytics go off before the build check, so this holds in Production builds too.
    IsLogEnabled = false;
    IsAnalyticsEnabled = false;
    if (GameEngine::IsProductionBuild()) return;
    for (const std::string& argument : engine::Application::CommandLineArgs()) {
        if (argument == kHoldClicksArgument) clicksHeld = true;
        if (argument == kArgument) EnableAutoplay();
    }
}

void GameEngineAutoplayCore::UpdateEveryFrame() {
    if (!IsAutoplayActive) {
        playfab::PlayFabHttp::simulateFailChance = 0;
        return;
    }
    engine::Time::SetTimeScale(timeScaleMenu);
    playfab::PlayFabHttp::simulateFailChance = playfabCallSimulateFailChance;
    if (simulateConnectionLoss) CountDownConnectionLoss();
}

// The first active frame only arms the countdown; after each loss the next frame arms the next one.
void GameEngineAutoplayCore::CountDownConnectionLoss() {
    if (nextConnectionLoss <= 0) {
        nextConnectionLoss = Draw(connectionLossTime);
        return;
    }
    // Unscaled time keeps the countdown in real seconds whatever timeScaleMenu is.
    nextConnectionLoss -= engine::Time::UnscaledDeltaTime();
    if (nextConnectionLoss > 0) return;
    if (IsLogEnabled) Log("SimulateConnectionLoss");
    if (GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance())
        connectivity->SetSessionExpired();
}

void GameEngineAutoplayCore::UpdateAutoplay(GameEngineMenu& menu) {
    // The true lets the call go on while automated play is off; only while it is on are the menu's
    // open, interactable and spinner states checked.
    if (clicksHeld || !IsMenuInteractable(&menu, true)) return;
    // A new interval is drawn at each call, not once per click. With a range of 1 to 3 s nothing
    // passes before 1 s, about half the calls pass at 2 s, and beyond 3 s all do.
    if (GetSecondsSinceLastMenuButtonClick() < Draw(clickTreshhold)) return;
    // A menu that is not the manager's current one is only logged, whatever IsLogEnabled says; the
    // click still goes to the menu passed in.
    if (GameEngineMenu* current = CurrentScreen(); current != &menu) {
        const std::string currentName = current ? current->Owner().Name() : "null";
        Log("nope " + currentName + ", " + menu.Owner().Name());
        Log(std::string(Flag(CanvasGroupInteractable(current))) + "," + Flag(CanvasGroupInteractable(&menu)));
        Log(std::string(Flag(current && current->IsOpen())) + "," + Flag(menu.IsOpen()));
    }
    const std::vector<engine::SceneObject*> candidates = GetAutoPlayObjects(menu);
    // The timestamp stays as it was, so the next call can look again without waiting out another
    // interval.
    if (candidates.empty()) return;
    engine::SceneObject& chosen =
        *candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    // Set before the press, so that a delay the press itself causes is added to the new time
    // rather than overwritten by it.
    lastMenuButtonClick_ = Now();
    if (engine::Button* button = chosen.GetComponent<engine::Button>()) {
        if (IsLogEnabled) Log("ClickButton " + chosen.Name() + " in menu: " + menu.Owner().Name());
        button->Press();
        return;
    }
    engine::ScrollRect* scroll = chosen.GetComponent<engine::ScrollRect>();
    if (!scroll) return;
    // The snapping view is tried first because it moves by whole pages, one per child of its
    // content; a free position could rest between two.
    if (GameEngineSnapScrollView* snap = chosen.GetComponent<GameEngineSnapScrollView>()) {
        const int pages = snap->content() ? snap->content()->ChildCount() : 0;
        snap->ScrollTo(engine::Random::Range(0, pages), false);
    } else if (scroll->horizontal) {
        // A view that scrolls both ways moves only horizontally.
        scroll->SetHorizontalNormalizedPosition(engine::Random::Value());
    } else if (scroll->vertical) {
        scroll->SetVerticalNormalizedPosition(engine::Random::Value());
    }
}

std::vector<engine::SceneObject*> GameEngineAutoplayCore::GetAutoPlayObjects(GameEngineMenu& menu) {
    Candidates found;
    for (engine::Selectable* control : menu.Owner().GetComponentsInChildren<engine::Selectable>(true)) {
        if (LiveObject(*control) && control->IsInteractable()) found.Consider(control->Owner());
    }
    for (engine::ScrollRect* scroll : menu.Owner().GetComponentsInChildren<engine::ScrollRect>(true)) {
        if (LiveObject(*scroll)) found.Consider(scroll->Owner());
    }
    // The highest priority draws first; the stable sort leaves equal priorities in the order they
    // were found.
    engine::StableSort(
        found.hints.begin(), found.hints.end(),
        [](const AutoPlayHint* a, const AutoPlayHint* b) { return a->Priority > b->Priority; });
    for (const AutoPlayHint* hint : found.hints) {
        // Each hint gets its own draw. With priorities 80 and 50 the first wins 80 times in 100,
        // the second in half of the other 20, so 10, and the last 10 fall through to the ordinary
        // candidates.
        if (Percent() < hint->Priority) return {&hint->Owner()};
    }
    return found.ordinary;
}

engine::Vector2 GameEngineAutoplayCore::WorldToScreenSpace(const engine::Camera* camera,
                                                           const engine::RectTransform& rect,
                                                           engine::Vector3 worldPosition) {
    // Without a camera the world position is taken as screen coordinates already.
    const engine::Vector3 seen = camera ? camera->WorldToScreenPoint(worldPosition) : worldPosition;
    const engine::Vector2 screenPoint{seen.x, seen.y};
    engine::Vector2 local;
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local))
        return local;
    return screenPoint;
}

}  // namespace courtrover
