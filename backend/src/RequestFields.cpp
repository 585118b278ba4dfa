/*
 * Reads typed members out of a JSON request object and remembers the first one that does not fit.
 * Every reader goes through Member, which tells absent from wrong; the ranged readers add their
 * own test of the value. Readers return nothing in both cases, so a caller reads its fields and
 * then asks Problem before relying on them.
 */
#include "RequestFields.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <utility>

namespace courtrover::backend {

// The object is held by reference: it must outlive this reader and the pointers that Object
// returns.
RequestFields::RequestFields(const Json& object, std::string prefix)
    : object_(object), prefix_(std::move(prefix)) {}

const Json* RequestFields::Member(const char* key, bool (*check)(const Json&), const char* expected) {
    // On a value that is no object, every member reads as absent and no problem is noted.
    if (!object_.is_object()) return nullptr;
    const auto found = object_.find(key);
    if (found == object_.end() || found->is_null()) return nullptr;
    if (check(*found)) return &*found;
    // A later problem never replaces the first, so the error names the member that was read first.
    if (!problem_) problem_ = ServiceError::InvalidParams(prefix_ + key, expected);
    return nullptr;
}

std::optional<std::string> RequestFields::Text(const char* key) {
    const Json* member = Member(
        key, [](const Json& value) { return value.is_string(); }, "expected a text");
    if (!member) return std::nullopt;
    return member->get<std::string>();
}

bool RequestFields::Flag(const char* key) {
    const Json* member = Member(
        key, [](const Json& value) { return value.is_boolean(); }, "expected true or false");
    return member && member->get<bool>();
}

const Json* RequestFields::WholeNumber(const char* key) {
    return Member(
        key, [](const Json& value) { return value.is_number_integer(); }, "expected a whole number");
}

std::optional<int64_t> RequestFields::Integer(const char* key) {
    const Json* member = WholeNumber(key);
    if (!member) return std::nullopt;
    // The signed conversion would wrap a larger number to a negative one, so it is capped before
    // get.
    if (member->is_number_unsigned() && member->get<uint64_t>() > INT64_MAX) return INT64_MAX;
    return member->get<int64_t>();
}

std::optional<int64_t> RequestFields::Integer(const char* key, int64_t min, int64_t max) {
    const Json* member = WholeNumber(key);
    if (!member) return std::nullopt;
    // The unsigned comparison comes first for the same reason: with a range of -5 to 100,
    // 18446744073709551615 would convert to -1 and pass as in range.
    const bool fits = !(member->is_number_unsigned() && member->get<uint64_t>() > static_cast<uint64_t>(max));
    const int64_t number = fits ? member->get<int64_t>() : max;
    if (!fits || number < min || number > max) {
        if (!problem_)
            problem_ = ServiceError::InvalidParams(
                prefix_ + key,
                "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
        return std::nullopt;
    }
    return number;
}

std::optional<double> RequestFields::Real(const char* key, double min, double max) {
    const Json* member = Member(
        key, [](const Json& value) { return value.is_number(); }, "expected a number");
    if (!member) return std::nullopt;
    const double number = member->get<double>();
    // Not-a-number fails both comparisons: it is out of every range.
    if (!(number >= min && number <= max)) {
        if (!problem_) {
            // The stream prints 0.5 as it is, where std::to_string would give 0.500000.
            std::ostringstream range;
            range << "expected a number from " << min << " to " << max;
            problem_ = ServiceError::InvalidParams(prefix_ + key, range.str());
        }
        return std::nullopt;
    }
    return number;
}

std::optional<std::vector<int64_t>> RequestFields::Integers(const char* key) {
    const Json* member = Member(
        key,
        [](const Json& value) {
            // An empty list passes. Unlike the single Integer, an item above the int64 range is
            // not capped: it makes the whole list a problem.
            return value.is_array() && std::all_of(value.begin(), value.end(), [](const Json& item) {
                       return item.is_number_integer() &&
                              !(item.is_number_unsigned() && item.get<uint64_t>() > INT64_MAX);
                   });
        },
        "expected a list of whole numbers");
    if (!member) return std::nullopt;
    return member->get<std::vector<int64_t>>();
}

const Json* RequestFields::Object(const char* key) {
    return Member(
        key, [](const Json& value) { return value.is_object(); }, "expected an object");
}

std::optional<std::vector<std::string>> RequestFields::Texts(const char* key) {
    const Json* member = Member(
        key,
        [](const Json& value) {
            // One item of another type refuses the whole list; an empty list is a valid, present
            // value.
            return value.is_array() &&
                   std::all_of(value.begin(), value.end(), [](const Json& item) { return item.is_string(); });
        },
        "expected a list of texts");
    if (!member) return std::nullopt;
    return member->get<std::vector<std::string>>();
}

}  // namespace courtrover::backend
