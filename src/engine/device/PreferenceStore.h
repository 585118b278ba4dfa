#pragma once

// The platform's preference store: a small key-value file of ints, floats and texts in the files folder
// ("preferences.json"), for the few settings the platform keeps outside the game's own save. A per-run
// service: each engine reads the file when first asked and starts from what is on disk, so a test that
// points the files folder at a fresh folder starts clean.
//
// A key holds one kind at a time; setting another kind replaces it, and asking for another kind gives the
// default. Changes stay in memory until Save, which replaces the file atomically (AtomicFileWrite.h). A
// file that cannot be read is logged and treated as empty; the next Save replaces it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "preferences.json";

    // Reads the store from the files folder.
    PreferenceStore();
    // Reads the store from a file of its own.
    explicit PreferenceStore(std::filesystem::path file);

    // The running engine's store.
    static PreferenceStore& Current();

    bool HasKey(std::string_view key) const;
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store to its file; false (with a warning in the log) when it could not.
    bool Save();

    // The file the store reads and writes; nothing when the files folder could not be had.
    const std::optional<std::filesystem::path>& File() const { return file_; }

private:
    using Value = std::variant<int32_t, float, std::string>;

    void Load();
    template <class T>
    const T* Find(std::string_view key) const;

    std::optional<std::filesystem::path> file_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
