#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// The rules of a title-data record that switch its feature on or off per player and build: the feature can
// be disabled, kept to a range of ranks or game versions, hidden from build types, shown to listed test
// accounts only, or hidden from listed accounts. The player is the local profile (its rank and player id),
// the version and build type the build's.
struct GameEnginePlayerAccountEligible {
    bool Disabled = false;
    // 0 admits every rank.
    int32_t MinRank = 0;
    // 0 means no upper limit.
    int32_t MaxRank = 0;
    // Dotted game versions; empty means no limit.
    std::string MinVersion;
    std::string MaxVersion;
    // Build type names ("Development", "Staging", "Production"), compared exactly.
    std::optional<std::vector<std::string>> ExcludeBuilds;
    // When not empty, only these player ids get the feature.
    std::optional<std::vector<std::string>> TestUsers;
    std::optional<std::vector<std::string>> DisableUsers;

    virtual ~GameEnginePlayerAccountEligible() = default;
    GameEnginePlayerAccountEligible() = default;
    GameEnginePlayerAccountEligible(const GameEnginePlayerAccountEligible&) = default;
    GameEnginePlayerAccountEligible& operator=(const GameEnginePlayerAccountEligible&) = default;
    GameEnginePlayerAccountEligible(GameEnginePlayerAccountEligible&&) = default;
    GameEnginePlayerAccountEligible& operator=(GameEnginePlayerAccountEligible&&) = default;

    virtual bool IsEligibleDisabled() const;
    virtual bool IsEligibleMinRank() const;
    virtual bool IsEligibleMaxRank() const;
    virtual bool IsEligibleMinVersion() const;
    virtual bool IsEligibleMaxVersion() const;
    virtual bool IsEligibleExcludeBuilds() const;
    virtual bool IsEligibleTestUsers() const;
    virtual bool IsEligibleDisabledUsers() const;
    // The eight checks above through this record's own forms, in that order; false at the first that fails.
    virtual bool IsEligible() const;

    // The build's game version against a dotted version: true for an empty one, false for one that cannot
    // be compared (the feature stays off).
    static bool GameVersionAtLeast(const std::string& version);
    static bool GameVersionAtMost(const std::string& version);
};

// The members every eligible record carries, for its own ENGINE_RECORD_FIELDS list.
#define COURTROVER_ELIGIBLE_FIELDS                                                                  \
    ENGINE_FIELD(Disabled), ENGINE_FIELD(MinRank), ENGINE_FIELD(MaxRank), ENGINE_FIELD(MinVersion), \
        ENGINE_FIELD(MaxVersion), ENGINE_FIELD(ExcludeBuilds), ENGINE_FIELD(TestUsers),             \
        ENGINE_FIELD(DisableUsers)

ENGINE_RECORD_FIELDS(GameEnginePlayerAccountEligible, engine::JsonFlags::None, COURTROVER_ELIGIBLE_FIELDS);

// An eligible record whose rank lock is decided by its manager rather than here.
struct GameEnginePlayerAccountEligibleAnyRank : GameEnginePlayerAccountEligible {
    bool IsEligibleMinRank() const override { return true; }
};

}  // namespace courtrover
