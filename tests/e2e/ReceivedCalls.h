#pragma once

// What the back end received of chosen server functions: each call's "FunctionArgument" as it arrived, in
// order, recorded before the back end's own handler answers it. Handlers run on the server's threads, so
// every read takes the lock, and the record is shared with the handlers: a call the server still answers
// as the test ends finds it whatever the fixture's members' order.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "backend/FunctionRegistry.h"
#include "engine/data/Json.h"

namespace e2e {

class ReceivedCalls {
public:
    // Wraps each named function's registered handler.
    void Record(courtrover::backend::FunctionRegistry& functions, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const auto registered = functions.Find(name);
            ASSERT_TRUE(registered) << "the back end has no function " << name;
            functions.Register(
                name,
                [record = record_, handler = registered->handler](courtrover::backend::FunctionCall& call) {
                    {
                        const std::lock_guard lock(record->mutex);
                        record->calls.emplace_back(call.functionName, call.argument);
                    }
                    return handler(call);
                },
                courtrover::backend::FunctionAccess::AnyPlayer, registered->store);
        }
    }

    // Every recorded call in the order received, with its function's name.
    std::vector<std::pair<std::string, engine::Json>> All() const {
        const std::lock_guard lock(record_->mutex);
        return record_->calls;
    }
    // The arguments of one function's calls, in order.
    std::vector<engine::Json> Of(const std::string& function) const {
        const std::lock_guard lock(record_->mutex);
        std::vector<engine::Json> arguments;
        for (const auto& [name, argument] : record_->calls)
            if (name == function) arguments.push_back(argument);
        return arguments;
    }
    size_t Count(const std::string& function) const { return Of(function).size(); }
    // The last call's arguments, or null before the first.
    engine::Json Last(const std::string& function) const {
        const auto arguments = Of(function);
        return arguments.empty() ? engine::Json() : arguments.back();
    }
    void Clear() {
        const std::lock_guard lock(record_->mutex);
        record_->calls.clear();
    }

private:
    struct Calls {
        std::mutex mutex;
        std::vector<std::pair<std::string, engine::Json>> calls;
    };
    std::shared_ptr<Calls> record_ = std::make_shared<Calls>();
};

}  // namespace e2e
