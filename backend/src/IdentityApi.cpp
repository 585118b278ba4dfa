// The client API's calls of a player's identity: the title display name.

#include <optional>
#include <variant>

#include "RequestFields.h"
#include "Service.h"

namespace courtrover::backend {

namespace {

constexpr size_t kMinDisplayName = 3;
constexpr size_t kMaxDisplayName = 25;

// The number of characters of UTF-8 text; nothing when it is not UTF-8.
std::optional<size_t> CharacterCount(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return std::nullopt;
        i += length;
    }
    return count;
}

Outgoing UpdateUserTitleDisplayName(Service& service, const Incoming& call, const Json& request) {
    RequestFields fields(request);
    const auto name = fields.Text("DisplayName");
    if (fields.Problem()) return ClientFailure(*fields.Problem());
    const std::optional<size_t> length = name ? CharacterCount(*name) : std::nullopt;
    if (!length || *length < kMinDisplayName || *length > kMaxDisplayName)
        return ClientFailure(ServiceError::InvalidParams("DisplayName", "3 to 25 characters"));

    StoreTransaction store = service.store.Begin();
    auto caller = AuthenticateSession(service, store, call.authorization);
    if (auto* refused = std::get_if<Outgoing>(&caller)) return std::move(*refused);
    const Account& player = std::get<Account>(caller);
    if (!store.SetDisplayName(player.playerId, *name) || !store.Commit())
        return ClientStoreFailure(service, store);
    return ClientSuccess({{"DisplayName", *name}});
}

}  // namespace

std::optional<Outgoing> HandleIdentityCall(Service& service, const Incoming& call, const Json& request) {
    if (call.name == "UpdateUserTitleDisplayName") return UpdateUserTitleDisplayName(service, call, request);
    return std::nullopt;
}

}  // namespace courtrover::backend
