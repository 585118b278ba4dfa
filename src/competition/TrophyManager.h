#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/TrophySettings.h"
#include "engine/core/Ref.h"
#include "framework/GameEngineSingleton.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

namespace courtrover {

// The trophies of the title data and those the player holds. The build has no trophy catalogue of its own, so
// the cabinet is the title data's trophies in their order, each with the player's record of it; a load
// answers at once with no model and no picture, and nothing is held for release.
class TrophyManager : public GameEngineSingleton<TrophyManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    using OnTrophyLoaded =
        std::function<void(engine::SceneObject* trophy, std::shared_ptr<engine::Sprite> sprite)>;

    // The title data's "Trophies" as last received; none while it had none.
    std::optional<TrophySettings> trophySettings;
    // The cabinet in its display order.
    std::vector<TrophyEntry> trophyConfigurations;

    void Awake() override;
    // Takes the new title data's trophies; the player's records stay with their ids.
    void OnTitleDataReceived();
    // Takes the player's records in place of those held; an entry that cannot be shown keeps none.
    void UpdateTrophies(const TrophiesInstances& trophies);
    void Reset() { UpdateTrophies({}); }
    // The title data offers a trophy of that id and it admits this player and build.
    bool IsTrophyAvailable(const std::string& trophyID) const;
    // The trophy's model ("Trophies/" + its id, else the stand-in "TrophyModel" until the build has its
    // models), an inactive copy, and its picture; nothing for a trophy no eligible entry has.
    void LoadTrophyAsync(const std::string& trophyID, const OnTrophyLoaded& onFinished);
    void ReleaseUnusedAddressables() {}

    // The entry of that id whose setting admits this build; none otherwise.
    const TrophyEntry* GetTrophyConfigurationWithID(const std::string& trophyID) const;
    // Its place in the cabinet; -1 when none.
    int32_t GetTrophyIndex(const std::string& trophyID) const;

    // A setting that is not disabled and admits this build.
    static bool IsEligibleVersion(const TrophyEntry& entry);
    // Shown at all: owned, or at stake in a tournament the player may play (a seasonal one only in his own).
    bool IsEligible(const TrophyEntry& entry) const;
    bool IsOwning(const TrophyEntry& entry) const;
    int32_t Amount(const TrophyEntry& entry) const;
    bool IsNew(const TrophyEntry& entry) const;

    int32_t CountTrophies() const;
    int32_t CountLockedTrophies() const;
    int32_t CountCollectedTrophies() const;
    int32_t CountNewTrophies() const;
    // The entries the trophy screen may show: trophies of the player's tournaments that have not begun yet
    // stay hidden.
    std::vector<const TrophyEntry*> GetPresentableTrophies() const;
    // Clears the new marks and tells the back end once when there was one.
    void MarkAllAsViewed();

private:
    int32_t Count(bool (TrophyManager::*test)(const TrophyEntry&) const) const;
};

}  // namespace courtrover
