// The tutorial's progress as the back end keeps it: a list of step names that only grows.

#include "TutorialFunctions.h"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "FunctionErrors.h"
#include "ReadOnlyRecords.h"
#include "RequestFields.h"

namespace courtrover::backend {

namespace {

constexpr const char* kTutorial = "Tutorial";
constexpr const char* kSteps = "StepsCompleted";
// A record lists at most this many steps, each a name of 1 to this many characters.
constexpr size_t kMostSteps = 64;
constexpr size_t kLongestName = 64;

FunctionReply Refuse(std::string message) {
    return InvalidArgument(kTutorial, std::move(message));
}

// Characters of a UTF-8 text (the request's parser has checked that it is UTF-8).
size_t CharacterCount(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

std::vector<std::string> StoredSteps(const Json& record) {
    std::vector<std::string> steps;
    if (const auto list = record.find(kSteps); list != record.end() && list->is_array())
        for (const Json& step : *list)
            if (step.is_string()) steps.push_back(step.get<std::string>());
    return steps;
}

// The stored steps, then each of the new ones that is not among them yet.
std::vector<std::string> Union(std::vector<std::string> stored, const std::vector<std::string>& added) {
    for (const std::string& step : added)
        if (std::find(stored.begin(), stored.end(), step) == stored.end()) stored.push_back(step);
    return stored;
}

// The steps of the sent record: the text of {"StepsCompleted":[names]}, at most 64 names of 1 to 64
// characters.
std::variant<std::vector<std::string>, FunctionReply> SentSteps(const Json& argument) {
    RequestFields fields(argument);
    const auto text = fields.Text(kTutorial);
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (!text) return Refuse("The tutorial's progress is required");
    const auto record = ParseJson(*text);
    if (!record || !record->is_object()) return Refuse("Expected the text of a tutorial progress record");
    const auto list = record->find(kSteps);
    if (list == record->end() || !list->is_array())
        return Refuse("The progress record holds no list of completed steps");
    if (list->size() > kMostSteps) return Refuse("A progress record lists at most 64 steps");
    std::vector<std::string> steps;
    for (const Json& step : *list) {
        if (!step.is_string()) return Refuse("A step's name is a text");
        const std::string& name = step.get_ref<const std::string&>();
        const size_t length = CharacterCount(name);
        if (length == 0 || length > kLongestName) return Refuse("A step's name has 1 to 64 characters");
        steps.push_back(name);
    }
    return steps;
}

std::vector<std::string> WriteSteps(StoreTransaction& store, const std::string& playerId,
                                    const std::vector<std::string>& steps) {
    Json record = ReadOnlyRecord(store, playerId, kTutorial);
    const std::vector<std::string> stored = StoredSteps(record);
    std::vector<std::string> joined = Union(stored, steps);
    if (joined != stored || !record.contains(kSteps)) {
        record[kSteps] = joined;
        WriteReadOnlyRecord(store, playerId, kTutorial, record);
    }
    return joined;
}

FunctionReply TutorialUpdate(FunctionCall& call) {
    auto sent = SentSteps(call.argument);
    if (auto* refused = std::get_if<FunctionReply>(&sent)) return std::move(*refused);
    const auto& steps = std::get<std::vector<std::string>>(sent);
    const std::vector<std::string> stored =
        StoredSteps(ReadOnlyRecord(call.store, call.player.playerId, kTutorial));
    // The stored list only grows: past its limit, it keeps what it has rather than drop a step.
    if (Union(stored, steps).size() > kMostSteps) return Refuse("The progress would list more than 64 steps");
    const std::vector<std::string> joined = WriteSteps(call.store, call.player.playerId, steps);
    return FunctionReply::Data({{kTutorial, DumpJson(Json{{kSteps, joined}})}});
}

}  // namespace

void AddTutorialSteps(StoreTransaction& store, const std::string& playerId,
                      const std::vector<std::string>& steps) {
    WriteSteps(store, playerId, steps);
}

void RegisterTutorialFunctions(FunctionRegistry& functions) {
    functions.Register("TutorialUpdate", &TutorialUpdate);
}

}  // namespace courtrover::backend
