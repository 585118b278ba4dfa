/*
 * Reads the login settings and the start data of new accounts from the data directory and checks
 * them before anything can use them. Load fills one object in two steps, the settings first, and
 * hands it out only when both succeed, so a caller never gets half-read content. A Checker
 * collects the problem of one file, and the loader puts that file's path in front of it. The
 * economy content serves only to look up item ids during the load and is not kept. Afterwards
 * TierForSessions answers from the tiers in memory.
 */
#include "LoginContent.h"

#include <algorithm>
#include <filesystem>

#include "ContentCheck.h"

namespace courtrover::backend {

namespace {

namespace fs = std::filesystem;

// The item ids a start record names in its list `list`, each under `idKey`.
bool CheckItems(const Json& record, const std::string& path, const char* list, const char* idKey,
                const EconomyContent& economy, bool characters, Checker& check) {
    const Json* entries = check.Array(record, path, list, false);
    // Without a list the outcome is whatever the check recorded: a record that may leave it out
    // passes, a recorded problem fails.
    if (!entries) return check.Ok();
    for (size_t i = 0; i < entries->size() && check.Ok(); ++i) {
        const std::string entryPath = path + "." + list + "[" + std::to_string(i) + "]";
        const Json& entry = (*entries)[i];
        if (!entry.is_object()) return check.Fail(entryPath, "expected an object");
        const auto id = check.ReadText(entry, entryPath, idKey, true);
        if (!id) break;
        const CatalogEntry* item = economy.Item(*id);
        if (!item) return check.Fail(entryPath + "." + idKey, "no catalog item " + *id);
        // Only the team and player lists demand this class; clothes may be any catalog item.
        if (characters && item->itemClass != "CharacterDefinition")
            return check.Fail(entryPath + "." + idKey, *id + " is no character");
    }
    return check.Ok();
}

}  // namespace

std::optional<LoginContent> LoginContent::Load(const std::string& dataDirectory,
                                               const EconomyContent& economy, std::string* error) {
    LoginContent content;
    if (!content.LoadSettings(dataDirectory, error)) return std::nullopt;
    if (!content.LoadStartData(dataDirectory, economy, error)) return std::nullopt;
    return content;
}

bool LoginContent::LoadSettings(const std::string& root, std::string* error) {
    const fs::path path = fs::path(root) / "login.json";
    const auto settings = ReadJsonFile(path, error);
    if (!settings) return false;
    Checker check;
    if (!settings->is_object()) check.Fail("", "expected an object");
    if (check.Ok()) {
        // The fallback only gives the cast a value: a problem recorded here still makes the load
        // fail at the end.
        serverVersion_ = static_cast<int32_t>(
            check.ReadInteger(*settings, "", "ServerVersion", 0, INT32_MAX, true).value_or(1));
        maintenanceSteps_ = static_cast<int32_t>(
            check.ReadInteger(*settings, "", "MaintenanceSteps", 0, 100, false).value_or(0));
    }
    const Json* tiers = check.Ok() ? check.Array(*settings, "", "SessionTiers", true) : nullptr;
    for (size_t i = 0; tiers && i < tiers->size() && check.Ok(); ++i) {
        const std::string tierPath = "SessionTiers[" + std::to_string(i) + "]";
        const Json& entry = (*tiers)[i];
        if (!entry.is_object()) {
            check.Fail(tierPath, "expected an object");
            break;
        }
        const auto sessions = check.ReadInteger(entry, tierPath, "Sessions", 0, INT64_MAX, true);
        const auto tier = check.ReadInteger(entry, tierPath, "Tier", 1, 100, true);
        if (!sessions || !tier) break;
        // Session counts must rise strictly, because TierForSessions lets the last match win.
        // Entries at 0, 10 and 10 are refused at SessionTiers[2].Sessions.
        if (!tiers_.empty() && *sessions <= tiers_.back().sessions) {
            check.Fail(tierPath + ".Sessions", "expected more sessions than the entry before");
            break;
        }
        tiers_.push_back({*sessions, static_cast<int32_t>(*tier)});
    }
    if (check.Ok()) return true;
    if (error) *error = path.string() + ": " + check.Problem();
    return false;
}

bool LoginContent::LoadStartData(const std::string& root, const EconomyContent& economy, std::string* error) {
    const fs::path folder = fs::path(root) / "player";
    std::error_code failure;
    std::vector<fs::path> files;
    // The error_code overloads report a missing or unreadable folder through failure instead of
    // throwing. It also ends the loop, so it has to be looked at before the list is used.
    for (fs::directory_iterator entry(folder, failure), end; !failure && entry != end;
         entry.increment(failure))
        if (entry->path().extension() == ".json") files.push_back(entry->path());
    if (failure) {
        if (error) *error = folder.string() + ": " + failure.message();
        return false;
    }
    // Directory iteration has no specified order; sorting makes the order of the keys the same on
    // every start.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        const auto value = ReadJsonFile(path, error);
        if (!value) return false;
        const std::string key = path.stem().string();
        Checker check;
        // The file name without its extension is the key, so Team.json is checked as "Team". Files
        // of other names need only parse as JSON.
        if (key == "Team" || key == "Players") {
            if (!value->is_object()) check.Fail("", "expected an object");
            if (check.Ok()) CheckItems(*value, "", "Players", "ItemID", economy, true, check);
        } else if (key == "Clothes") {
            if (!value->is_object()) check.Fail("", "expected an object");
            if (check.Ok()) CheckItems(*value, "", "Clothes", "ItemID", economy, false, check);
        }
        if (!check.Ok()) {
            if (error) *error = path.string() + ": " + check.Problem();
            return false;
        }
        startData_.emplace_back(key, DumpJson(*value));
    }
    return true;
}

// With entries 0 to tier 1, 10 to tier 2 and 50 to tier 3, 12 sessions pass the first two and give
// 2.
int32_t LoginContent::TierForSessions(int64_t sessions) const {
    int32_t tier = 1;
    for (const SessionTier& entry : tiers_)
        if (sessions >= entry.sessions) tier = entry.tier;
    return tier;
}

}  // namespace courtrover::backend
