#include "framework/GameEngineStorage.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <system_error>

#include "account/PlayerAccount.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/crypto/Aes.h"
#include "engine/device/AtomicFileWrite.h"
#include "engine/device/FilesFolder.h"
#include "framework/GameEngine.h"

namespace courtrover {

namespace {

struct PlatformFolder {
    std::mutex mutex;
    std::filesystem::path folder = "/data/data/";
};

PlatformFolder& GetPlatformFolder() {
    static PlatformFolder setting;
    return setting;
}

std::filesystem::path PlatformApplicationsFolder() {
    PlatformFolder& setting = GetPlatformFolder();
    const std::lock_guard lock(setting.mutex);
    return setting.folder;
}

// The platform's folder of this application, by the build's application id; nothing when the id could not
// name a folder of its own.
std::optional<std::filesystem::path> PlatformApplicationFolder() {
    const std::string& id = GameEngine::buildConfiguration().bundleID;
    if (id.empty() || id == "." || id == ".." || id.find('/') != std::string::npos ||
        id.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    return PlatformApplicationsFolder() / id;
}

// The build's save-file key when the cipher can take it. Without one the save is neither read nor written:
// an empty key would mean a plain-text save, and any other length fails the cipher.
const std::string* UsableSaveFileKey() {
    const std::string& key = GameEngine::buildConfiguration().saveFileKey;
    return key.size() == engine::kAes256KeySize ? &key : nullptr;
}

// A save cut short (the game killed in the middle of writing) leaves its temporary file beside the save.
// Those go at start; a write still going on, of a second copy of the game on the same folder, keeps its own.
void RemoveTemporaryFilesOfInterruptedSaves(const std::string& savePath) {
    const size_t removed = engine::RemoveAbandonedTemporaryFiles(savePath);
    if (removed == 0) return;
    engine::Log::Info("GameEngineStorage: removed " + std::to_string(removed) +
                      " temporary file(s) of interrupted saves");
}

int32_t SaturatedSeconds(engine::TimeSpan span) {
    const int64_t seconds = span.Ticks() / engine::TimeSpan::TicksPerSecond;
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void GameEngineStorage::SetPlatformApplicationsFolder(std::filesystem::path folder) {
    PlatformFolder& setting = GetPlatformFolder();
    const std::lock_guard lock(setting.mutex);
    setting.folder = std::move(folder);
}

void GameEngineStorage::Awake() {
    PlayerAccount::onResetPlayerAccount.Subscribe(*this, [this] { OnResetPlayerAccount(); });
    BindInvoke(kDelayedSave, [this] { SaveNow(); });

    storageFileName = kStorageFileName;
    RemoveTemporaryFilesOfInterruptedSaves(GetInternalStoragePath(storageFileName));
    plist = GameEnginePropertyList();
    if (const std::string* key = UsableSaveFileKey()) {
        plist.LoadFromFile(GetAbsoluteExistingStoragePath(storageFileName), *key);
    } else {
        engine::Log::Error(
            "GameEngineStorage: the build has no save-file key of 32 characters; the save is "
            "neither read nor written");
    }

    const engine::DateTime now = engine::Time::Now();
    if (plist.getString(kLastPlayedVersion).empty()) {
        plist.setString(kLastPlayedVersion, "0.0");
        plist.setDate(kInstallDate, now);
    }
    const std::string lastVersion = plist.getString(kLastPlayedVersion);
    const std::string& gameVersion = GameEngine::buildConfiguration().gameVersion;
    if (gameVersion != lastVersion) {
        engine::Log::Info("GameEngineStorage: Version upgrade from " + lastVersion + " to " + gameVersion);
        plist.setString(kLastPlayedVersion, gameVersion);
        plist.setDate(kInstallVersionDate, now);
    }
    if (!plist.ContainsKey(kInstallDate)) plist.setDate(kInstallDate, now);
    if (!plist.ContainsKey(kInstallVersionDate)) plist.setDate(kInstallVersionDate, now);
    plist.addInt(kPlayedSessions, 1);

    installVersionDate = plist.getDate(kInstallVersionDate, engine::DateTime::MinValue());
    installDate = plist.getDate(kInstallDate, engine::DateTime::MinValue());
    startDate = now;

    Save(true, false);
}

void GameEngineStorage::OnApplicationPause(bool paused) {
    if (paused) Save(true, true);
}

void GameEngineStorage::OnApplicationQuit() {
    Save(true, true);
    GameEngineSingleton<GameEngineStorage>::OnApplicationQuit();
}

void GameEngineStorage::Save(bool immediately, bool setPlayTime) {
    CancelInvoke(kDelayedSave);
    if (setPlayTime) RecordPlayTime();
    // The seconds of the login so far, sent with the next login as the last session's.
    if (PlayerAccount::IsAwake()) PlayerAccount::Instance()->SavePlayedSecondsInSession();
    if (immediately) {
        SaveNow();
    } else {
        Invoke(kDelayedSave, kSaveDelaySeconds);
    }
}

void GameEngineStorage::SaveNow() {
    const std::string* key = UsableSaveFileKey();
    if (key == nullptr || !plist.SaveToFile(GetInternalStoragePath(storageFileName), *key)) {
        engine::Log::Warning("GameEngineStorage: Failed to save storage");
    }
}

void GameEngineStorage::RecordPlayTime() {
    // Only the total: the account keeps no record of the session's played seconds.
    const int32_t period = playedSecondsSession();
    plist.setInt(GetPlayedTimeSecondsKey(), PlayedSecondsWith(period));
    storedPeriodSeconds_ = period;
}

void GameEngineStorage::OnResetPlayerAccount() {
    const PlayerAccount* account = PlayerAccount::Instance();
    const std::string id = account ? account->userProfile.userPlayerAccountID : std::string();
    if (!id.empty() && id != storageAccount) {
        if (!storageAccount.empty()) {
            // The previous account's total goes under its own key before the clock restarts for the new
            // one.
            Save(true, true);
            startDate = engine::Time::Now();
        }
        storageAccount = id;
        storedPeriodSeconds_ = 0;
    }
    // Every login reads the stored total again. A save with play time in this period already put the
    // period's seconds so far into it, and the period goes on being counted, so those come off.
    const int64_t stored = std::max(0, plist.getInt(GetPlayedTimeSecondsKey(), 0));
    lastPlayedSeconds = static_cast<int32_t>(std::max<int64_t>(0, stored - storedPeriodSeconds_));
}

int32_t GameEngineStorage::playedSeconds() const {
    return PlayedSecondsWith(playedSecondsSession());
}

int32_t GameEngineStorage::PlayedSecondsWith(int32_t periodSeconds) const {
    const int64_t total = static_cast<int64_t>(lastPlayedSeconds) + periodSeconds;
    return static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

int32_t GameEngineStorage::playedSecondsSession() const {
    // A clock set back counts as no time rather than taking played time away.
    return SaturatedSeconds(engine::Time::Now() - startDate);
}

std::string GameEngineStorage::GetPlayedTimeSecondsKey() const {
    return storageAccount.empty() ? std::string(kPlayTimeSeconds)
                                  : std::string(kPlayTimeSeconds) + "_" + storageAccount;
}

std::string GameEngineStorage::GetPlayedTimeSecondsLastSessionKey() const {
    return storageAccount.empty() ? std::string(kPlayTimeSecondsLastSession)
                                  : std::string(kPlayTimeSecondsLastSession) + "_" + storageAccount;
}

std::optional<engine::TimeSpan> GameEngineStorage::GetTimeSinceInstall() const {
    return engine::Time::UtcNow() - installDate.ToUniversalTime();
}

std::string GameEngineStorage::GetInternalStoragePath(std::string_view fileName) {
    std::string error;
    if (const auto folder = engine::FilesFolder::Path(&error)) return (*folder / fileName).string();
    if (error.empty()) {
        if (const auto application = PlatformApplicationFolder())
            return (*application / "files" / fileName).string();
    } else {
        engine::Log::Error("GameEngineStorage: " + error);
    }
    // The folder that could not be made stands in for the engine's persistent data folder, which on this
    // platform is the same; writing there fails again, with its own log.
    return (engine::FilesFolder::Location().value_or(".") / fileName).string();
}

std::string GameEngineStorage::GetAbsoluteExistingStoragePath(std::string_view fileName) {
    const std::string writePath = GetInternalStoragePath(fileName);
    std::vector<std::filesystem::path> candidates{writePath};
    if (const auto application = PlatformApplicationFolder()) {
        candidates.push_back(*application / "files" / fileName);
        candidates.push_back(*application / fileName);
    }
    if (const auto persistent = engine::FilesFolder::Location()) candidates.push_back(*persistent / fileName);
    for (const auto& candidate : candidates) {
        std::error_code error;
        const bool exists = std::filesystem::exists(candidate, error);
        if (error) return writePath;
        if (exists) return candidate.string();
    }
    return writePath;
}

bool GameEngineStorage::WriteToFileAtomically(const std::string& path, std::span<const uint8_t> bytes) {
    std::string error;
    if (bytes.empty()) {
        error = "nothing to write";
    } else if (engine::WriteFileAtomically(path, bytes, &error)) {
        return true;
    }
    engine::Log::Warning("GameEngineStorage: failed to save " + path);
    engine::Log::Warning("GameEngineStorage: " + error);
    return false;
}

}  // namespace courtrover
