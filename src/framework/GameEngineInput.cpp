/*
 * Answers controller and keyboard queries and follows which interface object holds the focus. A
 * controller query first calls IsReady, which fetches the players once the input manager is up,
 * then picks its players through Asked and reads them. A scene load empties the player list, so
 * the next IsReady, from Update or from a query, builds it again. Touch and selection calls go
 * straight to the engine and do not depend on that set-up.
 */
#include "framework/GameEngineInput.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputManager.h"
#include "engine/ui/EventSystem.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineBuildConfiguration.h"

namespace courtrover {

void GameEngineInput::Awake() {
    // The player pointers are dropped at a scene load and fetched afresh by the next IsReady;
    // playersCount keeps its old value until then.
    engine::SceneManager::SceneLoaded().Subscribe(*this, [this](engine::Scene&, engine::LoadSceneMode) {
        players.clear();
        initialized_ = false;
    });
    IsReady();
}

void GameEngineInput::Update() {
    // Focus is followed apart from IsReady, so it goes on while controllers are disabled or the
    // manager is not up yet.
    TrackFocus();
    IsReady();
}

// The first call that finds the manager ready does the set-up and raises onControllerConfigure;
// later ones just answer true. The two checks at the top run on each call, so queries go quiet
// again if the manager stops being ready.
bool GameEngineInput::IsReady() {
    if (forceDisabledControllers) return false;
    auto& manager = engine::InputManager::Current();
    if (!manager.IsReady()) return false;
    if (initialized_) return true;
    playersCount = manager.PlayerCount();
    players.assign(static_cast<size_t>(playersCount), nullptr);
    // Subscribed once for the manager's life: subscribing again at every set-up would raise each
    // connection event once more after every scene load.
    if (!subscribed_) {
        manager.ControllerConnected().Subscribe(*this, [this](const auto&) { OnControllerConnected(); });
        manager.ControllerDisconnected().Subscribe(*this,
                                                   [this](const auto&) { OnControllerDisconnected(); });
        subscribed_ = true;
    }
    // Set before the event is raised: a listener that queries a button calls IsReady again and
    // would otherwise restart the set-up without end.
    initialized_ = true;
    InitializePlayers();
    onControllerConfigure.Raise();
    return true;
}

void GameEngineInput::InitializePlayers() {
    for (int id = 0; id < playersCount; ++id)
        InitializePlayer(id);
}

void GameEngineInput::InitializePlayer(int playerId) {
    // Checked against the list, not playersCount: a controller event between a scene load and the
    // next IsReady can find playersCount 2 but an empty list, and must touch nothing.
    if (playerId < 0 || playerId >= static_cast<int>(players.size())) return;
    auto& slot = players[static_cast<size_t>(playerId)];
    // A filled slot keeps its player; an empty one is asked for again at each connection event.
    if (!slot) slot = engine::InputManager::Current().GetPlayer(playerId);
    if (!slot) return;
    const auto& configuration = GameEngine::buildConfiguration();
    if (!configuration.mouseSupported()) slot->SetMapsEnabled(false, engine::ControllerType::Mouse);
    if (!configuration.keyboardSupported()) slot->SetMapsEnabled(false, engine::ControllerType::Keyboard);
}

void GameEngineInput::OnControllerConnected() {
    InitializePlayers();
    onControllerConnected.Raise();
}

void GameEngineInput::OnControllerDisconnected() {
    engine::Log::Info("GameEngineInput: Controller disconnected");
    InitializePlayers();
    onControllerDisconnected.Raise();
}

// The span looks into players, so it holds only until that list changes. With two players, -1
// gives both slots, 1 the second alone and 2 none. The whole list may contain null slots, hence
// the null checks in the callers' loops.
std::span<engine::InputPlayer* const> GameEngineInput::Asked(int playerId) const {
    if (playerId == -1) return players;
    if (playerId < 0 || playerId >= static_cast<int>(players.size()) ||
        !players[static_cast<size_t>(playerId)])
        return {};
    return std::span(players).subspan(static_cast<size_t>(playerId), 1);
}

bool GameEngineInput::GetButton(std::string_view action, int playerId) {
    if (!IsReady()) return false;
    for (auto* player : Asked(playerId))
        if (player && player->GetButton(action)) return true;
    return false;
}

bool GameEngineInput::GetButtonDown(std::string_view action, int playerId) {
    if (!IsReady()) return false;
    for (auto* player : Asked(playerId))
        if (player && player->GetButtonDown(action)) return true;
    return false;
}

bool GameEngineInput::IsAnyButtonDown(int playerId) {
    if (!IsReady()) return false;
    for (auto* player : Asked(playerId))
        if (player && player->GetAnyButtonDown()) return true;
    return false;
}

float GameEngineInput::GetAxis(std::string_view axis, int playerId) {
    if (!IsReady() || playerId < 0) return 0;
    const auto asked = Asked(playerId);
    // No null check is needed on front(): for a single id Asked gives an empty span instead of a
    // null slot.
    return asked.empty() ? 0 : asked.front()->GetAxis(axis);
}

bool GameEngineInput::IsControllerConnected() {
    return IsReady() && engine::InputManager::Current().JoystickCount() > 0;
}

int GameEngineInput::ConnectedControllersCount() {
    return IsControllerConnected() ? engine::InputManager::Current().JoystickCount() : 0;
}

std::optional<std::string> GameEngineInput::GetConnectedControllerName() {
    if (!IsControllerConnected()) return std::nullopt;
    const auto joysticks = engine::InputManager::Current().Joysticks();
    // Only the first joystick is looked at; if it has no name, the others are not tried.
    if (joysticks.empty() || joysticks.front()->Name().empty()) return std::nullopt;
    return joysticks.front()->Name();
}

void GameEngineInput::SetCategoryActive(std::string_view category, bool active, int playerId) {
    if (!IsReady()) return;
    for (auto* player : Asked(playerId))
        if (player) player->SetMapsEnabled(active, category);
}

int GameEngineInput::touchCount() {
    return engine::Input::TouchCount();
}

engine::Touch GameEngineInput::GetTouch(int index) {
    return engine::Input::GetTouch(index);
}

void GameEngineInput::SetMultiTouchEnabled(bool enable) {
    engine::Input::SetMultiTouchEnabled(enable);
}

engine::SceneObject* GameEngineInput::selectedObject() {
    auto* system = engine::EventSystem::Current();
    return system ? system->CurrentSelectedGameObject() : nullptr;
}

void GameEngineInput::SetSelectedObject(engine::SceneObject* gameObject) {
    auto* system = engine::EventSystem::Current();
    if (!system) return;
    system->SetSelectedGameObject(nullptr);
    system->SetSelectedGameObject(gameObject);
}

bool GameEngineInput::IsObjectSelected(const engine::SceneObject* gameObject, bool includeChildren) {
    const auto* selected = selectedObject();
    if (!selected || !gameObject) return false;
    if (selected == gameObject) return true;
    return includeChildren && selected->GetTransform().IsChildOf(gameObject->GetTransform());
}

void GameEngineInput::TrackFocus() {
    // A newly focused object is "just selected" for the one frame in which its focus began.
    engine::SceneObject* selected = selectedObject();
    // Compared before lastSelectedObject is overwritten. A focus of A, A, B, none over four frames
    // gives A, null, B, null.
    justSelectedObject = selected != lastSelectedObject.Get() ? selected : nullptr;
    lastSelectedObject = selected;
}

}  // namespace courtrover
