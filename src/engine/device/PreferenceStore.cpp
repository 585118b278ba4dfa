/*
 * Keeps typed preferences in memory and mirrors them to a JSON file. The constructors settle the
 * path and then call Load, which fills the map with the entries it can understand; getters and
 * setters touch the map alone. Save rebuilds the whole document from the map, so whatever Load
 * skipped is gone from the file after the next successful Save. Without a path the store still
 * works in memory, but Save returns false.
 */
#include "engine/device/PreferenceStore.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/device/AtomicFileWrite.h"
#include "engine/device/FilesFolder.h"

namespace engine {

namespace {

// Each entry is one member naming its kind, so that a float that happens to be whole stays a float:
//     {"Volume": {"float": 0.5}, "Runs": {"int": 3}, "Name": {"string": "x"}}
constexpr const char* kIntKind = "int";
constexpr const char* kFloatKind = "float";
constexpr const char* kStringKind = "string";

// Larger files are not preferences; refusing them keeps a damaged file from filling the memory.
constexpr std::uintmax_t kMaximumFileSize = 16u << 20;

std::optional<std::filesystem::path> FileInFilesFolder() {
    std::string error;
    auto folder = FilesFolder::Path(&error);
    if (!folder) {
        Log::Warning("PreferenceStore: no files folder" + (error.empty() ? std::string() : ": " + error));
        return std::nullopt;
    }
    return *folder / PreferenceStore::kFileName;
}

}  // namespace

// Without a files folder file_ stays empty: Load returns at once, getters give their defaults and
// values set later live in memory only.
PreferenceStore::PreferenceStore() : file_(FileInFilesFolder()) {
    Load();
}

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

PreferenceStore& PreferenceStore::Current() {
    return Engine::Current().Service<PreferenceStore>();
}

// Fills values_ from the file without throwing for a missing, oversized or malformed one; each of
// those leaves the map as it was, which is empty during construction.
void PreferenceStore::Load() {
    if (!file_) return;
    std::error_code error;
    // A first run has no file yet, so this case is silent, unlike the ones below.
    if (!std::filesystem::exists(*file_, error)) return;
    const auto size = std::filesystem::file_size(*file_, error);
    // A file of exactly 16 MiB is still read; one byte more is refused before any of it is loaded.
    if (error || size > kMaximumFileSize) {
        Log::Warning("PreferenceStore: ignoring " + file_->string() +
                     (error ? ": " + error.message() : std::string(": too large")));
        return;
    }
    std::ifstream in(*file_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const auto json = ParseJson(text.str());
    if (!in || !json || !json->is_object()) {
        Log::Warning("PreferenceStore: cannot read " + file_->string() + "; starting empty");
        return;
    }
    size_t skipped = 0;
    for (const auto& [key, entry] : json->items()) {
        // An entry must be an object with exactly one member, since that member's name decides the
        // kind; {"int": 3, "float": 0.5} would be ambiguous and is skipped.
        if (!entry.is_object() || entry.size() != 1) {
            ++skipped;
            continue;
        }
        const auto member = entry.begin();
        const std::string& kind = member.key();
        const Json& value = member.value();
        // The range is checked before narrowing, so {"int": 3000000000} is skipped rather than
        // wrapped to a negative number. {"int": 3.0} is skipped too, because JSON parsing makes it
        // a float.
        if (kind == kIntKind && value.is_number_integer() &&
            value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
            value.get<int64_t>() <= std::numeric_limits<int32_t>::max()) {
            values_[key] = static_cast<int32_t>(value.get<int64_t>());
        } else if (kind == kFloatKind && value.is_number()) {
            values_[key] = static_cast<float>(value.get<double>());
        } else if (kind == kStringKind && value.is_string()) {
            values_[key] = value.get<std::string>();
        } else {
            ++skipped;
        }
    }
    // One warning covers all bad entries, so a badly damaged file does not flood the log.
    if (skipped > 0) {
        Log::Warning("PreferenceStore: skipped " + std::to_string(skipped) + " unreadable entries of " +
                     file_->string());
    }
}

// Gives nullptr both for an absent key and for a value of another kind, which is how the getters
// fall back to the default in either case. The pointer refers into the map and must not outlive a
// change to that entry.
template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

// True for a value of whatever kind: with "Volume" stored as a float, HasKey gives true while
// GetInt still returns its default.
bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const int32_t* value = Find<int32_t>(key);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) {
    values_.insert_or_assign(std::string(key), value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    // Erases through an iterator because the map's transparent lookup takes a string_view, while
    // erase by key would need a std::string. An absent key is left alone.
    if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
}

void PreferenceStore::DeleteAll() {
    values_.clear();
}

bool PreferenceStore::Save() {
    if (!file_) {
        Log::Warning("PreferenceStore: cannot save without a files folder");
        return false;
    }
    Json document = Json::object();
    for (const auto& [key, value] : values_) {
        Json entry = Json::object();
        if (const auto* integer = std::get_if<int32_t>(&value)) {
            entry[kIntKind] = *integer;
        } else if (const auto* real = std::get_if<float>(&value)) {
            // JSON has no infinities or NaN; such a float is stored as null and reads back as missing.
            entry[kFloatKind] = static_cast<double>(*real);
        } else {
            // The variant has three kinds, so what is neither int nor float here must be a string;
            // a new kind would need its own branch here and in Load.
            entry[kStringKind] = std::get<std::string>(value);
        }
        document[key] = std::move(entry);
    }
    // Texts that are not UTF-8 are written with replacement characters rather than failing the save.
    const std::string text = document.dump(-1, ' ', false, Json::error_handler_t::replace);
    std::string error;
    // The span only borrows the bytes of text, which therefore has to live until the call returns.
    // On failure the values remain in memory and Save can be called again.
    if (!WriteFileAtomically(*file_, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, &error)) {
        Log::Warning("PreferenceStore: cannot save " + file_->string() + ": " + error);
        return false;
    }
    return true;
}

}  // namespace engine
