#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "framework/GameEngineSingleton.h"

namespace engine {
class InputPlayer;
class SceneObject;
}  // namespace engine

namespace courtrover {

// Controller, keyboard and touch input and the user-interface focus, read by the menu toolkit and the match
// alike, so it lives in the framework below both. It comes up thirteenth at start-up. Controller queries go
// through the engine's action-mapping layer (players, named actions, maps by category); touches and focus
// through the engine.
class GameEngineInput : public GameEngineSingleton<GameEngineInput> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The controller layer is never used: every controller query answers false, 0 or nothing.
    bool forceDisabledControllers = false;
    std::vector<engine::InputPlayer*> players;
    int playersCount = 0;
    engine::Ref<engine::SceneObject> lastSelectedObject;
    // The object focused in this frame only.
    engine::Ref<engine::SceneObject> justSelectedObject;

    static inline engine::Event<GameEngineInput> onControllerConnected;
    static inline engine::Event<GameEngineInput> onControllerDisconnected;
    static inline engine::Event<GameEngineInput> onControllerConfigure;

    void Awake() override;
    void Update() override;

    // Player id -1 means any player.
    bool GetButton(std::string_view action, int playerId = -1);
    bool GetButtonDown(std::string_view action, int playerId = -1);
    bool IsAnyButtonDown(int playerId = -1);
    // 0 for an unknown player, -1 included.
    float GetAxis(std::string_view axis, int playerId);
    bool IsControllerConnected();
    int ConnectedControllersCount();
    std::optional<std::string> GetConnectedControllerName();
    void SetCategoryActive(std::string_view category, bool active, int playerId = -1);

    static int touchCount();
    static engine::Touch GetTouch(int index);
    static void SetMultiTouchEnabled(bool enable);

    static engine::SceneObject* selectedObject();
    // Clears the selection first, so that selecting the selected object raises its select callbacks again.
    static void SetSelectedObject(engine::SceneObject* gameObject);
    static void SelectObject_(engine::SceneObject* gameObject) { SetSelectedObject(gameObject); }
    static bool IsObjectSelected(const engine::SceneObject* gameObject, bool includeChildren);

    bool IsReady();

private:
    void InitializePlayers();
    void InitializePlayer(int playerId);
    void OnControllerConnected();
    void OnControllerDisconnected();
    void TrackFocus();
    // The players a query asks: one, or all for -1 (a player not made yet is null there); none for an
    // unknown id.
    std::span<engine::InputPlayer* const> Asked(int playerId) const;

    bool initialized_ = false;
    bool subscribed_ = false;
};

}  // namespace courtrover
