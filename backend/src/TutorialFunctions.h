#pragma once

#include <string>
#include <vector>

#include "backend/FunctionRegistry.h"

namespace courtrover::backend {

// The server function "TutorialUpdate": the player's read-only "Tutorial" ({"StepsCompleted":[...]}) becomes
// the union of the stored steps and the sent ones, stored ones first, each once. Nothing is ever removed,
// so a device that lost its progress cannot undo it.
void RegisterTutorialFunctions(FunctionRegistry& functions);

// Adds the steps to the player's read-only "Tutorial" after the stored ones, each once; throws when the store
// fails. The back end's own functions mark steps with it ("FirstMatch" after a first match).
void AddTutorialSteps(StoreTransaction& store, const std::string& playerId,
                      const std::vector<std::string>& steps);

}  // namespace courtrover::backend
