#pragma once

#include <optional>
#include <string>

#include "engine/data/OrderedMap.h"
#include "framework/GameEngineCobalt.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// Keeps a mirror of the player's experiment groups on the back end, so that every start of the game knows
// them before the analytics service first answers. The back end returns the mirror with the read-only data
// "Segments", which seeds the experiment values and answers look-ups that may fall back on it.
class SegmentsManager : public GameEngineSingleton<SegmentsManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    using UserDataTexts = engine::OrderedMap<std::string, std::string>;

    // Key → value; none until the first "Segments" delivery or the first change of values.
    std::optional<GameEngineCobalt::Values> segmentsCobalt;

    void OnUserDataReceived(const std::optional<UserDataTexts>& userData,
                            const std::optional<UserDataTexts>& userReadOnlyData);
    // Mirrors the values to the back end when they differ from the mirror (in anything but order).
    void UpdateCobaltSegments(const std::optional<GameEngineCobalt::Values>& values);
    std::string GetCobaltSegment(const std::string& key, const std::string& defaultValue) const;
    void Reset() { segmentsCobalt.reset(); }

    void Awake() override;
};

}  // namespace courtrover
