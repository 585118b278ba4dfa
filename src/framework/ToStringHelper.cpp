/*
 * Both public overloads pass their name and value pairs to one template, which joins them into a
 * single line of text.
 */
#include "framework/ToStringHelper.h"

namespace courtrover {

namespace {

// A template because the callers bring different containers. Type "A" with x=1 and y="b" gives A {
// x=1, y="b" }; with no variables, just the braces and their spaces remain.
template <class Variables>
std::string Representation(std::string_view objectType, const Variables& variables) {
    std::string text = std::string(objectType) + " { ";
    bool first = true;
    for (const auto& [name, value] : variables) {
        if (!first) text += ", ";
        first = false;
        text += std::string(name) + "=" + value.Text();
    }
    return text + " }";
}

}  // namespace

std::string ToStringHelper::GetObjectRepresentation(std::string_view objectType,
                                                    std::initializer_list<Variable> variables) {
    return Representation(objectType, variables);
}

std::string ToStringHelper::GetObjectRepresentation(std::string_view objectType,
                                                    const std::vector<Variable>& variables) {
    return Representation(objectType, variables);
}

}  // namespace courtrover
