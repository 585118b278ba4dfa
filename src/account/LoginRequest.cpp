/*
 * Turns a sign-in method into text through a switch over its named values.
 */
#include "account/LoginRequest.h"

namespace courtrover {

std::string ToString(LoginMethod method) {
    switch (method) {
        case LoginMethod::DeviceAccount:
            return "DeviceAccount";
        case LoginMethod::Facebook:
            return "Facebook";
        case LoginMethod::Apple:
            return "Apple";
        case LoginMethod::Google:
            return "Google";
        case LoginMethod::None:
            return "None";
    }
    // Reached only by a value cast from outside the enumeration: 7 gives "7".
    return std::to_string(static_cast<int32_t>(method));
}

}  // namespace courtrover
