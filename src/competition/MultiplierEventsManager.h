#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "account/ServerFunctions.h"
#include "engine/core/Event.h"
#include "engine/data/JsonDateTime.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/OrderedMap.h"
#include "engine/text/DateTime.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// A window the back end opened for the player in which season points are multiplied. Its dates are
// compared with the device's clock, both ends included.
struct MultiplierEventUserData {
    static constexpr const char* KEY = "MultiplierEvent";

    std::string Id;
    engine::DateTime StartDate;
    engine::DateTime EndDate;
    // Below 2 counts as 1.
    int32_t SeasonPassPointsMultiplier = 1;

    bool IsActive() const;
    // Negative once past.
    engine::TimeSpan GetRemainingTime() const;
    int32_t GetSeasonPassPointsMultiplier() const;
};
ENGINE_RECORD(MultiplierEventUserData, Id, StartDate, EndDate, SeasonPassPointsMultiplier);

// The player's season-point multiplier event: what the result screen divides by, and the removal once it
// has run out.
class MultiplierEventsManager : public GameEngineSingleton<MultiplierEventsManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr const char* BACKEND_CALL_REMOVE_EVENT =
        ServerFunctions::MultiplierEventsRemoveExpiredEvent.name;
    using UserDataTexts = engine::OrderedMap<std::string, std::string>;

    // Raised on the frame an event seen running is first seen over.
    static inline engine::Event<MultiplierEventsManager> OnEventEnded;

    std::optional<MultiplierEventUserData> _userData;
    bool _wasMultiplierEventActive = false;

    void Awake() override;
    void Update() override { RemoveMultiplierEventCheck(); }

    // A delivery without the key keeps the record.
    void OnUserDataReceived(const std::optional<UserDataTexts>& userReadOnlyData);
    bool IsSeasonPassPointsMultiplierActive() const;
    int32_t GetUserDataSeasonPassPointsMultiplier() const;
    engine::TimeSpan GetUserDataRemainingTime() const;
    void RemoveMultiplierEvent(std::function<void()> onSuccess, std::function<void()> onError);
    void RemoveMultiplierEventCheck();
    void Reset() { _userData.reset(); }
};

}  // namespace courtrover
