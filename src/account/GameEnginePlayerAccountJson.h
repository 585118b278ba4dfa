/*
 * Converts records to JSON and back for the account's server calls. The typed calls turn their
 * arguments into JSON, wrap the typed result callback in one that takes an ExecuteResult, and pass
 * both to the plain Execute; the ServerFunction form adds the function's own name and write flags
 * and then takes the same path. Reading comes in two strengths: Deserialize returns an optional,
 * while ReadUpdateKey throws unless the whole record could be read.
 */
#pragma once

// The account's record forms of JSON and of server-function calls; kept apart so that only callers that
// pass records pay for the JSON mapping.

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "account/ExecuteResult.h"
#include "account/GameEnginePlayerAccount.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"

namespace courtrover {

template <class T>
template <class TResult>
std::optional<TResult> GameEnginePlayerAccount<T>::Deserialize(const std::string& json) {
    return engine::FromJsonText<TResult>(json);
}

// Accepts the value both as a nested object and as a string holding JSON text, so {"k":{"a":1}}
// and {"k":"{\"a\":1}"} read alike. A missing key throws from at().
template <class T>
template <class Record>
Record GameEnginePlayerAccount<T>::ReadUpdateKey(const engine::Json& responseData, const std::string& key) {
    const engine::Json& value = responseData.at(key);
    engine::MappingProblems problems;
    std::optional<Record> record = value.is_string()
                                       ? engine::FromJsonText<Record>(value.get<std::string>(), &problems)
                                       : std::optional<Record>(engine::FromJson<Record>(value, &problems));
    // A single mapping problem is enough to fail, even if a record was produced, so callers do not
    // receive a half-filled one. Text that gives no record and no problem is reported as
    // "unreadable".
    if (!record || !problems.empty()) {
        const std::string why = problems.empty() ? std::string("unreadable") : problems.front().ToString();
        throw std::runtime_error("\"" + key + "\" cannot be read: " + why);
    }
    return std::move(*record);
}

template <class T>
template <class Record>
Record GameEnginePlayerAccount<T>::ReadUpdateKey(const ExecuteResult& responseData, const std::string& key) {
    // Gives a missing key its own exception type. std::out_of_range is a logic_error, so a handler
    // for std::runtime_error alone catches the unreadable case below but not this one.
    if (!responseData.contains(key)) throw std::out_of_range("key '" + key + "' not found");
    engine::MappingProblems problems;
    Record record{};
    if (!responseData.ReadKey(key, record, &problems) || !problems.empty()) {
        const std::string why = problems.empty() ? std::string("unreadable") : problems.front().ToString();
        throw std::runtime_error("\"" + key + "\" cannot be read: " + why);
    }
    return record;
}

// Asks for absent members to be written as null instead of being left out. The ServerFunction form
// of ExecuteTyped does not come through here and uses the function's writeFlags.
template <class T>
template <class Record>
engine::Json GameEnginePlayerAccount<T>::ToJson(const Record& obj) {
    return engine::ToJson(obj, engine::JsonFlags::NullForAbsentEverywhere);
}

template <class T>
template <class Record>
std::string GameEnginePlayerAccount<T>::SerializeObject(const Record& obj) {
    return ToJson(obj).dump();
}

template <class T>
template <class Record>
requires engine::JsonRecordType<Record>
void GameEnginePlayerAccount<T>::Execute(const std::string& functionName, const Record& obj,
                                         ExecuteResultCallback onResult, ExecuteErrorCallback onError,
                                         bool noInvalidStateCheck, ExecuteIterationCallback onIteration) {
    Execute(functionName, ToJson(obj), std::move(onResult), std::move(onError), noInvalidStateCheck,
            std::move(onIteration));
}

template <class T>
template <class TResult, class Arguments>
void GameEnginePlayerAccount<T>::ExecuteTyped(const std::string& functionName, const Arguments& arguments,
                                              std::function<void(const TResult&)> onResult,
                                              ExecuteErrorCallback onError, bool noInvalidStateCheck,
                                              ExecuteIterationCallback onIteration) {
    // Stays empty when the caller gave no onResult, so Execute receives an empty callback and not
    // a wrapper around one.
    ExecuteResultCallback typed;
    if constexpr (std::is_same_v<TResult, engine::Json>) {
        if (onResult)
            typed = [onResult = std::move(onResult)](const ExecuteResult& merged) {
                onResult(merged.Json());
            };
    } else if (onResult) {
        // Read straight from the replies: no Json of the merged map is made.
        typed = [onResult = std::move(onResult)](const ExecuteResult& merged) {
            // Value-initialised, so plain members start at zero instead of an indeterminate value
            // before the replies are read into it.
            TResult result{};
            merged.Read(result);
            onResult(result);
        };
    }
    if constexpr (std::is_same_v<Arguments, engine::Json>) {
        Execute(functionName, arguments, std::move(typed), std::move(onError), noInvalidStateCheck,
                std::move(onIteration));
    } else {
        Execute(functionName, ToJson(arguments), std::move(typed), std::move(onError), noInvalidStateCheck,
                std::move(onIteration));
    }
}

// std::type_identity_t keeps the arguments and the callback out of template deduction, so Request
// and Reply come from the function alone. Without it a lambda passed as onResult would not
// compile, since a std::function parameter cannot be deduced from one.
template <class T>
template <class Request, class Reply>
void GameEnginePlayerAccount<T>::ExecuteTyped(
    const ServerFunction<Request, Reply>& function, const std::type_identity_t<Request>& arguments,
    std::type_identity_t<std::function<void(const Reply&)>> onResult, ExecuteErrorCallback onError,
    bool noInvalidStateCheck, ExecuteIterationCallback onIteration) {
    // The arguments are already JSON here, so the call takes the branch that passes them on
    // unchanged and the function's write flags are preserved.
    ExecuteTyped<Reply>(function.name, engine::ToJson(arguments, function.writeFlags), std::move(onResult),
                        std::move(onError), noInvalidStateCheck, std::move(onIteration));
}

}  // namespace courtrover
