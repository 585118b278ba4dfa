/*
 * These tests check the translation manager, from reading its table to the labels that show the
 * texts. The manager splits the table into one map per language as it wakes, then picks the active
 * language from the local save, the system or the first column. Translate looks a text up there,
 * formats it and falls back to the English text when the translation is empty or does not fit.
 * Table, stored language and device facts must therefore be in place before the manager wakes;
 * later changes go through ChangeActiveLanguageTo or ApplyDynamicTranslation.
 */
#include "framework/GameEngineLocalization.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>

#include "account/PlayerAccountTitleData.h"
#include "engine/data/JsonMapping.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/FilesFolder.h"
#include "engine/render/Material.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalize.h"
#include "framework/GameEngineStorage.h"
#include "framework/LocalizationExtensions.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace courtrover {
namespace {

using engine::SceneObject;

// Header, then keys with their German, Brazilian Portuguese and Filipino texts. Cells are neither trimmed
// nor unquoted; "\n" in a cell is a line break in the texts but not in the key.
constexpr const char* kTable =
    "English;German;Portuguese-BR;Filipino\r\n"
    "PLAY;SPIELEN;JOGAR;MAGLARO\n"
    "TWO\\nLINES;ZWEI\\nZEILEN;DUAS\\nLINHAS;DALAWANG\\nLINYA\r"
    "\"A;B\";\"C;D\";X;Y\n\r"
    "{0} POINTS;{0} PUNKTE;{0} PONTOS;{0} PUNTOS\n"
    "SCORE {0:N0};PUNKTE {0:N0};{1} PONTOS;ISKOR {0}\n"
    "BROKEN {0};KAPUTT {0;QUEBRADO };SIRA {0}}\n"
    "ONLY {1};;;\n"
    "EMPTY;;VAZIO;WALA\n"
    ";A LINE WITHOUT KEY;;\n"
    "\n"
    "SHORT;KURZ\n"
    "PLAY;DOPPELT;;\n";

// Gives each test its own files folder and a run that can be restarted on it. What the local save
// holds survives Restart; the manager does not and has to be made again.
class Localization : public testing::Test {
protected:
    // MakeFolder assigns folder_ while files_ is being initialized. This works because folder_ is
    // declared first and so already exists.
    Localization() : files_(MakeFolder()) { Restart(); }

    // A new run of the game on the same device: the local save is read again from the files folder.
    void Restart() {
        run_.reset();
        run_.emplace();
        engine::DeviceFacts& facts = engine::DeviceInfo::Current().MutableFacts();
        // Begins as an English phone that is no PC, so that the chosen language depends on what
        // the test itself sets.
        facts.systemLanguage = "English";
        facts.localeLanguageCode = "en";
        facts.systemFeatures.clear();
    }
    ~Localization() override {
        // The run writes its save as it ends: end it before the folder goes, or the folder is left behind.
        run_.reset();
        // The overload with an error code does not throw, which matters in a destructor: an
        // exception leaving it would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path MakeFolder() {
        // The process ID keeps test programs running side by side apart, and the counter does the
        // same for the tests within one program.
        static std::atomic<int> counter{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("courtrover-localization-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        // Process ids come round again: a folder an earlier process of this id left holds its save.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        return folder_;
    }

    // The manager as its template makes it: the table is set before it wakes.
    GameEngineLocalization& Make(const char* table = kTable) {
        // Components created in this scope wake when it closes, not when they are added. It closes
        // as Make returns, so the table assigned below is there in time and the caller gets a
        // manager that has already chosen its language.
        engine::Engine::ConstructionScope building;
        SceneObject& object = SceneObject::Create("GameEngineLocalization");
        auto& manager = object.AddComponent<GameEngineLocalization>();
        manager.localizedTexts = table;
        return manager;
    }

    // Writes the same key the manager reads when it wakes, so it has to be called before Make to
    // have an effect on that manager.
    void StoreLanguage(const std::string& language) {
        GameEngineStorage::Instance()->plist.setString(GameEngineLocalization::kActiveLanguageKey, language);
    }

    // false asks for the language shown, which on a PC can differ from the one the player chose. A
    // manager without any table has no active language, hence the check for null.
    std::string ActiveName(const GameEngineLocalization& manager) const {
        const auto* active = manager.GetActiveLanguage(false);
        return active ? active->language : "<none>";
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // run ends while its files folder and the log capture are still there.
    testkit::LogCapture log_;
    std::filesystem::path folder_;
    engine::ScopedFilesFolder files_;
    std::optional<testkit::EngineHarness> run_;
};

TEST_F(Localization, ReadsTheTableIntoOneTablePerColumn) {
    const auto& manager = Make();
    const auto& tables = manager.GetAvailableTranslations();
    // One table per header cell; the first column, which supplies the keys, is a language of its
    // own.
    ASSERT_EQ(tables.size(), 4u);
    EXPECT_EQ(tables[0]->language, "English");
    EXPECT_EQ(tables[2]->language, "Portuguese-BR");
    const auto& english = tables[0]->mapping;
    const auto& german = tables[1]->mapping;
    // Eleven lines hold text below the header. The one without a key and the repeated PLAY add
    // nothing, which leaves nine.
    EXPECT_EQ(english.size(), 9u);
    EXPECT_EQ(english.at("TWO\\nLINES"), "TWO\nLINES");  // the key keeps backslash-n, the text breaks
    EXPECT_EQ(german.at("TWO\\nLINES"), "ZWEI\nZEILEN");
    EXPECT_EQ(german.at("\"A;B\""), "\"C;D\"");  // a quoted ";" stays in its cell, quotes and all
    EXPECT_EQ(german.at("EMPTY"), "");
    EXPECT_EQ(tables[2]->mapping.at("SHORT"), "");  // a line with fewer cells
    EXPECT_EQ(german.at("PLAY"), "SPIELEN");        // a repeated key: the first one counts
    EXPECT_FALSE(german.contains(""));
    EXPECT_TRUE(
        log_.Contains(engine::LogLevel::Warning, "GameEngineLocalization: the key \"PLAY\" of line 13"));
}

TEST_F(Localization, ReportsATableWithoutHeaderOrEntries) {
    // Without a header there are no languages, so Translate has nothing to look in and gives the
    // text back unchanged.
    Make("");
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                              "GameEngineLocalization: the translation table has no header"));
    EXPECT_EQ(GameEngineLocalization::Translate("PLAY"), "PLAY");
    log_.Clear();
    // The first manager is removed before another is made, so that Instance() and the static calls
    // do not refer to the old one.
    DestroyImmediate(GameEngineLocalization::Instance()->Owner());
    // A header alone still creates its languages. The error is logged, but English becomes active
    // as usual.
    const auto& manager = Make("English;German\n");
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                              "GameEngineLocalization: the translation table has no entries"));
    EXPECT_EQ(ActiveName(manager), "English");
}

// A stored name settles the matter even when no table fits it: "Klingon" leads to the first table
// and not to the system's German. Without a stored name the system's language is tried, then the
// locale code where the platform has no usable name.
TEST_F(Localization, ChoosesTheStoredLanguageElseTheSystemsElseTheFirst) {
    const struct {
        std::optional<std::string> stored;
        std::string systemLanguage;
        std::optional<std::string> locale;
        std::string active;
    } cases[] = {
        {"German", "English", "en", "German"},
        {"german", "English", "en", "German"},             // names in any letter case
        {"PORTUGUESE", "English", "en", "Portuguese-BR"},  // a header's name before its "-"
        {"Portuguese-BR", "English", "en", "Portuguese-BR"},
        {"Klingon", "German", "de", "English"},  // a stored name of no table: the first one
        {std::nullopt, "German", "de", "German"},
        {std::nullopt, "Portuguese", "pt", "Portuguese-BR"},
        {std::nullopt, "Unknown", "fil", "Filipino"},  // the platform has no name for Filipino
        {std::nullopt, "Finnish", "tl", "Filipino"},
        {std::nullopt, "Finnish", "fi", "English"},  // no Finnish table
        {std::nullopt, "Unknown", "xx", "English"},
        {std::nullopt, "Unknown", std::nullopt, "English"},  // the locale could not be read
    };
    for (const auto& c : cases) {
        // The language is chosen once, as the manager wakes, so each row needs a new run and a new
        // manager.
        Restart();
        // The save outlives the restart. Without this the language stored by an earlier row would
        // decide the rows that store none.
        GameEngineStorage::Instance()->plist.Remove(GameEngineLocalization::kActiveLanguageKey);
        engine::DeviceFacts& facts = engine::DeviceInfo::Current().MutableFacts();
        facts.systemLanguage = c.systemLanguage;
        facts.localeLanguageCode = c.locale;
        if (c.stored) StoreLanguage(*c.stored);
        const auto& manager = Make();
        EXPECT_EQ(ActiveName(manager), c.active) << c.stored.value_or("(none)") << " " << c.systemLanguage;
    }
}

// The static functions work without a manager. A name the platform gives is passed on even if the
// table has no such language.
TEST_F(Localization, SystemLanguageNames) {
    engine::DeviceFacts& facts = engine::DeviceInfo::Current().MutableFacts();
    facts.systemLanguage = "ChineseTraditional";
    facts.localeLanguageCode = "zh";
    EXPECT_EQ(GameEngineLocalization::GetSystemLanguage(), "ChineseTraditional");
    EXPECT_EQ(GameEngineLocalization::GetNativeLanguage(), "zh");
    facts.systemLanguage = "Unknown";
    // The code may carry a region: "fil_PH" still counts as Filipino. With no code at all the
    // answer is English, while GetNativeLanguage reports that it has none.
    facts.localeLanguageCode = "fil_PH";
    EXPECT_EQ(GameEngineLocalization::GetSystemLanguage(), "Filipino");
    facts.localeLanguageCode.reset();
    EXPECT_EQ(GameEngineLocalization::GetSystemLanguage(), "English");
    EXPECT_EQ(GameEngineLocalization::GetNativeLanguage(), std::nullopt);
}

// On a PC the shown language is the first one, whatever is stored. The stored choice is kept and
// can still be asked for, so it is not lost by playing there.
TEST_F(Localization, ThePcEditionShowsTheFirstLanguage) {
    engine::DeviceInfo::Current().MutableFacts().systemFeatures = {std::string(engine::kFeaturePcEdition)};
    StoreLanguage("German");
    const auto& manager = Make();
    EXPECT_EQ(ActiveName(manager), "English");
    EXPECT_EQ(manager.GetActiveLanguage(true)->language, "German");  // what the player chose
}

// A failed query is logged as a warning and counts as "no PC", so the stored German is shown
// instead of the first language.
TEST_F(Localization, AFailingPcQueryCountsAsNoPc) {
    engine::DeviceInfo::Current().MutableFacts().systemFeatureQueryFailure = "no package manager";
    StoreLanguage("German");
    EXPECT_EQ(ActiveName(Make()), "German");
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "no package manager"));
}

TEST_F(Localization, TranslatesAndFormats) {
    StoreLanguage("German");
    Make();
    // Each text goes through the same steps. Line feeds become "\n", inline arguments are cut out,
    // the remaining key is looked up and the result formatted: "{0#12#} POINTS" turns into the key
    // "{0} POINTS" with the argument 12 and comes out as "12 PUNKTE". If the German text does not
    // fit its arguments the English one is formatted, and if that fails too it is shown as it
    // stands.
    const struct {
        std::string text;
        std::vector<engine::FormatArg> arguments;
        std::string expected;
    } cases[] = {
        {"PLAY", {}, "SPIELEN"},
        {"TWO\nLINES", {}, "ZWEI\nZEILEN"},  // line feeds are looked up as "\n"
        {"\"A;B\"", {}, "\"C;D\""},
        {"{0} POINTS", {12}, "12 PUNKTE"},
        {"{0#12#} POINTS", {}, "12 PUNKTE"},    // the argument written inline
        {"{0#12#} POINTS", {99}, "12 PUNKTE"},  // inline arguments replace the caller's
        {"SCORE {0:N0}", {1234567}, "PUNKTE 1,234,567"},
        {"EMPTY", {}, "EMPTY"},  // an empty translation shows the key
        {"NOT IN THE TABLE {0}", {"x"}, "NOT IN THE TABLE x"},
        {"SHORT", {}, "KURZ"},
        // Placeholders that do not fit: the English text formatted, else the English text as it is.
        {"BROKEN {0}", {1}, "BROKEN 1"},
        {"ONLY {1}", {1}, "ONLY {1}"},
        {"{0} POINTS", {}, "{0} POINTS"},
        {"{0#A#} VS {1#B#}", {}, "A VS B"},
        {"{0#12#} POINTS}", {}, "{0} POINTS}"},     // still malformed once the argument is taken out
        {"#} ALONE #", {}, ""},                     // everything between the two "#" is the argument
        {"YOU RANKED #{0}", {3}, "YOU RANKED #3"},  // a "#" without "#}" is text
        {"{{0}} {0}", {5}, "{0} 5"},
    };
    // The text is printed with each failure, because the rows have no names of their own.
    for (const auto& c : cases)
        EXPECT_EQ(GameEngineLocalization::Translate(c.text, c.arguments), c.expected) << c.text;

    EXPECT_EQ(GameEngineLocalization::Translate("{0} POINTS", 7), "7 PUNKTE");
    // N0 rounds to a whole number, 2.5 becoming 3. An argument that no placeholder asks for does
    // no harm.
    EXPECT_EQ(GameEngineLocalization::Translate("SCORE {0:N0}", 2.5, "unused"), "PUNKTE 3");
    // Without escaping the two-line text is no key.
    EXPECT_EQ(GameEngineLocalization::TranslateNonEscape("TWO\nLINES"), "TWO\nLINES");
    // The caller supplies the backslash and the n itself, just as the key stands in the table.
    EXPECT_EQ(GameEngineLocalization::TranslateNonEscape("TWO\\nLINES"), "ZWEI\nZEILEN");
}

// Malformed cells differ per language: an index without an argument, a stray closing brace, an
// unclosed one. None of them may reach the player or throw.
TEST_F(Localization, MalformedTranslationsFallBackInEveryLanguage) {
    StoreLanguage("Portuguese");
    Make();
    EXPECT_EQ(GameEngineLocalization::Translate("SCORE {0:N0}", 5), "SCORE 5");  // "{1} PONTOS" has no {1}
    EXPECT_EQ(GameEngineLocalization::Translate("BROKEN {0}", 1), "BROKEN 1");
    GameEngineLocalization::Instance()->ChangeActiveLanguageTo("Filipino");
    EXPECT_EQ(GameEngineLocalization::Translate("BROKEN {0}", 1), "BROKEN 1");  // "SIRA {0}}"
    // The placeholder's format comes from the translation and not from the key: the Filipino text
    // has a plain {0}, and 5 is written without N0.
    EXPECT_EQ(GameEngineLocalization::Translate("SCORE {0:N0}", 5), "ISKOR 5");
}

// English is the active language here, so "SPIELEN" shows that the table passed in is used and not
// the active one.
TEST_F(Localization, TranslatesToAGivenLanguage) {
    const auto& manager = Make();
    const auto* german = manager.GetLanguage("German");
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(GameEngineLocalization::TranslateToLanguage("PLAY", "fallback", german), "SPIELEN");
    // Differs from Translate, which would show the key: here an empty translation, an empty key
    // and a null language all give the caller's fallback.
    EXPECT_EQ(GameEngineLocalization::TranslateToLanguage("EMPTY", "fallback", german), "fallback");
    EXPECT_EQ(GameEngineLocalization::TranslateToLanguage("", "fallback", german), "fallback");
    EXPECT_EQ(GameEngineLocalization::TranslateToLanguage("PLAY", "fallback", nullptr), "fallback");
    EXPECT_EQ(manager.GetLanguage("Klingon"), nullptr);
    // A header such as "Portuguese-BR" can be found by its full name or by the part before the
    // "-", but not by the part after it.
    EXPECT_EQ(manager.GetLanguage("BR"), nullptr);
}

TEST_F(Localization, ChangingTheLanguageStoresItAndSavesSoon) {
    auto& manager = Make();
    GameEngineStorage* storage = GameEngineStorage::Instance();
    // The name is stored as the caller wrote it, in lower case, and matched to the table "German"
    // regardless of case.
    manager.ChangeActiveLanguageTo("german");
    EXPECT_EQ(storage->plist.getString(GameEngineLocalization::kActiveLanguageKey), "german");
    EXPECT_EQ(ActiveName(manager), "German");
    EXPECT_EQ(GameEngineLocalization::Translate("PLAY"), "SPIELEN");
    EXPECT_TRUE(storage->IsInvoking(GameEngineStorage::kDelayedSave));  // within a second, not at once

    // With an unknown name the first table becomes active, and that table's name is stored instead
    // of "Klingon". The next start therefore finds a language that exists.
    manager.ChangeActiveLanguageTo("Klingon");
    EXPECT_EQ(storage->plist.getString(GameEngineLocalization::kActiveLanguageKey), "English");
    EXPECT_EQ(ActiveName(manager), "English");
    EXPECT_EQ(manager.GetActiveLanguage(true)->language, "English");
}

// Entries belong together by position: the English list gives the keys, and the other lists give
// the texts at the same index. "NEW KEY" and "NEU" both stand at index 1. Languages that have no
// table are skipped.
TEST_F(Localization, TitleDataAddsAndReplacesTexts) {
    StoreLanguage("German");
    auto& manager = Make();
    const auto translation =
        engine::FromJsonText<GameEnginePlayerAccountTitleDataTranslation>(R"({"Languages": [
        {"Language": "English", "Entries": ["PLAY", "NEW KEY", "SHORT", "{0} POINTS", "ONLY EN"]},
        {"Language": "german", "Entries": ["LOS", "NEU", "", "{0} {1} {{"]},
        {"Language": "Filipino", "Entries": ["LARO"]},
        {"Language": "", "Entries": ["?"]},
        {"Language": "Klingon", "Entries": ["Qapla'"]}
    ]})");
    ASSERT_TRUE(translation.has_value());
    // Changes the maps of the manager in place. No restart and no change of language is needed for
    // Translate to see the new texts.
    manager.ApplyDynamicTranslation(&*translation);

    EXPECT_EQ(GameEngineLocalization::Translate("PLAY"), "LOS");
    EXPECT_EQ(GameEngineLocalization::Translate("NEW KEY"), "NEU");
    EXPECT_EQ(GameEngineLocalization::Translate("SHORT"), "SHORT");  // an empty text falls back to the key
    // This key stands at index 4, but the German list ends at index 3. With no text for it, the
    // key itself is shown.
    EXPECT_EQ(GameEngineLocalization::Translate("ONLY EN"), "ONLY EN");
    // Title-data texts are format strings from outside: one that does not fit falls back.
    EXPECT_EQ(GameEngineLocalization::Translate("{0} POINTS", 12), "12 POINTS");
    // Languages that are not active are updated too. The Filipino list is shorter than the English
    // one and reaches just the first key.
    EXPECT_EQ(manager.GetLanguage("Filipino")->mapping.at("PLAY"), "LARO");
    // The English list serves as keys and leaves the existing English text of PLAY as it was.
    EXPECT_EQ(manager.GetLanguage("English")->mapping.at("PLAY"), "PLAY");
    EXPECT_EQ(manager.GetAvailableTranslations().size(), 4u);  // no table is added

    // Fewer than two languages, or none at all, change nothing.
    GameEnginePlayerAccountTitleDataTranslation single;
    // A single list has no second one to pair with, so "X" must not end up under any key.
    single.Languages.push_back({"German", {"X"}});
    manager.ApplyDynamicTranslation(&single);
    manager.ApplyDynamicTranslation(nullptr);
    EXPECT_EQ(GameEngineLocalization::Translate("PLAY"), "LOS");
}

// Keys the record does not know, such as "Other", are passed over without making the reading fail.
TEST_F(Localization, TitleDataRecordReadsItsKeys) {
    const auto titleData = engine::FromJsonText<PlayerAccountTitleData>(
        R"({"Translation": {"Languages": [{"Language": "English", "Entries": ["A"]}]},
            "GameConfiguration": {"DragThresholdMenu": 40}, "Other": 1})");
    ASSERT_TRUE(titleData.has_value());
    ASSERT_TRUE(titleData->Translation.has_value());
    EXPECT_EQ(titleData->Translation->Languages.at(0).Entries.at(0), "A");
    EXPECT_EQ(titleData->GameConfiguration.DragThresholdMenu, 40);

    // An absent translation stays empty and can be told from an empty one. The threshold becomes
    // 0, which the device code takes as "use the default".
    const auto bare = engine::FromJsonText<PlayerAccountTitleData>("{}");
    EXPECT_FALSE(bare->Translation.has_value());
    EXPECT_EQ(bare->GameConfiguration.DragThresholdMenu, 0);
}

TEST_F(Localization, OutlineWidthsFollowTheLanguage) {
    auto plain = std::make_shared<engine::Material>();
    auto bold = std::make_shared<engine::Material>();
    // Both start at 0.5, a width that no setting below uses, so a material that was left alone can
    // be recognized.
    plain->SetFloat("_OutlineWidth", 0.5f);
    bold->SetFloat("_OutlineWidth", 0.5f);
    StoreLanguage("German");
    {
        // Make is not used here, because the font settings, like the table, have to be assigned
        // before the manager wakes and applies them.
        engine::Engine::ConstructionScope building;
        auto& manager = SceneObject::Create("GameEngineLocalization").AddComponent<GameEngineLocalization>();
        manager.localizedTexts = kTable;
        manager.fontsSettings = {{"English", {{plain, 0.1f}, {bold, -1}}},
                                 {"GERMAN", {{plain, 0.2f}, {bold, 0.3f}}}};
    }
    auto& manager = *GameEngineLocalization::Instance();
    // The widths are already set without a call from the test. "GERMAN" in the settings matches
    // the language German in spite of its case.
    EXPECT_FLOAT_EQ(plain->GetFloat("_OutlineWidth"), 0.2f);
    EXPECT_FLOAT_EQ(bold->GetFloat("_OutlineWidth"), 0.3f);
    // A language without settings takes the first entry; -1 leaves a material as it is.
    manager.ChangeActiveLanguageTo("Filipino");
    // Filipino has no settings, so the English entry applies: plain goes from 0.2 to 0.1. For bold
    // that entry holds -1, so the 0.3 set for German remains and does not go back to 0.5.
    EXPECT_FLOAT_EQ(plain->GetFloat("_OutlineWidth"), 0.1f);
    EXPECT_FLOAT_EQ(bold->GetFloat("_OutlineWidth"), 0.3f);
}

TEST_F(Localization, TheBuildsTableHasTheGamesLanguages) {
    // With the template registered, Instance() can create the manager with the build's own table.
    // The language is stored in between, as it has to be there when the manager wakes.
    GameEngineLocalization::RegisterTemplate();
    StoreLanguage("German");
    GameEngineLocalization* manager = GameEngineLocalization::Instance();
    std::vector<std::string> names;
    for (const auto& table : manager->GetAvailableTranslations())
        names.push_back(table->language);
    // Checks the order as well as the names. The first column is the fallback in many places, so
    // English must stay in front.
    EXPECT_EQ(names, (std::vector<std::string>{"English", "German", "French", "Spanish", "Portuguese",
                                               "Finnish", "Filipino", "SerboCroatian", "ChineseSimplified",
                                               "ChineseTraditional"}));
    EXPECT_EQ(GameEngineLocalization::Translate("CHANGING LANGUAGE..."), "SPRACHE WIRD GEÄNDERT...");
    // The separator in 1,500 is the same as in English, though the text is German: number
    // formatting does not follow the language.
    EXPECT_EQ(GameEngineLocalization::Translate("{0} COINS", 1500), "1,500 MÜNZEN");
    EXPECT_EQ(GameEngineLocalization::Translate("SEASON PASS\n{0}", "GOLD"), "SAISONPASS\nGOLD");
    manager->ChangeActiveLanguageTo("ChineseTraditional");
    EXPECT_EQ(GameEngineLocalization::Translate("TIER {0}", 3), "第3級");
    // An empty cell would make the key show up in the middle of a translated screen, so each text
    // of each language is checked.
    for (const auto& table : manager->GetAvailableTranslations()) {
        for (const auto& [key, text] : table->mapping)
            EXPECT_FALSE(text.empty()) << table->language << ": " << key;
    }
    // Problems found while reading the table, such as a repeated key, are logged under this
    // prefix. The build's table must cause none.
    EXPECT_FALSE(log_.Contains(engine::LogLevel::Warning, "GameEngineLocalization:"));
    EXPECT_FALSE(log_.Contains(engine::LogLevel::Error, "GameEngineLocalization:"));
}

TEST_F(Localization, LocalizeComponentsTranslateTheirAuthoredTextOnce) {
    StoreLanguage("German");
    // The manager has to exist, with its language chosen, before the components below wake,
    // because that is when they translate.
    Make();
    engine::Text* buttonLabel = nullptr;
    engine::Text* styledLabel = nullptr;
    engine::Text* plainLabel = nullptr;
    engine::InputField* input = nullptr;
    {
        // As a screen template builds them: the authored texts are set before the components wake.
        engine::Engine::ConstructionScope building;
        SceneObject& button = SceneObject::CreateWithRect("Button");
        SceneObject& label = SceneObject::CreateWithRect("Label");
        // The button component sits on the parent and the text on its child, so this shows that
        // the label is found below the button.
        label.GetTransform().SetParent(&button.GetTransform());
        buttonLabel = &label.AddComponent<engine::Text>();
        buttonLabel->SetText("PLAY");
        button.AddComponent<GameEngineLocalizeButton>();

        SceneObject& styled = SceneObject::CreateWithRect("Styled");
        styledLabel = &styled.AddComponent<engine::Text>();
        styledLabel->SetText("TWO\nLINES");
        // Takes the same text as the plain label further down. The two differ in the look-up: this
        // one does not turn the line feed into "\n" first.
        styled.AddComponent<GameEngineLocalizeStyledText>();

        SceneObject& plain = SceneObject::CreateWithRect("Plain");
        plainLabel = &plain.AddComponent<engine::Text>();
        plainLabel->SetText("TWO\nLINES");
        plain.AddComponent<GameEngineLocalizeText>();

        SceneObject& field = SceneObject::CreateWithRect("Field");
        input = &field.AddComponent<engine::InputField>();
        input->SetText("PLAY");
        field.AddComponent<GameEngineLocalizeInputField>();

        // Components with no text or field beside them must wake without harm; there is no result
        // to check.
        SceneObject::CreateWithRect("NoLabel").AddComponent<GameEngineLocalizeText>();
        SceneObject::CreateWithRect("NoField").AddComponent<GameEngineLocalizeInputField>();
    }
    // The scope above has closed, so the components have woken and done their work by now.
    EXPECT_EQ(buttonLabel->GetText(), "SPIELEN");
    EXPECT_EQ(styledLabel->GetText(), "TWO\nLINES");  // looked up without escaping: no such key
    EXPECT_EQ(plainLabel->GetText(), "ZWEI\nZEILEN");
    EXPECT_EQ(input->GetText(), "SPIELEN");

    // They run once: a later change of language leaves the texts alone.
    GameEngineLocalization::Instance()->ChangeActiveLanguageTo("Filipino");
    // Lets a frame pass, so that a translation put off to the next update would show as well.
    run_->Step();
    EXPECT_EQ(buttonLabel->GetText(), "SPIELEN");
}

TEST_F(Localization, ExtensionsSetLabelsAndPlaceholders) {
    StoreLanguage("German");
    Make();
    SceneObject& object = SceneObject::CreateWithRect("Label");
    auto& label = object.AddComponent<engine::Text>();
    // Arguments after the text are handed on to the formatting, as with Translate: "{0} PUNKTE"
    // with 3.
    StyledTextLocalizationExtension::SetLocalizedText(&label, "{0} POINTS", 3);
    EXPECT_EQ(label.GetText(), "3 PUNKTE");
    TextLocalizationExtension::SetLocalizedText(&label, "PLAY");
    EXPECT_EQ(label.GetText(), "SPIELEN");

    SceneObject& fieldObject = SceneObject::CreateWithRect("Field");
    auto& field = fieldObject.AddComponent<engine::InputField>();
    SceneObject& hintObject = SceneObject::CreateWithRect("Placeholder");
    auto& hint = hintObject.AddComponent<engine::Text>();
    // The hint is a text of its own, tied to the field. Setting the placeholder must change this
    // text, while SetLocalizedText below changes what the field itself holds.
    field.SetPlaceholder(&hint);
    InputFieldLocalizationExtension::SetLocalizedPlaceHolder(&field, "PLAY");
    EXPECT_EQ(hint.GetText(), "SPIELEN");
    InputFieldLocalizationExtension::SetLocalizedText(&field, "SHORT");
    EXPECT_EQ(field.GetText(), "KURZ");

    // Destroyed labels and fields are left alone.
    engine::Ref<engine::Text> gone = &label;
    // Destroys the object while gone still refers to its label. The Ref notices this, so the
    // extension can tell that there is nothing left to write to.
    engine::DestroyImmediate(object);
    StyledTextLocalizationExtension::SetLocalizedText(gone, "PLAY");
    // The reference is taken while the field is still alive, and the field is destroyed
    // afterwards. Both the text and the placeholder call must then do nothing, even though the
    // hint object still exists.
    engine::Ref<engine::InputField> goneField = &field;
    engine::DestroyImmediate(fieldObject);
    InputFieldLocalizationExtension::SetLocalizedText(goneField, "PLAY");
    InputFieldLocalizationExtension::SetLocalizedPlaceHolder(goneField, "PLAY");
}

}  // namespace
}  // namespace courtrover
