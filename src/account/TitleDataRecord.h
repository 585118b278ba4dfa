#pragma once

// How a layer above the account reads its title-data key, which the account keeps as JSON.

#include <optional>
#include <string>
#include <string_view>

#include "account/PlayerAccount.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"

namespace courtrover {

// The key's value read as the owner's record; nothing when the title data lacks the key. Members that do not
// fit are left at their defaults and logged with the key.
template <class Record>
std::optional<Record> ReadTitleDataRecord(const std::optional<engine::Json>& value,
                                          std::string_view key = Record::kKey) {
    if (!value) return std::nullopt;
    engine::MappingProblems problems;
    Record record = engine::FromJson<Record>(*value, &problems);
    for (const engine::MappingProblem& problem : problems)
        engine::Log::Warning("PlayerAccountTitleData: \"" + std::string(key) + "\" " + problem.ToString());
    return record;
}

// The same for a key of the account's current title data; nothing before the first title data.
template <class Record>
std::optional<Record> ReadTitleDataRecord(std::optional<engine::Json> PlayerAccountTitleData::*member) {
    const PlayerAccount* account = PlayerAccount::Instance();
    if (!account || !account->titleData) return std::nullopt;
    return ReadTitleDataRecord<Record>((*account->titleData).*member);
}

}  // namespace courtrover
