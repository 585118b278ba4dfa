#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/text/DateTime.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

class Badge;
class PopupProgressiveRewards;

// The state of offer i of the video-reward ladder: taken, the one to take next, or waiting behind it.
enum class ProgressiveRewardsNodeState : int32_t { Redeemed = 0, Current = 1, Future = 2 };
// Taken offers are Redeemed; the others are Future while fewer offers than their position were taken.
ProgressiveRewardsNodeState ProgressiveRewardsStateOf(bool redeemed, size_t index, size_t redeemedCount);

// The main menu's entry to the video-reward ladder: the time to the ladder's refresh, the offers not yet
// taken, and, while the refresh is due and no new ladder came, requests for a shop update that back off.
class PanelProgressiveRewards : public engine::Component {
public:
    // What the entry shows of the ladder.
    struct Ladder {
        bool exists = false;
        // Seconds to the ladder's refresh; 0 or less (-1: none set) once it is due.
        int32_t refreshSeconds = -1;
        int32_t offersNotTaken = 0;
        // A shop update is in flight.
        bool updating = false;
    };

    engine::Ref<engine::Text> labelTime;
    engine::Ref<engine::Button> button;
    engine::Ref<PopupProgressiveRewards> popupProgressiveRewards;
    engine::Ref<engine::Transform> panelAvailable;
    engine::Ref<engine::Transform> panelUnavailable;
    engine::Ref<Badge> badge;
    // When the entry last asked for a shop update, oldest first.
    std::vector<engine::DateTime> updateDates;

    // Where the entry reads the ladder and asks for updates; the shop manager's by default.
    std::function<Ladder()> ladder;
    std::function<void()> requestShopUpdate;

    static constexpr float kUpdatePeriod = 0.5f;
    static constexpr size_t kKeptUpdateDates = 10;

    void Awake() override;
    void StartUpdating();
    void StopUpdating();
    void UpdateTime();
    void OnShopUpdated();
    void UpdateAvailable();
    bool CanUpdateShop() const;
    void TryShopUpdate();

    // The seconds the entry waits after its last request, by the number of requests it made.
    static double BackOffSeconds(size_t requests);

private:
    Ladder Current() const;
    void ShowRemaining(int32_t seconds);
};

}  // namespace courtrover
