#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text/Format.h"
#include "framework/GameEngineSingleton.h"

namespace engine {
class Material;
}

namespace courtrover {

struct GameEnginePlayerAccountTitleDataTranslation;

// One language's table: the English key texts and their wording in this language (keys compared exactly).
class GameEngineLocalizationLanguage {
public:
    std::string language;
    std::unordered_map<std::string, std::string> mapping;

    // Replaces or adds the text of a key, as the title data's translations do.
    void ReplaceWithDynamic(const std::string& key, const std::string& text) { mapping[key] = text; }
};

struct GameEngineLocalizationFontSettings {
    std::shared_ptr<engine::Material> material;
    // -1 leaves the material as it is.
    float outlineWidth = -1;
};

struct GameEngineLocalizationFontsSettings {
    std::string language;
    std::vector<GameEngineLocalizationFontSettings> fontSetting;
};

// Every text the player sees is written in code as its English wording and passed through Translate, which
// gives the wording of the active language. The languages come from the build's translation table, and the
// back end adds or replaces texts through the title data's "Translation".
//
// Translation table: lines cut at CR LF, LF CR, LF or CR; cells at every ";" outside double quotes (quotes
// stay in the cell, cells are not trimmed). The header names each column's language, column 0 holding the
// English keys; every further line whose first cell is not empty is one key, its cells' "\n" (backslash, n)
// becoming line feeds in the texts but not in the key.
class GameEngineLocalization : public GameEngineSingleton<GameEngineLocalization> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    // The cell and line separators of the table.
    static constexpr std::string_view regexSplit = R"(;(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
    static constexpr std::string_view regexSplitLines = R"(\r\n|\n\r|\n|\r)";
    // The local-save key of the language the player chose.
    static constexpr std::string_view kActiveLanguageKey = "ActiveLanguage";

    // Set in the template.
    std::string localizedTexts;
    std::vector<GameEngineLocalizationFontsSettings> fontsSettings;

    // The text of `originalText` in the active language, composite-formatted with the parameters. Line
    // feeds in the text are looked up as "\n". Texts arrive from the back end and are used as format
    // strings: one whose placeholders do not fit falls back to the English text formatted, then to the
    // English text as it stands. Inline arguments: a text holding "#}" has its arguments between pairs of
    // "#" ("{0#12#} POINTS" is "{0} POINTS" with the argument "12"); the parameters are then ignored.
    static std::string Translate(std::string_view originalText,
                                 std::span<const engine::FormatArg> parameters = {});
    // The same without turning line feeds into "\n".
    static std::string TranslateNonEscape(std::string_view originalText,
                                          std::span<const engine::FormatArg> parameters = {});

    template <typename... Args>
    requires(sizeof...(Args) > 0 && engine::FormatArguments<Args...>) static std::string
        Translate(std::string_view originalText, const Args&... parameters) {
        const std::array<engine::FormatArg, sizeof...(Args)> list{engine::FormatArg(parameters)...};
        return Translate(originalText, std::span<const engine::FormatArg>(list));
    }
    template <typename... Args>
    requires(sizeof...(Args) > 0 && engine::FormatArguments<Args...>) static std::string
        TranslateNonEscape(std::string_view originalText, const Args&... parameters) {
        const std::array<engine::FormatArg, sizeof...(Args)> list{engine::FormatArg(parameters)...};
        return TranslateNonEscape(originalText, std::span<const engine::FormatArg>(list));
    }

    // The entry of `text` in `language`; originalText when text is empty or has no (or an empty) entry.
    static std::string TranslateToLanguage(std::string_view text, std::string_view originalText,
                                           const GameEngineLocalizationLanguage* language);

    // Stores the language in the local save's "ActiveLanguage" (or "English" when no table has that name),
    // asks the local save to save within a second, and makes it active.
    void ChangeActiveLanguageTo(std::string_view language);
    // The active table; with configuredLanguage the table of the stored choice (the system language when
    // there is none), else the first table. Nothing only when the table has no languages.
    const GameEngineLocalizationLanguage* GetActiveLanguage(bool configuredLanguage) const;
    const std::vector<std::unique_ptr<GameEngineLocalizationLanguage>>& GetAvailableTranslations() const {
        return languageMappings;
    }
    // The table whose name, or name before its first "-", equals `language` ignoring case.
    const GameEngineLocalizationLanguage* GetLanguage(std::string_view language) const;
    // The device's language as the tables name it ("Filipino" from the locale where the platform has no
    // name for it, "English" for an unknown one).
    static std::string GetSystemLanguage();
    // The language code of the device's locale; nothing when the platform cannot say.
    static std::optional<std::string> GetNativeLanguage();
    // Adds or replaces texts from the title data (nothing with fewer than two languages).
    void ApplyDynamicTranslation(const GameEnginePlayerAccountTitleDataTranslation* translation);

    // Registers the template with the build's translation table (data/localisation/translations.csv).
    static void RegisterTemplate();

    void Awake() override;

private:
    void LoadTable();
    void ApplyActiveLanguage();
    void ApplyFontSettings() const;
    std::string StoredLanguage() const;
    std::string TranslateIntern(bool escape, std::string_view originalText,
                                std::span<const engine::FormatArg> parameters) const;

    std::vector<std::unique_ptr<GameEngineLocalizationLanguage>> languageMappings;
    const GameEngineLocalizationLanguage* languageMappingActive = nullptr;
};

}  // namespace courtrover
