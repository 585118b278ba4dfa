/*
 * Turns the JSON text of the screen's table into colour schemes and grid layouts, and carries on
 * past bad entries. Reader checks one entry at a time and writes what is wrong into the problem
 * list of the table being built; the two Read functions then decide what replaces or drops the
 * entry. Colour schemes come out as a full set of five whatever the text holds, while the grid
 * list may end up empty. FromText() logs the collected problems at the end, and Shipped() keeps
 * the build's own result for the whole run.
 */
#include "shop/screens/PackOpenTables.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Json.h"
#include "engine/render/Material.h"
#include "shop/Rarity.h"

namespace courtrover {

namespace {

// Rarity values are used as indexes into lists of this size, so a rarity added to the enum needs
// this raised too.
constexpr size_t kRarities = 5;

// The background the screen falls back on when not even the common colours can be read.
PackOpenColorScheme PlainScheme() {
    // No material is set here; PackOpenColorScheme::Initialize() makes one for a scheme that has
    // none.
    PackOpenColorScheme plain;
    plain.backgroundColor = {0.10f, 0.16f, 0.30f, 1};
    plain.stripeColor = {0.20f, 0.30f, 0.50f, 1};
    return plain;
}

// Holds a reference to the caller's problem list, so it must not outlive that list. An empty
// result means that a problem has already been written down, and callers need not report it again.
class Reader {
public:
    explicit Reader(std::vector<std::string>& problems) : problems_(problems) {}

    void Problem(const std::string& where, const std::string& what) {
        problems_.push_back(std::string(PackOpenTables::kResource) + ": " + where + ": " + what);
    }

    // count numbers, each finite and, when bounded, from 0 to 1.
    std::optional<std::vector<float>> Numbers(const engine::Json& entry, const char* key, size_t count,
                                              bool unit, const std::string& where) {
        // The entry must be a JSON object by now; Scheme() and Setting() check that first.
        const auto found = entry.find(key);
        if (found == entry.end() || !found->is_array() || found->size() != count) {
            Problem(where, std::string(key) + " must be a list of " + std::to_string(count) + " numbers");
            return std::nullopt;
        }
        std::vector<float> numbers;
        for (const engine::Json& value : *found) {
            // Both modes refuse negative numbers; unit adds the upper limit of 1. One bad number
            // drops the whole list: [0.1, 0.2, 1.5, 1] as a colour reports 1.5 and returns
            // nothing.
            if (!value.is_number() || !std::isfinite(value.get<double>()) ||
                (unit && (value.get<double>() < 0 || value.get<double>() > 1)) ||
                (!unit && value.get<double>() < 0)) {
                Problem(where, std::string(key) + " holds " + value.dump() +
                                   (unit ? ", not a number from 0 to 1" : ", not a number of at least 0"));
                return std::nullopt;
            }
            numbers.push_back(value.get<float>());
        }
        return numbers;
    }

    std::optional<float> Positive(const engine::Json& entry, const char* key, std::optional<float> fallback,
                                  const std::string& where) {
        const auto found = entry.find(key);
        // The fallback stands in for a missing key, not for a bad value: leaving out hsvBright
        // gives 1, but writing 0 is a problem. Without a fallback the key is required.
        if (found == entry.end() && fallback) return fallback;
        if (found == entry.end() || !found->is_number() || !std::isfinite(found->get<double>()) ||
            found->get<double>() <= 0) {
            Problem(where, std::string(key) + " must be a number above 0");
            return std::nullopt;
        }
        return found->get<float>();
    }

    std::optional<PackOpenColorScheme> Scheme(const engine::Json& entry, const std::string& where) {
        if (!entry.is_object()) {
            Problem(where, "must be an object");
            return std::nullopt;
        }
        // The three values are read before the test, so one run reports the faults of them all and
        // not just the first.
        const auto background = Numbers(entry, "backgroundColor", 4, true, where);
        const auto stripes = Numbers(entry, "stripeColor", 4, true, where);
        const auto bright = Positive(entry, "hsvBright", 1.0f, where);
        if (!background || !stripes || !bright) return std::nullopt;
        PackOpenColorScheme scheme;
        scheme.backgroundColor = {(*background)[0], (*background)[1], (*background)[2], (*background)[3]};
        scheme.stripeColor = {(*stripes)[0], (*stripes)[1], (*stripes)[2], (*stripes)[3]};
        // The material carries nothing but the brightness, which PackOpenColorScheme::Initialize()
        // later reads back as the starting value.
        scheme.material = std::make_shared<engine::Material>();
        scheme.material->SetFloat(PackOpenColorScheme::kBrightness, *bright);
        return scheme;
    }

    std::optional<PackOpenGridSetting> Setting(const engine::Json& entry, const std::string& where) {
        if (!entry.is_object()) {
            Problem(where, "must be an object");
            return std::nullopt;
        }
        const auto maxCards = entry.find("maxCards");
        // Read as 64 bits and limited before it is narrowed to int32_t below, so a count such as
        // 5000000000 is refused and not cut down to some other number.
        const bool countOk = maxCards != entry.end() && maxCards->is_number_integer() &&
                             maxCards->get<int64_t>() > 0 && maxCards->get<int64_t>() <= 1000;
        if (!countOk) Problem(where, "maxCards must be a whole number from 1 to 1000");
        const auto cell = Numbers(entry, "cellSize", 2, false, where);
        const auto spacing = Numbers(entry, "cellSpacing", 2, false, where);
        const auto padding = Numbers(entry, "padding", 4, false, where);
        const auto scale = Positive(entry, "cardScale", std::nullopt, where);
        // Numbers() lets 0 through, which suits spacing and padding but not a cell: with no
        // spacing, CardsPerRow() would divide by 0.
        if (cell && ((*cell)[0] <= 0 || (*cell)[1] <= 0)) Problem(where, "cellSize must be above 0");
        // Reporting a problem does not stop the checks, so the conditions are tested once more
        // here to drop the entry.
        if (!countOk || !cell || (*cell)[0] <= 0 || (*cell)[1] <= 0 || !spacing || !padding || !scale)
            return std::nullopt;
        PackOpenGridSetting setting;
        setting.maxCards = maxCards->get<int32_t>();
        setting.cellSize = {(*cell)[0], (*cell)[1]};
        setting.cellSpacing = {(*spacing)[0], (*spacing)[1]};
        setting.cardScale = *scale;
        // Padding is whole units, rounded to the nearest: 12.5 becomes 13.
        for (size_t side = 0; side < 4; ++side)
            setting.padding[side] = static_cast<int32_t>(std::lround((*padding)[side]));
        return setting;
    }

private:
    std::vector<std::string>& problems_;
};

// Works in two passes. The first puts the entries into slots by rarity, the second fills the gaps
// from the common one, which may stand anywhere in the table and so has to be read before any gap
// can be filled.
void ReadSchemes(const engine::Json& table, Reader& reader, PackOpenTables& tables) {
    std::vector<std::optional<PackOpenColorScheme>> read(kRarities);
    const auto schemes = table.find("colorSchemes");
    if (schemes == table.end() || !schemes->is_object()) {
        reader.Problem("colorSchemes", "must be an object naming each rarity");
    } else {
        for (const auto& [name, entry] : schemes->items()) {
            const std::optional<Rarity> rarity = engine::EnumFromName<Rarity>(name);
            if (!rarity) {
                reader.Problem("colorSchemes." + name,
                               "is no rarity (Common, Rare, Epic, Legendary, Mythical)");
                continue;
            }
            // A faulty entry leaves its slot empty, the same as a missing one.
            read[static_cast<size_t>(*rarity)] = reader.Scheme(entry, "colorSchemes." + name);
        }
    }
    // Slot 0 is the common rarity. This copy also serves the common slot itself when its own entry
    // failed.
    const PackOpenColorScheme common = read[0].value_or(PlainScheme());
    for (size_t index = 0; index < kRarities; ++index) {
        const std::string name(*engine::EnumToName(static_cast<Rarity>(index)));
        // Reports just the missing names; an entry that is there but faulty was reported by
        // Scheme().
        if (schemes != table.end() && schemes->is_object() && !schemes->contains(name))
            reader.Problem("colorSchemes", "has no " + name);
        PackOpenColorScheme scheme = read[index].value_or(common);
        // Each rarity keeps a material of its own, which the screen's effects change.
        if (scheme.material) scheme.material = std::make_shared<engine::Material>(*scheme.material);
        // Pushed in the order of the rarity numbers, which is what makes the list indexable by
        // rarity.
        tables.colorSchemes.push_back(std::move(scheme));
    }
}

// Leaves the list empty when the table has no usable layout; PackOpenPanelResult::Show() then
// keeps the grid's own cell size and spacing.
void ReadSettings(const engine::Json& table, Reader& reader, PackOpenTables& tables) {
    const auto settings = table.find("gridSettings");
    if (settings == table.end() || !settings->is_array()) {
        reader.Problem("gridSettings", "must be a list");
        return;
    }
    for (size_t index = 0; index < settings->size(); ++index) {
        const std::string where = "gridSettings[" + std::to_string(index) + "]";
        std::optional<PackOpenGridSetting> setting = reader.Setting((*settings)[index], where);
        if (!setting) continue;
        // The first setting that fits is used, so one that fits no more than an earlier one never is.
        if (!tables.gridSettings.empty() && setting->maxCards <= tables.gridSettings.back().maxCards) {
            reader.Problem(where, "maxCards " + std::to_string(setting->maxCards) +
                                      " must be above the previous setting's " +
                                      std::to_string(tables.gridSettings.back().maxCards));
            continue;
        }
        // The accepted settings rise strictly in maxCards, each compared with the last accepted
        // one: 6, 4, 10 keeps 6 and 10. Show() relies on this order when it takes the first that
        // fits.
        tables.gridSettings.push_back(*setting);
    }
}

}  // namespace

PackOpenTables PackOpenTables::FromText(std::string_view text) {
    PackOpenTables tables;
    // Reader writes straight into tables.problems, so tables must stay in place until the reading
    // is done.
    Reader reader(tables.problems);
    const std::optional<engine::Json> table = engine::ParseJson(text);
    if (!table || !table->is_object()) {
        reader.Problem("the table", "is not a JSON object");
        // Callers index this list by rarity, so it gets its five entries even when nothing could
        // be read.
        tables.colorSchemes.assign(kRarities, PlainScheme());
    } else {
        ReadSchemes(*table, reader, tables);
        ReadSettings(*table, reader, tables);
    }
    for (const std::string& problem : tables.problems)
        engine::Log::Error(problem);
    return tables;
}

const PackOpenTables& PackOpenTables::Shipped() {
    // Built on the first call and kept until the process ends, so a table changed during a run is
    // not picked up.
    static const PackOpenTables shipped = [] {
        const std::optional<std::string> text = engine::Resources::LoadText(kResource);
        // A missing table is logged and then still goes through FromText(), which gives callers a
        // full set of colours.
        if (!text) engine::Log::Error(std::string(kResource) + ": the build has no such table");
        return FromText(text.value_or(""));
    }();
    return shipped;
}

}  // namespace courtrover
