/*
 * Turns English texts into the active language's wording and fills in their arguments. Awake
 * parses the table text into one map per language and then chooses the active one from the stored
 * choice or the device's language. Translate looks the English text up in that map and falls back
 * to the English wording whenever an entry is absent, empty or does not fit its arguments. Title
 * data later changes the same maps in place, so the active pointer stays valid and the next lookup
 * sees the new texts.
 */
#include "framework/GameEngineLocalization.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "account/GameEnginePlayerAccountTitleDataTranslation.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/device/DeviceInfo.h"
#include "engine/render/Material.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/TextUtil.h"
#include "engine/text/Utf.h"
#include "framework/GameEngineStorage.h"

namespace courtrover {

namespace {

constexpr std::string_view kDefaultLanguage = "English";
constexpr std::string_view kOutlineWidthProperty = "_OutlineWidth";

// Lines end at CR LF, LF CR, a lone LF or a lone CR.
std::vector<std::string_view> SplitLines(std::string_view text) {
    // The result is never empty, since the rest after the last line end is added even when it has
    // no characters; LoadTable relies on this when it takes the first line. The views point into
    // the given text, which must outlive them.
    std::vector<std::string_view> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        const char partner = c == '\r' ? '\n' : '\r';
        // A mixed pair counts as one line end, two equal characters as two: CR LF is stepped over
        // whole, while LF LF leaves an empty line between.
        i += i + 1 < text.size() && text[i + 1] == partner ? 2 : 1;
        start = i;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// A ";" separates cells when an even number of double quotes follows it on the line, that is, when it
// stands outside quotes.
std::vector<std::string> SplitCells(std::string_view line) {
    // Counting all quotes first lets one pass know how many still follow. In a;"b;c";d the count
    // starts at 2: the first ";" sees 2 and cuts, the second sees 1 and stays in its cell, the
    // last sees 0 and cuts, giving a, "b;c" and d.
    size_t quotesAfter = 0;
    for (char c : line)
        quotesAfter += c == '"' ? 1 : 0;
    std::vector<std::string> cells;
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            --quotesAfter;
        } else if (line[i] == ';' && quotesAfter % 2 == 0) {
            cells.emplace_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.emplace_back(line.substr(start));
    return cells;
}

// Keys and line numbers in the log are the build's own data; long keys are cut.
std::string Shown(std::string_view text) {
    constexpr size_t kShown = 60;
    const std::string shown = engine::SubstringUtf16(text, 0, kShown);
    return "\"" + shown + (shown.size() < text.size() ? "...\"" : "\"");
}

// A failed query counts as "not a PC", so the player's language choice stays in force.
bool IsRunningOnPC() {
    const auto answer = engine::DeviceInfo::Current().HasSystemFeature(engine::kFeaturePcEdition);
    if (answer.Ok()) return answer.Value();
    engine::Log::Warning("GameEngineLocalization: cannot ask for the PC edition: " + answer.Error());
    return false;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
    // Binary mode keeps the line ends as they are in the file; SplitLines handles each kind.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string GameEngineLocalization::Translate(std::string_view originalText,
                                              std::span<const engine::FormatArg> parameters) {
    GameEngineLocalization* manager = Instance();
    // Without a manager there is no table, so the text is formatted as given; inline "#" arguments
    // are not taken out on this path.
    if (manager == nullptr) return engine::Format(originalText, parameters);
    return manager->TranslateIntern(true, originalText, parameters);
}

std::string GameEngineLocalization::TranslateNonEscape(std::string_view originalText,
                                                       std::span<const engine::FormatArg> parameters) {
    GameEngineLocalization* manager = Instance();
    if (manager == nullptr) return engine::Format(originalText, parameters);
    return manager->TranslateIntern(false, originalText, parameters);
}

std::string GameEngineLocalization::TranslateIntern(bool escape, std::string_view originalText,
                                                    std::span<const engine::FormatArg> parameters) const {
    // The table's keys keep backslash and n as two characters, so a real line feed has to be
    // turned into that form or the key would not be found.
    std::string lookup = escape ? engine::Replace(originalText, "\n", "\\n") : std::string(originalText);
    std::string fallback(originalText);
    std::vector<engine::FormatArg> inlineArguments;
    if (engine::Contains(lookup, "#}")) {
        // Each pair of "#" encloses the next argument; the pair and what it encloses leave the text.
        for (;;) {
            const size_t open = lookup.find('#');
            if (open == std::string::npos) break;
            const size_t close = lookup.find('#', open + 1);
            if (close == std::string::npos) break;
            // Arguments are numbered by their order in the text: "{0#3#} - {1#5#}" leaves "{0} -
            // {1}" with "3" and "5". The key is what remains, so one table entry serves all
            // values.
            inlineArguments.emplace_back(lookup.substr(open + 1, close - open - 1));
            lookup.erase(open, close - open + 1);
        }
        fallback = lookup;
        // The span now refers to the local vector, which therefore has to live until the
        // formatting below is done.
        parameters = inlineArguments;
    }
    const std::string format = TranslateToLanguage(lookup, fallback, languageMappingActive);
    // A translation comes from the back end: when its placeholders do not fit the arguments the English
    // text stands in, and when that does not fit either, the English text as it is.
    if (auto text = engine::TryFormat(format, parameters)) return *std::move(text);
    if (auto text = engine::TryFormat(fallback, parameters)) return *std::move(text);
    return fallback;
}

std::string GameEngineLocalization::TranslateToLanguage(std::string_view text, std::string_view originalText,
                                                        const GameEngineLocalizationLanguage* language) {
    if (text.empty() || language == nullptr) return std::string(originalText);
    const auto found = language->mapping.find(std::string(text));
    // An empty wording counts as missing, so a gap in the table shows English and not a blank.
    if (found == language->mapping.end() || found->second.empty()) return std::string(originalText);
    return found->second;
}

void GameEngineLocalization::Awake() {
    // The table has to be loaded first, because the active language is a pointer to one of its
    // maps.
    LoadTable();
    ApplyActiveLanguage();
}

void GameEngineLocalization::LoadTable() {
    languageMappings.clear();
    // Cleared together with the maps, which own the object it points to.
    languageMappingActive = nullptr;
    std::string_view text = localizedTexts;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark from a spreadsheet
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.front().empty()) {
        engine::Log::Error("GameEngineLocalization: the translation table has no header line");
        return;
    }
    for (std::string& name : SplitCells(lines.front())) {
        auto language = std::make_unique<GameEngineLocalizationLanguage>();
        language->language = std::move(name);
        // The position in languageMappings is the column number in the table. Each map is held by
        // pointer, so its address stays the same while the vector grows.
        languageMappings.push_back(std::move(language));
    }
    size_t entries = 0;
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> cells = SplitCells(lines[line]);
        const std::string& key = cells.front();
        if (key.empty()) continue;
        // Looking in the first map is enough, since an accepted key is entered in all of them.
        if (languageMappings.front()->mapping.contains(key)) {
            engine::Log::Warning("GameEngineLocalization: the key " + Shown(key) + " of line " +
                                 std::to_string(line + 1) + " is already in the table; the first one counts");
            continue;
        }
        for (size_t column = 0; column < languageMappings.size(); ++column) {
            // A row shorter than the header gets empty texts for the missing columns, which later
            // show as English; cells beyond the header are ignored. Column 0 maps the key to its
            // own wording with real line feeds.
            const std::string cell = column < cells.size() ? engine::Replace(cells[column], "\\n", "\n") : "";
            languageMappings[column]->mapping.emplace(key, cell);
        }
        ++entries;
    }
    if (entries == 0) engine::Log::Error("GameEngineLocalization: the translation table has no entries");
}

std::string GameEngineLocalization::StoredLanguage() const {
    const GameEngineStorage* storage = GameEngineStorage::Instance();
    // With no local save, or no choice stored in it, the device's language counts as the choice.
    if (storage == nullptr) return GetSystemLanguage();
    return storage->plist.getString(kActiveLanguageKey, GetSystemLanguage());
}

void GameEngineLocalization::ApplyActiveLanguage() {
    languageMappingActive = nullptr;
    if (languageMappings.empty()) return;
    const GameEngineLocalizationLanguage* chosen = GetLanguage(StoredLanguage());
    // The first column stands in for a language the table lacks, and on a PC edition it is used
    // whatever the player chose.
    if (chosen == nullptr || IsRunningOnPC()) chosen = languageMappings.front().get();
    languageMappingActive = chosen;
    ApplyFontSettings();
}

void GameEngineLocalization::ApplyFontSettings() const {
    if (fontsSettings.empty() || languageMappingActive == nullptr) return;
    const std::string active = engine::ToUpperInvariant(languageMappingActive->language);
    // The first entry is the default for a language without font settings of its own; otherwise
    // the first match wins.
    const GameEngineLocalizationFontsSettings* chosen = &fontsSettings.front();
    for (const auto& settings : fontsSettings) {
        if (engine::ToUpperInvariant(settings.language) == active) {
            chosen = &settings;
            break;
        }
    }
    for (const auto& font : chosen->fontSetting) {
        // The material itself is changed, so a width of -1 keeps whatever an earlier language set
        // on it.
        if (font.outlineWidth != -1 && font.material)
            font.material->SetFloat(kOutlineWidthProperty, font.outlineWidth);
    }
}

void GameEngineLocalization::ChangeActiveLanguageTo(std::string_view language) {
    if (GameEngineStorage* storage = GameEngineStorage::Instance()) {
        // The name is stored as passed in, not as the header spells it; GetLanguage matches it
        // again when it is read back. This has to come before ApplyActiveLanguage, which takes the
        // choice from the local save and not from the argument.
        storage->plist.setString(kActiveLanguageKey, GetLanguage(language) != nullptr
                                                         ? std::string(language)
                                                         : std::string(kDefaultLanguage));
        storage->Save(false);
    }
    ApplyActiveLanguage();
}

const GameEngineLocalizationLanguage* GameEngineLocalization::GetActiveLanguage(
    bool configuredLanguage) const {
    // The two answers can differ: on a PC edition the active table is the first one, while the
    // configured one still follows the stored choice.
    if (!configuredLanguage) return languageMappingActive;
    if (const auto* language = GetLanguage(StoredLanguage())) return language;
    return languageMappings.empty() ? nullptr : languageMappings.front().get();
}

const GameEngineLocalizationLanguage* GameEngineLocalization::GetLanguage(std::string_view language) const {
    const std::string wanted = engine::ToLowerInvariant(language);
    // Columns are tried in order, so the leftmost match wins. Only the header's name is cut at the
    // "-": "Portuguese-PT" does not find a "Portuguese-BR" column.
    for (const auto& table : languageMappings) {
        const std::string name = engine::ToLowerInvariant(table->language);
        // A header "Portuguese-BR" answers to "Portuguese" too.
        if (name == wanted || name.substr(0, name.find('-')) == wanted) return table.get();
    }
    return nullptr;
}

std::string GameEngineLocalization::GetSystemLanguage() {
    const std::string& system = engine::DeviceInfo::Current().Facts().systemLanguage;
    const std::optional<std::string> locale = GetNativeLanguage();
    // The platform has no name for Filipino; the locale tells it apart.
    if ((system == "Finnish" || system == "Unknown") && locale &&
        (*locale == "tl" || locale->starts_with("fil"))) {
        return "Filipino";
    }
    if (system == "Unknown") return std::string(kDefaultLanguage);
    return system;
}

std::optional<std::string> GameEngineLocalization::GetNativeLanguage() {
    return engine::DeviceInfo::Current().Facts().localeLanguageCode;
}

void GameEngineLocalization::ApplyDynamicTranslation(
    const GameEnginePlayerAccountTitleDataTranslation* translation) {
    if (translation == nullptr || translation->Languages.size() < 2) return;
    // The first language holds the keys, and entry i of each later language is the wording of key
    // i.
    const std::vector<std::string>& keys = translation->Languages.front().Entries;
    for (size_t l = 1; l < translation->Languages.size(); ++l) {
        const auto& language = translation->Languages[l];
        if (language.Language.empty()) continue;
        // Lists of unequal length are cut to the shorter: with 3 keys and 2 entries the third key
        // keeps its text.
        const size_t count = std::min(language.Entries.size(), keys.size());
        for (const auto& table : languageMappings) {
            // The whole name has to match here, ignoring case; unlike in GetLanguage, "Portuguese"
            // does not reach a "Portuguese-BR" table. Keys and texts go in as they come, without
            // the line-feed conversion LoadTable does.
            if (!engine::EqualsOrdinalIgnoreCase(table->language, language.Language)) continue;
            for (size_t i = 0; i < count; ++i)
                table->ReplaceWithDynamic(keys[i], language.Entries[i]);
        }
    }
}

void GameEngineLocalization::RegisterTemplate() {
    engine::Templates::Register("GameEngineLocalization", [](engine::SceneObject& root) {
        auto& manager = root.AddComponent<GameEngineLocalization>();
        const auto path = engine::Resources::DataDirectory() / "localisation" / "translations.csv";
        if (auto text = ReadTextFile(path)) {
            manager.localizedTexts = *std::move(text);
        } else {
            // The manager is still made, with an empty table text: LoadTable then finds no header,
            // no language becomes active and texts appear in English.
            engine::Log::Error("GameEngineLocalization: cannot read the translation table " + path.string());
        }
    });
}

}  // namespace courtrover
