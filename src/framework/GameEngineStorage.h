#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "framework/GameEnginePropertyList.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The device's local save: one property list kept in memory for the whole run, read at start-up from
// "gameData.plist" in the files folder and written back, enciphered with the build's save-file key, when a
// caller asks, when the application pauses and when it quits. It also keeps the install and version dates,
// counts the sessions and measures played time per player account.
//
// Writes replace the file in one step (see WriteToFileAtomically): whatever fails, the file on disk is the
// previous save or the new one. Failures are logged and never reach the caller. What writes cut short left
// beside the save is removed at start.
class GameEngineStorage : public GameEngineSingleton<GameEngineStorage> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    static constexpr const char* kStorageFileName = "gameData.plist";
    static constexpr const char* kLastPlayedVersion = "LastPlayedVersion";
    static constexpr const char* kInstallDate = "InstallDate";
    static constexpr const char* kInstallVersionDate = "InstallVersionDate";
    static constexpr const char* kPlayedSessions = "PlayedSessions";
    static constexpr const char* kPlayTimeSeconds = "PlayTimeSeconds";
    static constexpr const char* kPlayTimeSecondsLastSession = "PlayTimeSecondsLastSession";
    // A pending delayed write is this timed call.
    static constexpr const char* kDelayedSave = "SaveNow";
    static constexpr float kSaveDelaySeconds = 1.0f;

    std::string storageFileName;
    // The player account whose played time is being counted; empty until one logs in.
    std::string storageAccount;
    GameEnginePropertyList plist;
    // Local times.
    engine::DateTime installVersionDate;
    engine::DateTime installDate;
    engine::DateTime startDate;
    // The current account's played seconds stored before the current period.
    int32_t lastPlayedSeconds = 0;

    // Removes leftovers of interrupted saves, loads the save and records this start: version, install
    // dates, session count; then saves.
    void Awake() override;
    // Pausing saves at once with play time; resuming does nothing.
    void OnApplicationPause(bool paused) override;
    // Saves at once with play time, then quits as every manager does.
    void OnApplicationQuit() override;

    // Asks for a save, recording the current account's played time first when asked. An immediate save
    // writes now; any other is written 1 s (scaled time) after the last request, so a burst of requests
    // costs one write. Every call cancels the delayed write pending before it.
    void Save(bool immediately = false, bool setPlayTime = false);
    // Writes the file now.
    void SaveNow();

    // Played seconds of the current account: those stored before this period plus the period's.
    int32_t playedSeconds() const;
    // Whole seconds since the current period began (start-up or the last account switch).
    int32_t playedSecondsSession() const;
    // "PlayTimeSeconds", or "PlayTimeSeconds_" + account id once an account is counted; the same for the
    // last session's key.
    std::string GetPlayedTimeSecondsKey() const;
    std::string GetPlayedTimeSecondsLastSessionKey() const;
    // Time since the first start on this device; always present.
    std::optional<engine::TimeSpan> GetTimeSinceInstall() const;

    // Where the file is written: the application's files folder. Where it is read: the first that exists
    // of the write path and the platform's older places, else the write path.
    static std::string GetInternalStoragePath(std::string_view fileName);
    static std::string GetAbsoluteExistingStoragePath(std::string_view fileName);
    // Replaces the file with the bytes in one step; false (with "GameEngineStorage: failed to save " + path
    // in the log, and the cause on the next line) when anything fails or there are no bytes (a cipher
    // failure), the old file then intact.
    static bool WriteToFileAtomically(const std::string& path, std::span<const uint8_t> bytes);

    // Where the platform keeps each application's own folder ("/data/data/" on the device), for the read
    // path's fallbacks. Tests move it into a folder of their own.
    static void SetPlatformApplicationsFolder(std::filesystem::path folder);

private:
    void OnResetPlayerAccount();
    void RecordPlayTime();
    int32_t PlayedSecondsWith(int32_t periodSeconds) const;

    // The seconds of the running period that the current account's stored total already holds.
    int32_t storedPeriodSeconds_ = 0;
};

}  // namespace courtrover
