#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/Json.h"
#include "backend/ServiceError.h"

namespace courtrover::backend {

// Reads the members of a request object by type. A member that is absent or null reads as its default; a
// member of another type is the caller's mistake, InvalidParams naming the member, and never reads as
// absent ("CreateAccount":"true" is no false).
class RequestFields {
public:
    // `prefix` goes before the member names in errors ("InfoRequestParameters.").
    explicit RequestFields(const Json& object, std::string prefix = {});

    std::optional<std::string> Text(const char* key);
    bool Flag(const char* key);
    // A whole number; a number above the int64 range reads as its maximum.
    std::optional<int64_t> Integer(const char* key);
    // A whole number within [min, max]; nothing when absent. One out of range is a problem too.
    std::optional<int64_t> Integer(const char* key, int64_t min, int64_t max);
    // A number (whole or not) within [min, max]; nothing when absent. One out of range is a problem too.
    std::optional<double> Real(const char* key, double min, double max);
    // The member's list of whole numbers; nothing when it is absent.
    std::optional<std::vector<int64_t>> Integers(const char* key);
    // The member's object; nullptr when it is absent.
    const Json* Object(const char* key);
    // The member's list of texts; nothing when it is absent.
    std::optional<std::vector<std::string>> Texts(const char* key);

    // The first member of a wrong type, when there was one.
    const std::optional<ServiceError>& Problem() const { return problem_; }

private:
    // The member when it is there and passes `check`; nullptr otherwise, noting a problem when it is there.
    const Json* Member(const char* key, bool (*check)(const Json&), const char* expected);
    const Json* WholeNumber(const char* key);

    const Json& object_;
    std::string prefix_;
    std::optional<ServiceError> problem_;
};

}  // namespace courtrover::backend
