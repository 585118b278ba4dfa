#pragma once

#include <string>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// One platform's entry of a version record.
struct GameEnginePlayerAccountVersionPlatform {
    // A dotted version number.
    std::string Version;
    std::string Message;
    bool Maintenance = false;
};
ENGINE_RECORD(GameEnginePlayerAccountVersionPlatform, Version, Message, Maintenance);

// A version entry per platform; the game reads the Android one, the others are carried.
struct GameEnginePlayerAccounVersionType {
    GameEnginePlayerAccountVersionPlatform Android;
    GameEnginePlayerAccountVersionPlatform iOS;
    GameEnginePlayerAccountVersionPlatform WebGL;

    const std::string& getVersion() const { return Android.Version; }
    const std::string& getMessage() const { return Android.Message; }
    bool isMaintenance() const { return Android.Maintenance; }
};
ENGINE_RECORD(GameEnginePlayerAccounVersionType, Android, iOS, WebGL);

// The title data's "Version": the recommended and the required game version, the maintenance switch and a
// message shown to the versions it names.
struct GameEnginePlayerAccountVersion {
    GameEnginePlayerAccounVersionType Recommended;
    GameEnginePlayerAccounVersionType Required;
    GameEnginePlayerAccounVersionType Maintenance;
    GameEnginePlayerAccounVersionType Message;
};
ENGINE_RECORD(GameEnginePlayerAccountVersion, Recommended, Required, Maintenance, Message);

}  // namespace courtrover
