#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/SimpleScrollNode.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

class PanelGameModeNode;

// What a card of the game-mode carousel is: whether it shows, whether it is locked and its status line.
class PanelGameModeNodeBase : public SimpleScrollNode {
public:
    engine::Ref<PanelGameModeNode> panelGameNode;

    virtual void UpdateRefreshTime() {}
    virtual void UpdateLock() {}
    virtual bool IsEligible() { return true; }
    virtual void OnShow() {}
};

// One card of the carousel: its mode, its lock and its status line, refreshed on its own timer.
class PanelGameModeNode : public engine::Component {
public:
    engine::Ref<engine::SceneObject> rectTransformContent;
    engine::Ref<engine::Button> button;
    // "1vs1", "SlamDunk", "Tournament" or "WinStreak".
    std::string gameMode;
    bool IsLocked = false;
    // Greys the card out.
    engine::Ref<engine::SceneObject> effectGrayscale;
    // Seconds until the next status refresh; 0 or less: none pending.
    float nextUpdate = 0;
    engine::Ref<PanelGameModeNodeBase> gameModeNodeBase;
    engine::Ref<engine::SceneObject> panelTime;
    engine::Ref<engine::Text> labelTime;

    void Set();
    void UpdateLock(bool updateRefreshTime);
    void UpdateRefreshTime();
    void Update() override;
};

// The one-against-one match: never locked, no status.
class PanelGameModeNode1vs1 : public PanelGameModeNodeBase {};

// The slam-dunk game: open with its title data; its status counts down to the next free attempt while no
// attempt is at hand.
class PanelGameModeNodeSlamDunk : public PanelGameModeNodeBase {
public:
    engine::Ref<engine::SceneObject> panelAvailable;
    engine::Ref<engine::Text> labelAvailable;
    engine::Ref<engine::SceneObject> panelLocked;

    void UpdateRefreshTime() override;
    void UpdateLock() override;
};

// Open once tournaments are eligible, the rank reaches them and one of the list can be shown; a due list is
// fetched as the card shows.
class PanelGameModeNodeTournaments : public PanelGameModeNodeBase {
public:
    void UpdateLock() override;
};
class PanelGameModeNodeWinStreak : public PanelGameModeNodeBase {
public:
    void UpdateLock() override;
};

}  // namespace courtrover
