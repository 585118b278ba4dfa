#pragma once

#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// One language of the title data's translations. The first language's entries are the keys (the English
// texts); entry i of every other language is that language's text for key i.
struct GameEnginePlayerAccountTitleDataTranslationLanguage {
    std::string Language;
    std::vector<std::string> Entries;
};
ENGINE_RECORD(GameEnginePlayerAccountTitleDataTranslationLanguage, Language, Entries);

// The title data "Translation": texts the back end adds to or replaces in the built-in translation table.
struct GameEnginePlayerAccountTitleDataTranslation {
    std::vector<GameEnginePlayerAccountTitleDataTranslationLanguage> Languages;
};
ENGINE_RECORD(GameEnginePlayerAccountTitleDataTranslation, Languages);

}  // namespace courtrover
